/*
 * Declares the Qt Quick item behind a zoomable map: QML sets its switches through properties, and
 * the item turns them into scenegraph draw commands plus caption items. A rebuild request only
 * sets a flag, which is acted on when Qt polishes the item, ahead of the paint node update.
 * Camera, render settings and draw-command provider are held by the item itself, while the
 * character's options are reached through a plain pointer.
 */
#pragma once

#include "cyclopedia/map/TAreaData.h"
#include "qmlcomponents/scenegraph/TScenegraphDrawCommandsRendererQuickItem.h"
#include "shared/TQtConnectionManager.h"

#include <QList>

#include <map>
#include <memory>

class QQmlComponent;

namespace zarno::cyclopedia {
class TCyclopediaMapCharacterConfigurationStorage;
class TCyclopediaMapStaticDataStorage;
} // namespace zarno::cyclopedia
namespace zarno::game {
class IGameSession;
}
namespace zarno::minimap {
class TMinimapRenderInfoStorage;
class TMinimapRendererScenegraphDrawCommandProvider;
} // namespace zarno::minimap
namespace zarno::renderer {
class IScenegraphDrawCommand;
}

namespace zarno::qmlcomponents {

class TAreaCaptionController;
class TWorldMapCameraQmlType;

// The zoomable map of the cyclopedia ("MinimapRenderer"): owns the render settings and camera of its view, ties the
// character's map options to them, decides when the minimap's draw-command provider rebuilds, and lays clickable
// area captions over the map.
class TMinimapRendererQuickItem : public TScenegraphDrawCommandsRendererQuickItem
{
    Q_OBJECT
    Q_PROPERTY(zarno::qmlcomponents::TWorldMapCameraQmlType* camera READ camera CONSTANT)
    Q_PROPERTY(bool showExploreOverlay READ showExploreOverlay WRITE setShowExploreOverlay NOTIFY propertyChanged)
    Q_PROPERTY(bool showAreaCaptions READ showAreaCaptions WRITE setShowAreaCaptions NOTIFY propertyChanged)
    Q_PROPERTY(bool showZones READ showZones WRITE setShowZones NOTIFY propertyChanged)
    Q_PROPERTY(int levelSeparator READ levelSeparator WRITE setLevelSeparator NOTIFY propertyChanged)
    Q_PROPERTY(bool showNPCMarkers READ showNPCMarkers WRITE setShowNPCMarkers NOTIFY propertyChanged)
    Q_PROPERTY(bool showPassages READ showPassages WRITE setShowPassages NOTIFY propertyChanged)
    Q_PROPERTY(bool showHouses READ showHouses WRITE setShowHouses NOTIFY propertyChanged)
    Q_PROPERTY(
        QList<bool> minimapMarkersFilter READ minimapMarkersFilter WRITE setMinimapMarkersFilter NOTIFY propertyChanged)
    Q_PROPERTY(EMinimapTileType tileType READ tileType WRITE setTileType NOTIFY propertyChanged)
    Q_PROPERTY(EMinimapTileType userSelectedTileType READ userSelectedTileType WRITE setUserSelectedTileType NOTIFY
            propertyChanged)

public:
    // The values are plain integers for QML. The last enumerator lies one past the real tile
    // types, so it serves as their count, 3, and not as a type to select.
    enum EMinimapTileType {
        Satellite = 0,
        Minimap = 1,
        LocalMinimap = 2,
        _EMinimapTileType_AfterLast = 3,
    };
    Q_ENUM(EMinimapTileType)

    explicit TMinimapRendererQuickItem(QQuickItem* pParent = nullptr);
    // Defined out of line because m_pCameraQmlType is a unique_ptr to a type that is just forward
    // declared here, and deleting it needs the complete type.
    ~TMinimapRendererQuickItem() override;

    // The item keeps ownership. The property is CONSTANT, so QML gets no change signal and the
    // camera object has to stay the same one for the life of the item.
    TWorldMapCameraQmlType* camera() const { return m_pCameraQmlType.get(); }
    bool showExploreOverlay() const;
    void setShowExploreOverlay(bool Show);
    bool showAreaCaptions() const { return m_ShowAreaCaptions; }
    void setShowAreaCaptions(bool Show);
    bool showZones() const;
    void setShowZones(bool Show);
    int levelSeparator() const;
    void setLevelSeparator(int Percent);
    bool showNPCMarkers() const;
    void setShowNPCMarkers(bool Show);
    bool showPassages() const;
    void setShowPassages(bool Show);
    bool showHouses() const;
    void setShowHouses(bool Show);
    QList<bool> minimapMarkersFilter() const;
    void setMinimapMarkersFilter(const QList<bool>& Filter);
    EMinimapTileType tileType() const;
    void setTileType(EMinimapTileType TileType);
    EMinimapTileType userSelectedTileType() const;
    void setUserSelectedTileType(EMinimapTileType TileType);

    virtual void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);

    // Returns a reference to the member; copy the shared_ptr to keep the storage beyond the life
    // of the item.
    const std::shared_ptr<zarno::minimap::TMinimapRenderInfoStorage>& renderInfoStorage() const
    {
        return m_pRenderInfoStorage;
    }
    const std::shared_ptr<zarno::minimap::TMinimapRendererScenegraphDrawCommandProvider>& drawCommandProvider() const
    {
        return m_pDrawCommandProvider;
    }
    // Replaces the provider the view draws from (the minimap's own, or one that records what it is asked).
    void setDrawCommandProvider(
        std::shared_ptr<zarno::minimap::TMinimapRendererScenegraphDrawCommandProvider> pProvider);
    // The static map data the view draws, normally the client's from the "MinimapManager" context property.
    void setCyclopediaMapStaticData(std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> pStaticData);
    // This is the live map, not a copy, so iterators and references into it should not be held
    // across a caption update.
    const std::map<quint16, std::shared_ptr<TAreaCaptionController>>& areaCaptions() const { return m_AreaCaptions; }
    bool isRebuildRequested() const { return m_RebuildRequested; }
    // Everything is drawn anew on the next polish (after sprites left the cache, for example).
    void requestRebuild();

Q_SIGNALS:
    // One signal serves all ten writable properties, so emitting it makes QML evaluate the
    // bindings on every one of them again, not just on the one that changed.
    void propertyChanged();
    void areaClicked(zarno::cyclopedia::TAreaData AreaData);

private Q_SLOTS:
    void onCameraViewportChanged();
    void onRenderInfosChanged();

protected:
    // With Qt's threaded render loop this runs on the render thread while the GUI thread is
    // blocked, so it is the place to touch scenegraph nodes, not QML items.
    QSGNode* updatePaintNode(QSGNode* pOldNode, UpdatePaintNodeData* pData) override;
    // The result is a reference to a unique_ptr, so it has to refer to one that outlives the call,
    // such as a member.
    std::unique_ptr<zarno::renderer::IScenegraphDrawCommand>& updateScenegraphDrawCommands() override;
    void geometryChanged(const QRectF& NewGeometry, const QRectF& OldGeometry) override;
    // Qt calls this on the GUI thread before the scene is synchronized, and several polish() calls
    // before a frame end in one run.
    void updatePolish() override;
    // Qt calls this once the QML-declared properties have their initial values; setters can run
    // earlier, on an item that is not complete yet.
    void componentComplete() override;

private:
    zarno::cyclopedia::TCyclopediaMapCharacterConfigurationStorage* minimapOptions() const;
    void synchronizeOptions();
    void loadAreaCaptionComponent();
    void updateAreaCaptions();
    // The member pointer picks which bool of the character's options to write, so switches that
    // differ just in the flag can share one function.
    void setOptionsFlag(bool zarno::cyclopedia::TCyclopediaMapCharacterConfigurationStorage::*pFlag, bool Value);

    std::unique_ptr<TWorldMapCameraQmlType> m_pCameraQmlType;
    // Shared, because setDrawCommandProvider accepts a provider that its caller may go on using.
    std::shared_ptr<zarno::minimap::TMinimapRendererScenegraphDrawCommandProvider> m_pDrawCommandProvider;
    // Starts as true so that the first polish builds everything without anyone asking for it.
    bool m_RebuildRequested = true;
    bool m_ShowAreaCaptions = true;
    std::shared_ptr<zarno::minimap::TMinimapRenderInfoStorage> m_pRenderInfoStorage;
    std::shared_ptr<QQmlComponent> m_pAreaCaptionComponent;
    std::map<quint16, std::shared_ptr<TAreaCaptionController>> m_AreaCaptions;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_ConnectionManager;
    ::shared::TQtConnectionManager m_StaticDataConnection;
    std::unique_ptr<zarno::renderer::IScenegraphDrawCommand> m_pNoDrawCommand;
};

} // namespace zarno::qmlcomponents

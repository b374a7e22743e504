#pragma once

#include "qmlcomponents/appearance/TAppearanceInstanceRendererBase.h"
#include "shared/TQtConnectionManager.h"

#include <QQmlListProperty>

namespace zarno::qmlcomponents {

// "AppearanceInstanceRenderer": draws the list of info objects QML sets (outfits, monsters of a race, offers), at a
// camera position of QML's choice or centred, shrunk to fit when asked.
class TAppearanceInstanceRenderer : public TAppearanceInstanceRendererBase
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<zarno::qmlcomponents::TAppearanceInstanceInfoQmlType> appearanceInstances READ
            appearanceInstances)
    Q_PROPERTY(QPoint cameraPosition READ cameraPosition WRITE setCameraPosition NOTIFY rendererChanged)
    Q_PROPERTY(bool center READ center WRITE setCenter NOTIFY rendererChanged)
    Q_PROPERTY(bool shrinkToFit READ shrinkToFit WRITE setShrinkToFit NOTIFY rendererChanged)

public:
    explicit TAppearanceInstanceRenderer(QQuickItem* pParent = nullptr);
    ~TAppearanceInstanceRenderer() override;

    QQmlListProperty<TAppearanceInstanceInfoQmlType> appearanceInstances();
    QPoint cameraPosition() const { return m_CameraPosition; }
    void setCameraPosition(const QPoint& Position);
    bool center() const { return m_Center; }
    void setCenter(bool Center);
    bool shrinkToFit() const { return m_ShrinkToFit; }
    void setShrinkToFit(bool ShrinkToFit);

    // A new info object (child of this renderer) for the look of a creature race; null without a storage or for
    // an unknown race.
    Q_INVOKABLE zarno::qmlcomponents::TAppearanceInstanceInfoQmlType* createAppearanceInstanceByRaceID(int RaceID);
    Q_INVOKABLE QString getRaceName(int RaceID);

    void appendAppearanceInstance(TAppearanceInstanceInfoQmlType* pInfo);
    void clearAppearanceInstances();
    const std::vector<TAppearanceInstanceInfoQmlType*>& appearanceInstanceInfos() const { return m_Infos; }
    const zarno::renderer::TWorldMapCamera* camera() const { return m_pCamera.get(); }

Q_SIGNALS:
    void appearancesChanged(zarno::qmlcomponents::TAppearanceInstanceRenderer* pAppearanceInstanceRenderer);

protected:
    void componentComplete() override;
    std::vector<TAppearanceInstanceInfoQmlType*> collectAppearanceInstanceInfos() override;
    void rebuildScenegraphDrawCommands() override;

private:
    ::shared::TQtConnectionManager m_InfoConnections;
    std::vector<TAppearanceInstanceInfoQmlType*> m_Infos;
    std::vector<std::unique_ptr<zarno::renderer::TAppearanceInstanceSpriteScenegraphDrawCommand>> m_SpriteCommands;
    std::unique_ptr<zarno::renderer::TWorldMapCamera> m_pCamera;
    QPoint m_CameraPosition;
    bool m_Center = false;
    bool m_ShrinkToFit = false;
};

} // namespace zarno::qmlcomponents

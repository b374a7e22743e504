#pragma once

#include "cyclopedia/map/TAreaData.h"
#include "worldmap/TMapScaleFactor.h"
#include "gamewindow/cyclopedia/ICyclopediaDialogTab.h"
#include "gamewindow/map/ICyclopediaMapSelectionInfo.h"
#include "gamewindow/map/TCyclopediaMapSelectionRecords.h"
#include "shared/TQtConnectionManager.h"
#include "shared/geometry/TWorldMapCoordinate.h"
#include "worldmap/TGenericWorldMapAreaData.h"

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QtGlobal>

#include <memory>
#include <variant>
#include <vector>

class QQmlEngine;
class QQuickItem;

namespace zarno::cyclopedia {
class TCyclopediaMapCharacterConfigurationStorage;
class TCyclopediaMapGameActionProvider;
class TCyclopediaMapStaticDataStorage;
class TCyclopediaMapStorage;
} // namespace zarno::cyclopedia
namespace zarno::input {
class IGameAction;
class TMouseInputToGameActionMapper;
} // namespace zarno::input
namespace zarno::minimap {
class TMinimapMarkerStorage;
class TMinimapRenderInfoStorage;
} // namespace zarno::minimap
namespace zarno::qmlcomponents {
class TMinimapRendererQuickItem;
}
namespace zarno::worldmap {
class TAmbientLightStorage;
}

namespace zarno::gamewindow {

class TMessageDialogController;

// The map tab of the cyclopedia: the whole world map, where the player selects areas, subareas and passages and
// reads about them, walks, teleports and manages minimap markers by clicking, starts exploring a subarea and
// donates gold to an area after a confirmation. The three panels and the last selection are kept per character.
class TCyclopediaMapDialogController : public ICyclopediaDialogTab
{
    Q_OBJECT
    Q_PROPERTY(zarno::gamewindow::ICyclopediaMapSelectionInfo* selectedItem READ selectedItem NOTIFY selectedItemChanged)
    Q_PROPERTY(QString currentTooltip READ currentTooltip NOTIFY currentTooltipChanged)
    Q_PROPERTY(bool showMapMarkerPanel READ showMapMarkerPanel WRITE setShowMapMarkerPanel NOTIFY
            showMapMarkerPanelChanged)
    Q_PROPERTY(bool showNavigationPanel READ showNavigationPanel WRITE setShowNavigationPanel NOTIFY
            showNavigationPanelChanged)
    Q_PROPERTY(bool showAreaAndSubAreaInfoPanel READ showAreaAndSubAreaInfoPanel WRITE setShowAreaAndSubAreaInfoPanel
            NOTIFY showAreaAndSubAreaInfoPanelChanged)
    Q_PROPERTY(double timeOfDayNormalized READ timeOfDayNormalized NOTIFY timeOfDayChanged)
    Q_PROPERTY(qlonglong totalGoldBalance READ totalGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(int currentPlayerArea READ currentPlayerArea NOTIFY currentPlayerAreaChanged)
    Q_PROPERTY(QString currentPlayerAreaName READ currentPlayerAreaName NOTIFY currentPlayerAreaChanged)

public:
    // The interaction context and cursor region of the cyclopedia map.
    static constexpr int CyclopediaMapInteractionContext = 9;

    struct TPassageSelection
    {
        zarno::worldmap::TWorldMapCoordinate coordinate;
    };
    struct TAreaSelection
    {
        quint16 id = 0;
    };
    struct TSubAreaSelection
    {
        quint16 id = 0;
    };
    using TSelection = std::variant<std::monostate, TPassageSelection, TAreaSelection, TSubAreaSelection>;

    // pParentItem carries the confirmation dialog; both may be null (no dialog is then shown).
    TCyclopediaMapDialogController(
        std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> pMouseInputToGameActionMapper,
        QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TCyclopediaMapDialogController() override;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;
    TCyclopediaDialogContext captureContext() const override;

    // The client's minimap markers and static map data, handed over when the client wires the cyclopedia.
    void setMinimapMarkerStorage(std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> pMinimapMarkerStorage);
    void setCyclopediaMapStaticDataStorage(
        std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> pCyclopediaMapStaticDataStorage);

    ICyclopediaMapSelectionInfo* selectedItem() const { return m_pSelectedItem; }
    QString currentTooltip() const { return m_CurrentTooltip; }
    bool showMapMarkerPanel() const;
    void setShowMapMarkerPanel(bool Show);
    bool showNavigationPanel() const;
    void setShowNavigationPanel(bool Show);
    bool showAreaAndSubAreaInfoPanel() const;
    void setShowAreaAndSubAreaInfoPanel(bool Show);
    double timeOfDayNormalized() const { return m_TimeOfDayNormalized; }
    qlonglong totalGoldBalance() const;
    int currentPlayerArea() const;
    QString currentPlayerAreaName() const;

    const TSelection& selection() const { return m_Selection; }
    TMessageDialogController& confirmationDialog() const { return *m_pConfirmDialog; }
    const QTimer& tooltipTimer() const { return m_TooltipTimer; }
    zarno::qmlcomponents::TMinimapRendererQuickItem* minimapRendererQuickItem() const;

    // The field under a view pixel, on the camera's floor; needs the map item.
    zarno::worldmap::TWorldMapCoordinate pixelToField(int X, int Y) const;
    // The floor the candidate actions act on: the camera's, or the player's while both look at or above the
    // surface; INT_MAX without a session.
    int actionFloor() const;
    // The candidates of a view pixel: the other actions first, then the selected map items.
    std::vector<std::shared_ptr<zarno::input::IGameAction>> collectCandidateActions(int X, int Y) const;

    Q_INVOKABLE void setMinimapRendererQuickItem(QObject* pItem);
    Q_INVOKABLE void requestResetViewpoints();
    Q_INVOKABLE void hoverAtPixelCoordinate(int x, int y);
    Q_INVOKABLE void onClickAtPixelCoordinate(int x, int y, int TriggeringMouseButton, Qt::KeyboardModifiers Modifiers);
    Q_INVOKABLE void centerAtWorldMapCoordinate(
        zarno::worldmap::TWorldMapCoordinate WorldMapCoordinate, zarno::cyclopedia::TMapScaleFactor ScaleFactor);
    Q_INVOKABLE void centerAtWorldMapCoordinate(zarno::worldmap::TWorldMapCoordinate WorldMapCoordinate);
    Q_INVOKABLE void centerToPlayer();
    Q_INVOKABLE void onCreatureClicked(int RaceIDRaw);
    Q_INVOKABLE void startExploring(int SubAreaID);
    Q_INVOKABLE void donateMoneyForArea(int AreaID, int Value);
    Q_INVOKABLE void onMouseExited();

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void selectedItemChanged();
    void currentTooltipChanged();
    void showTooltip();
    void showMapMarkerPanelChanged();
    void showNavigationPanelChanged();
    void showAreaAndSubAreaInfoPanelChanged();
    void timeOfDayChanged();
    void goldBalanceChanged();
    void currentPlayerAreaChanged();
    void requestSetScaleFactor(float ScaleFactor);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void showDialogTab() override;
    void hideDialogTab() override;
    void restoreContext(zarno::gamewindow::TCyclopediaDialogContext CyclopediaContext) override;
    void onAreaClicked(zarno::cyclopedia::TAreaData AreaData);
    void onSelectedItemChanged();

private Q_SLOTS:
    void onConfirmDialogAccepted();
    void onTooltipTimerTimeout();
    void onMouseCursorTimerTimeout();
    void updateTimeDisplay();
    void onViewpointsChanged();
    void onAreaOrSubAreaChanged();
    void onAreaDonationsChanged();
    void restoreSelectionFromConfiguration();

private:
    enum EConfirmKind {
        ConfirmViewpoints = 0,
        ConfirmDonation = 1,
    };

    zarno::cyclopedia::TCyclopediaMapCharacterConfigurationStorage* mapConfiguration() const;
    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStorage> mapStorage() const;
    void setPanelFlag(bool zarno::cyclopedia::TCyclopediaMapCharacterConfigurationStorage::*pFlag, bool Show,
        void (TCyclopediaMapDialogController::*pNotify)());
    QString tooltipForAreaData(const zarno::worldmap::TGenericWorldMapAreaData& AreaData) const;
    void selectArea(quint16 AreaId);
    void selectSubArea(quint16 SubAreaId);
    void selectPassage(const zarno::worldmap::TWorldMapCoordinate& Coordinate);
    void applySelection(TSelection Selection);
    void buildSelectionInfo();
    void replaceSelectedItem(ICyclopediaMapSelectionInfo* pNewItem);
    void storeClickedArea(quint16 Id);
    void pushSelectionToRenderer();
    void rebuildSelection();
    void leaveCursorRegion();

    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> m_pMouseInputToGameActionMapper;
    std::shared_ptr<TMessageDialogController> m_pConfirmDialog;
    int m_ConfirmKind = ConfirmViewpoints;
    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapGameActionProvider> m_pGameActionProvider;
    QQmlEngine* m_pQmlEngine = nullptr;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_ConnectionManager;
    QPointer<zarno::qmlcomponents::TMinimapRendererQuickItem> m_pMinimapRendererQuickItem;
    std::shared_ptr<zarno::minimap::TMinimapRenderInfoStorage> m_pMinimapRenderInfoStorage;
    std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> m_pMinimapMarkerStorage;
    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> m_pCyclopediaMapStaticDataStorage;
    quint16 m_PendingSubAreaID = 0;
    quint16 m_PendingDonationAreaID = 0;
    qint64 m_PendingDonationAmount = 0;
    TSelection m_Selection;
    // Owned: replaced objects are released once the view has been told about their successor.
    ICyclopediaMapSelectionInfo* m_pSelectedItem = nullptr;
    QString m_CurrentTooltip;
    QTimer m_TooltipTimer;
    QTimer m_MouseCursorTimer;
    std::shared_ptr<zarno::worldmap::TAmbientLightStorage> m_pAmbientLightStorage;
    double m_TimeOfDayNormalized = 0.0;
};

} // namespace zarno::gamewindow

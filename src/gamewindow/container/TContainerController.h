#pragma once

#include "container/TContainerID.h"
#include "gamewindow/container/TAppearanceInstanceListModel.h"
#include "gamewindow/sidebars/TSidebarWidgetControllerBase.h"
#include "qmlcomponents/appearance/TObjectAppearanceInstanceInfoQmlType.h"
#include "shared/TMilliseconds.h"
#include "gameactions/tutorial/TTutorialMarkerID.h"

#include <QList>
#include <QTimer>

#include <memory>
#include <vector>

namespace zarno::appearances {
class TAppearanceInstance;
}

namespace zarno::config {
class TClientOptions;
}

namespace zarno::container {
struct TContainerRenderInfo;
}

namespace zarno::input {
class IGameAction;
class TGameActionMoveObject;
class TMouseInputToGameActionMapper;
} // namespace zarno::input

namespace zarno::gamewindow {

// The sidebar widget of one open container: its current page as a slot model, its state as properties, and the
// player's clicks, drags, drops and target selections on its slots, its page buttons, the parent container, the
// depot search and the view filter menu as game actions and container requests. Its height and maximized state are
// kept per container id in the character's sidebar options, so a container reopened under the same id gets its
// last size back.
class TContainerController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QVariant appearanceTypeListModel READ appearanceTypeListModel CONSTANT)
    Q_PROPERTY(int indexOfFirstVisibleObject READ indexOfFirstVisibleObject NOTIFY containerPropertyChanged)
    Q_PROPERTY(QList<zarno::tutorial::TTutorialMarkerID> tutorialMarkerIDs READ tutorialMarkerIDs NOTIFY
            containerPropertyChanged)
    Q_PROPERTY(QString caption READ caption NOTIFY containerPropertyChanged)
    Q_PROPERTY(uint numberOfPages READ numberOfPages NOTIFY containerPropertyChanged)
    Q_PROPERTY(uint currentPage READ currentPage NOTIFY containerPropertyChanged)
    Q_PROPERTY(uint numberOfContainerSlots READ numberOfContainerSlots NOTIFY containerPropertyChanged)
    Q_PROPERTY(uint numberOfFilledContainerSlots READ numberOfFilledContainerSlots NOTIFY containerPropertyChanged)
    Q_PROPERTY(bool levelUpButtonVisible READ levelUpButtonVisible NOTIFY containerPropertyChanged)
    Q_PROPERTY(bool searchButtonVisible READ searchButtonVisible NOTIFY containerPropertyChanged)
    Q_PROPERTY(bool configButtonVisible READ configButtonVisible NOTIFY containerPropertyChanged)
    Q_PROPERTY(bool isUpdatable READ isUpdatable NOTIFY containerPropertyChanged)
    Q_PROPERTY(bool hasPossiblyMorePages READ hasPossiblyMorePages NOTIFY containerPropertyChanged)
    Q_PROPERTY(bool hasViewFilterOptions READ hasViewFilterOptions NOTIFY containerPropertyChanged)
    Q_PROPERTY(uint objectID READ objectID NOTIFY containerIconChanged)
    Q_PROPERTY(uint objectCount READ objectCount NOTIFY containerIconChanged)
    Q_PROPERTY(zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ liquidType
            NOTIFY containerIconChanged)
    Q_PROPERTY(zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
            hookDirection NOTIFY containerIconChanged)
    Q_PROPERTY(uint decoItemObjectID READ decoItemObjectID NOTIFY containerIconChanged)

public:
    // The game-action types of a container slot's context menu, in their order; 1 is a separator.
    static const std::vector<int>& containerContextMenuOrder();

    // Throws std::runtime_error when the document does not load.
    TContainerController(zarno::container::TContainerID ContainerId,
        std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> pMouseInputToGameActionMapper,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQuickItem* pGameWindowQuickItem,
        QQmlEngine* pQmlEngine);
    ~TContainerController() override;

    zarno::container::TContainerID containerId() const { return m_ContainerId; }

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;
    // Takes over the container's state; all property changes of one call reach QML as one change signal on the
    // next event-loop turn.
    void updateFromRenderInfo(const zarno::container::TContainerRenderInfo& RenderInfo);
    // The cursor over the hovered slot follows the action a left click with the current modifiers would take.
    void refreshHoverCursor();
    // The per-frame update of the slots' remaining times.
    void updateWithTimestamp(::shared::TMilliseconds CurrentTimestamp);

    TAppearanceInstanceListModel& slotModel() { return m_SlotModel; }
    QVariant appearanceTypeListModel() const;
    int indexOfFirstVisibleObject() const { return m_IndexOfFirstVisibleObject; }
    QList<zarno::tutorial::TTutorialMarkerID> tutorialMarkerIDs() const { return m_TutorialMarkerIDs; }
    QString caption() const { return m_Caption; }
    uint numberOfPages() const { return m_NumberOfPages; }
    uint currentPage() const { return m_CurrentPage; }
    uint numberOfContainerSlots() const { return m_NumberOfContainerSlots; }
    uint numberOfFilledContainerSlots() const { return m_NumberOfFilledContainerSlots; }
    bool levelUpButtonVisible() const { return m_LevelUpButtonVisible; }
    bool searchButtonVisible() const { return m_SearchButtonVisible; }
    bool configButtonVisible() const { return m_ConfigButtonVisible; }
    bool isUpdatable() const { return m_IsUpdatable; }
    bool hasPossiblyMorePages() const { return m_HasPossiblyMorePages; }
    bool hasViewFilterOptions() const;
    uint objectID() const;
    uint objectCount() const;
    zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType() const;
    zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection() const;
    uint decoItemObjectID() const;
    int hoveredSlot() const { return m_HoveredSlot; }

Q_SIGNALS:
    // Declared for views that ask for the amount themselves; this controller publishes the dialog action instead.
    void showSplitStackDialog(std::shared_ptr<zarno::input::TGameActionMoveObject> pMoveObjectGameAction);
    void containerPropertyChanged();
    void containerIconChanged();

public Q_SLOTS:
    void saveWidgetOptions() override;
    void removeThisContainersOptions();
    void onShowConfigurationMenu();
    void onRequestClose() override;
    void onLevelUpClicked() override;

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;

private Q_SLOTS:
    void onSlotClicked(int SlotIDRaw, int MouseButtonRaw, int KeyboardModifiersRaw);
    void onSlotEntered(int SlotIDRaw);
    void onSlotExited(int SlotIDRaw);
    void onSlotStartDrag(int SlotIDRaw, QObject* pSource);
    void onSlotDragDropped(int SlotIDRaw);
    void onSlotTargetSelected(int SlotIDRaw);
    void onNextPageClicked();
    void onPreviousPageClicked();
    void onSearchButtonClicked();

private:
    using TGameActions = std::vector<std::shared_ptr<zarno::input::IGameAction>>;

    TGameActions slotActions(int SlotId) const;
    int cursorRegion() const;
    void endHover(int SlotIDRaw);
    void chooseViewFilter(quint32 Filter);
    template <typename TValue> void takeOver(TValue& Member, const TValue& Value);

    ::shared::TQtConnectionManager m_ViewConnections;
    TAppearanceInstanceListModel m_SlotModel;
    QTimer m_RefreshTimer;
    const zarno::container::TContainerID m_ContainerId;
    qint32 m_IndexOfFirstVisibleObject = 0;
    QList<zarno::tutorial::TTutorialMarkerID> m_TutorialMarkerIDs;
    QString m_Caption;
    quint32 m_NumberOfPages = 0;
    quint32 m_CurrentPage = 0;
    quint32 m_NumberOfContainerSlots = 0;
    quint32 m_NumberOfFilledContainerSlots = 0;
    bool m_LevelUpButtonVisible = false;
    bool m_SearchButtonVisible = false;
    bool m_ConfigButtonVisible = false;
    bool m_IsUpdatable = false;
    bool m_HasPossiblyMorePages = false;
    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> m_pMouseInputToGameActionMapper;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::appearances::TAppearanceInstance> m_pContainerIcon;
    qint32 m_HoveredSlot = -1;
};

} // namespace zarno::gamewindow

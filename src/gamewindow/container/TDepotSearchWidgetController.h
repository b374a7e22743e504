/*
 * Gives the view one object through which it reads the widget's state as properties and returns
 * the player's input as slot calls. Properties marked CONSTANT hand out the categories and the
 * four list models; the others are reread when their notify signal fires, and those of the detail
 * face share detailListDataChanged. Category, name and the tier, classification and trader indices
 * are kept in members, while the locker-only choice is kept in the search list. Requests leave
 * through publishGameAction as shared action objects.
 */
#pragma once

#include "gamewindow/container/TAppearanceInstanceListModel.h"
#include "gamewindow/container/TAppearanceTypeListModelSortFilterProxy.h"
#include "gamewindow/sidebars/TSidebarWidgetControllerWithFocusHandling.h"
#include "shared/TMilliseconds.h"

#include <QList>
#include <QStringList>

#include <memory>
#include <vector>

namespace zarno::config {
class TClientOptions;
}

namespace zarno::container {
// A declaration is enough for the shared_ptr member below; code that calls into the storage needs
// the full definition.
class TDepotSearchDetailListStorage;
}

namespace zarno::input {
class IGameAction;
class TEventFilterManager;
class TMouseInputToGameActionMapper;
} // namespace zarno::input

namespace zarno::gamewindow {

// The depot search sidebar widget, opened and closed on the server's request. Its search face lists the object
// types by market category or name with level, vocation, hand, classification, tier, trader and owned-only filters
// and asks the server where the chosen type lies; its detail face shows the answer: the pieces in the depot, the
// supply stash and the store inbox, the depot and inbox objects as slots and the stash entry to retrieve from.
class TDepotSearchWidgetController : public TSidebarWidgetControllerWithFocusHandling
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> categories READ categories CONSTANT)
    Q_PROPERTY(QVariant appearanceTypeListModel READ appearanceTypeListModel CONSTANT)
    Q_PROPERTY(QVariant stashAppearanceTypeListModel READ stashAppearanceTypeListModel CONSTANT)
    Q_PROPERTY(QVariant depotAppearanceTypeListModel READ depotAppearanceTypeListModel CONSTANT)
    Q_PROPERTY(QVariant inboxAppearanceTypeListModel READ inboxAppearanceTypeListModel CONSTANT)
    Q_PROPERTY(bool showDetailList READ showDetailList NOTIFY detailListDataChanged)
    Q_PROPERTY(QString detailListObjectName READ detailListObjectName NOTIFY detailListDataChanged)
    Q_PROPERTY(uint totalCountDepot READ totalCountDepot NOTIFY detailListDataChanged)
    Q_PROPERTY(uint totalCountStash READ totalCountStash NOTIFY detailListDataChanged)
    Q_PROPERTY(uint totalCountInbox READ totalCountInbox NOTIFY detailListDataChanged)
    Q_PROPERTY(QString totalCountDepotString READ totalCountDepotString NOTIFY detailListDataChanged)
    Q_PROPERTY(QString totalCountStashString READ totalCountStashString NOTIFY detailListDataChanged)
    Q_PROPERTY(QString totalCountInboxString READ totalCountInboxString NOTIFY detailListDataChanged)
    Q_PROPERTY(bool isAppearanceAllowedToRetrieve READ isAppearanceAllowedToRetrieve NOTIFY detailListDataChanged)
    Q_PROPERTY(bool showLockerOnly READ showLockerOnly NOTIFY showLockerOnlyChanged)
    Q_PROPERTY(bool enableTierAndClassificationSelection READ enableTierAndClassificationSelection NOTIFY
            enableTierAndClassificationSelectionChanged)
    Q_PROPERTY(bool enableTierSelection READ enableTierSelection WRITE setEnableTierSelection NOTIFY
            enableTierSelectionChanged)
    Q_PROPERTY(int indexOfSelectedTier READ indexOfSelectedTier WRITE setIndexOfSelectedTier NOTIFY
            indexOfSelectedTierChanged)
    Q_PROPERTY(int indexOfSelectedClassification READ indexOfSelectedClassification WRITE
            setIndexOfSelectedClassification NOTIFY indexOfSelectedClassificationChanged)
    Q_PROPERTY(QStringList availableTiers READ availableTiers NOTIFY availableTiersChanged)
    Q_PROPERTY(QStringList availableClassifications READ availableClassifications NOTIFY availableClassificationsChanged)
    Q_PROPERTY(int indexOfSelectedNPC READ indexOfSelectedNPC WRITE setIndexOfSelectedNPC NOTIFY
            indexOfSelectedNPCChanged)
    Q_PROPERTY(QStringList availableNPCs READ availableNPCs NOTIFY availableNPCsChanged)

public:
    // The ids for the StorageLocation arguments and for m_HoveredLocation. They cross into QML as
    // plain ints, so a renumbering has to be matched wherever a number is written out there.
    static constexpr int DepotLocation = 0;
    static constexpr int StashLocation = 1;
    static constexpr int InboxLocation = 2;

    // The game-action types of an object type's context menu, in their order; 1 is a separator.
    static const std::vector<int>& objectTypeContextMenuOrder();

    // The three shared pointers match the members that keep those objects alive. The item and the
    // engine are raw pointers without a member here, so this class holds no share in them.
    TDepotSearchWidgetController(
        std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> pMouseInputToGameActionMapper,
        std::shared_ptr<zarno::input::TEventFilterManager> pEventFilterManager,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQuickItem* pGameWindowQuickItem,
        QQmlEngine* pQmlEngine);
    ~TDepotSearchWidgetController() override;

    // No member declared here stores the session itself; the detail list storage is what this
    // class keeps between calls.
    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;
    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> mouseInputToGameActionMapper() const
    {
        return m_pMouseInputToGameActionMapper;
    }
    std::shared_ptr<zarno::config::TClientOptions> clientOptions() const { return m_pClientOptions; }

    // These four return the member lists themselves, not copies: a change made through the
    // reference changes what the view shows, and the reference is dead once the controller is
    // destroyed.
    TAppearanceTypeListModelSortFilterProxy& searchList() { return m_SearchList; }
    TAppearanceTypeListModelSortFilterProxy& stashList() { return m_StashList; }
    TAppearanceInstanceListModel& depotList() { return m_DepotList; }
    TAppearanceInstanceListModel& inboxList() { return m_InboxList; }

    // Copies the list but not the objects: the entries are raw pointers that must stay valid as
    // long as the view uses them. As the property is CONSTANT, a later change of m_Categories
    // would not be announced to QML.
    QList<QObject*> categories() const { return m_Categories; }
    // CONSTANT promises QML the same model on every read. New results therefore have to change the
    // rows inside a model; a swapped model would go unnoticed by the bindings.
    QVariant appearanceTypeListModel() const;
    QVariant stashAppearanceTypeListModel() const;
    QVariant depotAppearanceTypeListModel() const;
    QVariant inboxAppearanceTypeListModel() const;
    bool showDetailList() const;
    QString detailListObjectName() const;
    // The counts, their text forms and the name share one notify signal, so it belongs after the
    // last piece of new data; emitted halfway, it would show old and new values side by side.
    uint totalCountDepot() const;
    uint totalCountStash() const;
    uint totalCountInbox() const;
    QString totalCountDepotString() const;
    QString totalCountStashString() const;
    QString totalCountInboxString() const;
    bool isAppearanceAllowedToRetrieve() const;
    // The controller keeps no copy of this flag. Whoever changes it in the search list has to see
    // that showLockerOnlyChanged is emitted, or the view keeps the old state.
    bool showLockerOnly() const { return m_SearchList.showLockerOnly(); }
    // QML can read this one but not write it, unlike enableTierSelection, which has a WRITE
    // setter.
    bool enableTierAndClassificationSelection() const { return m_EnableTierAndClassificationSelection; }
    bool enableTierSelection() const { return m_EnableTierSelection; }
    void setEnableTierSelection(bool Enable);
    // Starts at -1, one below the first valid index of a list, so it points at no tier until one
    // is set.
    int indexOfSelectedTier() const { return m_IndexOfSelectedTier; }
    void setIndexOfSelectedTier(int Index);
    int indexOfSelectedClassification() const { return m_IndexOfSelectedClassification; }
    void setIndexOfSelectedClassification(int Index);
    QStringList availableTiers() const;
    QStringList availableClassifications() const;
    // Backed by m_IndexOfSelectedTrader, as availableNPCs() is by m_TraderNames. It starts at 0,
    // the first name, where the tier and classification indices start at -1.
    int indexOfSelectedNPC() const { return m_IndexOfSelectedTrader; }
    void setIndexOfSelectedNPC(int Index);
    QStringList availableNPCs() const { return m_TraderNames; }
    int selectedCategory() const { return m_SelectedCategory; }
    quint16 selectedObjectTypeId() const { return m_SelectedTypeId; }
    // Slot and location belong together: slot 3 with location 0 lies in the depot, slot 3 with
    // location 2 in the inbox. Both start at -1, which is no slot and none of the three locations.
    int hoveredSlot() const { return m_HoveredSlot; }
    int hoveredLocation() const { return m_HoveredLocation; }

Q_SIGNALS:
    // The widget's actions travel on its own signal of the base's name; connect this one.
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    // Carries no data: receivers read the getters again, so the new state has to be complete
    // before the emission.
    void detailListDataChanged();
    void showLockerOnlyChanged();
    void enableTierAndClassificationSelectionChanged();
    void indexOfSelectedTierChanged();
    void indexOfSelectedClassificationChanged();
    void availableTiersChanged();
    void availableClassificationsChanged();
    void enableTierSelectionChanged();
    void indexOfSelectedNPCChanged();
    void availableNPCsChanged();
    // A one-time request with no property behind it. A view that is not connected at the moment of
    // the emission misses it.
    void categoryListSelectionRequest(int Index);

public Q_SLOTS:
    // The per-frame update: the cursor over a found object follows the modifier keys.
    void updateWithTimestamp(::shared::TMilliseconds Now);
    void saveWidgetOptions() override;
    void onRequestClose() override;
    void onLevelUpClicked() override;
    // The flags are matched by position, here and in the slots below, so two swapped bools compile
    // without a complaint. The order is the same as that of the fields in TFilterFlags.
    void requestCategorySelect(int ClassificationIdentifier, bool FilterByLevel, bool FilterByVocation,
        bool OnlyOneHanWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    void requestNameSelect(QString NameFilter, bool FilterByLevel, bool FilterByVocation, bool OnlyOneHanWeapons,
        bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    void requestItemSelect(int AppearanceId, int UpgradeTier);
    void requestItemChosen(int AppearanceId, int UpgradeTier);
    // This slot and the next two carry the name filter and all five flags besides the index, so a
    // single call delivers everything applyNameOrCategoryFilter() takes.
    void onClassificationFilterWasSelected(int SelectedIndex, QString NameFilter, bool FilterByLevel,
        bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    void onTierFilterWasSelected(int SelectedIndex, QString NameFilter, bool FilterByLevel, bool FilterByVocation,
        bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    void onNpcFilterWasSelected(int SelectedIndex, QString NameFilter, bool FilterByLevel, bool FilterByVocation,
        bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    void onSearchedItemClicked(int AppearanceId, int UpgradeTier, int MouseButtonRaw, int KeyboardModifiersRaw);
    void requestSearch();
    void requestRefresh();
    void requestRetrieveFromStash(int TypeID);
    // Names a location but no object type, where the stash request above names its type; what to
    // retrieve has to come from the controller's own state.
    void requestRetrieveFromDepotInbox(int StorageLocation);
    void slotClicked(int StorageLocation, int SlotIDRaw, int MouseButtonRaw, int KeyboardModifiersRaw);
    void slotEntered(int StorageLocation, int SlotIDRaw);
    // The exit names its slot too, so it can be told apart from the hovered pair if the next
    // slot's enter has already arrived.
    void slotExited(int StorageLocation, int SlotIDRaw);
    void emptySlotAreaEntered();
    void emptySlotAreaExited();
    void slotStartDrag(int StorageLocation, int SlotIDRaw, QObject* pSource);
    void slotTargetSelected(int StorageLocation, int SlotIDRaw);

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;

private Q_SLOTS:
    void onDetailListChanged();

private:
    using TGameActions = std::vector<std::shared_ptr<zarno::input::IGameAction>>;
    // Bundles the five flags that the filter slots receive one by one. An object without
    // initializers filters nothing, as each flag starts at false.
    struct TFilterFlags
    {
        bool filterByLevel = false;
        bool filterByVocation = false;
        bool onlyOneHandWeapons = false;
        bool onlyTwoHandWeapons = false;
        bool showLockerOnly = false;
    };

    // The three selection filters take no arguments, so a new index has to be stored in the
    // controller before the call to have an effect.
    TAppearanceTypeFilterSelection classificationFilter() const;
    TAppearanceTypeFilterSelection tierFilter() const;
    TAppearanceTypeFilterSelection traderFilter() const;
    TAppearanceTypeFilterOptions filterOptions(const TFilterFlags& Flags) const;
    void selectCategory(int Category);
    void setTierAndClassificationSelection(bool Enabled);
    // Takes the flags but no category, so the category has to be selected beforehand.
    void applyCategoryFilter(const TFilterFlags& Flags);
    void applyNameFilter(const QString& NameFilter, const TFilterFlags& Flags);
    void applyNameOrCategoryFilter(const QString& NameFilter, const TFilterFlags& Flags);
    void emitSelectionListsChanged();
    bool typeHasUpgradeClassification(quint16 TypeId) const;
    // Const, so gathering a slot's actions leaves selection and hover as they are. The result has
    // the type contextMenuEntries() takes for ordering.
    TGameActions detailSlotActions(int StorageLocation, int SlotIDRaw) const;
    void refreshDetailCursor();
    void handKeyboardBack();
    // The actions in the menu's order; the depot and inbox menus leave out the stow-all.
    static TGameActions contextMenuEntries(
        const TGameActions& Actions, const std::vector<int>& Order, bool WithoutStowAll);
    // Whether a menu of these entries comes up: there are entries and a menu to show them.
    static bool canShowContextMenu(const TGameActions& Entries);
    void showContextMenu(const TGameActions& Entries, int InteractionContext);

    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> m_pMouseInputToGameActionMapper;
    std::shared_ptr<zarno::input::TEventFilterManager> m_pEventFilterManager;
    // Declared before the lists, so it is set when their constructors run and released after they
    // are destroyed.
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    QList<QObject*> m_Categories;
    TAppearanceTypeListModelSortFilterProxy m_SearchList;
    TAppearanceTypeListModelSortFilterProxy m_StashList;
    TAppearanceInstanceListModel m_DepotList;
    TAppearanceInstanceListModel m_InboxList;
    quint16 m_SelectedTypeId = 0;
    // Needed beside the tier, since a m_SelectedTier of 0 alone could mean tier 0 as well as no
    // tier.
    bool m_SelectedHasTier = false;
    quint8 m_SelectedTier = 0;
    qint32 m_HoveredSlot = -1;
    qint32 m_HoveredLocation = -1;
    qint32 m_IndexOfSelectedClassification = -1;
    qint32 m_IndexOfSelectedTier = -1;
    qint32 m_IndexOfSelectedTrader = 0;
    bool m_EnableTierAndClassificationSelection = false;
    bool m_EnableTierSelection = false;
    qint32 m_SelectedCategory = -1;
    QString m_NameFilter;
    QStringList m_TraderNames;
    // Declared last and so destroyed first, while the list models still exist.
    std::shared_ptr<zarno::container::TDepotSearchDetailListStorage> m_pDetailListStorage;
};

} // namespace zarno::gamewindow

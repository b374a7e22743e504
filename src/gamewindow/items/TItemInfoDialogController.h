/*
 * Serves a QML view in two directions: the view calls the request slots, and results return
 * through properties whose NOTIFY signals make bindings read them again. Several properties share
 * one signal, so the values behind them have to be complete before it is emitted. A selection is
 * held as one object type, and the inspection for it is a delayed round trip, with a timer and a
 * clock on the way out and onInspectObjectDataReceived on the way back. The session and the
 * premium storage arrive through setters after construction, so their pointers start out null.
 */
#pragma once

#include "appearances/TNpcTradeData.h"
#include "gamewindow/container/TAppearanceTypeListModelSortFilterProxy.h"
#include "gamewindow/cyclopedia/ICyclopediaDialogTab.h"
#include "player/dialogs/TInspectObjectData.h"
#include "shared/TQtConnectionManager.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>

#include <memory>
#include <vector>

namespace shared {
// The classes declared ahead here are named only in shared_ptr types and signatures, so a
// declaration is enough. TAppearanceTypeListModelSortFilterProxy is a member by value and needs
// its full header.
class IClockService;
}
namespace zarno::appearances {
class TAppearancesManager;
}
namespace zarno::config {
class TCharacterConfigurationManager;
class TClientOptions;
} // namespace zarno::config
namespace zarno::cyclopedia {
class TItemPriceStorage;
class TItemTrackingStorage;
} // namespace zarno::cyclopedia
namespace zarno::game {
class TPremiumTimeStorage;
}
namespace zarno::input {
class IGameAction;
}
namespace zarno::quickloot {
class TQuickLootBlackWhitelistStorage;
}

namespace zarno::gamewindow {

// Appears here only as a pointer. Code that turns it into a QObject* needs the full definition,
// which is why inspectData() has no body in this header.
class TInspectObjectQMLData;

// The items tab of the cyclopedia: every object type of the game by category or name, narrowed by level,
// vocation, hands and classification. For the selected type it shows the server's inspection, which NPCs buy and
// sell it, its market and loot value, and lets the player set its value, track its drops and put it on the
// quick-loot list.
class TItemInfoDialogController : public ICyclopediaDialogTab
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> categories READ categories CONSTANT)
    Q_PROPERTY(QVariant appearanceTypeListModel READ appearanceTypeListModel CONSTANT)
    Q_PROPERTY(int primaryLootValueSource READ primaryLootValueSource NOTIFY primaryLootValueSourceChanged)
    Q_PROPERTY(bool hasItemSelected READ hasItemSelected NOTIFY itemSelectedChanged)
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumTimeChanged)
    Q_PROPERTY(QObject* inspectData READ inspectData NOTIFY inspectDataChanged)
    Q_PROPERTY(QStringList npcSellData READ npcSellData NOTIFY npcDataChanged)
    Q_PROPERTY(QStringList npcBuyData READ npcBuyData NOTIFY npcDataChanged)
    Q_PROPERTY(QString userDefinedValueString READ userDefinedValueString NOTIFY lootValueChanged)
    Q_PROPERTY(QString marketValueString READ marketValueString NOTIFY lootValueChanged)
    Q_PROPERTY(QString lootValueString READ lootValueString NOTIFY lootValueChanged)
    Q_PROPERTY(QString lootValueBackgroundUrlSource READ lootValueBackgroundUrlSource NOTIFY lootValueChanged)
    Q_PROPERTY(bool isTracked READ isTracked NOTIFY trackingChanged)
    Q_PROPERTY(bool canTrackAdditionalItems READ canTrackAdditionalItems NOTIFY trackingChanged)
    Q_PROPERTY(bool isLootBlackWhitelisted READ isLootBlackWhitelisted NOTIFY lootBlackWhitelistChanged)
    Q_PROPERTY(bool canBlackWhitelistAdditionalItems READ canBlackWhitelistAdditionalItems NOTIFY
            lootBlackWhitelistChanged)
    Q_PROPERTY(int blackWhiteListType READ blackWhiteListType NOTIFY lootBlackWhitelistChanged)
    Q_PROPERTY(bool enableTierAndClassificationSelection READ enableTierAndClassificationSelection NOTIFY
            enableTierAndClassificationSelectionChanged)
    Q_PROPERTY(int indexOfSelectedClassification READ indexOfSelectedClassification WRITE
            setIndexOfSelectedClassification NOTIFY indexOfSelectedClassificationChanged)
    Q_PROPERTY(QStringList availableClassifications READ availableClassifications NOTIFY availableClassificationsChanged)

public:
    // A burst of selections sends one inspection, this long after the last one and this long after the previous
    // inspection.
    static constexpr qint64 InspectionDebounceMs = 100;
    // Has the same type as m_LastInspectionRequest, so time differences compare without narrowing.
    static constexpr qint64 InspectionSpacingMs = 500;

    // Without a clock the system's clock is used.
    TItemInfoDialogController(std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearancesManager,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
        std::shared_ptr<::shared::IClockService> pClockService = nullptr);
    ~TItemInfoDialogController() override;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;
    // The counterpart of restoreContext: what is written into the context here is what that slot
    // has to work from later.
    TCyclopediaDialogContext captureContext() const override;
    void setPremiumTimeStorage(std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage);
    // Narrows the list to one type and selects it (open-cyclopedia actions and the bestiary's item links).
    void showSingleItem(quint16 ObjectType);

    // The property is CONSTANT, so a binding does not learn of later changes. The list has to be
    // filled before QML first reads it.
    QList<QObject*> categories() const { return m_Categories; }
    // Also CONSTANT: the model object has to stay the same one, and changes to its rows reach the
    // view through the model's own signals.
    QVariant appearanceTypeListModel() const;
    // Hands out the member itself, so changes made through it affect this controller's list, and
    // the reference is valid only as long as the controller lives.
    TAppearanceTypeListModelSortFilterProxy& objectList() { return m_ObjectList; }
    int primaryLootValueSource() const { return m_PrimaryLootValueSource; }
    // Object type 0 stands for no selection, so it can't be used for a real item.
    bool hasItemSelected() const { return m_SelectedObjectType != 0; }
    quint16 selectedObjectType() const { return m_SelectedObjectType; }
    bool isPremium() const;
    QObject* inspectData() const;
    // Shares npcDataChanged with npcBuyData. Both lists have to be in place before the signal, or
    // a binding reads one new and one old list.
    QStringList npcSellData() const { return m_NpcSellData; }
    QStringList npcBuyData() const { return m_NpcBuyData; }
    // The three value strings and the background picture all notify through lootValueChanged, so
    // one emit refreshes the four together.
    QString userDefinedValueString() const;
    QString marketValueString() const;
    QString lootValueString() const;
    QString lootValueBackgroundUrlSource() const;
    // Notifies together with canTrackAdditionalItems, since tracking one more type can change both
    // answers.
    bool isTracked() const;
    bool canTrackAdditionalItems() const;
    // This, canBlackWhitelistAdditionalItems and blackWhiteListType are read again on the same
    // lootBlackWhitelistChanged.
    bool isLootBlackWhitelisted() const;
    bool canBlackWhitelistAdditionalItems() const;
    int blackWhiteListType() const;
    bool enableTierAndClassificationSelection() const { return m_EnableTierAndClassificationSelection; }
    int indexOfSelectedClassification() const { return m_IndexOfSelectedClassification; }
    // The WRITE side of the property, so a QML assignment lands here as well as calls from C++.
    void setIndexOfSelectedClassification(int Index);
    QStringList availableClassifications() const;
    // Const, so outside code can ask whether an inspection is pending but can't start or stop the
    // timer.
    const QTimer& inspectionRequestTimer() const { return m_InspectionRequestTimer; }

Q_SIGNALS:
    // The action travels in a shared_ptr, so a receiver that keeps a copy may use it after the
    // emit has returned.
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void itemSelectedChanged();
    void premiumTimeChanged();
    void primaryLootValueSourceChanged();
    void inspectDataChanged();
    void npcDataChanged();
    void lootValueChanged();
    void trackingChanged();
    void lootBlackWhitelistChanged();
    void disconnectFromControllerRequest();
    void categoryListSelectionRequest(int Index);
    void itemListSelectionRequest(int Index);
    // Four bools in a row, in the order level, vocation, one hand, two hands. A swapped pair still
    // compiles, so keep the order equal to that of the request slots and TSwitches.
    void filterOptionsUpdateRequest(bool LevelFilterButtonShouldBeChecked, bool VocationFilterButtonShouldBeChecked,
        bool OneHandFilterButtonShouldBeChecked, bool TwoHandFilterButtonShouldBeChecked);
    void setNameFilterRequest(QString SearchString);
    void enableTierAndClassificationSelectionChanged();
    void indexOfSelectedClassificationChanged();
    void availableClassificationsChanged();

public Q_SLOTS:
    void showDialogTab() override;
    void hideDialogTab() override;
    void restoreContext(zarno::gamewindow::TCyclopediaDialogContext CyclopediaContext) override;
    void requestCategorySelect(
        int CategoryIdentifier, bool FilterByLevel, bool FilterByVocation, bool OnlyOneHanWeapons, bool OnlyTwoHandWeapons);
    void requestNameSelect(
        QString NameFilter, bool FilterByLevel, bool FilterByVocation, bool OnlyOneHanWeapons, bool OnlyTwoHandWeapons);
    // Takes an int although the selection is kept as quint16, so only 0 to 65535 can be
    // represented; a plain conversion would turn 65537 into 1.
    void requestItemSelect(int AppearanceId);
    void requestPrimaryLootValueSelect(int PrimaryLootValueSource);
    // The text arrives as typed, so input that is empty or not a number is possible here.
    void requestCustomSaleValue(QString CustomSaleValueText);
    void requestOpenStoreWithPremiumTime();
    void requestItemTracking(bool TrackItem);
    void requestItemBlackWhitelisting(bool BlackWhitelistItem);
    // Carries the name text and a locker switch besides the four usual filters, the same set of
    // inputs that selectByName takes.
    void onClassificationFilterWasSelected(int SelectedIndex, QString NameFilter, bool FilterByLevel,
        bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly);

private Q_SLOTS:
    void onInspectObjectDataReceived(
        std::vector<zarno::game::TInspectObjectData> InspectObjectList, qint32 ClientWindow);
    void onCharacterConfigurationChanged();
    void onInspectRequestTimeoutReached();

private:
    // Bundles the four filter switches the slots receive one by one, so that objectFilter and
    // selectByName take them by name instead of by position. A default-constructed value has them
    // all off.
    struct TSwitches
    {
        bool filterByLevel = false;
        bool filterByVocation = false;
        bool onlyOneHandWeapons = false;
        bool onlyTwoHandWeapons = false;
    };

    // This and the next three getters return a shared_ptr by value, and the class has no members
    // for these objects. A caller's copy keeps the object alive while it is used; test it for null
    // first.
    std::shared_ptr<zarno::config::TCharacterConfigurationManager> characterConfiguration() const;
    std::shared_ptr<zarno::cyclopedia::TItemPriceStorage> itemPriceStorage() const;
    std::shared_ptr<zarno::cyclopedia::TItemTrackingStorage> itemTrackingStorage() const;
    std::shared_ptr<zarno::quickloot::TQuickLootBlackWhitelistStorage> lootListStorage() const;
    bool isCharacterConfigurationLoaded() const;
    void connectObjectListToSession();
    void setClassificationSelection(bool Enabled, int Index);
    // Const and returned by value: building a filter changes nothing in the controller, and
    // applying it is a separate step.
    TAppearanceTypeFilterOptions objectFilter(const TSwitches& Switches) const;
    void resetInspectionData();
    void replaceInspectionData(TInspectObjectQMLData* pNewData);
    void setSelectedObjectType(quint16 ObjectType);
    void buildNpcTexts(const std::vector<zarno::appearances::TNpcTradeData>& Entries);
    void passLootValueToPartyHunt();
    void selectByName(const QString& NameFilter, const TSwitches& Switches, bool ShowLockerOnly);

    std::shared_ptr<zarno::appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    // Members are destroyed in reverse order, so this list goes away while the appearances manager
    // and the client options above are still held.
    TAppearanceTypeListModelSortFilterProxy m_ObjectList;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    ::shared::TQtConnectionManager m_ConnectionManager;
    // The list holds plain pointers and does not delete the objects when it is destroyed.
    QList<QObject*> m_Categories;
    // 0 means nothing is selected; hasItemSelected tests just this.
    quint16 m_SelectedObjectType = 0;
    int m_PrimaryLootValueSource = 0;
    // Null until an inspection has been stored, so readers and QML bindings have to cope with
    // null.
    TInspectObjectQMLData* m_pInspectData = nullptr;
    QStringList m_NpcSellData;
    QStringList m_NpcBuyData;
    // A member by value, so it ends with the controller and can't fire afterwards.
    QTimer m_InspectionRequestTimer;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    qint64 m_LastInspectionRequest = 0;
    bool m_EnableTierAndClassificationSelection = false;
    // -1 lies outside the valid indexes, which begin at 0, and so means that no classification is
    // chosen.
    int m_IndexOfSelectedClassification = -1;
    // Starts at -1, which keeps "nothing chosen yet" apart from an identifier of 0.
    int m_LastChosenCategory = -1;
    QString m_LastNameText;
};

} // namespace zarno::gamewindow

/*
 * Joins the server protocol to the cyclopedia and analyser storages through Qt signals and slots.
 * Server messages come in through the slots, which work on storages shared with the rest of the
 * program. Requests go the other way: the interface calls a request method, and the filled message
 * leaves through a send signal, so nothing goes out until that signal is connected. Requests
 * return nothing, as their answers arrive later in a slot. For character information, a queue of
 * open requests ties the two halves together. The house marker listener is the one collaborator
 * set after construction, and it may be absent.
 */
#pragma once

#include "cyclopedia/THouseInformation.h"
#include "cyclopedia/TRaceInfo.h"
#include "protobuf/ProtocolForward.h"
#include "protocol/types/ECharacterInfoDataType.h"

#include <QObject>
#include <QString>
#include <QtGlobal>

#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace shared {
// Declaring these types by name is enough here because the class holds them through
// std::shared_ptr. Code that calls their methods must include their full headers.
class IClockService;
}
namespace zarno::appearances {
class TAppearanceInstance;
class TAppearanceInstanceFactory;
class TAppearancesManager;
} // namespace zarno::appearances

namespace zarno::cyclopedia {

class TCharacterInfoStorage;
class TCyclopediaMapStaticDataStorage;
class TCyclopediaMapStorage;
class TDamageInputStorage;
class TGainWasteStorage;
class THousesStorage;
class THuntingSessionStorage;
class TImpactStorage;
class TItemPriceStorage;
class TItemTrackingStorage;
class TMonsterBonusEffectStorage;
// Unlike the storages around it, this type is returned by value from two private methods. That is
// allowed in a declaration, but their definitions and every caller need the complete type.
class TMonsterRace;
class TMonsterRaceStorage;
class TPartyHuntStorage;
class TProgressStorage;

using THouseActionErrorCode = quint8;

// The house actions of the houses tab, as the QML enumeration numbers them.
enum class EHouseAction {
    // Lies outside the range 1 to 7 of the real actions. No enumerator has the value 0, so a
    // value-initialised EHouseAction{} is not HouseActionNone; initialise with the enumerator
    // explicitly.
    HouseActionNone = -1,
    HouseActionBid = 1,
    HouseActionMoveOut = 2,
    HouseActionTransfer = 3,
    HouseActionCancelMoveOut = 4,
    HouseActionCancelTransfer = 5,
    HouseActionAcceptTransfer = 6,
    HouseActionRejectTransfer = 7,
};

// The one handler of the cyclopedia's and the hunting analysers' server messages of a game session: it turns them
// into updates of the session's cyclopedia storages and the character's analyser stores, and sends the cyclopedia's
// requests. Slots throw std::runtime_error "unhandled enum value" for a value outside a conversion table before any
// storage changes; the message queue drops such a message. GUI thread only.
class TCyclopediaProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    // None of them may be empty.
    TCyclopediaProtocolMessageHandler(std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pFactory,
        std::shared_ptr<::shared::IClockService> pClockService,
        std::shared_ptr<TItemTrackingStorage> pItemTrackingStorage,
        std::shared_ptr<TItemPriceStorage> pItemPriceStorage, std::shared_ptr<TGainWasteStorage> pGainWasteStorage,
        std::shared_ptr<TImpactStorage> pImpactStorage, std::shared_ptr<TDamageInputStorage> pDamageInputStorage,
        std::shared_ptr<TProgressStorage> pProgressStorage,
        std::shared_ptr<THuntingSessionStorage> pHuntingSessionStorage,
        std::shared_ptr<TPartyHuntStorage> pPartyHuntStorage, std::shared_ptr<TMonsterRaceStorage> pMonsterRaceStorage,
        std::shared_ptr<TMonsterBonusEffectStorage> pMonsterBonusEffectStorage,
        std::shared_ptr<TCyclopediaMapStorage> pCyclopediaMapStorage,
        std::shared_ptr<TCharacterInfoStorage> pCharacterInfoStorage, std::shared_ptr<THousesStorage> pHousesStorage,
        std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearancesManager);
    ~TCyclopediaProtocolMessageHandler() override;

Q_SIGNALS:
    // Signals and slots here take messages by value, so with a queued connection a receiver works
    // on its own copy and the sender's message may go away first. Parameter types are written with
    // their full namespaces because moc records them as text, and string-based connections and
    // metatype lookup compare that text.
    void sendInspectObject(zarno::protobuf::protocol::GameclientMessageInspectObject InspectObjectMessage);
    void sendMarketStatistics(zarno::protobuf::protocol::GameclientMessageMarketStatistics MarketStatisticsMessage);
    void sendOpenMonsterCyclopedia(
        zarno::protobuf::protocol::GameclientMessageOpenMonsterCyclopedia MonsterCyclopediaMessage);
    void sendOpenMonsterCyclopediaMonsters(
        zarno::protobuf::protocol::GameclientMessageOpenMonsterCyclopediaMonsters MonsterCyclopediaMonstersMessage);
    void sendOpenMonsterCyclopediaRace(
        zarno::protobuf::protocol::GameclientMessageOpenMonsterCyclopediaRace MonsterCyclopediaRaceMessage);
    void sendMonsterBonusEffectAction(
        zarno::protobuf::protocol::GameclientMessageMonsterBonusEffectAction MonsterBonusEffectAction);
    void sendCyclopediaMapAction(zarno::protobuf::protocol::GameclientMessageCyclopediaMapAction CyclopediaMapAction);
    void sendOpenCyclopediaCharacterInfo(
        zarno::protobuf::protocol::GameclientMessageOpenCyclopediaCharacterInfo OpenCyclopediaCharacterInfo);
    // The single outgoing message for houses: the house requests below differ in what they fill
    // in, not in the signal they use.
    void sendCyclopediaHouseAction(
        zarno::protobuf::protocol::GameclientMessageCyclopediaHouseAction CyclopediaHousActionMessage);
    void sendPartyHuntAnalyser(zarno::protobuf::protocol::GameclientMessagePartyHuntAnalyser Message);
    void monsterCyclopediaNewDetailsForMonster(zarno::cyclopedia::TMonsterRaceID UpdatedMonsterRaceID);
    void requestCloseCyclopediaDialog();
    // ErrorCode is a plain quint8 under another name, so the compiler accepts any small integer. A
    // string-based connection must still spell the alias as it stands here, since moc does not
    // resolve it.
    void requestHouseActionResultDialog(zarno::cyclopedia::THouseID HouseID, zarno::cyclopedia::EHouseAction Action,
        zarno::cyclopedia::THouseActionErrorCode ErrorCode, bool HasBeenOutbidden);

public Q_SLOTS:
    void handleKillTrackingMessage(zarno::protobuf::protocol::GameserverMessageKillTracking Message);
    void handleImpactTrackingMessage(zarno::protobuf::protocol::GameserverMessageImpactTracking Message);
    void handleMarketStatisticsMessage(zarno::protobuf::protocol::GameserverMessageMarketStatistics Message);
    void handleItemWastedMessage(zarno::protobuf::protocol::GameserverMessageItemWasted Message);
    void handleItemLootedMessage(zarno::protobuf::protocol::GameserverMessageItemLooted Message);
    void handleMonsterCyclopediaMessage(zarno::protobuf::protocol::GameserverMessageMonsterCyclopedia Message);
    void handleMonsterCyclopediaMonstersMessage(
        zarno::protobuf::protocol::GameserverMessageMonsterCyclopediaMonsters Message);
    void handleMonsterCyclopediaRaceMessage(zarno::protobuf::protocol::GameserverMessageMonsterCyclopediaRace Message);
    void handleMonsterCyclopediaNewDetailsMessage(
        zarno::protobuf::protocol::GameserverMessageMonsterCyclopediaNewDetails Message);
    void handleMonsterCyclopediaBonusEffectsMessage(
        zarno::protobuf::protocol::GameserverMessageMonsterCyclopediaBonusEffects Message);
    // The one virtual slot. A connection made to this class's slot still reaches a subclass's
    // override, because the call is dispatched virtually.
    virtual void handleResourceBalanceMessage(zarno::protobuf::protocol::GameserverMessageResourceBalance Message);
    void handleCyclopediaMapMessage(zarno::protobuf::protocol::GameserverMessageCyclopediaMapData Message);
    void handleCyclopediaCharacterInfoMessage(
        zarno::protobuf::protocol::GameserverMessageCyclopediaCharacterInfo Message);
    void handleDeadMessage(zarno::protobuf::protocol::GameserverMessageDead Message);
    // Static house data arrives apart from the current state of the houses. A map set through
    // setStaticHouseDataListener takes its house markers from this data.
    void handleCyclopediaStaticHouseDataMessage(
        zarno::protobuf::protocol::GameserverMessageCyclopediaStaticHouseData Message);
    void handleCyclopediaCurrentHouseDataMessage(
        zarno::protobuf::protocol::GameserverMessageCyclopediaCurrentHouseData Message);
    void handleCyclopediaHouseActionResulMessage(
        zarno::protobuf::protocol::GameserverMessageCyclopediaHouseActionResult Message);
    void handlePartyHuntAnalyserMessage(zarno::protobuf::protocol::GameserverMessagePartyHuntAnalyser Message);
    void handleXpChangedMessage(zarno::protobuf::protocol::GameserverMessageXpChanged Message);

public:
    // The static map data whose house markers follow the static house data; an empty one clears it.
    virtual void setStaticHouseDataListener(std::shared_ptr<TCyclopediaMapStaticDataStorage> pListener);
    // From here on these are ordinary methods, not slots: a pointer-to-member connection can
    // target them, a string-based SLOT() connection can't.
    virtual void requestInspectObjectType(quint16 ObjectTypeId);
    virtual void requestMarketStatistics();
    virtual void requestMonsterCyclopedia();
    // Overloaded with the list of race IDs below. Passing a bare {} is ambiguous, as it converts
    // equally well to an empty QString and an empty vector. A subclass that overrides just one of
    // the two hides the other unless it adds a using declaration.
    virtual void requestMonsterCyclopediaMonsters(const QString& ClassificationName);
    virtual void requestMonsterCyclopediaMonsters(const std::vector<TMonsterRaceID>& RaceIDs);
    virtual void requestMonsterCyclopediaRace(TMonsterRaceID RaceID);
    // Bonus effects are 8 bits wide. A wider integer is narrowed silently: 256 arrives as 0 and
    // 257 as 1, so check the range before calling.
    virtual void requestUnlockMonsterBonusEffect(quint8 BonusEffect);
    virtual void requestAssignMonsterBonusEffect(quint8 BonusEffect, TMonsterRaceID RaceID);
    virtual void requestUnassignMonsterBonusEffect(quint8 BonusEffect);
    virtual void requestStartExploring(quint16 SubareaId);
    // Amount is unsigned, so a negative number does not stay negative: -1 becomes
    // 18446744073709551615. Reject such input before it gets here.
    virtual void requestDonateMoneyForArea(quint16 AreaId, quint64 Amount);
    // Throws std::runtime_error "unhandled enum value" for a category outside 0 to 12, before sending. The general
    // statistics are followed by a request of the account information.
    virtual void requestCyclopediaCharacterInfo(
        quint32 CharacterId, ECharacterInfoDataType DataType, quint32 EntriesPerPage, quint32 Page);
    virtual void requestCyclopediaCharacterInfo(quint32 CharacterId, ECharacterInfoDataType DataType);
    // The translated "my houses" entry asks for the character's own houses: an empty town.
    virtual void requestHousesOfTown(const QString& Town);
    virtual void requestHouseBid(THouseID HouseID, quint64 BidLimit);
    virtual void requestHouseMoveOut(THouseID HouseID, quint32 Date);
    // Date and Price are both integers of different width. Swapping them compiles, and a price
    // above 4294967295 would lose its upper bits in Date.
    virtual void requestHouseTransfer(THouseID HouseID, quint32 Date, const QString& NewOwner, quint64 Price);
    virtual void requestHouseCancelMoveOut(THouseID HouseID);
    virtual void requestHouseCancelTransfer(THouseID HouseID);
    virtual void requestHouseAcceptTransfer(THouseID HouseID);
    virtual void requestHouseRejectTransfer(THouseID HouseID);
    virtual void requestPartyHuntReset();
    // Any type but 0 sets the price mode; type 1 is followed by this client's values of every market object type.
    virtual void requestPartyHuntLootType(int LootType);
    // Nothing is sent for an empty list.
    virtual void sendPartyHuntLootPrices(const std::vector<quint16>& ObjectTypeIDs);

private:
    // The const on this and the next two methods protects the handler's own pointers, not what
    // they point to: a const method can still change a storage through its shared_ptr.
    std::shared_ptr<zarno::appearances::TAppearanceInstance> createRaceDisplayInstance(TMonsterRaceID RaceID) const;
    // Builds a race from one entry of a classification list, while raceOfDetails builds one from a
    // whole race message. Both return a new value and leave storing it to the caller.
    TMonsterRace raceOfClassification(const zarno::protobuf::protocol::MonsterInClassification& Entry) const;
    TMonsterRace raceOfDetails(const zarno::protobuf::protocol::GameserverMessageMonsterCyclopediaRace& Message) const;
    // This and the next five helpers each handle one kind of cyclopedia map data. They take
    // references that are valid just for the call, so copy whatever must outlive it.
    void handleAreaUnlock(const zarno::protobuf::protocol::CyclopediaMapDataAreaUnlock& AreaUnlock);
    void handleRaid(const zarno::protobuf::protocol::CyclopediaMapDataRaid& Raid);
    void handleImminentRaid(const zarno::protobuf::protocol::CyclopediaMapDataImminentRaid& ImminentRaid);
    void handleViewpoints(const zarno::protobuf::protocol::CyclopediaMapDataViewpoints& Viewpoints);
    void handleSubareaMonsters(const zarno::protobuf::protocol::CyclopediaMapDataSubAreaMonsters& SubareaMonsters);
    void handleAreaDonations(const zarno::protobuf::protocol::CyclopediaMapDataAreaDonations& Donations);
    void storeCharacterInfo(const zarno::protobuf::protocol::GameserverMessageCyclopediaCharacterInfo& Message);
    // Notes an open request in m_AwaitedCharacterInfo so that takeCharacterOfAnswer can later name
    // its character. Both must use the same protocol numbering for RawDataType, or the answer
    // finds no match.
    void awaitCharacterInfo(int RawDataType, quint32 CharacterId);
    // The caller supplies just the data type, so the character comes from the open requests. Type
    // alone can't separate two characters; the order does. With (2, 100), (5, 100) and (2, 200)
    // waiting, an answer of type 2 belongs to 100, the oldest of its type. An empty result means
    // no character was found, which stays distinct from a character ID of 0.
    std::optional<quint32> takeCharacterOfAnswer(int RawDataType);
    void storeAchievements(const zarno::protobuf::protocol::CharacterInfoAchievements& Achievements);
    void storeItemSummary(const zarno::protobuf::protocol::CharacterInfoItemList& Items);
    void storeInspection(const zarno::protobuf::protocol::GameserverMessageCyclopediaCharacterInfo& Message);
    void storeCurrentHouse(const zarno::protobuf::protocol::HouseData& House);

    // The handler co-owns these objects and keeps them alive as long as it exists. A storage that
    // held a shared_ptr back to the handler would form a cycle that is never released. Members are
    // initialised in the order declared here, whatever the order of the initialiser list.
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> m_pFactory;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<TItemTrackingStorage> m_pItemTrackingStorage;
    std::shared_ptr<TItemPriceStorage> m_pItemPriceStorage;
    std::shared_ptr<TGainWasteStorage> m_pGainWasteStorage;
    std::shared_ptr<TImpactStorage> m_pImpactStorage;
    std::shared_ptr<TDamageInputStorage> m_pDamageInputStorage;
    std::shared_ptr<TProgressStorage> m_pProgressStorage;
    std::shared_ptr<THuntingSessionStorage> m_pHuntingSessionStorage;
    std::shared_ptr<TPartyHuntStorage> m_pPartyHuntStorage;
    std::shared_ptr<TMonsterRaceStorage> m_pMonsterRaceStorage;
    std::shared_ptr<TMonsterBonusEffectStorage> m_pMonsterBonusEffectStorage;
    std::shared_ptr<TCyclopediaMapStorage> m_pCyclopediaMapStorage;
    std::shared_ptr<TCharacterInfoStorage> m_pCharacterInfoStorage;
    // The character information requests not answered yet, oldest first: (protocol data type, character).
    std::deque<std::pair<int, quint32>> m_AwaitedCharacterInfo;
    std::shared_ptr<THousesStorage> m_pHousesStorage;
    std::shared_ptr<zarno::appearances::TAppearancesManager> m_pAppearancesManager;
    // Not a constructor argument, so it is empty until setStaticHouseDataListener is called and
    // again after it is cleared; test it before use. While set, it keeps the map data alive.
    std::shared_ptr<TCyclopediaMapStaticDataStorage> m_pStaticHouseDataListener;
};

} // namespace zarno::cyclopedia

// Lets the enumeration travel in a QVariant. The macro specialises a Qt template, so it must stand
// outside the namespace, with the full type name, after the enumeration is defined.
Q_DECLARE_METATYPE(zarno::cyclopedia::EHouseAction)

/*
 * Gives tests a session to hand to a cyclopedia tab, and a handler that turns outgoing requests
 * into lines of text. Code that asks the session for its protocol handler gets the recorder as its
 * base class, and each overridden request it calls adds one string to a list. A test can then
 * compare that list, in call order, with what it expects. The session's getters return the public
 * member pointers, so a test can prepare the very objects the tab reads.
 */
#pragma once

#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "support/TIdleGameSession.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace zarno::cyclopedia {
// Forward declarations are enough, because the session holds these types only through shared_ptr;
// code that creates or uses the objects has to include their headers.
class TBestiaryTrackerProtocolMessageHandler;
class TCharacterInfoStorage;
class TCreatureTrackerStorage;
} // namespace zarno::cyclopedia

namespace zarno::quickloot {
class TQuickLootBlackWhitelistStorage;
}

namespace cyclopediatabstest {

// The cyclopedia handler with its bestiary and bonus effect requests written down instead of sent.
class TRecordingCyclopediaHandler : public zarno::cyclopedia::TCyclopediaProtocolMessageHandler
{
public:
    using zarno::cyclopedia::TCyclopediaProtocolMessageHandler::TCyclopediaProtocolMessageHandler;

    // None of these overrides calls the base method, so whatever that does is left out. A request
    // method without an override here still runs the base code.
    void requestMonsterCyclopedia() override { requests.append("overview"); }
    // The name is recorded as given; an empty one leaves "classification " with its trailing
    // space.
    void requestMonsterCyclopediaMonsters(const QString& ClassificationName) override
    {
        requests.append("classification " + ClassificationName);
    }
    // This overload is told apart from the one by name through the word "search". IDs keep their
    // order and duplicates: 5, 3, 5 gives "search 5,3,5", and an empty list gives "search " alone.
    void requestMonsterCyclopediaMonsters(const std::vector<zarno::cyclopedia::TMonsterRaceID>& RaceIDs) override
    {
        QStringList IDs;
        for (const auto RaceID : RaceIDs)
            IDs.append(QString::number(RaceID));
        requests.append("search " + IDs.join(','));
    }
    void requestMonsterCyclopediaRace(zarno::cyclopedia::TMonsterRaceID RaceID) override
    {
        requests.append("race " + QString::number(RaceID));
    }
    // A quint8 is promoted to int here, so effect 4 is written as "unlock 4" and not as a
    // character.
    void requestUnlockMonsterBonusEffect(quint8 BonusEffect) override
    {
        requests.append("unlock " + QString::number(BonusEffect));
    }
    // The cast to int makes sure the effect is formatted as a number: effect 4 and race 12 give
    // "assign 4 to 12".
    void requestAssignMonsterBonusEffect(quint8 BonusEffect, zarno::cyclopedia::TMonsterRaceID RaceID) override
    {
        requests.append(QStringLiteral("assign %1 to %2").arg(static_cast<int>(BonusEffect)).arg(RaceID));
    }
    void requestUnassignMonsterBonusEffect(quint8 BonusEffect) override
    {
        requests.append("clear " + QString::number(BonusEffect));
    }
    void requestInspectObjectType(quint16 ObjectTypeId) override
    {
        requests.append("inspect " + QString::number(ObjectTypeId));
    }
    void requestStartExploring(quint16 SubareaId) override { requests.append("explore " + QString::number(SubareaId)); }
    // The text reverses the parameters: area 3 and amount 500 give "donate 500 to 3".
    void requestDonateMoneyForArea(quint16 AreaId, quint64 Amount) override
    {
        requests.append(QStringLiteral("donate %1 to %2").arg(Amount).arg(AreaId));
    }
    void requestHousesOfTown(const QString& Town) override { requests.append("houses of " + Town); }
    // Here too the amount comes first: house 12 with a limit of 5000 gives "bid 5000 on 12".
    void requestHouseBid(zarno::cyclopedia::THouseID HouseID, quint64 BidLimit) override
    {
        requests.append(QStringLiteral("bid %1 on %2").arg(BidLimit).arg(HouseID));
    }
    // The date is written as the plain number passed in, with no conversion to a calendar date.
    void requestHouseMoveOut(zarno::cyclopedia::THouseID HouseID, quint32 Date) override
    {
        requests.append(QStringLiteral("move out of %1 at %2").arg(HouseID).arg(Date));
    }
    // House 12, date 900, owner "Ann" and price 50 give "transfer 12 at 900 to Ann for 50".
    void requestHouseTransfer(zarno::cyclopedia::THouseID HouseID, quint32 Date, const QString& NewOwner,
        quint64 Price) override
    {
        requests.append(QStringLiteral("transfer %1 at %2 to %3 for %4").arg(HouseID).arg(Date).arg(NewOwner).arg(Price));
    }
    // "stay in" marks a cancelled move-out and "keep" a cancelled transfer. The wording must stay
    // different, as both carry just a house ID.
    void requestHouseCancelMoveOut(zarno::cyclopedia::THouseID HouseID) override
    {
        requests.append("stay in " + QString::number(HouseID));
    }
    void requestHouseCancelTransfer(zarno::cyclopedia::THouseID HouseID) override
    {
        requests.append("keep " + QString::number(HouseID));
    }
    void requestHouseAcceptTransfer(zarno::cyclopedia::THouseID HouseID) override
    {
        requests.append("accept " + QString::number(HouseID));
    }
    void requestHouseRejectTransfer(zarno::cyclopedia::THouseID HouseID) override
    {
        requests.append("reject " + QString::number(HouseID));
    }
    // One call makes one entry, however many types it names: 3010 and 3011 give "party prices
    // 3010,3011".
    void sendPartyHuntLootPrices(const std::vector<quint16>& ObjectTypeIDs) override
    {
        QStringList IDs;
        for (const auto ObjectTypeID : ObjectTypeIDs)
            IDs.append(QString::number(ObjectTypeID));
        requests.append("party prices " + IDs.join(','));
    }

    // Grows by one entry per recorded call and is not cleared by this class, so a test that looks
    // at a later step has to clear it or remember its size first.
    QStringList requests;
};

// The real session class with the cyclopedia's stores of a test: races, bonus effects, the creature tracker, the
// player's gold, the character's quick-loot list and a recording cyclopedia handler.
class TCyclopediaTabTestSession : public testsupport::TIdleGameSession
{
public:
    TCyclopediaTabTestSession();
    ~TCyclopediaTabTestSession() override;

    std::shared_ptr<zarno::cyclopedia::TMonsterRaceStorage> getMonsterRaceStorage() const override
    {
        return pMonsterRaces;
    }
    std::shared_ptr<zarno::cyclopedia::TMonsterBonusEffectStorage> getMonsterBonusEffectStorage() const override
    {
        return pBonusEffects;
    }
    std::shared_ptr<zarno::cyclopedia::TCreatureTrackerStorage> getCreatureTrackerStorage() const override
    {
        return pTracker;
    }
    std::shared_ptr<zarno::cyclopedia::TBestiaryTrackerProtocolMessageHandler>
    getBestiaryTrackerProtocolMessageHandler() const override
    {
        return pTrackerHandler;
    }
    // Callers see the base type and reach the recorder through its virtual methods; a test reads
    // the recorded list through pHandler.
    std::shared_ptr<zarno::cyclopedia::TCyclopediaProtocolMessageHandler>
    getCyclopediaProtocolMessageHandler() const override
    {
        return pHandler;
    }
    std::shared_ptr<zarno::game::TPlayerData> getPlayerData() const override { return pPlayerData; }
    std::shared_ptr<zarno::config::TCharacterConfigurationManager> getCharacterConfigurationManager() const override
    {
        return pCharacter;
    }
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const override
    {
        return pFactory;
    }

    // A race as the server lists it: known (stage 1) unless told otherwise.
    static zarno::cyclopedia::TMonsterRace listedRace(quint16 RaceID, int Stage = 1);

    // Declaration order is construction order from here on, so a pointer used to build another
    // must stand above it.
    std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearances;
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pFactory;
    std::shared_ptr<zarno::cyclopedia::TMonsterRaceStorage> pMonsterRaces;
    std::shared_ptr<zarno::cyclopedia::TMonsterBonusEffectStorage> pBonusEffects;
    std::shared_ptr<zarno::cyclopedia::TCreatureTrackerStorage> pTracker;
    std::shared_ptr<zarno::cyclopedia::TBestiaryTrackerProtocolMessageHandler> pTrackerHandler;
    // The session's character information, which the handler fills from the answers it is given.
    std::shared_ptr<zarno::cyclopedia::TCharacterInfoStorage> pCharacterInfo;
    // Typed as the recorder and not as its base, which keeps the requests list within reach of
    // tests.
    std::shared_ptr<TRecordingCyclopediaHandler> pHandler;
    std::shared_ptr<zarno::game::TPlayerData> pPlayerData;
    // Given to pCharacter at construction; a derived session can pass the same list to a
    // configuration manager of its own.
    std::shared_ptr<zarno::quickloot::TQuickLootBlackWhitelistStorage> pLootList;
    // Built with the loot list alone, all its other arguments being null.
    std::shared_ptr<zarno::config::TCharacterConfigurationManager> pCharacter;
};

} // namespace cyclopediatabstest

#include "CyclopediaHandlerFixture.h"

#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/TMonsterBonusEffectStorage.h"
#include "cyclopedia/TMonsterRaceStorage.h"
#include "cyclopedia/analysers/TPartyHuntStorage.h"
#include "cyclopedia/characterinfo/TCharacterInfoStorage.h"
#include "cyclopedia/map/TCyclopediaMapStorage.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/gameserver_session.pb.h"
#include "support/TFakeServerMessage.h"
#include "support/serverwire/ServerMessageDelivery.h"
#include "worldmap/TWorldMapArea.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testsupport::TFakeServerMessage;
namespace protocol = zarno::protobuf::protocol;

namespace {

// Values the cyclopedia handler refuses although the server's records do not declare them, read from the wire by
// the server translator and handed to the real handler: each must reach the handler's refusal (or its ignoring of an
// unknown kind) instead of passing as the field's default, and the storages must keep what they held.
class CyclopediaHandlerRefusedValuesTest : public ::testing::Test
{
protected:
    using TRefusedRow = testsupport::TRefusedRow;

    // Hands one message's record to the handler's slot, as the session's queue does. Returns what the handler threw,
    // or else what was logged.
    std::string receive(const QByteArray& Wire)
    {
        return testsupport::deliverServerMessage(
            Wire,
            [this](std::shared_ptr<protocol::GameserverMessage> pEnvelope) { deliver(*pEnvelope); },
            testsupport::EDeliveryReport::ThrownOrLogged);
    }

    void deliver(const protocol::GameserverMessage& Envelope)
    {
        auto& Handler = *m_Fixture.pHandler;
        if (Envelope.HasExtension(protocol::GameserverMessageImpactTracking::payload)) {
            Handler.handleImpactTrackingMessage(
                Envelope.GetExtension(protocol::GameserverMessageImpactTracking::payload));
        } else if (Envelope.HasExtension(protocol::GameserverMessageMonsterCyclopediaMonsters::payload)) {
            Handler.handleMonsterCyclopediaMonstersMessage(
                Envelope.GetExtension(protocol::GameserverMessageMonsterCyclopediaMonsters::payload));
        } else if (Envelope.HasExtension(protocol::GameserverMessageMonsterCyclopediaRace::payload)) {
            Handler.handleMonsterCyclopediaRaceMessage(
                Envelope.GetExtension(protocol::GameserverMessageMonsterCyclopediaRace::payload));
        } else if (Envelope.HasExtension(protocol::GameserverMessageMonsterCyclopediaBonusEffects::payload)) {
            Handler.handleMonsterCyclopediaBonusEffectsMessage(
                Envelope.GetExtension(protocol::GameserverMessageMonsterCyclopediaBonusEffects::payload));
        } else if (Envelope.HasExtension(protocol::GameserverMessageCyclopediaMapData::payload)) {
            Handler.handleCyclopediaMapMessage(
                Envelope.GetExtension(protocol::GameserverMessageCyclopediaMapData::payload));
        } else if (Envelope.HasExtension(protocol::GameserverMessageCyclopediaCharacterInfo::payload)) {
            Handler.handleCyclopediaCharacterInfoMessage(
                Envelope.GetExtension(protocol::GameserverMessageCyclopediaCharacterInfo::payload));
        } else if (Envelope.HasExtension(protocol::GameserverMessagePartyHuntAnalyser::payload)) {
            Handler.handlePartyHuntAnalyserMessage(
                Envelope.GetExtension(protocol::GameserverMessagePartyHuntAnalyser::payload));
        } else {
            ADD_FAILURE() << "no record the test delivers";
        }
    }

    void expectRefused(const std::vector<TRefusedRow>& Rows, const std::string& Refusal = "unhandled enum value")
    {
        testsupport::expectRefused(Rows, [this](const QByteArray& Wire) { return receive(Wire); }, Refusal);
    }

    cyclopediahandlertest::TCyclopediaHandlerFixture m_Fixture;
};

// The details of race 30 known up to the given stage (1 loot, 2 characteristics, 3 locations), with one loot entry
// of a known object and one sensitivity.
struct TRaceDetails
{
    quint8 stage = 3;
    quint8 difficulty = 2;
    quint8 rarity = 1;
    quint8 lootRarity = 1;
    quint8 lootClass = 2;
    quint8 attackRange = 1;
    quint8 damageType = 1;
    quint32 kills = 10;

    QByteArray bytes() const
    {
        TFakeServerMessage Message(215);
        Message.u16(30).string("Wings").u8(stage).u32(kills).u16(1).u16(2).u16(3);
        Message.u8(difficulty).u8(rarity).u8(1).u16(3031).u8(lootRarity).boolean(false).string("Coin").u8(lootClass);
        if (stage >= 2) {
            Message.u16(5).u8(attackRange).boolean(true).u32(90).u32(40).u16(200).u16(8).scaled(2, 150);
        }
        if (stage >= 3) {
            Message.u8(1).u8(damageType).u16(80).u16(0);
        }
        return Message.bytes();
    }
};

TRaceDetails raceDetails(quint32 Kills)
{
    TRaceDetails Details;
    Details.kills = Kills;
    return Details;
}

} // namespace

TEST_F(CyclopediaHandlerRefusedValuesTest, AnImpactOfAKindOrDamageTypeTheRecordLacksIsNotCounted)
{
    const auto Calls = [this] { return std::to_string(m_Fixture.pImpact->calls.size()); };
    // Read as the first kind, an unknown one would count as healing.
    expectRefused(
        { { "impact kind", TFakeServerMessage(204).u8(0).u32(5), TFakeServerMessage(204).u8(9).u32(7).u8(1), Calls } },
        "");
    expectRefused({ { "impact damage type", TFakeServerMessage(204).u8(1).u32(5).u8(1),
        TFakeServerMessage(204).u8(1).u32(6).u8(99), Calls } });
}

TEST_F(CyclopediaHandlerRefusedValuesTest, AMonsterValueTheRecordLacksLeavesTheRacesAsTheyWere)
{
    const auto pRaces = m_Fixture.pMonsterRaces;
    const auto Races = [pRaces] {
        std::string Text;
        for (const auto& Race : pRaces->monsterRaces()) {
            Text += std::to_string(Race.raceId) + '/' + std::to_string(int(Race.unlockState)) + '/'
                + std::to_string(Race.totalKills);
            if (Race.lootInfo) {
                Text += '/' + std::to_string(Race.lootInfo->difficulty) + '/' + std::to_string(Race.lootInfo->rarity);
                for (const auto& Loot : Race.lootInfo->loot) {
                    Text += '/' + std::to_string(Loot.rarity) + '/' + std::to_string(Loot.dropCount);
                }
            }
            if (Race.combatInfo) {
                Text += '/' + std::to_string(Race.combatInfo->attackType);
            }
            if (Race.sensitivityInfo) {
                for (const auto& Sensitivity : Race.sensitivityInfo->sensitivities) {
                    Text += '/' + std::to_string(Sensitivity.damageType);
                }
            }
            Text += ' ';
        }
        return Text;
    };
    const auto Classification = [](quint16 Race, quint8 Stage, quint8 Rarity) {
        return TFakeServerMessage(214).string("Bats").u16(1).u16(Race).u8(Stage).u8(Rarity).bytes();
    };
    expectRefused({
        { "classification unlock state", Classification(30, 1, 2), Classification(31, 9, 2), Races },
        { "classification rarity", Classification(32, 1, 3), Classification(33, 1, 99), Races },
    });

    // Each row changes the kills, so that the accepted details differ from the stored ones.
    const auto Details = [](quint32 Kills, void (*Change)(TRaceDetails&)) {
        TRaceDetails Race = raceDetails(Kills);
        Change(Race);
        return Race.bytes();
    };
    expectRefused({
        { "difficulty", raceDetails(11).bytes(), Details(12, [](TRaceDetails& R) { R.difficulty = 99; }), Races },
        { "rarity", raceDetails(13).bytes(), Details(14, [](TRaceDetails& R) { R.rarity = 99; }), Races },
        { "loot rarity", raceDetails(15).bytes(), Details(16, [](TRaceDetails& R) { R.lootRarity = 99; }), Races },
        { "loot class", raceDetails(17).bytes(), Details(18, [](TRaceDetails& R) { R.lootClass = 99; }), Races },
        { "attack range", raceDetails(19).bytes(), Details(20, [](TRaceDetails& R) { R.attackRange = 99; }), Races },
        { "sensitivity damage type", raceDetails(21).bytes(), Details(22, [](TRaceDetails& R) { R.damageType = 99; }),
            Races },
    });

    const auto pEffects = m_Fixture.pBonusEffects;
    const auto Effects = [pEffects] {
        std::string Text = std::to_string(pEffects->bonusPoints());
        for (const auto& [Id, Effect] : pEffects->bonusEffects()) {
            Text += ' ' + std::to_string(Id) + '/' + std::to_string(Effect.kind);
        }
        return Text;
    };
    const auto Bonus = [](qint32 Points, quint8 Kind) {
        return TFakeServerMessage(216)
            .u32(static_cast<quint32>(Points))
            .u8(1)
            .u8(4)
            .string("Sharp")
            .string("Cuts")
            .u8(Kind)
            .u16(50)
            .boolean(true)
            .boolean(false)
            .u8(1)
            .u16(0)
            .bytes();
    };
    expectRefused({ { "bonus effect kind", Bonus(7, 1), Bonus(8, 99), Effects } });
}

TEST_F(CyclopediaHandlerRefusedValuesTest, ACyclopediaMapValueTheRecordLacksLeavesTheMapAsItWas)
{
    const auto pMap = m_Fixture.pMap;
    const auto Areas = [pMap] {
        std::string Text;
        for (const auto& [Id, State] : pMap->areaStates()) {
            Text += std::to_string(Id) + '/' + std::to_string(State.m_State) + ' ';
        }
        return Text;
    };
    // One unlocked area with its grade and explored share, no subareas.
    const auto Unlock = [](quint16 Area, quint8 Grade) {
        return TFakeServerMessage(221).u8(1).u16(1).u16(Area).u8(Grade).u8(50).u16(0).u16(0).bytes();
    };
    expectRefused({ { "area explore grade", Unlock(3, 2), Unlock(4, 9), Areas } });

    // A subarea's viewpoints: its id, the count, then each found one's position and kind. The viewpoints before a
    // refused one are stored, as they would be one by one; the refused one is not.
    const auto Found = [](quint16 Subarea, quint16 X, quint8 Kind) {
        return TFakeServerMessage(221).u8(5).u16(Subarea).u8(3).u8(1).u16(X).u16(100).u8(7).u8(Kind).bytes();
    };
    const auto ViewpointsAt
        = [pMap](quint16 X) { return pMap->viewpointsAt(zarno::worldmap::TWorldMapArea(X, 100, 7, 1, 1, 1)).size(); };
    EXPECT_EQ(receive(Found(5, 100, 1)), "");
    ASSERT_EQ(ViewpointsAt(100), 1U);
    EXPECT_EQ(receive(Found(5, 101, 9)), "unhandled enum value");
    EXPECT_EQ(ViewpointsAt(101), 0U) << "the viewpoint of an undeclared kind is not stored";

    const zarno::worldmap::TWorldMapArea Around(90, 90, 7, 30, 30, 1);

    // A raid change the client does not know is ignored, not taken for a new raid.
    const auto Raids = [pMap, Around] { return std::to_string(pMap->raidsAt(Around).size()); };
    const auto Raid = [](quint16 X, quint8 Change) {
        return TFakeServerMessage(221).u8(2).u16(X).u16(100).u8(7).u8(Change).bytes();
    };
    expectRefused({ { "raid change", Raid(100, 0), Raid(101, 5), Raids } }, "");
}

TEST_F(CyclopediaHandlerRefusedValuesTest, ACharacterInformationValueTheRecordLacksIsRefused)
{
    const auto pStorage = m_Fixture.pCharacterInfo;
    int Errors = 0;
    int Updates = 0;
    QObject::connect(pStorage.get(), &zarno::cyclopedia::TCharacterInfoStorage::errorReceived, [&] { ++Errors; });
    QObject::connect(pStorage.get(), &zarno::cyclopedia::TCharacterInfoStorage::infoUpdated, [&] { ++Updates; });
    const auto Answers = [&] { return std::to_string(Errors) + ' ' + std::to_string(Updates); };
    expectRefused({
        // Read as no error, the kind's page would be stored empty.
        { "error", TFakeServerMessage(218).u8(0).u8(1), TFakeServerMessage(218).u8(0).u8(9), Answers },
        // Read as the first kind, the error would be announced for the character page.
        { "kind with an error", TFakeServerMessage(218).u8(0).u8(2), TFakeServerMessage(218).u8(99).u8(2), Answers },
    });

    // The outfits page: one store outfit, its colours, no mounts, one summon skin of the given origin.
    const auto Outfits = [](quint8 Origin) {
        return TFakeServerMessage(218)
            .u8(7)
            .u8(0)
            .u16(1)
            .u16(1140)
            .string("Rambler")
            .u8(3)
            .u8(2)
            .u32(7)
            .u8(1)
            .u8(2)
            .u8(3)
            .u8(4)
            .u16(0)
            .u16(1)
            .u16(5)
            .string("Bat")
            .u8(Origin)
            .u32(0)
            .bytes();
    };
    expectRefused({ { "outfit origin", Outfits(0), Outfits(5), Answers } });

    const auto Kills = [pStorage] {
        std::string Text;
        for (const auto& Kill : pStorage->recentPvpKills()) {
            Text += std::to_string(Kill.time) + '/' + std::to_string(Kill.status) + ' ';
        }
        return Text;
    };
    // The kills page: page 1 of 1 with one kill.
    const auto Kill = [](quint32 Time, quint8 Status) {
        return TFakeServerMessage(218).u8(4).u8(0).u16(1).u16(1).u16(1).u32(Time).string("Slain").u8(Status).bytes();
    };
    expectRefused({ { "unjustified status", Kill(100, 2), Kill(200, 9), Kills } }, "Invalid enum value");
}

TEST_F(CyclopediaHandlerRefusedValuesTest, APartyHuntLootPriceTypeTheRecordLacksKeepsTheOneShown)
{
    const auto pStorage = m_Fixture.pPartyHunt;
    const auto LootType = [pStorage] { return std::to_string(pStorage->lootType()); };
    const auto Hunt
        = [](quint8 Type) { return TFakeServerMessage(43).u32(100).u32(7).u8(Type).u8(0).boolean(false).bytes(); };
    expectRefused({ { "loot price type", Hunt(1), Hunt(5), LootType } }, "");
}

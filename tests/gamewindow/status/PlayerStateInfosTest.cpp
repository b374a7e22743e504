/*
 * Checks which status icons a set of player state inputs produces, in which order, and with which
 * image source and tooltip. The fixture's build() passes one member list to buildPlayerStateInfos
 * and flattens the result into strings, so a test compares the whole icon list at once. Other
 * tests call the order key and text functions directly. Expected tooltips rely on the translator
 * that the fixture installs around each test.
 */
#include "TStatusTextTranslator.h"

#include "gamewindow/status/PlayerStateInfos.h"
#include "gamewindow/status/TStateQMLInfo.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>

using zarno::gamewindow::TPlayerStateInputs;
using zarno::gamewindow::TStateQMLInfo;

namespace {

class PlayerStateInfosTest : public ::testing::Test
{
protected:
    void SetUp() override { QCoreApplication::installTranslator(&m_Translator); }
    void TearDown() override
    {
        // The list holds plain pointers and does not free them itself, so the objects of the last
        // build are deleted here.
        qDeleteAll(m_Infos);
        QCoreApplication::removeTranslator(&m_Translator);
    }

    // "source | tooltip" per icon, in list order.
    QStringList build(const TPlayerStateInputs& Inputs)
    {
        // m_Infos goes in and comes out: the objects of the previous call are deleted and
        // replaced, so a pointer kept from an earlier build() must not be used afterwards.
        zarno::gamewindow::buildPlayerStateInfos(m_Infos, Inputs);
        QStringList Icons;
        for (QObject* pObject : m_Infos) {
            auto* pInfo = qobject_cast<TStateQMLInfo*>(pObject);
            Icons.append(pInfo->imageSource() + QStringLiteral(" | ") + pInfo->tooltip());
        }
        return Icons;
    }

    gamewindowtest::TStatusTextTranslator m_Translator;
    QList<QObject*> m_Infos;
};

TEST_F(PlayerStateInfosTest, TheProtectionZoneBlockHidesTheFightingIcon)
{
    TPlayerStateInputs Inputs;
    Inputs.States = { 7, 13 };
    EXPECT_EQ(build(Inputs), QStringList { QStringLiteral("image://playerstate-flags/13 | playerstatus_pzblock") });
    // State 7 alone does give an icon, which shows that it was missing above because of 13.
    Inputs.States = { 7 };
    EXPECT_EQ(build(Inputs), QStringList { QStringLiteral("image://playerstate-flags/7 | playerstatus_fighting") });
}

TEST_F(PlayerStateInfosTest, IconsSortByTheirKeys)
{
    TPlayerStateInputs Inputs;
    // The states are given out of order, so the expected list can only come from sorting: 0 has
    // key 0 and 13 has key 30, while 50 has no text and goes last.
    Inputs.States = { 16, 50, 13, 0 };
    Inputs.InRestingArea = true;
    Inputs.RestingAreaHasBonus = true;
    // The server's plain text, shown escaped in the rich tooltip.
    Inputs.RestingAreaBonusText = QStringLiteral("Fresh Moss & <b>Bonus</b>");
    // Mark 4 shows up as image 3 of its own image set, so the index is one below the mark here.
    Inputs.PlayerKillerMark = 4;
    Inputs.GuildWar = true;
    Inputs.Hungry = true;
    const QStringList Expected = {
        QStringLiteral("image://playerstate-flags/0 | playerstatus_poisoned"),
        QStringLiteral("image://playerstate-flags/13 | playerstatus_pzblock"),
        QStringLiteral("image://playerstate-flags/29 | <span>Fresh Moss &amp; &lt;b&gt;Bonus&lt;/b&gt;</span>"),
        QStringLiteral("image://playerstate-flags/16 | playerstatus_hex_lesser(playerstatus_hex_lesser_effect)"),
        QStringLiteral("image://playerstate-playerkiller-flags/3 | playerstatus_pkflag_playerkiller"),
        QStringLiteral("image://playerstate-guildwar-flag/0 | playerstatus_guildwar"),
        QStringLiteral("image://playerstate-flags/30 | playerstatus_hungry"),
        // Unknown states keep their icon, have no text and come last.
        QStringLiteral("image://playerstate-flags/50 | "),
    };
    EXPECT_EQ(build(Inputs), Expected);
}

TEST_F(PlayerStateInfosTest, OrderKeys)
{
    // Pairs of state and key. Keys do not follow the state numbers: 15 has key 3 and so sorts
    // ahead of 3 with key 12. States 14, 100 and 101 share 31, and 28 and -1 get 9999, which puts
    // them at the end.
    const std::pair<int, int> Keys[]
        = { { 0, 0 }, { 3, 12 }, { 9, 19 }, { 12, 22 }, { 13, 30 }, { 14, 31 }, { 100, 31 }, { 101, 31 }, { 15, 3 },
              { 19, 10 }, { 23, 40 }, { 26, 14 }, { 27, 4 }, { 102, 102 }, { 107, 41 }, { 28, 9999 }, { -1, 9999 } };
    for (const auto& [State, Key] : Keys) {
        EXPECT_EQ(zarno::gamewindow::stateOrderKey(State), Key) << State;
    }
}

TEST_F(PlayerStateInfosTest, SeriesTextsCarryTheEffectsOfTheirLowerLevels)
{
    EXPECT_EQ(zarno::gamewindow::playerStateTextId(25),
        QStringLiteral("playerstatus_hrhpandmanaloss(playerstatus_hrmonsterteleport_effect(10)|"
                       "playerstatus_hrspawnoffurthermonsters_effect(0.5)|playerstatus_hrdamageincrease_effect(15)|"
                       "playerstatus_hrmonsterresurrection_effect(10)|playerstatus_hrhpandmanaloss_effect(10|10))"));
    // The lines are joined by a break plus a newline. From 106 to 110 both amounts grow by half, 6
    // to 9 and 6.25 to 9.375; only 110 has the final taint line, and only 106 the damage line.
    EXPECT_EQ(zarno::gamewindow::playerStateTextId(110),
        QStringLiteral("playerstatus_rotten_blood_intro<br>\nplayerstatus_rotten_blood_intro_final_taint<br>\n"
                       "playerstatus_rotten_blood_monster_swap(9)<br>\nplayerstatus_rotten_blood_extra_monster(9.375)"
                       "<br>\nplayerstatus_rotten_blood_extra_spells"));
    EXPECT_EQ(zarno::gamewindow::playerStateTextId(106),
        QStringLiteral("playerstatus_rotten_blood_intro<br>\nplayerstatus_rotten_blood_monster_swap(6)<br>\n"
                       "playerstatus_rotten_blood_extra_monster(6.25)<br>\nplayerstatus_rotten_blood_extra_spells<br>\n"
                       "playerstatus_rotten_blood_more_damage(14)"));
}

TEST_F(PlayerStateInfosTest, RebuildingDeletesTheOldObjects)
{
    TPlayerStateInputs Inputs;
    Inputs.States = { 1 };
    build(Inputs);
    // QPointer turns null when its object is destroyed. No event loop runs before the check, so
    // the deletion has to happen inside the second build() itself.
    QPointer<QObject> pOld = m_Infos.first();
    build(TPlayerStateInputs());
    EXPECT_TRUE(pOld.isNull());
    EXPECT_TRUE(m_Infos.isEmpty());
}

} // namespace

/*
 * Checks how blessing identifiers turn into names, icons and rows, and how the figures of one
 * dialog turn into death penalty lines, a reduction text and a history list. Apart from the name
 * table, the tests fill a TBlessingDialogData, wrap it in a TQmlBlessingDialogData and read back
 * what a view would get, in part through Qt properties by name. Expected texts mostly come from
 * the same translation ids as the dialog's own. The last test instead sends a protocol message
 * through the handler and compares finished English sentences, which ties the server's fields to
 * the wording.
 */
#include "ClientStageDir.h"
#include "player/premium/BlessingNames.h"
#include "player/premium/TBlessingsProtocolMessageHandler.h"
#include "player/premium/TQmlBlessingDialogData.h"
#include "player/premium/TQmlBlessingHistoryEntry.h"
#include "player/premium/TQmlBlessingWithCharges.h"
#include "protobuf/gameserver_player_chat.pb.h"
#include "support/TScopedClientLocale.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTranslator>

namespace {

using zarno::game::TBlessingDialogData;
using zarno::game::TQmlBlessingDialogData;

// The parameters share one type, so a swapped pair compiles without a word. For both kinds of loss
// the PvP figure comes before the PvE one: penalties(15, 25, 10, 100, 5, 100) means a backpack
// loss of 10 for PvP and 100 for PvE.
TBlessingDialogData penalties(
    quint8 PvpMin, quint8 PvpMax, quint8 BackpackPvp, quint8 BackpackPve, quint8 ItemsPvp, quint8 ItemsPve)
{
    TBlessingDialogData Data;
    Data.PvpDeathMin = PvpMin;
    Data.PvpDeathMax = PvpMax;
    // Fixed for all callers; DeathPenaltyLines builds its expected PvE line with the same 10, so
    // the two have to change together.
    Data.PveDeath = 10;
    Data.BackpackLossPvp = BackpackPvp;
    Data.BackpackLossPve = BackpackPve;
    Data.ItemsLossPvp = ItemsPvp;
    Data.ItemsLossPve = ItemsPve;
    return Data;
}

TEST(BlessingNames, NamesAndIconsByIdentifier)
{
    struct TCase
    {
        int id;
        const char* nameId;
        int icon;
    };
    // Known identifiers are single bits from 1 to 256, and the icon numbers don't follow the bit
    // order. The last three rows are the next bit, no bit and two bits at once (3 = 1 + 2), which
    // all give the unknown name. Icon 0 is shared by identifier 1 and the unknown ones, so only
    // the name tells them apart.
    const TCase Cases[] = {
        { 1, "blessing_adventurers_blessing", 0 },
        { 2, "blessing_twist_of_fate", 8 },
        { 4, "blessing_wisdom_of_solitude", 3 },
        { 8, "blessing_spark_of_the_phoenix", 5 },
        { 16, "blessing_fire_of_the_suns", 2 },
        { 32, "blessing_spritual_shielding", 4 },
        { 64, "blessing_embrace_of_zarno", 1 },
        { 128, "blessing_heart_of_the_mountain", 6 },
        { 256, "blessing_blood_of_the_mountain", 7 },
        { 512, "dummy_unknown", 0 },
        { 0, "dummy_unknown", 0 },
        { 3, "dummy_unknown", 0 },
    };
    for (const TCase& Case : Cases) {
        EXPECT_EQ(zarno::game::getBlessingName(Case.id), qtTrId(Case.nameId)) << Case.id;
        // The two charge figures differ, so a row that mixed them up would fail below.
        const zarno::game::TQmlBlessingWithCharges Row(Case.id, 2, 1);
        EXPECT_EQ(Row.blessingName(), qtTrId(Case.nameId)) << Case.id;
        EXPECT_EQ(Row.blessingImage(), QStringLiteral("image://blessings-icons/%1").arg(Case.icon)) << Case.id;
        EXPECT_EQ(Row.blessingCharges(), 2);
        EXPECT_EQ(Row.blessingChargesFromStore(), 1);
    }
}

TEST(QmlBlessingDialogData, AdventurersBlessingIsALineNotARow)
{
    struct TCase
    {
        const char* name;
        std::vector<zarno::game::TBlessingWithCharges> blessings;
        std::vector<int> rows;
        bool adventurersLine;
    };
    // A line needs a charge in the second value: { 1, 0, 3 } gives none in spite of its 3.
    // Identifier 1 gives no row in either case, while 512 keeps its row although it is unknown and
    // has no charges.
    const TCase Cases[] = {
        { "alone with charges", { { 1, 1, 0 } }, {}, true },
        { "alone without charges", { { 1, 0, 3 } }, {}, false },
        { "among others, twice", { { 2, 1, 0 }, { 1, 1, 0 }, { 512, 0, 0 }, { 1, 2, 0 } }, { 2, 512 }, true },
        { "none", {}, {}, false },
    };
    for (const TCase& Case : Cases) {
        TBlessingDialogData Data = penalties(20, 20, 10, 10, 5, 5);
        Data.Blessings = Case.blessings;
        const TQmlBlessingDialogData Dialog(Data, false);
        std::vector<int> Rows;
        for (QObject* pRow : Dialog.blessingsWithCharges()) {
            Rows.push_back(pRow->property("blessingId").toInt());
        }
        // Compares the order too: the rows have to come in the order of the data.
        EXPECT_EQ(Rows, Case.rows) << Case.name;
        // Counts the list entries equal to the text, so two entries with identifier 1 must still
        // give a single line.
        EXPECT_EQ(Dialog.deathPenaltyText().count(qtTrId("blessings_dialog_adventurers_blessing")),
            Case.adventurersLine ? 1 : 0)
            << Case.name;
    }
}

TEST(QmlBlessingDialogData, DeathPenaltyLines)
{
    struct TCase
    {
        const char* name;
        TBlessingDialogData data;
        bool skull;
        bool amulet;
        QStringList lines;
    };
    const QString Pve = qtTrId("blessings_dialog_pve_death").arg(10);
    // Equal figures collapse into a text with one number, differing ones use the text with two.
    // The order is fixed: PvP, PvE, backpack, items, then the amulet, then the skull. A skull
    // doesn't remove the amulet's line but replaces its text with the disabled one.
    const TCase Cases[] = {
        { "equal values", penalties(20, 20, 10, 10, 5, 5), false, false,
            { qtTrId("blessings_dialog_pvp_death_single_chance").arg(20), Pve,
                qtTrId("blessings_dialog_backpack_loss").arg(10), qtTrId("blessings_dialog_items_loss").arg(5) } },
        { "ranges", penalties(15, 25, 10, 100, 5, 100), false, false,
            { qtTrId("blessings_dialog_pvp_death_range_chance").arg(15).arg(25), Pve,
                qtTrId("blessings_dialog_backpack_loss_pvp_pve").arg(10).arg(100),
                qtTrId("blessings_dialog_items_loss_pvp_pve").arg(5).arg(100) } },
        { "skull and amulet", penalties(20, 20, 10, 10, 5, 5), true, true,
            { qtTrId("blessings_dialog_pvp_death_single_chance").arg(20), Pve,
                qtTrId("blessings_dialog_backpack_loss").arg(10), qtTrId("blessings_dialog_items_loss").arg(5),
                qtTrId("blessings_dialog_amulet_of_loss_disabled_by_skull"), qtTrId("blessings_dialog_has_skull") } },
        { "skull alone", penalties(20, 20, 10, 10, 5, 5), true, false,
            { qtTrId("blessings_dialog_pvp_death_single_chance").arg(20), Pve,
                qtTrId("blessings_dialog_backpack_loss").arg(10), qtTrId("blessings_dialog_items_loss").arg(5),
                qtTrId("blessings_dialog_has_skull") } },
        { "amulet alone", penalties(20, 20, 10, 10, 5, 5), false, true,
            { qtTrId("blessings_dialog_pvp_death_single_chance").arg(20), Pve,
                qtTrId("blessings_dialog_backpack_loss").arg(10), qtTrId("blessings_dialog_items_loss").arg(5),
                qtTrId("blessings_dialog_amulet_of_loss") } },
    };
    for (const TCase& Case : Cases) {
        // A copy, because the table is const and penalties() doesn't set the two flags.
        TBlessingDialogData Data = Case.data;
        Data.HasSkull = Case.skull;
        Data.HasAmuletOfLoss = Case.amulet;
        EXPECT_EQ(TQmlBlessingDialogData(Data, false).deathPenaltyText(), Case.lines) << Case.name;
    }
}

TEST(QmlBlessingDialogData, PremiumSwitchRereadsTheReductionText)
{
    TBlessingDialogData Data = penalties(20, 20, 10, 10, 5, 5);
    Data.PromotionLossReduction = 30;
    Data.IsPromoted = true;
    TQmlBlessingDialogData Dialog(Data, true);
    QSignalSpy Changed(&Dialog, &TQmlBlessingDialogData::premiumStatusChanged);
    EXPECT_EQ(Dialog.promotionLossReductionText(), qtTrId("blessings_dialog_premium_promoted").arg(30));

    // Setting the value it already has must stay silent; only a real change may emit the signal.
    Dialog.setIsPremium(true);
    EXPECT_EQ(Changed.count(), 0);
    Dialog.setIsPremium(false);
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_FALSE(Dialog.isPremium());
    // Read by property name, the way a QML binding does, so the text has to be a registered
    // property and not just a getter.
    EXPECT_EQ(Dialog.property("promotionLossReductionText").toString(),
        qtTrId("blessings_dialog_nopremium_promoted").arg(30));

    // Only dialogs built from here on are checked with this value. Together with the two texts
    // above they cover the four combinations of premium and promoted.
    Data.IsPromoted = false;
    EXPECT_EQ(TQmlBlessingDialogData(Data, true).promotionLossReductionText(),
        qtTrId("blessings_dialog_premium_unpromoted").arg(30));
    EXPECT_EQ(TQmlBlessingDialogData(Data, false).promotionLossReductionText(),
        qtTrId("blessings_dialog_nopremium_unpromoted").arg(30));
}

TEST(QmlBlessingDialogData, HistoryEntries)
{
    const testsupport::TScopedClientLocale ClientLocale("Asia/Tokyo");
    TBlessingDialogData Data = penalties(20, 20, 10, 10, 5, 5);
    // One entry for each event type, a second apart, so that the index in the list, the event type
    // and the seconds added are the same number.
    for (int EventType = 0; EventType <= 6; ++EventType) {
        Data.History.push_back({ 1700000000u + static_cast<quint32>(EventType), EventType, "event" });
    }
    const TQmlBlessingDialogData Dialog(Data, false);
    const QList<QObject*> History = Dialog.blessingHistory();
    ASSERT_EQ(History.size(), 7);
    for (int EventType = 0; EventType <= 6; ++EventType) {
        // Types 0 and 5 are the ones that don't count as a gain; the other five do.
        EXPECT_EQ(History[EventType]->property("blessingWasGained").toBool(), EventType != 0 && EventType != 5)
            << EventType;
    }
    EXPECT_EQ(History[0]->property("description").toString(), "event");
    // Entry 2 holds 1700000002, which is 2023-11-14 22:13:22 UTC. Tokyo is nine hours ahead, hence
    // the next day; without the fixed zone the result would depend on the machine.
    EXPECT_EQ(History[2]->property("timestamp").toString(), QStringLiteral("2023-11-15, 07:13:22"));
}

// The English texts of the two loss lines from the server's figures: the backpack's 25 and items' 2 for a death by
// monsters (fields 7 and 9), 40 and 4 for a death by players (fields 8 and 10).
TEST(QmlBlessingDialogData, TheLossLinesSayWhichFigureIsForADeathByMonstersAndWhichByPlayers)
{
    QTranslator English;
    ASSERT_TRUE(English.load(QStringLiteral(CLIENT_STAGE_DIR "/bin/client.en.qm")));
    QCoreApplication::installTranslator(&English);
    zarno::game::TBlessingsProtocolMessageHandler Handler;
    std::vector<TBlessingDialogData> Dialogs;
    QObject::connect(&Handler, &zarno::game::TBlessingsProtocolMessageHandler::requestBlessingsDialog,
        [&](const TBlessingDialogData& Data) { Dialogs.push_back(Data); });
    zarno::protobuf::protocol::GameserverMessageBlessingsDialog Message;
    // Four different figures, so any mix-up of fields or placeholders changes a sentence.
    Message.set_container_loss_pve(25);
    Message.set_container_loss_pvp(40);
    Message.set_item_loss_pve(2);
    Message.set_item_loss_pvp(4);
    Handler.handleBlessingsDialogMessage(Message);
    ASSERT_EQ(Dialogs.size(), 1U);

    // The dialog is built and read before the translator is removed, since the ids can only be
    // resolved to English while it is installed.
    const QStringList Lines = TQmlBlessingDialogData(Dialogs[0], false).deathPenaltyText();
    QCoreApplication::removeTranslator(&English);
    ASSERT_GE(Lines.size(), 4);
    // The first two lines are the PvP and PvE death chances. The text takes the PvP figure as its
    // first argument, as in the "ranges" case above, but the English sentence names monsters
    // first, so its placeholders must stand in reverse order.
    EXPECT_EQ(Lines[2],
        QStringLiteral(
            "The chance to lose your backpack is 25% for a death by monsters and 40% for a death by players."));
    EXPECT_EQ(Lines[3],
        QStringLiteral(
            "The chance to lose each other item is 2% for a death by monsters and 4% for a death by players."));
}

} // namespace

/*
 * Checks the object and player inspect dialogs from the request to what ends up in the view, the
 * clipboard and the published actions. The object dialog turns an inspect action into a message on
 * one of the session's handlers and shows an answer only while it waits for one; the player dialog
 * opens straight from a handler's signal. The tests play the server by emitting those signals,
 * while the session records outgoing messages and the fixture records actions. Both dialogs wrap
 * the received records in TInspectObjectQMLData entries, which two further tests check without a
 * session or a dialog.
 */
#include "appearances/TAppearanceType.h"
#include "assetgen/TAppearancesFileBuilder.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TCustomizableOutfitAppearanceInstance.h"
#include "appearances/instances/TUpgradeableObjectAppearanceInstance.h"
#include "creatures/TCreature.h"
#include "game/session/TGameProtocolMessageHandler.h"
#include "gamewindow/outfits/TInspectObjectDialogController.h"
#include "gamewindow/outfits/TInspectObjectQMLData.h"
#include "gamewindow/outfits/TInspectPlayerDialogController.h"
#include "gamewindow/shell/TDialogStackController.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionCopyTrustedTextToClipboard.h"
#include "gameactions/actions/features/TGameActionOpenCyclopedia.h"
#include "gameactions/actions/objects/TGameActionInspectObject.h"
#include "gameactions/actions/player/TGameActionCreature.h"
#include "gameactions/contexts/TLocationNpcTradeGameActionContext.h"
#include "gameactions/contexts/TLocationPlayerTradeGameActionContext.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateContext.h"
#include "protobuf/gameclient_objects_trade.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "client/RegisterQmlTypes.h"
#include "shared/text/ColorCodes.h"
#include "support/EventLoop.h"
#include "support/TIdleGameSession.h"
#include "trade/TNPCTradeProtocolMessageHandler.h"
#include "trade/TPlayerTradeProtocolMessageHandler.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>
#include <vector>

namespace {

using zarno::game::TInspectObjectData;
using zarno::gamewindow::TInspectObjectDialogController;
using zarno::gamewindow::TInspectObjectQMLData;
using zarno::gamewindow::TInspectPlayerDialogController;
using TInspectRequest = zarno::protobuf::protocol::GameclientMessageInspectObject;

// Appearance instances of a small generated file: the objects 3003 and 3100 and the outfit 140.
zarno::appearances::TAppearanceInstanceFactory& inspectFactory()
{
    // Built on the first call and then shared by every later caller in the process, so a change
    // made to it by one test would be seen by the next.
    static zarno::appearances::TAppearanceInstanceFactory Factory([] {
        using Builder = assetgen::TAppearancesFileBuilder;
        Builder File = Builder::standard();
        for (const quint32 Object : { 3003U, 3100U }) {
            Builder::addFrameGroup(
                File.addObject(Object), zarno::protobuf::appearances::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, 1, 1);
        }
        Builder::addFrameGroup(
            File.addOutfit(140), zarno::protobuf::appearances::FIXED_FRAME_GROUP_OUTFIT_IDLE, 1, 3, 1, 2, 1);
        return File.load();
    }());
    return Factory;
}

// Makes a record without an appearance. Slots 1 to 10 are the places of the paper doll; the tests
// pass 99 for an object that lies in none of them.
TInspectObjectData record(const QString& Name, int Slot, std::vector<std::pair<QString, QString>> Details = {})
{
    TInspectObjectData Data;
    Data.Name = Name;
    Data.Slot = Slot;
    Data.Details = std::move(Details);
    return Data;
}

// The outfit appearance, not slot 99, makes this record the character of the player dialog: a
// plain record with the same slot is not taken for the character there.
TInspectObjectData outfitRecord(const QString& Name)
{
    TInspectObjectData Data = record(Name, 99, { { "Level", "40" } });
    // The second colour is the torso's and the two flags are the first and second add-on, so
    // torsoColor() comes from 20, firstAddOn() is false and secondAddOn() is true.
    Data.Appearance = inspectFactory().createCustomizableOutfit(
        inspectFactory().appearanceType(zarno::appearances::EAppearanceKind::OUTFIT, 140),
        zarno::creatures::ECreatureLookDirection::SOUTH, { 10, 20, 30, 40, false, true }, {});
    return Data;
}

// A session whose game and trade handlers the dialogs use; each handler's requests are recorded.
class TInspectSession : public testsupport::TIdleGameSession
{
public:
    TInspectSession()
    {
        m_pGameProtocolMessageHandler
            = std::make_shared<zarno::game::TGameProtocolMessageHandler>(nullptr, nullptr, nullptr, nullptr);
        m_pNPCTradeProtocolMessageHandler
            = std::make_shared<zarno::trade::TNPCTradeProtocolMessageHandler>(nullptr, nullptr, nullptr);
        m_pPlayerTradeProtocolMessageHandler = std::make_shared<zarno::trade::TPlayerTradeProtocolMessageHandler>(nullptr);
        // Returns a recorder for one handler. The connections have no receiver object, so they
        // last as long as the handler, and the captured this requires that no handler sends after
        // the session is gone. Source is a string literal, so its bare pointer stays valid.
        const auto record = [this](const char* Source) {
            return [this, Source](const TInspectRequest& Message) { Requests.push_back({ Source, Message }); };
        };
        QObject::connect(m_pGameProtocolMessageHandler.get(), &zarno::game::TGameProtocolMessageHandler::sendInspectObject,
            record("game"));
        QObject::connect(m_pNPCTradeProtocolMessageHandler.get(),
            &zarno::trade::TNPCTradeProtocolMessageHandler::sendInspectObject, record("npc trade"));
        QObject::connect(m_pPlayerTradeProtocolMessageHandler.get(),
            &zarno::trade::TPlayerTradeProtocolMessageHandler::sendInspectObject, record("player trade"));
    }

    zarno::game::TGameProtocolMessageHandler& gameHandler() const { return *m_pGameProtocolMessageHandler; }
    // The creature has id 5 while the tests inspect player 42, so a match between the two can come
    // only from the name. The session keeps its own pointer to the creature, which holds until the
    // next call.
    void setPlayer(const QString& Name)
    {
        m_pPlayer = std::make_shared<zarno::creatures::TCreature>(5);
        m_pPlayer->setName(Name);
        m_pPlayerCreature = m_pPlayer;
    }

    std::vector<std::pair<const char*, TInspectRequest>> Requests;

private:
    std::shared_ptr<zarno::creatures::TCreature> m_pPlayer;
};

std::shared_ptr<zarno::input::TGameActionInspectObject> inspectAt(std::shared_ptr<zarno::input::IGameActionContext> pContext)
{
    return std::make_shared<zarno::input::TGameActionInspectObject>(pContext);
}

std::shared_ptr<zarno::input::TGameActionInspectObject> inspectOnTheMap()
{
    return inspectAt(std::make_shared<zarno::input::TLocationWorldMapCoordinateContext>(
        zarno::worldmap::TWorldMapCoordinate(100, 100, 7)));
}

class InspectDialogsTest : public ::testing::Test
{
protected:
    InspectDialogsTest()
    {
        static const bool Ready = [] {
            zarno::qmlcomponents::registerQmlTypes();
            return true;
        }();
        Q_UNUSED(Ready);
        zarno::gamewindow::TDialogStackController::setInstance(m_pStack);
        m_Window.resize(1000, 700);
        m_pObjectDialog = std::make_unique<TInspectObjectDialogController>(nullptr, &m_Engine, m_Window.contentItem());
        m_pPlayerDialog = std::make_unique<TInspectPlayerDialogController>(nullptr, &m_Engine, m_Window.contentItem());
        const auto record = [this](std::shared_ptr<zarno::input::IGameAction> pAction) { m_Actions.push_back(pAction); };
        QObject::connect(m_pObjectDialog.get(), &TInspectObjectDialogController::publishGameAction, record);
        QObject::connect(m_pPlayerDialog.get(), &TInspectPlayerDialogController::publishGameAction, record);
    }
    // The order matters. The dialogs go first, while the stack, window, engine and m_Actions still
    // exist; m_Actions is declared after them and would otherwise be destroyed before them. Then
    // the static instance is cleared, and the event loop gets a turn so that pending events are
    // handled before the engine and window go.
    ~InspectDialogsTest() override
    {
        m_pObjectDialog.reset();
        m_pPlayerDialog.reset();
        zarno::gamewindow::TDialogStackController::setInstance(nullptr);
        testsupport::processEventsFor(0);
    }

    // Plays the server's reply. Window 0 is the one the object dialog accepts; the signal is
    // emitted whether or not a dialog is connected to the session.
    void answer(std::vector<TInspectObjectData> List, qint32 ClientWindow = 0)
    {
        Q_EMIT m_pSession->gameHandler().inspectObjectDataReceived(std::move(List), ClientWindow);
    }

    // The cast is unchecked, so the list may hold nothing but entries of this class, and Index
    // must be in range. Read the reference at once, before another answer can replace the dialog's
    // list.
    static const TInspectObjectQMLData& entry(const QList<QObject*>& List, int Index)
    {
        return *static_cast<const TInspectObjectQMLData*>(List.at(Index));
    }

    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::shared_ptr<zarno::gamewindow::TDialogStackController> m_pStack
        = std::make_shared<zarno::gamewindow::TDialogStackController>(nullptr);
    std::shared_ptr<TInspectSession> m_pSession = std::make_shared<TInspectSession>();
    std::unique_ptr<TInspectObjectDialogController> m_pObjectDialog;
    std::unique_ptr<TInspectPlayerDialogController> m_pPlayerDialog;
    std::vector<std::shared_ptr<zarno::input::IGameAction>> m_Actions;
};

TEST(InspectObjectEntriesTest, DetailsBecomeAnEscapedTableAndAPlainCopy)
{
    // Markup takes two paths: the table escapes it, so the link shows as text, while the clipboard
    // copy keeps it as received. The name appears only in the copy.
    const TInspectObjectQMLData Entry(record("Lantern <i>of</i> Dawn", 6,
        { { "Weight", "2.5 oz" }, { "Note", "<a href=\"https://example.org\">gift</a>" } }));
    // The first row has a top padding of 0px and the later ones 5px, so the gap lies between rows
    // and not above the table.
    EXPECT_EQ(Entry.objectInformation(),
        "<table width=\"100%\">"
        "<tr>  <td width=\"150\" style=\"text-align:right; padding-right:5px; padding-top:0px\">Weight:</td>"
        "  <td style=\"padding-top:0px\">2.5 oz</td></tr>"
        "<tr>  <td width=\"150\" style=\"text-align:right; padding-right:5px; padding-top:5px\">Note:</td>"
        "  <td style=\"padding-top:5px\">&lt;a href=&quot;https://example.org&quot;&gt;gift&lt;/a&gt;</td></tr>"
        "</table>");
    EXPECT_EQ(Entry.clipboardReadyText(), qtTrId("inspect_inspecting").arg("Lantern <i>of</i> Dawn")
            + "\nWeight: 2.5 oz\nNote: <a href=\"https://example.org\">gift</a>\n");
    EXPECT_EQ(TInspectObjectQMLData(record("Bare", 1)).objectInformation(), "<table width=\"100%\"></table>");
}

TEST(InspectObjectEntriesTest, AppearanceValuesComeFromTheInstanceKind)
{
    // Without an appearance the getters fall back to neutral values: id 0, a count of 1 and not 0,
    // tier 0, and an invalid colour.
    const TInspectObjectQMLData Plain(record("Pebble", 99));
    EXPECT_EQ(Plain.appearanceID(), 0u);
    EXPECT_EQ(Plain.objectCount(), 1u);
    EXPECT_EQ(Plain.objectUpgradeTier(), 0u);
    EXPECT_FALSE(Plain.headColor().isValid());
    EXPECT_FALSE(Plain.secondAddOn());
    EXPECT_TRUE(Plain.backgroundImageUrl().isEmpty()) << "slot 99 has no slot picture";

    TInspectObjectData Stack = record("Arrows", 10);
    Stack.Appearance = inspectFactory().createCumulativeObject(3003, 100, {});
    Stack.TextOnSprite = "100";
    Stack.ImbuementIconIds = { 7, 12 };
    const TInspectObjectQMLData Arrows(Stack);
    EXPECT_EQ(Arrows.objectCount(), 100u);
    EXPECT_EQ(Arrows.appearanceID(), 3003u);
    EXPECT_EQ(Arrows.textOnSprite(), "100");
    EXPECT_EQ(Arrows.imbumentIcons(), (QStringList { "image://imbuement-icons/7", "image://imbuement-icons/12" }));
    EXPECT_EQ(Arrows.backgroundImageUrl(), "/images/inventory-hip.png");

    const TInspectObjectQMLData Outfit(outfitRecord("Mira Quell"));
    EXPECT_EQ(Outfit.torsoColor(), zarno::shared::createColorFromEightBitHSV(20));
    EXPECT_FALSE(Outfit.firstAddOn());
    EXPECT_TRUE(Outfit.secondAddOn());
    // An entry can also be made from a slot number alone; it has no record but still shows the
    // picture of its slot, here 4 for the torso.
    EXPECT_EQ(TInspectObjectQMLData(4).backgroundImageUrl(), "/images/inventory-torso.png");
}

TEST_F(InspectDialogsTest, WithoutASessionAnInspectionDoesNothing)
{
    m_pObjectDialog->handleGameAction(inspectOnTheMap());
    answer({ record("Pebble", 99) });
    EXPECT_TRUE(m_pSession->Requests.empty());
    EXPECT_FALSE(m_pObjectDialog->isDialogOnStack());
}

TEST_F(InspectDialogsTest, EachRequestShowsOnlyOneAnswerMeantForThisWindow)
{
    m_pObjectDialog->setGameSession(m_pSession);
    // Two requests go out, but that does not earn two displays: the first fitting answer is shown
    // and the next one is dropped.
    m_pObjectDialog->handleGameAction(inspectOnTheMap());
    m_pObjectDialog->handleGameAction(inspectOnTheMap());
    ASSERT_EQ(m_pSession->Requests.size(), 2u);

    answer({ record("Tome", 99) }, 1);
    EXPECT_FALSE(m_pObjectDialog->isDialogOnStack()) << "the cyclopedia's answer";
    answer({ record("Pebble", 99) });
    answer({ record("Boulder", 99), record("Moss", 99) });
    ASSERT_TRUE(m_pObjectDialog->isDialogOnStack());
    ASSERT_EQ(m_pObjectDialog->inspectObjectList().size(), 1);
    EXPECT_EQ(entry(m_pObjectDialog->inspectObjectList(), 0).inspectedObjectName(), "Pebble");

    m_pObjectDialog->okButtonClicked();
    answer({ record("Boulder", 99) });
    EXPECT_FALSE(m_pObjectDialog->isDialogOnStack()) << "no request is waiting";
    EXPECT_TRUE(m_pObjectDialog->inspectObjectList().isEmpty());
}

TEST_F(InspectDialogsTest, TheRequestGoesToTheHandlerOfItsPlace)
{
    m_pObjectDialog->setGameSession(m_pSession);
    m_pObjectDialog->handleGameAction(inspectOnTheMap());
    m_pObjectDialog->handleGameAction(
        inspectAt(std::make_shared<zarno::input::TLocationNpcTradeGameActionContext>(inspectFactory().createObject(3100, {}, {}))));
    // The arguments are the index and the trade side. Side 1 goes out as the counter offer with
    // index 4; side 7 is unknown, so the four actions of this test give three requests.
    m_pObjectDialog->handleGameAction(inspectAt(std::make_shared<zarno::input::TLocationPlayerTradeGameActionContext>(4, 1)));
    m_pObjectDialog->handleGameAction(inspectAt(std::make_shared<zarno::input::TLocationPlayerTradeGameActionContext>(0, 7)));
    ASSERT_EQ(m_pSession->Requests.size(), 3u) << "an unknown trade side sends nothing";
    EXPECT_STREQ(m_pSession->Requests[0].first, "game");
    EXPECT_EQ(m_pSession->Requests[0].second.position().worldmap().coordinate().x(), 100u);
    EXPECT_STREQ(m_pSession->Requests[1].first, "npc trade");
    EXPECT_EQ(m_pSession->Requests[1].second.location(), zarno::protobuf::protocol::LOCATION_IDENTIFIER_NPCTRADE);
    EXPECT_EQ(m_pSession->Requests[1].second.object().type_id(), 3100u);
    EXPECT_STREQ(m_pSession->Requests[2].first, "player trade");
    EXPECT_EQ(m_pSession->Requests[2].second.trade_side(), zarno::protobuf::protocol::TRADE_SIDE_COUNTER_OFFER);
    EXPECT_EQ(m_pSession->Requests[2].second.index(), 4u);
}

TEST_F(InspectDialogsTest, CopyingPutsEveryObjectsTextOnTheClipboardInOrder)
{
    m_pObjectDialog->setGameSession(m_pSession);
    m_pObjectDialog->handleGameAction(inspectOnTheMap());
    // Only the first record has details, so the copy shows both forms: "Weight: 1 oz" follows its
    // heading, and the other two records give just their heading line.
    answer({ record("Pebble", 99, { { "Weight", "1 oz" } }), record("Moss", 99), record("Boulder", 99) });
    ASSERT_NE(m_pObjectDialog->dialogItem(), nullptr) << "the real document loads";
    m_pObjectDialog->copyToClipboarClicked();
    ASSERT_EQ(m_Actions.size(), 1u);
    const auto pCopy = std::dynamic_pointer_cast<zarno::input::TGameActionCopyTrustedTextToClipboard>(m_Actions[0]);
    ASSERT_NE(pCopy, nullptr);
    const QString Inspecting = qtTrId("inspect_inspecting");
    EXPECT_EQ(pCopy->text(), Inspecting.arg("Pebble") + "\nWeight: 1 oz\n" + Inspecting.arg("Moss") + "\n"
            + Inspecting.arg("Boulder") + "\n");
}

TEST_F(InspectDialogsTest, APlayerAnswerFillsTheSlotsAndTheCharacter)
{
    m_pPlayerDialog->setGameSession(m_pSession);
    // The doll is sorted by slot and not by arrival: the ring in slot 9 lands at index 8, and the
    // outfit record goes to the last place, index 10.
    Q_EMIT m_pSession->gameHandler().requestOpenInspectPlayerDialog(
        { record("Ring of Embers", 9), outfitRecord("Mira Quell") }, 42);
    ASSERT_TRUE(m_pPlayerDialog->isDialogOnStack());
    const QList<QObject*> List = m_pPlayerDialog->inspectObjectList();
    ASSERT_EQ(List.size(), 11);
    for (int Index = 0; Index < 10; ++Index) {
        SCOPED_TRACE(Index);
        EXPECT_EQ(entry(List, Index).slot(), Index + 1);
        EXPECT_EQ(entry(List, Index).inspectedObjectName().isEmpty(), Index != 8);
        EXPECT_FALSE(entry(List, Index).backgroundImageUrl().isEmpty());
    }
    EXPECT_EQ(entry(List, 10).inspectedObjectName(), "Mira Quell");
    EXPECT_EQ(entry(List, 10).appearanceID(), 140u);
    EXPECT_FALSE(m_pPlayerDialog->showCharacterInfoButton()) << "another character";
    ASSERT_NE(m_pPlayerDialog->dialogItem(), nullptr) << "the real document loads";

    // No new answer is sent: the button's state follows the session's player at the time of the
    // call, and it turns on because the names are equal.
    m_pSession->setPlayer("Mira Quell");
    EXPECT_TRUE(m_pPlayerDialog->showCharacterInfoButton());
    m_pPlayerDialog->openSkillWheelDialog();
    m_pPlayerDialog->openCharacterInfoClicked();
    ASSERT_EQ(m_Actions.size(), 2u);
    EXPECT_EQ(m_Actions[0]->type(), zarno::input::GAMEACTION_ShowSkillWheelOfPlayer);
    EXPECT_EQ(std::dynamic_pointer_cast<zarno::input::TGameActionCreature>(m_Actions[0])->creatureId(), 42);
    EXPECT_EQ(std::dynamic_pointer_cast<zarno::input::TGameActionOpenCyclopedia>(m_Actions[1])->tab(), 2);
    EXPECT_FALSE(m_pPlayerDialog->isDialogOnStack());
}

TEST_F(InspectDialogsTest, APlayerAnswerWithoutOutfitOrRecordsLeavesTheCharacterEmpty)
{
    m_pPlayerDialog->setGameSession(m_pSession);
    // The stray record has neither a doll slot nor an outfit, so it adds no entry to the 11, and
    // the character's place stays as an empty entry.
    Q_EMIT m_pSession->gameHandler().requestOpenInspectPlayerDialog({ record("Amulet", 2), record("Stray", 99) }, 42);
    ASSERT_EQ(m_pPlayerDialog->inspectObjectList().size(), 11);
    EXPECT_TRUE(entry(m_pPlayerDialog->inspectObjectList(), 10).inspectedObjectName().isEmpty());

    // An answer without records gives an empty list and not 11 empty entries, and it clears what
    // the previous answer had shown.
    Q_EMIT m_pSession->gameHandler().requestOpenInspectPlayerDialog({}, 0);
    EXPECT_TRUE(m_pPlayerDialog->isDialogOnStack());
    EXPECT_TRUE(m_pPlayerDialog->inspectObjectList().isEmpty());
    m_pPlayerDialog->openSkillWheelDialog();
    EXPECT_TRUE(m_Actions.empty()) << "no character to show the wheel of";

    // Records alone are not enough for the skill wheel: the id 0 counts as no player, so nothing
    // is published.
    Q_EMIT m_pSession->gameHandler().requestOpenInspectPlayerDialog({ record("Amulet", 2) }, 0);
    m_pPlayerDialog->openSkillWheelDialog();
    EXPECT_TRUE(m_Actions.empty()) << "player id 0";
}

} // namespace

// An inspected object of a tier wears the tier's mark, in the object dialog and on the paper doll.
TEST_F(InspectDialogsTest, TieredObjectsShowTheirTierMark)
{
    const auto tiered = [](const QString& Name, int Slot, quint8 Tier) {
        TInspectObjectData Data = record(Name, Slot);
        Data.Appearance = inspectFactory().createUpgradeableObject(
            assetgen::TAppearancesFileBuilder::UpgradeableObject, Tier, {});
        return Data;
    };
    // The marks' pictures, from the visual tree (the repeaters' cells are there only).
    const auto tierMarks = [](QQuickItem* pView) {
        QStringList Sources;
        for (const QQuickItem* pMark :
            zarno::qmlcomponents::findDescendantItems(pView, QStringLiteral("upgradeTier"))) {
            // An object without a tier still has the mark item, but with an empty source, so it
            // counts as an empty string.
            Sources << pMark->property("source").toString();
        }
        // Sorting makes the result independent of the order in the visual tree; empty strings come
        // first.
        Sources.sort();
        return Sources;
    };

    m_pObjectDialog->setGameSession(m_pSession);
    m_pObjectDialog->handleGameAction(inspectOnTheMap());
    answer({ tiered("Ember Blade", 99, 3), record("Pebble", 99) });
    ASSERT_NE(m_pObjectDialog->dialogItem(), nullptr);
    // The picture number is the tier minus one: tier 3 uses picture 2, and tier 1 further down
    // uses picture 0.
    EXPECT_EQ(tierMarks(m_pObjectDialog->dialogItem()), QStringList({ "", "image://upgrade-tiers/2" }));

    m_pPlayerDialog->setGameSession(m_pSession);
    Q_EMIT m_pSession->gameHandler().requestOpenInspectPlayerDialog(
        { tiered("Ring of Embers", 9, 1), outfitRecord("Mira Quell") }, 42);
    ASSERT_NE(m_pPlayerDialog->dialogItem(), nullptr);
    // Ten marks for 11 entries: nine slots without a tier and the ring's; the character's entry
    // adds none. The empty ones stand first to match the sorting.
    QStringList Expected;
    for (int Slot = 0; Slot < 9; ++Slot) {
        Expected << QString();
    }
    Expected << QStringLiteral("image://upgrade-tiers/0");
    EXPECT_EQ(tierMarks(m_pPlayerDialog->dialogItem()), Expected);
}

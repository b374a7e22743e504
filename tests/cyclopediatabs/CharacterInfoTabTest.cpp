/*
 * Drives the controller of the character dialog against a test session and checks both of its
 * sides: the requests it sends and what it shows once data is there. A test opens a page, compares
 * the recorded requests through takeRequests, then plays the server by filling the session's
 * storage or by passing messages to the protocol handler, and reads the controller's lists,
 * loading flag and signals. Session, controller and request recorder are built anew for each test,
 * so no page or open request carries over. The last test loads the QML view as well and reads its
 * progress bars.
 */
#include "TCyclopediaTabFixture.h"

#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "cyclopedia/StaticData.h"
#include "cyclopedia/TStaticContentInformation.h"
#include "cyclopedia/characterinfo/TCharacterInfoStorage.h"
#include "friends/TFriendsProtocolMessageHandler.h"
#include "gamewindow/characterinfo/TCharacterInfoDialogController.h"
#include "gamewindow/characterinfo/TCombatStatsQmlData.h"
#include "gamewindow/characterinfo/TConcoctionQmlData.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gamewindow/shell/TMessageDialogButton.h"
#include "gameactions/IGameAction.h"
#include "player/TSkillsWidgetEntryData.h"
#include "player/dialogs/TOutfitDialogStorage.h"
#include "player/dialogs/TSelectOutfitDialogData.h"
#include "protobuf/ProtocolMetaTypes.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameclient_features_metatypes.h"
#include "protobuf/gameclient_progression.pb.h"
#include "protobuf/gameclient_progression_metatypes.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/payload_character_info.pb.h"
#include "qmlcomponents/ComponentCreation.h"
#include "skillwheel/TSkillWheelProtocolMessageHandler.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <functional>
#include <stdexcept>

using zarno::cyclopedia::ECharacterInfoDataType;
using zarno::cyclopedia::ECharacterInfoErrorType;
using zarno::gamewindow::TCharacterInfoDialogController;
namespace protocol = zarno::protobuf::protocol;

namespace {

// The tab's session with a player creature, so the own character's skill wheel can be asked for.
class TCharacterInfoTabSession : public cyclopediatabstest::TCyclopediaTabTestSession
{
public:
    std::weak_ptr<zarno::creatures::TCreature> getPlayerCreature() const override { return pPlayer; }
    // The base interface hands out a weak pointer, so this member is what keeps the creature
    // alive. Its id 4711 is the one expected in the skill wheel request for the own character.
    std::shared_ptr<zarno::creatures::TCreature> pPlayer = std::make_shared<zarno::creatures::TCreature>(4711);
};

// Holds the controller under test together with everything it talks to: session, context menu and
// a recorder for outgoing requests.
class CharacterInfoTabTest : public cyclopediatabstest::TCyclopediaTabFixture
{
protected:
    static void SetUpTestSuite()
    {
        // This function hides the one of the base fixture, so the base has to be called by hand.
        // If it fails fatally, the macro returns here and the types are not registered.
        ASSERT_NO_FATAL_FAILURE(cyclopediatabstest::TCyclopediaTabFixture::SetUpTestSuite());
        // Signal spies keep arguments as QVariants, so the message types must be known to Qt's
        // type system before a test can read them back.
        protocol::registerProtocolMetaTypes();
    }

    // The members are complete when this body runs, so the recorder is already listening when the
    // controller is connected to the session.
    CharacterInfoTabTest()
    {
        m_pSession = m_pTabSession;
        m_Tab.connectToGameSession(m_pTabSession);
        zarno::gamewindow::TContextMenuController::setInstance(m_pMenu);
    }
    // Takes the menu out of the shared slot so that code running later does not find the one of a
    // finished test.
    ~CharacterInfoTabTest() override { zarno::gamewindow::TContextMenuController::setInstance(nullptr); }

    zarno::cyclopedia::TCharacterInfoStorage& storage() { return *m_pTabSession->getCharacterInfoStorage(); }

    // "character type entries page" per request sent, in order; cleared by each call.
    QStringList takeRequests()
    {
        // "0 9 23 1" means character 0, data type 9, 23 entries per page, page 1; requests without
        // paging end in "0 0". As the record is emptied, a test that does not care about its
        // opening requests still has to call this, or they would turn up in its next comparison.
        QStringList Requests;
        for (const auto& Arguments : m_Requests) {
            const auto Message = Arguments.at(0).value<protocol::GameclientMessageOpenCyclopediaCharacterInfo>();
            Requests.append(QStringLiteral("%1 %2 %3 %4")
                                .arg(Message.character_id())
                                .arg(static_cast<int>(Message.data_type()))
                                .arg(Message.entries_per_page())
                                .arg(Message.page()));
        }
        m_Requests.clear();
        return Requests;
    }

    // Must be declared before the recorder, whose initialiser reads the handler from it.
    // Destruction runs in reverse, so the controller goes before the session member does.
    std::shared_ptr<TCharacterInfoTabSession> m_pTabSession = std::make_shared<TCharacterInfoTabSession>();
    std::shared_ptr<zarno::gamewindow::TContextMenuController> m_pMenu
        = std::make_shared<zarno::gamewindow::TContextMenuController>();
    // The window and engine come from the base fixture, which is constructed first and destroyed
    // last.
    TCharacterInfoDialogController m_Tab { &m_Engine, m_Window.contentItem(),
        std::make_shared<zarno::config::TClientOptions>() };
    QSignalSpy m_Requests { m_pTabSession->pHandler.get(),
        &zarno::cyclopedia::TCyclopediaProtocolMessageHandler::sendOpenCyclopediaCharacterInfo };
};

// Opens the dialog on its default page and moves to the statistics through the main menu entry.
// The statistics and account data arrive one after the other, and the page has to cope with the
// gap.
TEST_F(CharacterInfoTabTest, TheStatisticsMenuShowsTheGeneralStatisticsWithTheAccountInformation)
{
    m_Tab.showDialogTab();
    EXPECT_EQ(takeRequests(), (QStringList { "0 0 0 0", "0 9 23 1" }));
    EXPECT_EQ(m_Tab.dialogCategory(), TCharacterInfoDialogController::InspectCharacter);

    QSignalSpy CategoryChanges(&m_Tab, &TCharacterInfoDialogController::dialogCategoryChanged);
    // The menu entry is not a page itself: it resolves to the general statistics and sends two
    // requests, the paged type 1 and the unpaged type 10.
    m_Tab.setDialogCategory(TCharacterInfoDialogController::StatsMainMenu);
    EXPECT_EQ(m_Tab.dialogCategory(), TCharacterInfoDialogController::GeneralStats);
    EXPECT_EQ(takeRequests(), (QStringList { "0 1 23 1", "0 10 0 0" }));
    EXPECT_TRUE(m_Tab.dataIsLoading());
    // The shown category again: nothing sent, nothing announced.
    m_Tab.setDialogCategory(TCharacterInfoDialogController::GeneralStats);
    EXPECT_EQ(takeRequests(), QStringList());
    EXPECT_EQ(CategoryChanges.size(), 1);

    auto pRecord = std::make_unique<protocol::CharacterInfoGeneralStatistics>();
    pRecord->set_level(312);
    pRecord->set_value_10(true);
    storage().setGeneralStatistics(std::move(pRecord));
    // Loading ends with the statistics alone. The account data is still missing at this point and
    // reads as null below.
    EXPECT_FALSE(m_Tab.dataIsLoading());
    // Fatal checks, because the lines below take rows 0 and 3 by index.
    ASSERT_EQ(m_Tab.characterStatsFirstBlock().size(), 12);
    ASSERT_EQ(m_Tab.characterStatsSecondBlock().size(), 8);
    const auto* pLevel = static_cast<zarno::game::TSkillsWidgetEntryData*>(m_Tab.characterStatsFirstBlock().at(0));
    EXPECT_EQ(pLevel->valueString(), QStringLiteral("312"));
    const auto* pButton = static_cast<zarno::game::TSkillsWidgetEntryData*>(m_Tab.characterStatsFirstBlock().at(3));
    EXPECT_EQ(pButton->separatorType(), zarno::game::TSkillsWidgetEntryData::XP_BOOST_BUTTON);
    EXPECT_TRUE(pButton->showButton());
    EXPECT_EQ(m_Tab.accountInfos(), nullptr);

    protocol::CharacterInfoAccountInfos Account;
    Account.set_loyalty_title("Keeper of Lanterns");
    storage().setAccountInfos(Account);
    ASSERT_NE(m_Tab.accountInfos(), nullptr);
    EXPECT_EQ(m_Tab.accountInfos()->property("loyaltyTitle").toString(), QStringLiteral("Keeper of Lanterns"));
    // The late account data must not add rows to the statistics block or drop any from it.
    EXPECT_EQ(m_Tab.characterStatsFirstBlock().size(), 12);
}

// Checks when the controller answers from storage and when it asks the server. A stored first page
// is reused, while a stored later page is not taken for the first one.
TEST_F(CharacterInfoTabTest, StoredFirstPagesComeBackWithoutARequestAndLaterPagesAreAskedAgain)
{
    m_Tab.showDialogTab(ECharacterInfoDataType::CombatStats);
    // Drops the opening requests so that the next comparison starts from nothing.
    takeRequests();
    auto pRecord = std::make_unique<protocol::CharacterInfoCombatStatistics>();
    auto* pConcoction = pRecord->add_concoctions();
    pConcoction->set_appearance_type_id(3031);
    pConcoction->set_seconds_remaining(600);
    // Filling the storage plays the part of the server's answer.
    storage().setCombatStatistics(std::move(pRecord));
    ASSERT_NE(m_Tab.combatStats(), nullptr);
    ASSERT_EQ(m_Tab.characterConcoctionsBlock().size(), 1);
    EXPECT_EQ(m_Tab.characterConcoctionsBlock().at(0)->property("secondsRemaining").toLongLong(), 600);
    // A caption, four critical and leech rows, a spacer, four combat bonus rows.
    ASSERT_EQ(m_Tab.characterStatsSecondBlock().size(), 10);
    EXPECT_EQ(static_cast<zarno::game::TSkillsWidgetEntryData*>(m_Tab.characterStatsSecondBlock().at(0))->separatorType(),
        zarno::game::TSkillsWidgetEntryData::CAPTION);

    m_Tab.setDialogCategory(TCharacterInfoDialogController::Deaths);
    EXPECT_EQ(takeRequests(), QStringList { "0 3 23 1" });
    // The last two arguments are the current page and the number of pages, so the controller now
    // stands on page 2 of 3.
    storage().setRecentDeaths({ { 0, QStringLiteral("Slain by a fen grumbler.") } }, 2, 3);
    ASSERT_EQ(m_Tab.characterDeaths().size(), 1);
    EXPECT_EQ(m_Tab.currentPage(), 2);
    EXPECT_EQ(m_Tab.numberOfPages(), 3);
    // Both steps count from page 2, the page last answered: back asks for 1 and forward for 3. The
    // unanswered request for page 1 does not move the position, or the second would ask for 2.
    m_Tab.previousPaginatedPage();
    m_Tab.nextPaginatedPage();
    EXPECT_EQ(takeRequests(), (QStringList { "0 3 23 1", "0 3 23 3" }));

    // The combat statistics were stored before the visit to the deaths, so they reappear without a
    // request.
    m_Tab.setDialogCategory(TCharacterInfoDialogController::CombatStats);
    EXPECT_EQ(takeRequests(), QStringList());
    EXPECT_NE(m_Tab.combatStats(), nullptr);
    EXPECT_EQ(m_Tab.characterConcoctionsBlock().size(), 1);
    // The deaths' second page is stored: the first is asked for again.
    m_Tab.setDialogCategory(TCharacterInfoDialogController::BattleMainMenu);
    // The battle menu entry resolves to the deaths, even though the combat statistics were on show
    // just before.
    EXPECT_EQ(m_Tab.dialogCategory(), TCharacterInfoDialogController::Deaths);
    EXPECT_EQ(takeRequests(), QStringList { "0 3 23 1" });
    // On page 1 of 1 there is nowhere to go, so neither step sends anything.
    storage().setRecentDeaths({}, 1, 1);
    m_Tab.previousPaginatedPage();
    m_Tab.nextPaginatedPage();
    EXPECT_EQ(takeRequests(), QStringList());
}

// A context is the pair of data type and page that lets the dialog return to where it was. The
// test captures one, restores another page, and tries two that do not fit.
TEST_F(CharacterInfoTabTest, ContextsRestoreTheirPageAndUnknownCategoriesSendNothing)
{
    m_Tab.showDialogTab(ECharacterInfoDataType::RecentPvpKills);
    // The answer is for page 2 of 4, and it is this page the captured context must hold, not the
    // one first asked for.
    storage().setRecentPvpKills({ { 5, QStringLiteral("Orrin"), 1 } }, 2, 4);
    const auto Context = m_Tab.captureContext();
    EXPECT_EQ(Context, zarno::gamewindow::TCyclopediaDialogContext(
                           zarno::gamewindow::TCharacterInfoCyclopediaContext { 4, 2 }));
    takeRequests();
    // Page 3 is not the stored one, so restoring it asks for exactly that page and does not pass
    // through page 1.
    m_Tab.restoreContext(zarno::gamewindow::TCharacterInfoCyclopediaContext { 4, 3 });
    EXPECT_EQ(takeRequests(), QStringList { "0 4 23 3" });
    // A context belonging to another tab is a caller's mistake and throws, in contrast to the
    // unknown data type 42 below, which is tolerated.
    EXPECT_THROW(m_Tab.restoreContext(zarno::gamewindow::TBossSlotsCyclopediaContext {}), std::invalid_argument);
    // A category the protocol does not know is logged and not sent.
    EXPECT_NO_THROW(m_Tab.restoreContext(zarno::gamewindow::TCharacterInfoCyclopediaContext { 42, 1 }));
    EXPECT_EQ(takeRequests(), QStringList());
}

// Answers name no character. The account search shows one character, then the player opens another before the
// first one's answers came: those answers are neither shown nor kept to be served later as the second one's data.
TEST_F(CharacterInfoTabTest, AnAnswerForTheCharacterShownBeforeIsNeverTakenForTheNextOne)
{
    // Sends a message through the protocol handler instead of writing to the storage, because
    // matching an answer to its request is the very thing tested here.
    const auto answer = [this](protocol::ECharacterinfoData Type,
                            const std::function<void(protocol::GameserverMessageCyclopediaCharacterInfo&)>& Fill) {
        protocol::GameserverMessageCyclopediaCharacterInfo Message;
        Message.set_data_type(Type);
        Fill(Message);
        m_pTabSession->pHandler->handleCyclopediaCharacterInfoMessage(Message);
    };
    const auto baseOf = [&answer](const char* pName) {
        answer(protocol::CHARACTERINFO_DATA_CHARACTER,
            [pName](auto& Message) { Message.mutable_base_information()->set_name(pName); });
    };
    const auto generalStatsOfLevel = [&answer](quint32 Level) {
        answer(protocol::CHARACTERINFO_DATA_GENERALSTATS,
            [Level](auto& Message) { Message.mutable_general_statistics()->set_level(Level); });
    };
    QSignalSpy NoCharacter(&m_Tab, &TCharacterInfoDialogController::noPermissionsToViewCharacter);
    // The id is set before the tab is shown because the requests sent on showing carry it.
    m_Tab.m_CharacterID = 7001;
    m_Tab.showDialogTab(ECharacterInfoDataType::GeneralStats);
    // Moves to the second character while the requests of the first are still unanswered.
    m_Tab.m_CharacterID = 7002;
    m_Tab.showDialogTab(ECharacterInfoDataType::CombatStats);
    // This clears the test's record alone; the requests themselves remain open and their answers
    // are still to come.
    takeRequests();

    // The first character's answers land now.
    baseOf("Orrin Vale");
    generalStatsOfLevel(50);
    answer(protocol::CHARACTERINFO_DATA_ACCOUNTINFOS,
        [](auto& Message) { Message.set_error(protocol::CHARACTERINFO_ERROR_NO_PERMISSIONS_FOR_CHARACTERSUMMARY); });
    // None of the three late answers may leave a mark: no name, no refusal, and the page goes on
    // waiting for its own data.
    EXPECT_EQ(m_Tab.characterBaseInfo(), nullptr) << "the first character's name was shown as the second one's";
    EXPECT_EQ(NoCharacter.size(), 0) << "the first character's refusal was reported for the second one";
    EXPECT_TRUE(m_Tab.dataIsLoading());

    // Each character had its base data requested once. The first answer of this kind was used up
    // by the first character, so this one belongs to the second.
    baseOf("Wenna Strand");
    ASSERT_NE(m_Tab.characterBaseInfo(), nullptr);
    EXPECT_EQ(m_Tab.characterBaseInfo()->property("name").toString(), QStringLiteral("Wenna Strand"));

    // The general statistics stored for the first character are asked for again, never served.
    m_Tab.setDialogCategory(TCharacterInfoDialogController::GeneralStats);
    EXPECT_EQ(takeRequests(), (QStringList { "7002 1 23 1", "7002 10 0 0" }));
    EXPECT_TRUE(m_Tab.dataIsLoading());
    EXPECT_TRUE(m_Tab.characterStatsFirstBlock().isEmpty());
    // Level 80 differs from the 50 sent for the first character, so the row checked below shows
    // whose data was taken.
    generalStatsOfLevel(80);
    EXPECT_FALSE(m_Tab.dataIsLoading());
    ASSERT_FALSE(m_Tab.characterStatsFirstBlock().isEmpty());
    EXPECT_EQ(static_cast<zarno::game::TSkillsWidgetEntryData*>(m_Tab.characterStatsFirstBlock().at(0))->valueString(),
        QStringLiteral("80"));
}

// Raises errors directly from the storage's signal. A refused inspection opens a message and is
// reported when the player confirms it, while the other errors are reported at once.
TEST_F(CharacterInfoTabTest, ErrorsShowTheirMessageAndTheInspectionRefusalIsReportedOnItsButton)
{
    m_Tab.showDialogTab();
    QSignalSpy NoData(&m_Tab, &TCharacterInfoDialogController::errorLoadingCharacter);
    QSignalSpy NoCharacter(&m_Tab, &TCharacterInfoDialogController::noPermissionsToViewCharacter);
    QSignalSpy NoInspect(&m_Tab, &TCharacterInfoDialogController::noPermissionsToInspectCharacter);
    // The signal may also carry the absence of an error, which must not open a dialog.
    Q_EMIT storage().errorReceived(ECharacterInfoDataType::Inspection, ECharacterInfoErrorType::NoError);
    EXPECT_EQ(m_Tab.errorDialog().dialogItem(), nullptr);
    Q_EMIT storage().errorReceived(ECharacterInfoDataType::Inspection, ECharacterInfoErrorType::NoPermissionForInspect);
    ASSERT_NE(m_Tab.errorDialog().dialogItem(), nullptr);
    EXPECT_EQ(m_Tab.errorDialog().dialogItem()->property("message").toString(),
        qtTrId("charinfo_error_no_permission_for_inspect"));
    // The message is open but the report waits for the button.
    EXPECT_EQ(NoInspect.size(), 0);
    m_Tab.errorDialog().onDialogButtonClicked(zarno::gamewindow::TMessageDialogButton::OK, false);
    EXPECT_EQ(NoInspect.size(), 1);
    Q_EMIT storage().errorReceived(ECharacterInfoDataType::GeneralStats, ECharacterInfoErrorType::NoData);
    Q_EMIT storage().errorReceived(ECharacterInfoDataType::GeneralStats, ECharacterInfoErrorType::NoPermissionForCharacter);
    EXPECT_EQ(NoData.size(), 1);
    EXPECT_EQ(NoCharacter.size(), 1);
    // Confirming the later message must not report the refused inspection a second time, so the
    // count stays at 1.
    m_Tab.errorDialog().onDialogButtonClicked(zarno::gamewindow::TMessageDialogButton::OK, false);
    EXPECT_EQ(NoInspect.size(), 1);
    // An error brings no data, so the page still counts as loading.
    EXPECT_TRUE(m_Tab.dataIsLoading());
}

// Covers two features of the inspection page: filling and clearing the list of worn objects, and
// asking for the skill wheel of the right character.
TEST_F(CharacterInfoTabTest, AnEmptyInspectionOnlyClearsAndTheSkillWheelIsThePlayersOwn)
{
    m_Tab.showDialogTab();
    QSignalSpy ModelChanges(&m_Tab, &TCharacterInfoDialogController::dataModelChanged);
    // An empty inspection gives an empty list, not a list of empty slots, and announces one model
    // change.
    storage().setInspection({});
    EXPECT_TRUE(m_Tab.inspectPlayerList().isEmpty());
    EXPECT_EQ(ModelChanges.size(), 1);
    zarno::cyclopedia::TInspectedObject Helmet;
    Helmet.slot = 1;
    Helmet.name = QStringLiteral("reed helmet");
    storage().setInspection({ Helmet });
    // A single object is enough to get all eleven entries; the object in slot 1 is found at index
    // 0.
    ASSERT_EQ(m_Tab.inspectPlayerList().size(), 11);
    EXPECT_EQ(m_Tab.inspectPlayerList().at(0)->property("objectName").toString(), QStringLiteral("reed helmet"));

    // Skill wheel requests leave through their own handler, so the fixture's recorder does not see
    // them and a separate spy is needed.
    QSignalSpy WheelRequests(m_pTabSession->getSkillWheelProtocolMessageHandler().get(),
        &zarno::skillwheel::TSkillWheelProtocolMessageHandler::sendRequestSkillWheelViaCyclopedia);
    m_Tab.openSkillWheelDialog();
    ASSERT_EQ(WheelRequests.size(), 1);
    const auto Request = WheelRequests.at(0).at(0).value<protocol::GameclientMessageOpenCyclopediaCharacterInfo>();
    // Character id 0 means the player's own character. For this request it is replaced with the id
    // of the player creature.
    EXPECT_EQ(Request.character_id(), 4711u);
    EXPECT_EQ(static_cast<int>(Request.data_type()), 12);
    // An id other than 0 is sent unchanged.
    m_Tab.m_CharacterID = 77;
    m_Tab.openSkillWheelDialog();
    ASSERT_EQ(WheelRequests.size(), 2);
    EXPECT_EQ(WheelRequests.at(1).at(0).value<protocol::GameclientMessageOpenCyclopediaCharacterInfo>().character_id(),
        77u);
}

// The outfit dialog needs the outfits, mounts and colours of the shown character. The test first
// asks for it on another page, then with that data in place.
TEST_F(CharacterInfoTabTest, TheOutfitDialogOpensOnlyFromTheOutfitsPage)
{
    m_Tab.showDialogTab();
    const auto pOutfitStorage = m_pTabSession->getOutfitDialogStorage();
    ASSERT_NE(pOutfitStorage, nullptr);
    const auto Before = pOutfitStorage->getSelectOutfitDialogData();
    m_Tab.openOutfitDialog(130, true, false, false);
    // Comparing the pointers shows that the dialog's data was neither replaced nor created by the
    // call on the wrong page.
    EXPECT_EQ(pOutfitStorage->getSelectOutfitDialogData(), Before);

    m_Tab.setDialogCategory(TCharacterInfoDialogController::OutfitsMountsSummonSkins);
    protocol::CharacterInfoOutfitsMountsSummonSkins Outfits;
    auto* pOutfit = Outfits.add_outfits();
    pOutfit->set_id(130);
    pOutfit->set_addons(2);
    Outfits.add_outfits()->set_id(131);
    Outfits.add_mounts()->set_id(360);
    // Colours arrive apart from the outfits, and the dialog data has to bring both together:
    // addons 2 from the outfit and legs 40 from here.
    Outfits.mutable_outfit_colors()->set_legs(40);
    storage().setOutfitsMountsSummonSkins(Outfits);
    ASSERT_NE(m_Tab.outfitMountModel(), nullptr);
    m_Tab.openOutfitDialog(130, true, false, false);
    const auto pData = pOutfitStorage->getSelectOutfitDialogData();
    ASSERT_NE(pData, nullptr);
    // The values below show what was gathered from the page: the outfit asked for by id, the one
    // listed mount as current mount, and both outfits to choose from.
    EXPECT_EQ(pData->Mode, 5);
    EXPECT_EQ(pData->CurrentOutfit.LookType, 130);
    EXPECT_EQ(pData->CurrentOutfit.Addons, 2);
    EXPECT_EQ(pData->CurrentOutfit.Legs, 40);
    EXPECT_EQ(pData->CurrentMount.LookType, 360);
    EXPECT_EQ(pData->Outfits.size(), 2u);
}

// Opens the context menu for the current title and for another one, triggers its single entry and
// reads the title id sent to the server.
TEST_F(CharacterInfoTabTest, TheTitleMenuOffersClearingTheCurrentTitleAndChoosingAnother)
{
    m_Tab.showDialogTab(ECharacterInfoDataType::Titles);
    protocol::CharacterInfoTitles Titles;
    Titles.set_current_title_id(2);
    Titles.add_titles()->set_title_id(2);
    Titles.add_titles()->set_title_id(3);
    storage().setCharacterTitles(Titles);
    QSignalSpy Sent(m_pTabSession->getFriendsProtocolMessageHandler().get(),
        &zarno::friends::TFriendsProtocolMessageHandler::sendFriendSystemAction);
    // Choosing the current title offers to clear it and sends id 0. The second row passes 259 and
    // expects 3, which shows that the low eight bits of the argument decide: 259 - 256 = 3.
    const struct {
        uint title;
        const char* entry;
        quint32 sent;
    } Rows[] = { { 2, "charinfo_character_title_context_rest_title", 0 },
        { 3 + 256, "charinfo_character_title_context_set_title", 3 } };
    for (const auto& Row : Rows) {
        m_Tab.showContextMenuForCharacterTitleID(Row.title);
        const auto Entries = m_pMenu->entryObjects();
        // One entry in both rounds means the menu is rebuilt on each opening; otherwise the second
        // round would find two.
        ASSERT_EQ(Entries.size(), 1);
        auto* pEntry = static_cast<zarno::gamewindow::TContextMenuEntryItem*>(Entries.at(0));
        EXPECT_EQ(pEntry->text(), qtTrId(Row.entry));
        // Emitting the signal stands in for a click on the entry.
        Q_EMIT pEntry->triggered();
        ASSERT_EQ(Sent.size(), 1);
        // Taking the element out of the spy leaves it empty, which keeps the size check at 1 valid
        // in the next round.
        EXPECT_EQ(Sent.takeFirst().at(0).value<protocol::GameclientMessageFriendSystemAction>().title_id(), Row.sent);
    }
}

} // namespace

// The achievements page shows how many regular and secret achievements are unlocked as a text and a bar each.
TEST_F(CharacterInfoTabTest, AchievementsShowTheUnlockedShareAsBars)
{
    // Four regular achievements in the table form the total of the first bar.
    zarno::cyclopedia::TStaticContentInformation StaticData;
    StaticData.achievements = { { 1, 2, QStringLiteral("Fen Walker"), {} }, { 2, 1, QStringLiteral("Moss Seeker"), {} },
        { 3, 1, QStringLiteral("Reed Rider"), {} }, { 4, 3, QStringLiteral("Lantern Keeper"), {} } };
    zarno::assets::storeStaticData(StaticData);
    // The view is created before the page is opened, so its bars have to follow the data as it
    // arrives. The unique pointer owns the view.
    std::unique_ptr<QQuickItem> pView(zarno::qmlcomponents::createQuickItemFromUrl(
        QUrl(QStringLiteral("qrc:/qml/CharacterInfoDialog.qml")), &m_Engine, m_Window.contentItem(), nullptr));
    ASSERT_NE(pView, nullptr);
    pView->setProperty("controller", QVariant::fromValue<QObject*>(&m_Tab));
    m_Tab.showDialogTab(ECharacterInfoDataType::Achievements);
    auto& Achievements = *storage().achievementStorage();
    // Unlocks one of each sort: id 2 is in the table, and the secret id 90 is not.
    for (const bool Secret : { false, true }) {
        zarno::cyclopedia::TAchievement Unlocked;
        Unlocked.achievementId = Secret ? 90 : 2;
        Unlocked.isSecret = Secret;
        Achievements.addAchievement(Unlocked);
    }
    // The total of secret achievements comes from the storage, as the table lists none.
    Achievements.totalSecretAchievements = 5;
    storage().setAchievementsComplete();

    // One of four regular achievements gives 0.25 and one of five secret ones gives 0.2. The
    // shares differ, so swapped bars would be noticed.
    const std::pair<const char*, double> Rows[] = { { "regularAchievements", 0.25 }, { "secretAchievements", 0.2 } };
    for (const auto& [Name, Share] : Rows) {
        const auto* pProgress = pView->findChild<QQuickItem*>(QString::fromLatin1(Name));
        ASSERT_NE(pProgress, nullptr) << Name;
        // The bar has the same object name in both parts of the page, so the search starts from
        // the named part and not from the view.
        const auto* pBar = pProgress->findChild<QQuickItem*>(QStringLiteral("progressBar"));
        ASSERT_NE(pBar, nullptr) << Name;
        EXPECT_DOUBLE_EQ(pBar->property("value").toDouble(), Share) << Name;
    }
    // The view is removed first so that its bindings no longer read from the controller when the
    // static data is emptied.
    pView.reset();
    zarno::assets::storeStaticData({});
}

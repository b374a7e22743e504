/*
 * Tests two dialogs on one fixture, one that edits a contact record and one that edits exiva
 * options, through their controllers and the QML items they build. The contact dialog is given a
 * record and a group table and answers with a signal: the edited record, or an abort if nothing
 * differs. The options dialog reads the session's storage, follows its changes and hands out edits
 * as a published game action. The dialog stack is a global instance, so it is set before each test
 * and cleared after it.
 */
#include "ClientStageDir.h"
#include "exivaoptions/TExivaOptionsStorage.h"
#include "gamewindow/rewards/TExivaOptionsDialogController.h"
#include "gamewindow/shell/TDialogStackController.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gamewindow/vip/TEditVipDialogController.h"
#include "gamewindow/vip/TVipGroupInfo.h"
#include "client/RegisterQmlTypes.h"
#include "exivaoptions/TGameActionUpdateExivaOptions.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "support/EventLoop.h"
#include "support/TIdleGameSession.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTranslator>

#include <memory>
#include <vector>

using zarno::creatures::TVipData;
using zarno::gamewindow::TEditVipDialogController;
using zarno::gamewindow::TExivaOptionsDialogController;
using zarno::gamewindow::TVipGroupInfo;

namespace {

// A session that has nothing but exiva options, on a world of the test's choosing.
class TExivaDialogTestSession : public testsupport::TIdleGameSession
{
public:
    // The dialog and the test share one storage, so what a test writes through pStorage reaches
    // the dialog as a reported change.
    std::shared_ptr<zarno::exivaoptions::TExivaOptionsStorage> getExivaOptionsStorage() const override
    {
        return pStorage;
    }
    int getWorldType() const override { return worldType; }

    std::shared_ptr<zarno::exivaoptions::TExivaOptionsStorage> pStorage
        = std::make_shared<zarno::exivaoptions::TExivaOptionsStorage>();
    // With 1 the options open; the notice test sets 0 to be refused.
    int worldType = 1;
};

class VipAndExivaDialogsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }
    void SetUp() override
    {
        m_Window.resize(800, 700);
        zarno::gamewindow::TDialogStackController::setInstance(m_pStack);
    }
    void TearDown() override
    {
        zarno::gamewindow::TDialogStackController::setInstance(nullptr);
        // Handles pending events while the engine and the window still exist. The dialogs are
        // locals of the test bodies and are already gone by now.
        testsupport::processEventsFor(0);
    }

    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::shared_ptr<zarno::gamewindow::TDialogStackController> m_pStack
        = std::make_shared<zarno::gamewindow::TDialogStackController>(nullptr);
};

// The record the edits are measured against. NotifyLogin keeps its default, and the tests rely on
// that being false: an OK with icon 3, the same description and false counts as no change.
TVipData dialogTestVip()
{
    TVipData Vip;
    Vip.CharacterID = 40;
    Vip.Name = QStringLiteral("Tamsin Reed");
    Vip.Description = QStringLiteral("met at the mill");
    Vip.IconID = 3;
    Vip.GroupIDs = { 2 };
    return Vip;
}

// The names mix upper and lower case so the sort rule shows: by code unit "beta crew" would come
// last, but ignoring case it stands between the other two. The id 200 does not fit a signed byte,
// so it would come back changed if one were used on the way.
const TEditVipDialogController::TGroupTable DialogTestGroups {
    { 1, { 1, QStringLiteral("beta crew"), true } },
    { 2, { 2, QStringLiteral("Alpha Guard"), true } },
    { 200, { 200, QStringLiteral("Mill Folk"), false } },
};

// Reduces the list to names and check marks in the order shown, so one comparison covers sorting,
// completeness and selection.
std::vector<std::pair<QString, bool>> shownGroups(const TEditVipDialogController& Dialog)
{
    std::vector<std::pair<QString, bool>> Groups;
    for (const QObject* pObject : Dialog.vipGroupInfos()) {
        const auto* pInfo = qobject_cast<const TVipGroupInfo*>(pObject);
        Groups.emplace_back(pInfo->groupName(), pInfo->selected());
    }
    return Groups;
}

} // namespace

TEST_F(VipAndExivaDialogsTest, TheEditVipDialogListsEveryGroupByNameIgnoringCase)
{
    TEditVipDialogController Dialog(&m_Engine, m_Window.contentItem());
    Dialog.showForVip(dialogTestVip(), DialogTestGroups);

    // Alpha Guard alone is ticked, because the record's only group id is 2.
    EXPECT_EQ(shownGroups(Dialog), (std::vector<std::pair<QString, bool>> { { QStringLiteral("Alpha Guard"), true },
                                        { QStringLiteral("beta crew"), false }, { QStringLiteral("Mill Folk"), false } }));
    ASSERT_NE(Dialog.dialogItem(), nullptr);
    EXPECT_EQ(Dialog.dialogItem()->property("vipName").toString(), QStringLiteral("Tamsin Reed"));
    EXPECT_EQ(Dialog.dialogItem()->property("vipIconID").toInt(), 3);
    EXPECT_EQ(Dialog.dialogItem()->findChild<QQuickItem*>(QStringLiteral("description"))->property("text").toString(),
        QStringLiteral("met at the mill"));
    EXPECT_TRUE(Dialog.isDialogOnStack());
}

TEST_F(VipAndExivaDialogsTest, OkReportsAnEditedRecordOnlyWhenSomethingChanged)
{
    TEditVipDialogController Dialog(&m_Engine, m_Window.contentItem());
    QSignalSpy Updated(&Dialog, &TEditVipDialogController::vipDataUpdated);
    QSignalSpy Aborted(&Dialog, &TEditVipDialogController::abort);
    const TVipData Vip = dialogTestVip();

    Dialog.showForVip(Vip, DialogTestGroups);
    // OK passes the icon, the description and the login switch; the groups are not among the
    // arguments but come from the group infos the check boxes show.
    Dialog.onOkClicked(3, Vip.Description, false);
    EXPECT_EQ(Aborted.count(), 1) << "nothing changed";
    EXPECT_EQ(Updated.count(), 0);
    EXPECT_EQ(Dialog.dialogItem(), nullptr) << "closed";

    // OK closed the dialog, so each round shows it again with the same record and starts without
    // the edits of the round before.
    Dialog.showForVip(Vip, DialogTestGroups);
    Dialog.onOkClicked(3, Vip.Description, true);
    ASSERT_EQ(Updated.count(), 1);
    // takeFirst also empties the spy, which is why later rounds can again expect a count of 1, and
    // 0 at the end.
    const auto Edited = Updated.takeFirst().at(0).value<TVipData>();
    EXPECT_TRUE(Edited.NotifyLogin);
    EXPECT_EQ(Edited.CharacterID, Vip.CharacterID);
    EXPECT_EQ(Edited.Name, Vip.Name);
    EXPECT_EQ(Edited.Description, Vip.Description);
    EXPECT_EQ(Edited.IconID, Vip.IconID);
    EXPECT_EQ(Edited.GroupIDs, Vip.GroupIDs);

    // Groups through the view's check boxes: the ids come in the order shown, a high id as it was.
    Dialog.showForVip(Vip, DialogTestGroups);
    // The boxes are numbered by their place in the sorted list and not by id: group-2 is the third
    // entry, Mill Folk.
    auto* pMillFolk = zarno::qmlcomponents::findItemOrDescendant(Dialog.dialogItem(), QStringLiteral("group-2"));
    ASSERT_NE(pMillFolk, nullptr);
    // The change is made in the info object and read back from the check box, so the view must
    // follow the model.
    qobject_cast<TVipGroupInfo*>(Dialog.vipGroupInfos().at(2))->setSelected(true);
    EXPECT_TRUE(pMillFolk->property("checked").toBool());
    Dialog.onOkClicked(3, Vip.Description, false);
    ASSERT_EQ(Updated.count(), 1);
    EXPECT_EQ(Updated.takeFirst().at(0).value<TVipData>().GroupIDs, (std::vector<uint8_t> { 2, 200 }));

    Dialog.showForVip(Vip, DialogTestGroups);
    Dialog.onCancelClicked();
    // The first abort came from the OK without changes, the second from this cancel.
    EXPECT_EQ(Aborted.count(), 2);
    EXPECT_EQ(Updated.count(), 0);
}

TEST_F(VipAndExivaDialogsTest, TheExivaWhitelistTextsBecomeNameSetsLineByLine)
{
    auto pSession = std::make_shared<TExivaDialogTestSession>();
    // A stored name, so the row with the empty text shows that the published list comes from the
    // text and not from the storage.
    pSession->pStorage->addToCharacterWhitelist({ QStringLiteral("Oona Marsh") });
    TExivaOptionsDialogController Dialog(&m_Engine, m_Window.contentItem());
    Dialog.setGameSession(pSession);
    std::vector<std::shared_ptr<zarno::input::TGameActionUpdateExivaOptions>> Published;
    QObject::connect(&Dialog, &TExivaOptionsDialogController::publishGameAction,
        [&Published](const std::shared_ptr<zarno::input::IGameAction>& pAction) {
            // The cast gives null for another kind of action, and the ASSERT in the loop below
            // turns that into a failure.
            Published.push_back(std::dynamic_pointer_cast<zarno::input::TGameActionUpdateExivaOptions>(pAction));
        });
    using TNames = zarno::input::TGameActionUpdateExivaOptions::TNameSet;
    // Texts are split at line breaks and empty pieces dropped: "Oona Marsh\n\nTamsin Reed\n" falls
    // into a name, an empty piece, a name and an empty piece, which leaves two names. Blanks are
    // not trimmed, so the same name with and without a leading one counts as two.
    const struct
    {
        const char* name;
        QString text;
        TNames names;
    } Rows[] = {
        { "two names apart by an empty line, with a final line break", QStringLiteral("Oona Marsh\n\nTamsin Reed\n"),
            { QStringLiteral("Oona Marsh"), QStringLiteral("Tamsin Reed") } },
        { "a leading blank stays in the name", QStringLiteral(" Oona Marsh\nOona Marsh"),
            { QStringLiteral(" Oona Marsh"), QStringLiteral("Oona Marsh") } },
        { "an empty text is an empty list", QString(), {} },
        { "repeated names collapse", QStringLiteral("Ivo\nIvo\n"), { QStringLiteral("Ivo") } },
    };
    for (const auto& Row : Rows) {
        Published.clear();
        // The same text goes into both lists, so characters and guilds must follow the same rules.
        Dialog.applyButtonClicked(Row.text, Row.text);
        ASSERT_EQ(Published.size(), 1U) << Row.name;
        ASSERT_NE(Published[0], nullptr) << Row.name;
        EXPECT_EQ(Published[0]->characterWhitelist(), Row.names) << Row.name;
        EXPECT_EQ(Published[0]->guildWhitelist(), Row.names) << Row.name;
    }
}

TEST_F(VipAndExivaDialogsTest, TheExivaDialogShowsTheStorageAndKeepsUnappliedSwitchesUntilTheServerSpeaks)
{
    TExivaOptionsDialogController Dialog(&m_Engine, m_Window.contentItem());
    // Without any session it opens with the initial switches and empty lists, and applying does nothing.
    Dialog.handleGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_ShowExivaOptions));
    ASSERT_NE(Dialog.dialogItem(), nullptr);
    EXPECT_FALSE(Dialog.allowEveryone());
    EXPECT_TRUE(Dialog.allowGuild() && Dialog.allowParty());
    EXPECT_FALSE(Dialog.allowVIPs() || Dialog.allowCharacterWhitelist() || Dialog.allowGuildWhitelist());
    EXPECT_EQ(Dialog.characterWhitelist(), QString());
    QSignalSpy Published(&Dialog, &TExivaOptionsDialogController::publishGameAction);
    Dialog.applyButtonClicked(QStringLiteral("Ivo"), QString());
    EXPECT_EQ(Published.count(), 0);

    auto pSession = std::make_shared<TExivaDialogTestSession>();
    pSession->pStorage->addToCharacterWhitelist(
        { QStringLiteral("bravo"), QStringLiteral("Charlie"), QStringLiteral("Alpha") });
    Dialog.setGameSession(pSession);
    EXPECT_EQ(Dialog.dialogItem(), nullptr) << "a new session closes the dialog";
    // Capitals sort before small letters: "C" is 67 and "b" is 98, so Charlie precedes bravo
    // whatever order they were added in.
    EXPECT_EQ(Dialog.characterWhitelist(), QStringLiteral("Alpha\nCharlie\nbravo\n")) << "by code unit";
    // Names are each followed by a line break, and an empty list still gives one. Without a
    // session, as checked above, the text is really empty.
    EXPECT_EQ(Dialog.guildWhitelist(), QStringLiteral("\n"));

    Dialog.showDialog();
    auto* pArea = Dialog.dialogItem()->findChild<QQuickItem*>(QStringLiteral("characterWhitelist"));
    ASSERT_NE(pArea, nullptr);
    EXPECT_EQ(pArea->property("text").toString(), QStringLiteral("Alpha\nCharlie\nbravo\n"));
    pSession->pStorage->addToCharacterWhitelist({ QStringLiteral("Delta") });
    EXPECT_EQ(pArea->property("text").toString(), QStringLiteral("Alpha\nCharlie\nDelta\nbravo\n"))
        << "refilled when the list changes";

    // A switch changed and not applied survives closing, until the storage reports a change.
    QSignalSpy GroupsChanged(&Dialog, &TExivaOptionsDialogController::allowedGroupsChanged);
    Dialog.setAllowVIPs(true);
    Dialog.setAllowVIPs(true);
    // The second call sets the value already there, so two calls give one signal.
    EXPECT_EQ(GroupsChanged.count(), 1);
    Dialog.closeButtonClicked();
    Dialog.showDialog();
    EXPECT_TRUE(Dialog.allowVIPs());
    // The fourth argument is the character whitelist and the only one set to true. The reported
    // change overwrites the switch that was never applied, so the VIP permission falls back to
    // false.
    pSession->pStorage->setAllowedGroups(false, false, false, true, false);
    EXPECT_FALSE(Dialog.allowVIPs());
    EXPECT_TRUE(Dialog.allowCharacterWhitelist());
}

TEST_F(VipAndExivaDialogsTest, OutsideOptionalPvpWorldsANoticeOpensInsteadOfTheOptions)
{
    auto pSession = std::make_shared<TExivaDialogTestSession>();
    pSession->worldType = 0;
    TExivaOptionsDialogController Dialog(&m_Engine, m_Window.contentItem());
    Dialog.setGameSession(pSession);

    Dialog.handleGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_ShowExivaOptions));

    // Refusal has two sides: no options item is built, and a separate notice dialog, reached
    // through the same controller, is on the stack.
    EXPECT_EQ(Dialog.dialogItem(), nullptr);
    ASSERT_TRUE(Dialog.noticeDialog().isDialogOnStack());
    EXPECT_EQ(Dialog.noticeDialog().dialogItem()->property("caption").toString(),
        qtTrId("exivaoptions_only_optional_pvp_caption"));
    // Closing the options dialog must take the notice along, although the options themselves never
    // opened.
    Dialog.closeDialog();
    EXPECT_FALSE(Dialog.noticeDialog().isDialogOnStack());
}

// In English each list's heading ends in its colon before the hint: "Characters: Enter one name per line.".
TEST_F(VipAndExivaDialogsTest, EachWhitelistHeadingLeadsIntoItsHint)
{
    QTranslator English;
    // Without a translation qtTrId returns the bare id, so the test stops here if the file cannot
    // be loaded.
    ASSERT_TRUE(English.load(QStringLiteral(CLIENT_STAGE_DIR "/bin/client.en.qm")));
    QCoreApplication::installTranslator(&English);
    TExivaOptionsDialogController Dialog(&m_Engine, m_Window.contentItem());
    Dialog.setGameSession(std::make_shared<TExivaDialogTestSession>());
    Dialog.showDialog();
    // The translator is needed only while the dialog is built; the headings checked below keep the
    // text they got then. Removing it before the first check that can end the test keeps English
    // from staying installed for later tests.
    QCoreApplication::removeTranslator(&English);
    ASSERT_NE(Dialog.dialogItem(), nullptr);

    const struct
    {
        const char* area;
        const char* heading;
    } Areas[] = { { "characterWhitelist", "Characters: Enter one name per line." },
        { "guildWhitelist", "Guilds: Enter one name per line." } };
    for (const auto& Area : Areas) {
        auto* pArea = Dialog.dialogItem()->findChild<QQuickItem*>(QString::fromLatin1(Area.area));
        ASSERT_NE(pArea, nullptr) << Area.area;
        // Searched for inside its own area, because both areas contain an item of this name.
        auto* pHeading = pArea->findChild<QQuickItem*>(QStringLiteral("whitelistHeading"));
        ASSERT_NE(pHeading, nullptr) << Area.area;
        EXPECT_EQ(pHeading->property("text").toString(), QString::fromLatin1(Area.heading));
    }
}

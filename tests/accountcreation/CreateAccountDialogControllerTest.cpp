/*
 * Drives the account creation dialog's controller against a fake account service and checks what
 * it sends, what it shows and which state it keeps. A typical test scripts the service's replies
 * first, then opens the dialog or fills the form, calls the controller directly, waits until no
 * request is running and only then reads properties, signal counts and the requests the service
 * received. Replies can be delayed, held until released or made endless, which lets a test decide
 * the order in which answers arrive. Time limits run on the fixture's own clock and are reached by
 * advancing it, not by waiting. One table test needs no dialog and checks the web engine's start
 * conditions as plain values.
 */
#include "AccountCreationFixture.h"

#include "gamewindow/login/TWorldSelectionSortProxyModel.h"
#include "support/EventLoop.h"
#include "support/TFakeBrowser.h"
#include "support/TLogCapture.h"

#include <QKeyEvent>
#include <QNetworkAccessManager>
#include <QQuickItem>
#include <QSignalSpy>

#include <limits>

using testsupport::TFakeAccountCreationService;
using zarno::gamewindow::TCreateAccountDialogController;

namespace {

// Must equal the interval the view gives its delayed checks, in milliseconds: openDialog() finds
// those timers by this number, so a changed interval in the view would leave them running
// unnoticed.
constexpr int DelayedCheckMs = 500;

// Adds to the shared fixture a dialog without delayed checks and a form that is ready to send.
// Tests that count requests or change signals depend on openDialog() here, because a check fired
// by the view would add to their counts.
class CreateAccountDialogControllerTest : public AccountCreationFixture
{
protected:
    // These tests call the controller directly. The view's delayed checks (500 ms after a field changes, also when
    // it follows the controller) would send requests of their own whenever a slow run reaches them, so they are
    // kept from firing here; the view test covers them.
    bool openDialog()
    {
        // The qualifier is needed: this method hides the fixture's own openDialog(), and a plain
        // call would recurse. On failure there may be no dialog item to search, so the method
        // leaves before the loop.
        if (!AccountCreationFixture::openDialog()) {
            return false;
        }
        // Searches the whole object tree below the dialog item, since findChildren() is recursive
        // by default. The timer's class is private to Qt, so it is recognised by its class name
        // and not by a cast.
        for (QObject* pObject : m_pController->dialogItem()->findChildren<QObject*>()) {
            if (qstrcmp(pObject->metaObject()->className(), "QQmlTimer") == 0
                && pObject->property("interval").toInt() == DelayedCheckMs) {
                // Stopping ends a countdown that opening the dialog has already begun. It does not
                // keep the view from starting the timer again when a field changes; the interval
                // set next covers that.
                pObject->setProperty("running", false);
                // The largest int is about 24.8 days in milliseconds, so a timer the view starts
                // again later does not fire during a test.
                pObject->setProperty("interval", std::numeric_limits<int>::max());
            }
        }
        return true;
    }

    // A filled-in form, as the view leaves it before the create request.
    void fillForm()
    {
        // The world list has to be in place before the dialog opens, because opening is what asks
        // for it. The only world is also the recommended one, so a world is selected without a
        // further call.
        giveStatus({ world(QStringLiteral("Morvale"), QStringLiteral("Europe"), QStringLiteral("Open PvP")) },
            QStringLiteral("Morvale"));
        ASSERT_TRUE(openDialog());
        m_pController->updateAccountEmail(QStringLiteral("wren@example.invalid"));
        m_pController->updateAccountPasswords(QStringLiteral("Tallow-88"), QStringLiteral("Tallow-88"));
        // Both updates above start checks at the service, and the form counts as valid only after
        // their answers have been read. The character name needs no step here: opening the dialog
        // has already fetched a generated one.
        ASSERT_TRUE(waitForIdle());
        m_pController->setTermsAndServicesAccepted(true);
        // The assertions in this helper only leave the helper itself. Callers wrap it in
        // ASSERT_NO_FATAL_FAILURE so that a half-filled form ends the test too.
        ASSERT_TRUE(m_pController->allDataValid());
    }

    void giveCreateReply(const QJsonObject& Body)
    {
        m_Service.setReply(TFakeAccountCreationService::CreateAccount, TFakeAccountCreationService::json(Body));
    }
};

TEST_F(CreateAccountDialogControllerTest, AFailedStatusShowsTheDisabledMessageAndNoDialog)
{
    // An empty object with status 500: the failure lies in the HTTP status alone, with no error
    // code or text in the body.
    m_Service.setReply(TFakeAccountCreationService::Status, TFakeAccountCreationService::json({}, 500));
    m_pController->showDialog();
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(m_pController->dialogItem(), nullptr);
    EXPECT_EQ(shownError(), QStringLiteral("create_account_dialog_error_account_creation_disabled"));
    // A generated name is requested when the dialog opens, so an empty list shows that the opening
    // stopped at the status answer.
    EXPECT_TRUE(m_Service.requests(TFakeAccountCreationService::GenerateName).isEmpty());
}

// Run by root with its sandbox on, the web engine ends the whole process at its first web view. The account dialog
// then makes none: it says why, and the client goes on. The sandbox stays the player's own choice.
TEST_F(CreateAccountDialogControllerTest, WhereTheWebViewCannotStartTheDialogSaysSoAndMakesNone)
{
    zarno::gamewindow::TWebEngineStartConditions AsRoot;
    AsRoot.runsAsRoot = true;
    // The lambda captures AsRoot by reference and returns a copy at each call. The change made to
    // AsRoot further down therefore counts at the next opening without setting the conditions
    // again.
    m_pController->setWebEngineStartConditions([&AsRoot] { return AsRoot; });
    giveStatus({ world(QStringLiteral("Morvale"), QStringLiteral("Europe"), QStringLiteral("Open PvP")) },
        QStringLiteral("Morvale"));
    m_pController->showDialog();
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(m_pController->dialogItem(), nullptr);
    EXPECT_EQ(shownError(), QStringLiteral("create_account_dialog_error_web_view_unavailable"));
    EXPECT_TRUE(m_Service.requests(TFakeAccountCreationService::GenerateName).isEmpty());

    // Once the engine can start, the same dialog opens.
    m_pController->errorDialog().closeDialog();
    // Both fields are needed: the text in chromiumFlags counts only while chromiumFlagsSet is
    // true.
    AsRoot.chromiumFlagsSet = true;
    AsRoot.chromiumFlags = "--no-sandbox";
    EXPECT_TRUE(openDialog());
}

// The engine reads its switches from QTWEBENGINE_CHROMIUM_FLAGS alone while that is set, even empty, and from the
// program's arguments only while it is not; the variable's words are split as a command line, quotes grouping.
TEST(WebEngineStartConditions, OnlyRootWithTheSandboxOnKeepsTheWebViewFromStarting)
{
    const bool Unset = false;
    const bool Set = true;
    // Each row gives one set of conditions and the expected answer. Quotes show how words are
    // formed: "--no-sandbox" in quotes is one word equal to the switch, so the view can start,
    // while "--disable-gpu --no-sandbox" inside one pair of quotes is a single word that matches
    // nothing, so it cannot. Names are compared whole up to an equals sign: --no-sandbox=1 and
    // even --no-sandbox=0 count, --no-sandboxing=1 does not.
    const struct
    {
        const char* name;
        bool root;
        // Kept apart from the text because a variable that is set but empty still hides the
        // command line: root with { "client", "--no-sandbox" } can start with the variable unset
        // and cannot with it set and empty.
        bool flagsSet;
        QByteArray flags;
        // As the process receives them, with the program's name first. That first entry is not
        // read as a switch, and nothing after a bare "--" is either.
        QStringList arguments;
        // A separate way to turn the sandbox off, which is enough for root without any switch in
        // the variable or the arguments.
        bool disabledByEnvironment;
        bool canStart;
    } Cases[] = {
        { "a player's own account", false, Unset, "", {}, false, true },
        { "root with the sandbox on", true, Unset, "", { "client" }, false, false },
        { "root with another switch only", true, Set, "--no-sandboxing --disable-gpu", {}, false, false },
        { "root, sandbox off among the engine's switches", true, Set, "--disable-gpu  --no-sandbox", {}, false, true },
        { "root, sandbox off on the command line", true, Unset, "", { "client", "--no-sandbox" }, false, true },
        { "root, sandbox off on the command line while the variable is set", true, Set, "--disable-gpu",
            { "client", "--no-sandbox" }, false, false },
        { "root, sandbox off on the command line while the variable is set and empty", true, Set, "",
            { "client", "--no-sandbox" }, false, false },
        { "root, one dash among the engine's switches", true, Set, "-no-sandbox", {}, false, true },
        { "root, with a value among the engine's switches", true, Set, "--disable-gpu --no-sandbox=1", {}, false,
            true },
        { "root, a quoted switch among the engine's switches", true, Set, "--disable-gpu \"--no-sandbox\"", {}, false,
            true },
        { "root, a quoted switch alone", true, Set, "\"--no-sandbox\"", {}, false, true },
        { "root, two switches in one pair of quotes", true, Set, "\"--disable-gpu --no-sandbox\"", {}, false, false },
        { "root, one dash on the command line", true, Unset, "", { "client", "-no-sandbox" }, false, true },
        { "root, with a value on the command line", true, Unset, "", { "client", "--no-sandbox=0" }, false, true },
        { "root, a longer name with a value", true, Set, "--no-sandboxing=1", { "client", "-no-sandboxed" }, false,
            false },
        { "root, a longer name on the command line", true, Unset, "", { "client", "-no-sandboxed" }, false, false },
        { "root, three dashes name no switch of the engine", true, Set, "---no-sandbox", {}, false, false },
        { "root, the words without dashes", true, Set, "no-sandbox", { "client", "no-sandbox" }, false, false },
        { "root, the word without dashes on the command line", true, Unset, "", { "client", "no-sandbox" }, false,
            false },
        { "root, after the end of the switches", true, Unset, "", { "client", "--", "--no-sandbox" }, false, false },
        { "root, after the end of the engine's switches", true, Set, "-- --no-sandbox", {}, false, false },
        { "root, a program named like the switch", true, Unset, "", { "--no-sandbox" }, false, false },
        { "root, sandbox off through the environment", true, Unset, "", {}, true, true },
    };
    for (const auto& Case : Cases) {
        zarno::gamewindow::TWebEngineStartConditions Conditions;
        Conditions.runsAsRoot = Case.root;
        Conditions.chromiumFlagsSet = Case.flagsSet;
        Conditions.chromiumFlags = Case.flags;
        Conditions.arguments = Case.arguments;
        Conditions.sandboxDisabledByEnvironment = Case.disabledByEnvironment;
        EXPECT_EQ(Conditions.webViewCanStart(), Case.canStart) << Case.name;
    }

    // The process's own conditions are read when asked, from its environment and arguments; an empty variable is
    // set.
    const bool WasSet = qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS");
    // An unset and an empty variable both read as an empty array here, so WasSet is taken as well
    // to tell them apart when the old state is put back.
    const QByteArray Saved = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    const auto WithFlags = zarno::gamewindow::TWebEngineStartConditions::ofThisProcess();
    // Set but empty has to be reported as set, since the table above gives that state another
    // result than an unset variable.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "");
    const auto WithEmptyFlags = zarno::gamewindow::TWebEngineStartConditions::ofThisProcess();
    qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    const auto WithoutFlags = zarno::gamewindow::TWebEngineStartConditions::ofThisProcess();
    // The environment is shared by the whole process, so the old value goes back before the
    // checks. If the variable was not set before, the removal just above has already restored that
    // state.
    if (WasSet) {
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", Saved);
    }
    EXPECT_TRUE(WithFlags.chromiumFlagsSet);
    EXPECT_EQ(WithFlags.chromiumFlags, "--disable-gpu");
    // The arguments are taken over whole, program name included, which is the form the table's
    // rows use.
    EXPECT_EQ(WithFlags.arguments, QCoreApplication::arguments());
    EXPECT_TRUE(WithEmptyFlags.chromiumFlagsSet);
    EXPECT_TRUE(WithEmptyFlags.chromiumFlags.isEmpty());
    EXPECT_FALSE(WithoutFlags.chromiumFlagsSet);
}

TEST_F(CreateAccountDialogControllerTest, TheEnabledCheckIsTrueOnlyForStatus200)
{
    // 404 stands beside 500 so that a client error counts as disabled too, and not only a server
    // failure. The body is the same empty object each time, so the status alone decides.
    for (const int Status : { 200, 500, 404 }) {
        m_Service.setReply(TFakeAccountCreationService::Status, TFakeAccountCreationService::json({}, Status));
        int Answers = 0;
        bool Enabled = false;
        m_pController->checkIfAccountCreationEnabled([&](bool Value) {
            ++Answers;
            Enabled = Value;
        });
        // The callback writes to variables of this pass, so its answer is awaited before the next
        // pass begins. Counting the answers, instead of watching Enabled, also covers the statuses
        // where Enabled stays false.
        ASSERT_TRUE(testsupport::waitUntil([&] { return Answers == 1; })) << Status;
        EXPECT_EQ(Enabled, Status == 200) << Status;
        // The check only reports; unlike showDialog() it opens nothing, even when the answer is
        // yes.
        EXPECT_EQ(m_pController->dialogItem(), nullptr);
    }
}

TEST_F(CreateAccountDialogControllerTest, OpeningListsTheFilterChoicesAndSelectsTheRecommendedWorld)
{
    // The order and the names are chosen on purpose: the list is unsorted, "a" and "A" differ only
    // in case, region A comes three times and one type twice. This way sorting, exact matching of
    // the recommended name and removal of duplicates all show in the results below.
    giveStatus({ world(QStringLiteral("b"), QStringLiteral("A"), QStringLiteral("Open PvP")),
                   world(QStringLiteral("Zeth"), QStringLiteral("B"), QStringLiteral("Optional PvP")),
                   world(QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("Open PvP"), 2),
                   world(QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("Hardcore PvP")) },
        QStringLiteral("a"), false);
    ASSERT_TRUE(openDialog());

    EXPECT_EQ(m_pController->worldRegions(), QStringList({ "all", "A", "B" }));
    // Duplicates are dropped and the types keep the order in which the worlds first name them:
    // Open, Optional, Hardcore. Sorted by name, Hardcore would come first.
    EXPECT_EQ(m_pController->worldPvPTypes(), QStringList({ "all", "Open PvP", "Optional PvP", "Hardcore PvP" }));
    EXPECT_EQ(m_pController->property("selectedWorld").toString(), QStringLiteral("a"));
    EXPECT_TRUE(m_pController->property("selectedWorldPremiumOnly").toBool());
    EXPECT_EQ(m_pController->property("selectedWorldPvPTypeHelp").toString(),
        QStringLiteral("create_account_dialog_open_pvp_help"));
    // The filters follow the selected world. World "a" lies in region A with Open PvP, and each
    // stands at index 1 of its list, right behind "all".
    EXPECT_EQ(m_pController->property("selectedWorldRegionFilterIndex").toInt(), 1);
    EXPECT_EQ(m_pController->property("selectedWorldPvPTypeFilterIndex").toInt(), 1);
    // Only "b" and "a" pass both filters: "Zeth" lies in region B and "A" is Hardcore. They are
    // shown sorted and not in the order the service sent them.
    EXPECT_EQ(shownWorlds(), QStringList({ "a", "b" }));
    EXPECT_TRUE(m_pController->recaptchaDisabled() == false);
    // Every opening asks for a generated name.
    EXPECT_EQ(m_Service.requests(TFakeAccountCreationService::GenerateName).size(), 1);
    EXPECT_EQ(m_pController->property("characterName").toString(), QStringLiteral("Brisk Falwen"));

    // "all" clears the region filter and keeps the world; another region drops a world that lies elsewhere.
    m_pController->updateWorldRegionFilter(0);
    // Opening the region filter adds nothing yet, because the type filter still asks for Open PvP
    // and both such worlds lie in region A.
    EXPECT_EQ(shownWorlds(), QStringList({ "a", "b" }));
    EXPECT_EQ(m_pController->property("selectedWorld").toString(), QStringLiteral("a"));
    m_pController->updateWorldPvPTypeFilter(0);
    // With both filters open all four worlds show. The sort is case-sensitive, so the capitals "A"
    // and "Zeth" come before "a" and "b".
    EXPECT_EQ(shownWorlds(), QStringList({ "A", "Zeth", "a", "b" }));
    // Index 2 is region B in the list { "all", "A", "B" }. World "a" lies in A and falls out of
    // the list, which also takes away the selection.
    m_pController->updateWorldRegionFilter(2);
    EXPECT_EQ(shownWorlds(), QStringList({ "Zeth" }));
    EXPECT_EQ(m_pController->property("selectedWorld").toString(), QString());
    // Only the world's name is cleared: the region of the dropped world can still be read. An
    // empty region is therefore no sign that nothing is selected.
    EXPECT_EQ(m_pController->property("selectedWorldRegion").toString(), QStringLiteral("A"));

    // Goes back to the recommended world and sets both filters to match it again, giving the same
    // two worlds as right after opening.
    m_pController->resetWorldSelection();
    EXPECT_EQ(m_pController->property("selectedWorld").toString(), QStringLiteral("a"));
    EXPECT_EQ(shownWorlds(), QStringList({ "a", "b" }));
}

TEST_F(CreateAccountDialogControllerTest, WithoutAListedRecommendationTheSelectionAndFiltersStayEmpty)
{
    // Two ways to have no listed recommendation: no worlds at all, and one world with another
    // name. In the second pass a world is there to be picked, yet none is chosen in place of the
    // missing one.
    for (const QJsonArray& Worlds : { QJsonArray(),
             QJsonArray { world(QStringLiteral("Morvale"), QStringLiteral("A"), QStringLiteral("Open PvP")) } }) {
        giveStatus(Worlds, QStringLiteral("Quellhaven"));
        ASSERT_TRUE(openDialog());
        EXPECT_EQ(m_pController->property("selectedWorld").toString(), QString());
        EXPECT_EQ(m_pController->worldProxy().worldRegionFilter(), QString());
        EXPECT_EQ(m_pController->worldProxy().worldPvPTypeFilter(), QString());
        // The extra entry is "all", which is there even without worlds: one choice for the empty
        // list, two for the list with region A.
        EXPECT_EQ(m_pController->worldRegions().size(), Worlds.size() + 1);
        EXPECT_EQ(shownWorlds().size(), Worlds.size());
    }
}

TEST_F(CreateAccountDialogControllerTest, AddressChecksSendNothingForAnEmptyAddressAndDistrustOlderAnswers)
{
    ASSERT_TRUE(openDialog());
    m_pController->updateAccountEmail(QStringLiteral("first@example.invalid"));
    ASSERT_TRUE(waitForIdle());
    EXPECT_TRUE(m_pController->property("eMailDataValid").toBool());

    // Created only after the first address has been answered, so that the count covers the empty
    // update alone.
    QSignalSpy Changed(m_pController.get(), &TCreateAccountDialogController::accountCreationDataChanged);
    m_pController->updateAccountEmail(QString());
    EXPECT_FALSE(m_pController->property("eMailDataValid").toBool());
    // The empty address clears the validity but does not replace the stored address. Code that
    // reads accountEmail has to look at eMailDataValid as well.
    EXPECT_EQ(m_pController->property("accountEmail").toString(), QStringLiteral("first@example.invalid"));
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(m_Service.requests(TFakeAccountCreationService::CheckEMail).size(), 1);

    // The answer for the older address arrives last.
    m_Service.setReplyHandler(TFakeAccountCreationService::CheckEMail, [](const QJsonObject& Request) {
        // The reply repeats the address it was asked about, which is what lets the controller tell
        // whose answer it holds. The older address is answered 300 ms late and the newer one at
        // once, so they arrive in reverse order.
        const QString Email = Request.value(QStringLiteral("Email")).toString();
        return TFakeAccountCreationService::json(
            { { QStringLiteral("IsValid"), true }, { QStringLiteral("EMail"), Email } }, 200,
            Email.startsWith(QLatin1String("old")) ? 300 : 0);
    });
    m_pController->updateAccountEmail(QStringLiteral("old@example.invalid"));
    m_pController->updateAccountEmail(QStringLiteral("new@example.invalid"));
    ASSERT_TRUE(waitForIdle());
    // Both answers say the address is valid, yet the result is false: the last one to arrive names
    // an address that is no longer the current one. A late address answer thus withdraws validity,
    // whereas a late password answer is ignored.
    EXPECT_FALSE(m_pController->property("eMailDataValid").toBool());
    EXPECT_TRUE(shownError().isEmpty());
}

TEST_F(CreateAccountDialogControllerTest, AnOlderPasswordAnswerChangesNothing)
{
    ASSERT_TRUE(openDialog());
    // The answer for the older password is held by the service until the newer one has been answered.
    m_Service.setReplyHandler(TFakeAccountCreationService::CheckPassword, [](const QJsonObject& Request) {
        // The handler answers by the password in the request, not by arrival order, so it does not
        // matter which of the two requests reaches the service first.
        const QString Password = Request.value(QStringLiteral("Password1")).toString();
        const bool Old = Password == QLatin1String("short");
        auto Reply = TFakeAccountCreationService::json({ { QStringLiteral("Password1"), Password },
            { QStringLiteral("PasswordValid"), !Old }, { QStringLiteral("PasswordStrength"), Old ? 1 : 4 },
            { QStringLiteral("PasswordStrengthColor"), QStringLiteral("teal") },
            { QStringLiteral("PasswordRequirements"),
                QJsonObject { { QStringLiteral("HasUpperCase"), !Old }, { QStringLiteral("HasNumber"), true } } } });
        // Only the answer for "short" is held. It would set strength 1 and an invalid password, so
        // taking it by mistake would show in the checks below.
        Reply.hold = Old;
        return Reply;
    });
    QSignalSpy Changed(m_pController.get(), &TCreateAccountDialogController::accountCreationDataChanged);
    m_pController->updateAccountPasswords(QStringLiteral("short"), QString());
    m_pController->updateAccountPasswords(QStringLiteral("Longer-Secret7"), QStringLiteral("Longer"));
    // Waits for the newer answer to be applied while the older one is still held.
    ASSERT_TRUE(testsupport::waitUntil([&] { return Changed.count() == 1; }));
    // The two requests travel side by side: the older one may reach the service after the newer one's answer.
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_Service.server().openRequestCount() == 1; }));
    // Returns how many held answers it let go. Exactly one shows that the older request really was
    // waiting, so its answer comes after the newer one.
    ASSERT_EQ(m_Service.server().release(), 1);
    // Idle once the older answer has been read as well.
    ASSERT_TRUE(waitForIdle());

    // Still one after the older answer has been read: it neither changes the data nor announces a
    // change.
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_TRUE(m_pController->property("passwordValid").toBool());
    // The number from the reply becomes the end of a text key: strength 4 gives the key ending in
    // _4.
    EXPECT_EQ(m_pController->property("passwordStrength").toString(),
        QStringLiteral("create_account_dialog_password_strength_4"));
    EXPECT_EQ(m_pController->property("passwordStrengthColor").value<QColor>(), QColor(QStringLiteral("teal")));
    EXPECT_EQ(m_pController->property("accountPasswordRepeat").toString(), QStringLiteral("Longer"));
    const QJsonArray Criteria = m_pController->property("passwordCriteria").toJsonArray();
    // The list has five entries in a fixed order although the reply names only two criteria. Those
    // missing from the reply count as not met, which is why the first three entries of Met are
    // false.
    ASSERT_EQ(Criteria.size(), 5);
    const char* Keys[] = { "PasswordLength", "InvalidCharacters", "HasLowerCase", "HasUpperCase", "HasNumber" };
    const bool Met[] = { false, false, false, true, true };
    for (int Index = 0; Index < 5; ++Index) {
        EXPECT_EQ(Criteria[Index].toObject().value("criterionKey").toString(), QLatin1String(Keys[Index]));
        EXPECT_EQ(Criteria[Index].toObject().value("criterionMet").toBool(), Met[Index]);
    }
    EXPECT_FALSE(m_pController->accountDataValid()); // the repeat differs
}

TEST_F(CreateAccountDialogControllerTest, AGeneratedNameWithAnErrorStillCountsAsValid)
{
    // The reply carries both a name and an error. The name is taken and the error is kept beside
    // it for display, without making the name invalid.
    m_Service.setReply(TFakeAccountCreationService::GenerateName,
        TFakeAccountCreationService::json({ { QStringLiteral("GeneratedName"), QStringLiteral("Odd Name") },
            { QStringLiteral("Error"), QStringLiteral("name_contains_odd_words") } }));
    // Set up before the dialog opens, because the opening itself requests the name. The single
    // signal therefore covers name, error and validity together.
    QSignalSpy NameChanged(m_pController.get(), &TCreateAccountDialogController::characterNameChanged);
    ASSERT_TRUE(openDialog());
    EXPECT_EQ(m_pController->property("characterName").toString(), QStringLiteral("Odd Name"));
    EXPECT_EQ(m_pController->property("characterNameError").toString(), QStringLiteral("name_contains_odd_words"));
    EXPECT_TRUE(m_pController->property("characterNameValid").toBool());
    EXPECT_EQ(NameChanged.count(), 1);
}

TEST_F(CreateAccountDialogControllerTest, ServiceErrorsShowTheirTextAndArraysAreJoined)
{
    ASSERT_TRUE(openDialog());
    // Replaced only after opening, so the dialog already holds the default generated name. That
    // makes it visible that the failed request leaves the name alone.
    m_Service.setReply(TFakeAccountCreationService::GenerateName,
        TFakeAccountCreationService::json({ { QStringLiteral("errorCode"), 5 },
            { QStringLiteral("errorMessage"),
                QJsonArray { QStringLiteral("Too many"), QStringLiteral("try later") } } }));
    m_pController->suggestCharacterName();
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(shownError(), QStringLiteral("Too many, try later"));
    EXPECT_EQ(m_pController->property("characterName").toString(), QStringLiteral("Brisk Falwen"));
}

// The service's error text is shown as rich text: of its links, only web pages reach the browser.
TEST_F(CreateAccountDialogControllerTest, OnlyWebPageLinksOfAServiceErrorOpen)
{
    ASSERT_TRUE(openDialog());
    m_Service.setReply(TFakeAccountCreationService::GenerateName,
        TFakeAccountCreationService::json({ { QStringLiteral("errorCode"), 5 },
            { QStringLiteral("errorMessage"),
                QStringLiteral("See <a href='file:///C:/Windows/System32/cmd.exe'>this</a> or "
                               "<a href='https://www.example.invalid/help'>the help</a>") } }));
    m_pController->suggestCharacterName();
    ASSERT_TRUE(waitForIdle());
    ASSERT_FALSE(shownError().isEmpty());
    // The text item is found by its object name in the view; renaming it there breaks this lookup.
    auto* pText = m_pController->errorDialog().dialogItem()->findChild<QQuickItem*>(QStringLiteral("messageText"));
    ASSERT_NE(pText, nullptr);
    // The fake browser is given the unwanted schemes as well, so that a file or launcher link that
    // did get through would be recorded and fail the comparison below.
    testsupport::TFakeBrowser Browser({ "https", "file", "zarno-launch" });

    // Pages open on a later turn of the event loop, in order: once the last link is there, the others had their turn.
    for (const char* pLink :
        { "file:///C:/Windows/System32/cmd.exe", "zarno-launch://run", "https://www.example.invalid/help" }) {
        // Raises the text item's own signal, as a click on a link would. This also allows a link
        // that is not in the message at all.
        QMetaObject::invokeMethod(pText, "linkActivated", Q_ARG(QString, QString::fromLatin1(pLink)));
    }
    EXPECT_TRUE(testsupport::waitUntil([&] { return !Browser.urls.empty(); }));
    EXPECT_EQ(Browser.urls, (std::vector<QUrl> { QUrl("https://www.example.invalid/help") }));
}

TEST_F(CreateAccountDialogControllerTest, StartPlayingWhileACheckIsPendingSendsNothing)
{
    ASSERT_NO_FATAL_FAILURE(fillForm());
    // The last 200 is a delay in milliseconds. It keeps the name check open while startPlaying()
    // is called on the next lines.
    m_Service.setReply(TFakeAccountCreationService::CheckName,
        TFakeAccountCreationService::json({ { QStringLiteral("CharacterName"), QStringLiteral("Slow Name") },
                                              { QStringLiteral("IsAvailable"), true } },
            200, 200));
    m_pController->updateCharacterName(QStringLiteral("Slow Name"));
    m_pController->startPlaying(QString(), QStringLiteral("score"));
    ASSERT_TRUE(waitForIdle());
    // Read after the check has ended: the call made in the meantime was dropped and not kept for
    // later, so the player has to press the button again.
    EXPECT_TRUE(m_Service.requests(TFakeAccountCreationService::CreateAccount).isEmpty());
    EXPECT_FALSE(m_pController->asyncStartPlayingInProgress());
}

TEST_F(CreateAccountDialogControllerTest, TheCreateRequestCarriesTheFormAndOnlyTokenPresenceIsLogged)
{
    ASSERT_NO_FATAL_FAILURE(fillForm());
    // Changed from what the form starts with, so that the request has to carry the property's
    // value.
    m_pController->setProperty("characterSexMale", false);
    QSignalSpy Created(m_pController.get(), &TCreateAccountDialogController::accountCreated);
    // The address and password are still in place when the signal goes out.
    QString EmailAtSignal;
    // The form is cleared once the account has been created, so a look at the property after the
    // wait would come too late. This slot reads it while the signal is being sent.
    QObject::connect(m_pController.get(), &TCreateAccountDialogController::accountCreated,
        [&] { EmailAtSignal = m_pController->property("accountEmail").toString(); });
    testsupport::TLogCapture Log;
    m_pController->startPlaying(QString(), QStringLiteral("secret-score-token"));
    EXPECT_TRUE(m_pController->asyncStartPlayingInProgress());
    ASSERT_TRUE(waitForIdle());

    const auto Requests = m_Service.requests(TFakeAccountCreationService::CreateAccount);
    ASSERT_EQ(Requests.size(), 1);
    const QJsonObject Request = Requests.at(0);
    // Compares the JSON value itself: a missing key would also give an empty text through
    // toString(), but it is not equal to an empty string value. The key must be sent even without
    // a token.
    EXPECT_EQ(Request.value("ReCaptcha2Token"), QJsonValue(QString()));
    EXPECT_EQ(Request.value("ReCaptcha3Token").toString(), QStringLiteral("secret-score-token"));
    EXPECT_EQ(Request.value("EMail").toString(), QStringLiteral("wren@example.invalid"));
    EXPECT_EQ(Request.value("Password").toString(), QStringLiteral("Tallow-88"));
    EXPECT_EQ(Request.value("CharacterName").toString(), QStringLiteral("Brisk Falwen"));
    EXPECT_EQ(Request.value("CharacterSex").toString(), QStringLiteral("female"));
    EXPECT_EQ(Request.value("SelectedWorld").toString(), QStringLiteral("Morvale"));
    EXPECT_EQ(Request.value("ClientType").toString(), QStringLiteral("Client"));

    ASSERT_EQ(Created.count(), 1);
    EXPECT_EQ(Created.at(0).at(0).toString(), QStringLiteral("wren@example.invalid"));
    EXPECT_EQ(Created.at(0).at(1).toString(), QStringLiteral("Tallow-88"));
    EXPECT_EQ(EmailAtSignal, QStringLiteral("wren@example.invalid"));
    // Address and dialog are gone after success. Receivers of accountCreated get both the address
    // and the password as arguments and need not ask the controller for them later.
    EXPECT_EQ(m_pController->property("accountEmail").toString(), QString());
    EXPECT_EQ(m_pController->dialogItem(), nullptr);

    // The line tells only whether each token is there: the empty first one gives false, the second
    // gives true.
    EXPECT_TRUE(Log.contains(QStringLiteral("Start playing( V2: false , V3: true  )")))
        << Log.messages().join('\n').toStdString();
    for (const QString& Line : Log.messages()) {
        EXPECT_FALSE(Line.contains(QStringLiteral("secret-score-token"))) << Line.toStdString();
        EXPECT_FALSE(Line.contains(QStringLiteral("Tallow-88"))) << Line.toStdString();
    }
}

TEST_F(CreateAccountDialogControllerTest, CreateErrorsKeepOrClearTheFormByTheirCode)
{
    // One create reply and what the player is left with. FormKept covers both the open dialog and
    // the address in it, since the two go together in these cases.
    struct TCase
    {
        QJsonObject Reply;
        const char* Error;
        bool ShowsChallenge;
        bool FormKept;
    };
    // The first reply asks for the challenge: its message "robot?" is not shown, and the challenge
    // appears in the form instead. Code 2 shows its text and keeps the form, so another name can
    // be tried. Code 3 shows its text and closes the dialog. Code 0 without a success entry shows
    // nothing and keeps the form.
    const TCase Cases[] = {
        { { { "IsRecaptcha2Requested", true }, { "errorCode", 4 }, { "errorMessage", "robot?" } }, "", true, true },
        { { { "errorCode", 2 }, { "errorMessage", "name taken" } }, "name taken", false, true },
        { { { "errorCode", 3 }, { "errorMessage", "blocked" } }, "blocked", false, false },
        { { { "errorCode", 0 } }, "", false, true },
    };
    for (const TCase& Case : Cases) {
        // Each pass opens and fills a new dialog, because the one before ends with cancel() or,
        // for code 3, has been closed by the reply.
        ASSERT_NO_FATAL_FAILURE(fillForm());
        // Removes an error shown in the pass before, which would otherwise be compared with this
        // case's text.
        m_pController->errorDialog().closeDialog();
        giveCreateReply(Case.Reply);
        m_pController->startPlaying(QString(), QStringLiteral("score"));
        ASSERT_TRUE(waitForIdle());
        EXPECT_EQ(shownError(), QLatin1String(Case.Error)) << Case.Error;
        EXPECT_EQ(m_pController->showRecaptchaV2(), Case.ShowsChallenge) << Case.Error;
        EXPECT_EQ(m_pController->dialogItem() != nullptr, Case.FormKept) << Case.Error;
        EXPECT_EQ(m_pController->property("accountEmail").toString().isEmpty(), !Case.FormKept) << Case.Error;
        EXPECT_FALSE(m_pController->asyncStartPlayingInProgress());
        m_pController->cancel();
    }
}

TEST_F(CreateAccountDialogControllerTest, CapsLockIsReadOnKeyReleaseAndAnnouncedOncePerChange)
{
    QSignalSpy Changed(m_pController.get(), &TCreateAccountDialogController::accountCreationDataChanged);
    // Turns on the fake probe only. Nothing is announced until a key event makes the controller
    // ask for it.
    m_pCapsLock->on = true;
    QKeyEvent Press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("A"));
    // The event goes to the window and not to a field, so the state is followed wherever the focus
    // is.
    QCoreApplication::sendEvent(&m_Window, &Press);
    EXPECT_FALSE(m_pController->property("capsLock").toBool());
    // The second release finds the same state and must not announce it again, so the spy counts
    // one change for two releases.
    for (int Release = 0; Release < 2; ++Release) {
        QKeyEvent Event(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("A"));
        QCoreApplication::sendEvent(&m_Window, &Event);
    }
    EXPECT_TRUE(m_pController->property("capsLock").toBool());
    EXPECT_EQ(Changed.count(), 1);
}

TEST_F(CreateAccountDialogControllerTest, EachRequestsNetworkObjectsAreFreedOnceItsReplyIsHandled)
{
    ASSERT_TRUE(openDialog());
    m_pController->updateAccountEmail(QStringLiteral("wren@example.invalid"));
    ASSERT_TRUE(waitForIdle());
    // Objects given to deleteLater() are freed by the event loop, so it gets a few more turns
    // after the last answer.
    testsupport::processEventsFor(20);
    EXPECT_TRUE(m_pController->findChildren<QNetworkAccessManager*>().isEmpty());
}

TEST_F(CreateAccountDialogControllerTest, NothingGoesToAServiceOverPlainHttpElsewhere)
{
    // Replaces the fixture's controller. The status request is the first one the dialog needs, so
    // its refusal looks to the player like disabled account creation.
    createController(QUrl(QStringLiteral("http://accounts.example.invalid/service")));
    m_pController->showDialog();
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(shownError(), QStringLiteral("create_account_dialog_error_account_creation_disabled"));
    EXPECT_EQ(m_Service.server().requests().size(), 0);
}

// A create request the service never answers ends after a minute on the clock, and "Start playing" sends again;
// an endless answer ends at the size cap. Each shows its network error and leaves the dialog free.
TEST_F(CreateAccountDialogControllerTest, ASilentOrEndlessServiceEndsTheRequestAndStartPlayingSendsAgain)
{
    struct TCase
    {
        const char* name;
        testsupport::TFakeHttpResponse reply;
        const char* error;
    };
    // The held reply says Success. If the controller took it in any way, the count of created
    // accounts below would no longer be zero.
    testsupport::TFakeHttpResponse Silent = TFakeAccountCreationService::json({ { QStringLiteral("Success"), true } });
    Silent.hold = true;
    testsupport::TFakeHttpResponse Endless;
    // Valid JSON as far as it goes, but never closed. The start already says Success, so the test
    // also shows that a partial body is not acted on.
    Endless.body = QByteArray("{\"Success\": true, \"padding\": \"") + QByteArray(4096, 'p');
    Endless.endless = true;
    const TCase Cases[]
        = { { "never answered", Silent, "Request timed out" }, { "endless answer", Endless, "Reply too large" } };
    ASSERT_NO_FATAL_FAILURE(fillForm());
    QSignalSpy Created(m_pController.get(), &TCreateAccountDialogController::accountCreated);
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.name);
        m_Service.setReply(TFakeAccountCreationService::CreateAccount, Case.reply);
        // The requests of earlier passes stay in the list, so each pass waits for one more than it
        // found.
        const int Before = m_Service.requests(TFakeAccountCreationService::CreateAccount).size();
        m_pController->startPlaying(QString(), QStringLiteral("score"));
        // The request has to be at the service before the clock moves, so that the minute is spent
        // waiting for the answer and not for the request to arrive.
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return m_Service.requests(TFakeAccountCreationService::CreateAccount).size() == Before + 1; }));
        if (Case.reply.hold) {
            // 59999 ms is one short of a minute: the request must still run, even after 300 ms of
            // real time in which a limit set too short would show. One more millisecond makes
            // 60000 and ends it. The endless reply needs no clock, since its size ends it.
            m_pClock->advanceMilliseconds(59999);
            testsupport::processEventsFor(300);
            EXPECT_TRUE(m_pController->asyncStartPlayingInProgress()) << "ended before its minute";
            m_pClock->advanceMilliseconds(1);
        }
        ASSERT_TRUE(waitForIdle());
        EXPECT_FALSE(m_pController->asyncStartPlayingInProgress());
        EXPECT_EQ(shownError(), QLatin1String(Case.error));
        // Closed so that the next pass reads its own error and not this one.
        m_pController->errorDialog().closeDialog();
    }
    EXPECT_EQ(Created.count(), 0);

    giveCreateReply({ { QStringLiteral("Success"), true } });
    m_pController->startPlaying(QString(), QStringLiteral("score"));
    ASSERT_TRUE(waitForIdle());
    // Three requests in all: one from each failed pass and this one. Only this one creates an
    // account.
    EXPECT_EQ(m_Service.requests(TFakeAccountCreationService::CreateAccount).size(), 3);
    EXPECT_EQ(Created.count(), 1);
}

// Closing the dialog drops what it still waits for: start works at once in the dialog opened again, and the late
// answer creates nothing and shows nothing. The enabled check belongs to the login screen and is still answered.
TEST_F(CreateAccountDialogControllerTest, ACancelledDialogsLateAnswersAreDroppedAndTheNextDialogStartsFree)
{
    ASSERT_NO_FATAL_FAILURE(fillForm());
    // Used for both the create request and the enabled check, so one release() later answers the
    // two together.
    testsupport::TFakeHttpResponse Held = TFakeAccountCreationService::json({ { QStringLiteral("Success"), true } });
    Held.hold = true;
    m_Service.setReply(TFakeAccountCreationService::CreateAccount, Held);
    QSignalSpy Created(m_pController.get(), &TCreateAccountDialogController::accountCreated);
    m_pController->startPlaying(QString(), QStringLiteral("score"));
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return m_Service.requests(TFakeAccountCreationService::CreateAccount).size() == 1; }));
    bool Enabled = false;
    m_Service.setReply(TFakeAccountCreationService::Status, Held);
    m_pController->checkIfAccountCreationEnabled([&Enabled](bool Value) { Enabled = Value; });
    // The first status request came from opening the dialog, so a second one means the enabled
    // check has arrived at the service.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return m_Service.requests(TFakeAccountCreationService::Status).size() >= 2; }));

    // Created after the start, so it counts only the change that cancel() makes.
    QSignalSpy Busy(m_pController.get(), &TCreateAccountDialogController::asyncStartPlayingStatusChanged);
    m_pController->cancel();
    EXPECT_FALSE(m_pController->asyncStartPlayingInProgress());
    EXPECT_EQ(Busy.count(), 1);
    EXPECT_TRUE(m_pController->asyncOperationInProgress()) << "the enabled check still runs";
    // Two answers are let go, for the create request and for the enabled check. Both arrive after
    // the dialog was closed, but only the second still has someone waiting.
    EXPECT_EQ(m_Service.server().release(), 2);
    ASSERT_TRUE(waitForIdle());
    // The held answer has status 200, so the check reports true although the dialog was cancelled
    // while it ran.
    EXPECT_TRUE(Enabled);
    EXPECT_EQ(Created.count(), 0);
    EXPECT_TRUE(shownError().isEmpty());

    giveCreateReply({ { QStringLiteral("Success"), true } });
    ASSERT_NO_FATAL_FAILURE(fillForm());
    m_pController->startPlaying(QString(), QStringLiteral("score"));
    ASSERT_TRUE(waitForIdle());
    // The dropped request and the new one. The single signal after them belongs to the new one,
    // since the count was still zero once the late answer had been read.
    EXPECT_EQ(m_Service.requests(TFakeAccountCreationService::CreateAccount).size(), 2);
    EXPECT_EQ(Created.count(), 1);
}

// A plain-http address of this machine that is not the loopback name (an IPv4-mapped one) is refused before
// anything is sent; the refusal is logged as such and shown in the player's language.
TEST_F(CreateAccountDialogControllerTest, ARequestToAPlainHttpAddressIsRefusedAndSaysSo)
{
    // The port is the fake service's own, so the address differs from a permitted one in its host.
    // The count of zero below would mean little if the request were aimed at a port where nobody
    // listens.
    createController(QUrl(QStringLiteral("http://[::ffff:127.0.0.1]:%1/service").arg(m_Service.serviceUrl().port())));
    testsupport::TLogCapture Log;
    // Called without opening the dialog: through showDialog() the refusal would be shown as
    // disabled account creation, and the message for an insecure address would not appear.
    m_pController->suggestCharacterName();
    ASSERT_TRUE(waitForIdle());
    // Leaves 100 ms for a request that was sent after all to reach the service before its requests
    // are counted.
    testsupport::processEventsFor(100);
    EXPECT_EQ(shownError(), QStringLiteral("create_account_insecure_service_error"));
    EXPECT_TRUE(Log.contains(QStringLiteral("Account creation request not sent")))
        << Log.messages().join('|').toStdString();
    EXPECT_EQ(m_Service.server().requests().size(), 0);
}

} // namespace

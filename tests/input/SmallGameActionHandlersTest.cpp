/*
 * Drives three action handlers directly, with no router between: each test builds an action,
 * passes it to handleGameAction and looks at what comes out. For copies that is the application's
 * clipboard or a published confirmation request, for action buttons the published actions, and for
 * web pages the addresses a fake browser has received. The clipboard belongs to the whole process,
 * so its fixture overwrites it before each test. The page tests write a conf/config.ini into a
 * temporary directory, and they must run the posted events themselves, because a page opens only
 * after the handler has returned.
 */
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "config/TZarnoConfig.h"
#include "actionhandlers/handlers/TActionButtonGameActionHandler.h"
#include "actionhandlers/handlers/TClipboardGameActionHandler.h"
#include "actionhandlers/handlers/TOpenWebsiteGameActionHandler.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/chat/TGameActionSetCurrentChatChannelInputText.h"
#include "gameactions/actions/client/TGameActionActionButtonTriggered.h"
#include "gameactions/actions/client/TGameActionCopyTextToClipboard.h"
#include "gameactions/actions/client/TGameActionOpenGetPremiumUrl.h"
#include "gameactions/actions/client/TGameActionOpenSurveyUrl.h"
#include "gameactions/actions/client/TGameActionOpenUrl.h"
#include "input/keyboard/TKeyboardShortcutHandler.h"
#include "player/TSpellInfoStorage.h"
#include "shared/platform/TClipboardHelper.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "shared/net/TZarnoUrlTools.h"
#include "shared/platform/TZarnoClipboardHelper.h"
#include "support/TFakeBrowser.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace zarno::input;

// Keeps the options object that the handler was built with, so a test can switch an option after
// construction and the next copy must follow the new value.
class ClipboardGameActionHandlerTest : public ::testing::Test
{
protected:
    ClipboardGameActionHandlerTest()
    {
        // A lambda connected without a context object runs directly inside the emit, so Published
        // is already filled when handleGameAction returns.
        QObject::connect(&Handler, &TClipboardGameActionHandler::publishGameAction,
            [this](std::shared_ptr<IGameAction> pGameAction) { Published.push_back(pGameAction); });
        // Replaces whatever an earlier test left behind. Otherwise old clipboard text could
        // satisfy an expectation although nothing was copied.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }

    void copy(int Type, const QString& Text)
    {
        Handler.handleGameAction(std::make_shared<TGameActionCopyTextToClipboard>(Type, Text));
    }
    QString clipboard() const { return QGuiApplication::clipboard()->text(); }

    // The order of these members matters: the initializer of Handler reads pUrlTools and pOptions,
    // and members are initialized in the order of their declaration.
    std::shared_ptr<zarno::shared::TZarnoUrlTools> pUrlTools = std::make_shared<zarno::shared::TZarnoUrlTools>();
    std::shared_ptr<zarno::config::TClientOptions> pOptions = std::make_shared<zarno::config::TClientOptions>();
    TClipboardGameActionHandler Handler { std::make_shared<zarno::shared::TZarnoClipboardHelper>(
                                              std::make_shared<::shared::TClipboardHelper>(), pUrlTools),
        pOptions, pUrlTools };
    std::vector<std::shared_ptr<IGameAction>> Published;
};

TEST_F(ClipboardGameActionHandlerTest, LinkWarningAsksBeforeCopyingAddresses)
{
    pOptions->setBoolOption(zarno::config::EClientOption::linkCopyWarningEnabled, true);
    // A dot alone does not make an address: "12.50" has digits on both sides and is copied at
    // once, while "a.b" below is held back.
    copy(141, QStringLiteral("a sword of 12.50 oz"));
    EXPECT_EQ(clipboard(), "a sword of 12.50 oz") << "a weight is no address";

    // The clipboard must still hold the text of the previous copy, which shows that the handler
    // asked instead of copying and asking.
    copy(58, QStringLiteral("see a.b now"));
    EXPECT_EQ(clipboard(), "a sword of 12.50 oz");
    ASSERT_EQ(Published.size(), 1U);
    EXPECT_EQ(Published[0]->type(), GAMEACTION_RequestConfirmationForCopyingTextToClipboard);
    // The request carries the complete text, not just the "a.b" found in it.
    EXPECT_EQ(std::static_pointer_cast<TGameActionCopyTextToClipboard>(Published[0])->text(), "see a.b now");

    // These two types skip the question although their text contains "a.b". The type number is put
    // into the text ("trusted59 a.b", then "trusted142 a.b"), so the result of the first round
    // cannot pass for that of the second.
    for (const int TrustedType : { 59, 142 }) {
        copy(TrustedType, QStringLiteral("trusted%1 a.b").arg(TrustedType));
        EXPECT_EQ(clipboard(), QStringLiteral("trusted%1 a.b").arg(TrustedType));
    }
    EXPECT_EQ(Published.size(), 1U) << "a trusted copy never asks";
}

TEST_F(ClipboardGameActionHandlerTest, WithoutTheWarningEverythingIsCopied)
{
    pOptions->setBoolOption(zarno::config::EClientOption::linkCopyWarningEnabled, false);
    // Text with an address goes straight to the clipboard once the option is off, and no request
    // is published.
    copy(141, QStringLiteral("see a.b now"));
    EXPECT_EQ(clipboard(), "see a.b now");
    EXPECT_TRUE(Published.empty());
}

TEST(ActionButtonGameActionHandlerTest, AssignedButtonsPublishTheirSetting)
{
    // Makes the pointer type known to Qt's meta-type system, which has to copy signal arguments of
    // this type whenever a connection is queued.
    qRegisterMetaType<std::shared_ptr<IGameAction>>();
    const auto pOptions = std::make_shared<zarno::config::TClientOptions>();
    zarno::config::THotkeyOptions Options;
    Options.currentHotkeySetName = QStringLiteral("Main");
    // Indexing creates the set "Main" on first use. Bars refers into Options, so the buttons have
    // to be filled in before Options is handed to pOptions.
    auto& Bars = Options.hotkeySets[Options.currentHotkeySetName].actionBarOptions;
    // Bar 1, button 4. The last argument comes back as sendAutomatically() of the published
    // action.
    Bars.setChatText(1, 4, QStringLiteral("exura vita"), true);
    Bars.setChatText(1, 5, QStringLiteral("hi"), false);
    pOptions->setHotkeyOptions(Options);
    // Handed to the handler as a plain pointer, so it has to outlive the handler. Being declared
    // first, it is destroyed last.
    zarno::game::TSpellInfoStorage SpellInfoStorage;
    // The shortcut handler knows no spells here: the button's own storage marks the spell.
    const auto pShortcutHandler = std::make_shared<TKeyboardShortcutHandler>(pOptions, nullptr, nullptr, nullptr);
    TActionButtonGameActionHandler Handler(pOptions, pShortcutHandler, &SpellInfoStorage);
    std::vector<std::shared_ptr<IGameAction>> Published;
    QObject::connect(&Handler, &TActionButtonGameActionHandler::publishGameAction,
        [&Published](std::shared_ptr<IGameAction> pGameAction) { Published.push_back(pGameAction); });

    // Only (1, 4) and (1, 5) are assigned. (1, 6) shares the bar and (2, 4) shares the button
    // number with an assigned one, so a lookup that used just half of the pair would publish too
    // much.
    for (const auto& Button :
        { std::make_pair(1, 4), std::make_pair(1, 6), std::make_pair(2, 4), std::make_pair(1, 5) }) {
        Handler.handleGameAction(std::make_shared<TGameActionActionButtonTriggered>(Button.first, Button.second));
    }
    ASSERT_EQ(Published.size(), 2U) << "unassigned buttons do nothing";
    // The order of the triggers gives the order here: entry 0 comes from button 4, entry 1 from
    // button 5. A wrong class makes the cast null, which the assertion stops before the pointers
    // are used.
    const auto pSpell = std::dynamic_pointer_cast<TGameActionSetCurrentChatChannelInputText>(Published[0]);
    const auto pText = std::dynamic_pointer_cast<TGameActionSetCurrentChatChannelInputText>(Published[1]);
    ASSERT_TRUE(pSpell && pText);
    EXPECT_TRUE(pSpell->spell());
    EXPECT_TRUE(pSpell->sendAutomatically());
    EXPECT_FALSE(pText->spell());
}

class OpenWebsiteGameActionHandlerTest : public ::testing::Test
{
protected:
    // A config.ini of the installation holding only the given lines.
    std::shared_ptr<zarno::config::TZarnoConfig> config(const QByteArray& Content)
    {
        // QFile creates a missing file but not a missing directory, so conf has to exist before
        // the file is opened.
        QDir(BaseDirectory.path()).mkpath(QStringLiteral("conf"));
        QFile File(BaseDirectory.filePath(QStringLiteral("conf/config.ini")));
        // An ASSERT_ macro returns without a value and cannot be used in a function that returns
        // one, hence EXPECT_TRUE. WriteOnly truncates, so a second call would replace the earlier
        // content.
        EXPECT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Content);
        // Flushes the buffered content to disk before the configuration object is made from that
        // directory.
        File.close();
        return std::make_shared<zarno::config::TZarnoConfig>(std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
            QDir(BaseDirectory.path()), std::make_shared<::shared::TFileSystemHelper>()));
    }

    // Returns the addresses opened by one action, in order. An empty result means that the action
    // opened nothing even after the event queue was worked off.
    std::vector<QString> openedBy(TOpenWebsiteGameActionHandler& Handler, std::shared_ptr<IGameAction> pGameAction)
    {
        // Forgets the pages of the previous call, so that one handler can be asked several times
        // within a test.
        Browser.urls.clear();
        Handler.handleGameAction(std::move(pGameAction));
        EXPECT_TRUE(Browser.urls.empty()) << "pages open only after the handler has returned";
        // Delivers what the handler has posted, since no event loop is running in the test to do
        // it. Without these two calls the list would stay empty.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        std::vector<QString> Urls;
        for (const auto& Url : Browser.urls) {
            // Full encoding keeps escapes such as %26 and %23 in the string, so the comparison can
            // tell an escaped character from a real separator.
            Urls.push_back(Url.toString(QUrl::FullyEncoded));
        }
        return Urls;
    }

    // Removed together with its content when the fixture is destroyed, so no configuration leaks
    // into the next test.
    QTemporaryDir BaseDirectory;
    // The schemes include file and zarnotest, the two that GivenAddressesOpenOnlyAsWebPages
    // expects to stay closed.
    testsupport::TFakeBrowser Browser { { "http", "https", "zarnotest", "file" } };
};

TEST_F(OpenWebsiteGameActionHandlerTest, ConfiguredPagesAndTheirDefaults)
{
    // Only two keys are set, which leaves the others to show what happens when a key is missing.
    TOpenWebsiteGameActionHandler Handler(config("[URLS]\nmanualUrl=https://guide.example.invalid/manual\n"
                                                 "limesurveyUrl=https://ask.example.invalid/s/\n"));
    using TOpened = std::vector<QString>;
    // Encoded the same way as in openedBy(), so that equal addresses also compare as equal
    // strings.
    const QString Home = QUrl(zarno::config::TZarnoConfig::ProductHomePage).toString(QUrl::FullyEncoded);
    EXPECT_EQ(openedBy(Handler, std::make_shared<gameactions::TGameActionSimple>(GAMEACTION_OpenManualUrl)),
        TOpened({ "https://guide.example.invalid/manual" }));
    EXPECT_EQ(openedBy(Handler, std::make_shared<gameactions::TGameActionSimple>(GAMEACTION_OpenMakerUrl)), TOpened())
        << "a missing halvornUrl opens nothing";
    EXPECT_EQ(
        openedBy(Handler, std::make_shared<gameactions::TGameActionSimple>(GAMEACTION_OpenFaqUrl)), TOpened({ Home }))
        << "another missing key opens the home page";
    // The configured address is only a prefix: ".../s/" is followed by the id 77, then
    // "/lang-en?token=" and the token.
    EXPECT_EQ(openedBy(Handler, std::make_shared<TGameActionOpenSurveyUrl>(77, QStringLiteral("t0k3n"))),
        TOpened({ "https://ask.example.invalid/s/77/lang-en?token=t0k3n" }));
    // In the token the space becomes %20, '&' becomes %26, '=' becomes %3D and '#' becomes %23, so
    // the whole of it remains the value of one parameter.
    EXPECT_EQ(openedBy(Handler, std::make_shared<TGameActionOpenSurveyUrl>(5, QStringLiteral("a b&c=d#e"))),
        TOpened({ "https://ask.example.invalid/s/5/lang-en?token=a%20b%26c%3Dd%23e" }))
        << "the token cannot add parameters or a fragment";
    // The simple action has the survey's type but no survey id or token to read, so checking
    // type() alone before a cast would not be enough.
    EXPECT_EQ(openedBy(Handler, std::make_shared<gameactions::TGameActionSimple>(GAMEACTION_OpenSurveyUrl)), TOpened())
        << "an action of the type but not the class is ignored";
}

TEST_F(OpenWebsiteGameActionHandlerTest, ShippedAddressesAreCompletedByTheActions)
{
    // CLIENT_CONFIG_INI comes from the build and must be a string literal. The file is only read
    // here; the handler works on the copy that config() writes.
    QFile Shipped(QStringLiteral(CLIENT_CONFIG_INI));
    ASSERT_TRUE(Shipped.open(QIODevice::ReadOnly));
    TOpenWebsiteGameActionHandler Handler(config(Shipped.readAll()));
    const auto Premium = openedBy(Handler, std::make_shared<TGameActionOpenGetPremiumUrl>(0));
    ASSERT_EQ(Premium.size(), 1U);
    // Only the ending is compared, so the rest of the shipped address can change without touching
    // this test.
    EXPECT_TRUE(Premium[0].endsWith("&clientselection=SC0")) << Premium[0].toStdString();
    const auto Survey = openedBy(Handler, std::make_shared<TGameActionOpenSurveyUrl>(12, QStringLiteral("x")));
    ASSERT_EQ(Survey.size(), 1U);
    // The action adds "12/lang-en?token=x", while "/sid/" already belongs to the shipped address.
    EXPECT_TRUE(Survey[0].endsWith("/sid/12/lang-en?token=x")) << Survey[0].toStdString();
}

TEST_F(OpenWebsiteGameActionHandlerTest, GivenAddressesOpenOnlyAsWebPages)
{
    TOpenWebsiteGameActionHandler Handler(config("[URLS]\n"));
    using TOpened = std::vector<QString>;
    struct TCase
    {
        // Shown as the failure message too. An empty expected list stands for an address that must
        // not open.
        const char* address;
        TOpened expected;
    };
    // The scheme decides, without regard to case: QUrl turns "HTTP" into "http", so the second
    // address opens in its lower-case form. A text without a scheme opens nothing.
    const TCase Cases[] = {
        { "https://news.example.invalid/item?id=4", { "https://news.example.invalid/item?id=4" } },
        { "HTTP://news.example.invalid/", { "http://news.example.invalid/" } },
        { "file:///etc/passwd", {} },
        { "zarnotest:whatever", {} },
        { "no address at all", {} },
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(
            openedBy(Handler, std::make_shared<TGameActionOpenUrl>(QString::fromLatin1(Case.address))), Case.expected)
            << Case.address;
    }
}

} // namespace

#include "AccountCreationFixture.h"

#include "ClientStageDir.h"
#include "StyleColour.h"

#include "qmlcomponents/QuickItemSearch.h"
#include "qmlcomponents/services/TManualTooltipAreaQuickItem.h"
#include "qmlcomponents/services/TTextHelperQmlService.h"
#include "support/DisabledControlLook.h"
#include "support/EventLoop.h"
#include "support/StoreButtonGlowFrame.h"
#include "support/TFakeBrowser.h"
#include "support/ViewRows.h"
#include "support/WindowTyping.h"

#include <QFontMetricsF>
#include <QImage>
#include <QQuickItem>
#include <QResource>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTranslator>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

using testsupport::TFakeAccountCreationService;
using zarno::gamewindow::TCreateAccountDialogController;

namespace {

class CreateAccountDialogViewTest : public AccountCreationFixture
{
protected:
    QQuickItem* viewItem(const char* pName) const
    {
        return m_pController->dialogItem()->findChild<QQuickItem*>(QLatin1String(pName));
    }

    void typeInto(const char* pField, const QString& Text)
    {
        QQuickItem* pItem = viewItem(pField);
        ASSERT_NE(pItem, nullptr) << pField;
        pItem->forceActiveFocus();
        testsupport::typeIntoWindow(m_Window, Text);
    }

    // Moves the clock of the delayed checks and lets their timer look at it.
    void advanceClock(int Milliseconds)
    {
        m_pClock->advanceMilliseconds(Milliseconds);
        testsupport::processEventsFor(4 * shared::TClockDebounce::CheckIntervalMs);
    }

    void click(const char* pButton) { QMetaObject::invokeMethod(viewItem(pButton), "clicked"); }

    void openWithTwoWorlds(bool CaptchaDeactivated)
    {
        giveStatus({ world(QStringLiteral("Morvale"), QStringLiteral("Europe"), QStringLiteral("Open PvP")),
                       world(QStringLiteral("Quellhaven"), QStringLiteral("Europe"), QStringLiteral("Open PvP")) },
            QStringLiteral("Morvale"), CaptchaDeactivated);
        ASSERT_TRUE(openDialog());
    }

    // Everything the start button waits for except the score page.
    void makeAllDataValid()
    {
        m_pController->updateAccountEmail(QStringLiteral("wren@example.invalid"));
        m_pController->updateAccountPasswords(QStringLiteral("Tallow-88"), QStringLiteral("Tallow-88"));
        ASSERT_TRUE(waitForIdle());
        m_pController->setTermsAndServicesAccepted(true);
        ASSERT_TRUE(m_pController->allDataValid());
    }
};

TEST_F(CreateAccountDialogViewTest, TypingChecksTheAddressOnceAfterTheLastKeystroke)
{
    ASSERT_NO_FATAL_FAILURE(openWithTwoWorlds(true));
    ASSERT_NO_FATAL_FAILURE(typeInto("emailField", QStringLiteral("wren@example")));
    advanceClock(400);
    ASSERT_NO_FATAL_FAILURE(typeInto("emailField", QStringLiteral(".invalid")));
    advanceClock(400);
    EXPECT_TRUE(m_Service.requests(TFakeAccountCreationService::CheckEMail).isEmpty());
    advanceClock(100);
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return !m_Service.requests(TFakeAccountCreationService::CheckEMail).isEmpty(); }));
    ASSERT_TRUE(waitForIdle());
    advanceClock(1000);
    const auto Requests = m_Service.requests(TFakeAccountCreationService::CheckEMail);
    ASSERT_EQ(Requests.size(), 1);
    EXPECT_EQ(Requests.at(0).value("Email").toString(), QStringLiteral("wren@example.invalid"));
}

TEST_F(CreateAccountDialogViewTest, EitherPasswordFieldSendsBothTexts)
{
    ASSERT_NO_FATAL_FAILURE(openWithTwoWorlds(true));
    ASSERT_NO_FATAL_FAILURE(typeInto("passwordField", QStringLiteral("Tallow-88")));
    ASSERT_NO_FATAL_FAILURE(typeInto("repeatField", QStringLiteral("Tallow")));
    advanceClock(TCreateAccountDialogController::TextAsyncValidationDelayMs);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return !m_Service.requests(TFakeAccountCreationService::CheckPassword).isEmpty(); }));
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(m_Service.requests(TFakeAccountCreationService::CheckPassword).size(), 1);
    EXPECT_EQ(m_pController->property("accountPassword").toString(), QStringLiteral("Tallow-88"));
    EXPECT_EQ(m_pController->property("accountPasswordRepeat").toString(), QStringLiteral("Tallow"));
    EXPECT_TRUE(viewItem("repeatMark")->property("source").toString().endsWith(QLatin1String("icon-no.png")));

    // With text in the focused password field the rules show, one text per criterion.
    viewItem("passwordField")->forceActiveFocus();
    ASSERT_TRUE(testsupport::waitUntil([&] { return viewItem("passwordRules")->isVisible(); }));
    // The items a repeater makes are no QObject children of the repeater's column: searched as visual descendants.
    QStringList Texts;
    for (const QQuickItem* pCriterion :
        zarno::qmlcomponents::findDescendantItems(viewItem("passwordRules"), QStringLiteral("passwordCriterion"))) {
        Texts.append(pCriterion->property("text").toString());
    }
    EXPECT_TRUE(Texts.contains(QStringLiteral("create_account_dialog_password_criterion_hasuppercase")))
        << Texts.join(',').toStdString();
    EXPECT_EQ(Texts.size(), 5);
}

// Each password field holds an eye with its picture that reveals both passwords, and hides them again.
TEST_F(CreateAccountDialogViewTest, EitherEyeShowsAndHidesBothPasswords)
{
    ASSERT_NO_FATAL_FAILURE(openWithTwoWorlds(true));
    for (const char* pButton : { "showPasswordButton", "showRepeatButton" }) {
        QQuickItem* pEye = viewItem(pButton);
        ASSERT_NE(pEye, nullptr) << pButton;
        const auto* pPicture = pEye->property("contentItem").value<QQuickItem*>();
        ASSERT_NE(pPicture, nullptr) << pButton;
        EXPECT_TRUE(pPicture->property("source").toString().endsWith(QLatin1String("icon-viewers.png"))) << pButton;
        for (const bool Shown : { true, false }) {
            QMetaObject::invokeMethod(pEye, "toggle");
            QMetaObject::invokeMethod(pEye, "toggled");
            for (const char* pField : { "passwordField", "repeatField" }) {
                EXPECT_EQ(viewItem(pField)->property("echoMode").toInt(), Shown ? 0 : 2) << pButton << " " << pField;
            }
        }
    }
}

TEST_F(CreateAccountDialogViewTest, AGeneratedNameFillsTheFieldWithoutANameCheck)
{
    ASSERT_NO_FATAL_FAILURE(openWithTwoWorlds(true));
    EXPECT_EQ(viewItem("nameField")->property("text").toString(), QStringLiteral("Brisk Falwen"));
    click("suggestNameButton");
    ASSERT_TRUE(waitForIdle());
    advanceClock(2 * TCreateAccountDialogController::TextAsyncValidationDelayMs);
    EXPECT_EQ(m_Service.requests(TFakeAccountCreationService::GenerateName).size(), 2);
    EXPECT_TRUE(m_Service.requests(TFakeAccountCreationService::CheckName).isEmpty());
}

TEST_F(CreateAccountDialogViewTest, TheWorldMarkFollowsTheSelectionAndBackRestoresTheWorld)
{
    ASSERT_NO_FATAL_FAILURE(openWithTwoWorlds(true));
    EXPECT_TRUE(viewItem("worldMark")->property("source").toString().endsWith(QLatin1String("icon-yes.png")));
    click("changeWorldButton");
    EXPECT_TRUE(viewItem("selectWorld")->isVisible());
    EXPECT_EQ(viewItem("worldTable")->property("currentIndex").toInt(), 0);

    m_pController->updateSelectedWorld(QStringLiteral("Quellhaven"));
    m_pController->updateSelectedWorld(QStringLiteral("Nowhere"));
    EXPECT_EQ(m_pController->property("selectedWorld").toString(), QString());
    EXPECT_EQ(viewItem("worldTable")->property("currentIndex").toInt(), -1);
    EXPECT_TRUE(viewItem("worldMark")->property("source").toString().endsWith(QLatin1String("icon-no.png")));

    click("backButton");
    EXPECT_TRUE(viewItem("fillForm")->isVisible());
    EXPECT_EQ(m_pController->property("selectedWorld").toString(), QStringLiteral("Morvale"));
    EXPECT_TRUE(viewItem("worldMark")->property("source").toString().endsWith(QLatin1String("icon-yes.png")));
}

// The chosen world is marked as the other house lists mark a chosen row: in the selection colour, on its row alone.
TEST_F(CreateAccountDialogViewTest, TheChosenWorldIsMarkedInTheSelectionColour)
{
    ASSERT_NO_FATAL_FAILURE(openWithTwoWorlds(true));
    click("changeWorldButton");
    QQuickItem* pTable = viewItem("worldTable");
    ASSERT_NE(pTable, nullptr);
    for (const auto& [World, Row] : { std::pair { "Morvale", 0 }, std::pair { "Quellhaven", 1 } }) {
        SCOPED_TRACE(World);
        ASSERT_TRUE(testsupport::clickViewRow(m_Window, pTable, Row));
        testsupport::processEventsFor(0);
        ASSERT_EQ(m_pController->property("selectedWorld").toString(), QLatin1String(World));
        ASSERT_EQ(testsupport::viewRowsShowing(pTable, 2, QStringLiteral("worldHighlight")), QList<int> { Row });
        QQuickItem* pHighlight = zarno::qmlcomponents::findDescendantItem(
            testsupport::viewRowItem(pTable, Row), QStringLiteral("worldHighlight"));
        EXPECT_EQ(pHighlight->property("color").value<QColor>(),
            gamewindowtest::styleColour(pHighlight, "selectionBackgroundColor"));
    }
}

// The details of the chosen world are rows of label and value, whether or not the world is premium only (whose help
// mark shows for a premium-only world alone): the transfer type stands under the other labels, its value beside it.
TEST_F(CreateAccountDialogViewTest, TheWorldDetailsKeepTheirRowsWithAndWithoutThePremiumHelp)
{
    giveStatus({ world(QStringLiteral("Morvale"), QStringLiteral("Europe"), QStringLiteral("Open PvP")),
                   world(QStringLiteral("Quellhaven"), QStringLiteral("Europe"), QStringLiteral("Open PvP"), 1) },
        QStringLiteral("Morvale"));
    ASSERT_TRUE(openDialog());
    click("changeWorldButton");
    for (const auto& [World, PremiumOnly] :
        { std::pair { QStringLiteral("Morvale"), false }, std::pair { QStringLiteral("Quellhaven"), true } }) {
        SCOPED_TRACE(World.toStdString());
        m_pController->updateSelectedWorld(World);
        // The grid lays its cells out again when the window polishes it.
        testsupport::processEventsFor(100);
        const QQuickItem* pFirstLabel = viewItem("playersOnlineLabel");
        const QQuickItem* pLabel = viewItem("transferTypeLabel");
        const QQuickItem* pValue = viewItem("transferTypeValue");
        ASSERT_TRUE(pFirstLabel != nullptr && pLabel != nullptr && pValue != nullptr);
        EXPECT_EQ(viewItem("premiumOnlyHelp")->isVisible(), PremiumOnly);
        EXPECT_EQ(pLabel->x(), pFirstLabel->x()) << "the transfer type's label left its column";
        EXPECT_EQ(pValue->y(), pLabel->y()) << "the transfer type's value left its row";
        EXPECT_GT(pValue->x(), pLabel->x() + pLabel->width() - 1);
    }
}

TEST_F(CreateAccountDialogViewTest, StartWaitsForTheScorePageAndSendsItsToken)
{
    m_Service.setPageDelay(1500);
    ASSERT_NO_FATAL_FAILURE(openWithTwoWorlds(false));
    ASSERT_NO_FATAL_FAILURE(makeAllDataValid());
    QQuickItem* pStart = viewItem("startButton");
    EXPECT_FALSE(m_pController->dialogItem()->property("recaptchaV3ViewAvailable").toBool());
    EXPECT_FALSE(pStart->isEnabled());
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return m_pController->dialogItem()->property("recaptchaV3ViewAvailable").toBool(); }));
    EXPECT_TRUE(pStart->isEnabled());

    click("startButton");
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return !m_Service.requests(TFakeAccountCreationService::CreateAccount).isEmpty(); }));
    const QJsonObject Request = m_Service.requests(TFakeAccountCreationService::CreateAccount).at(0);
    EXPECT_EQ(Request.value("ReCaptcha3Token").toString(), QStringLiteral("local-score-token"));
    EXPECT_EQ(Request.value("ReCaptcha2Token").toString(), QString());
}

// The start button's glow while the form is complete: one sweep of picture 0 for 5000 ms, pictures 1 to 3 for 50 ms
// each and 4 to 9 for 20 ms each, no picture for 50 ms and then for 30,000 ms. The picture follows the time in the
// cycle, so each holds its own time however the animation clock ticks; the times are set here directly, since this
// program's windows bring their own animation clock. The glow starts when the form becomes complete, with picture 0.
TEST_F(CreateAccountDialogViewTest, TheStartButtonsGlowSweepsOnceAndEveryFrameHoldsItsOwnTime)
{
    ASSERT_NO_FATAL_FAILURE(openWithTwoWorlds(true));
    QQuickItem* pGlow = viewItem("startButtonGlow");
    ASSERT_NE(pGlow, nullptr);
    auto* pAnimation = pGlow->findChild<QObject*>(QStringLiteral("glowAnimation"));
    ASSERT_NE(pAnimation, nullptr);
    EXPECT_FALSE(pAnimation->property("running").toBool()) << "the form is not complete yet";
    EXPECT_EQ(testsupport::storeButtonGlowFrame(*pGlow), -1);
    ASSERT_NO_FATAL_FAILURE(makeAllDataValid());
    EXPECT_TRUE(pAnimation->property("running").toBool()) << "the complete form starts the glow";
    EXPECT_TRUE(testsupport::waitUntil([pGlow] { return testsupport::storeButtonGlowFrame(*pGlow) == 0; }))
        << "the sweep begins with picture 0";
    ASSERT_EQ(pGlow->property("cycleLength").toInt(), 35320);

    // Soon after each picture begins and shortly before it ends.
    std::vector<std::pair<qint64, int>> Moments { { 10, 0 }, { 4990, 0 } };
    for (int Frame = 1; Frame <= 9; ++Frame) {
        const qint64 Begin = Frame <= 3 ? 5000 + 50 * (Frame - 1) : 5150 + 20 * (Frame - 4);
        const qint64 Length = Frame <= 3 ? 50 : 20;
        Moments.insert(Moments.end(), { { Begin + 2, Frame }, { Begin + Length - 2, Frame } });
    }
    Moments.insert(Moments.end(), { { 5272, -1 }, { 5330, -1 }, { 35310, -1 } });
    for (const auto& [At, Frame] : Moments) {
        ASSERT_TRUE(pGlow->setProperty("cycleTime", static_cast<double>(At)));
        EXPECT_EQ(testsupport::storeButtonGlowFrame(*pGlow), Frame) << "at " << At << " ms";
    }
}

TEST_F(CreateAccountDialogViewTest, WithTheChallengeOffStartIsReadyAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(openWithTwoWorlds(true));
    ASSERT_NO_FATAL_FAILURE(makeAllDataValid());
    EXPECT_TRUE(viewItem("startButton")->isEnabled());
    EXPECT_FALSE(m_pController->dialogItem()->property("recaptchaV3ViewAvailable").toBool());
}

TEST_F(CreateAccountDialogViewTest, TheChallengePagesCallbackStartsPlayingWithItsToken)
{
    ASSERT_NO_FATAL_FAILURE(openWithTwoWorlds(false));
    ASSERT_NO_FATAL_FAILURE(makeAllDataValid());
    m_Service.setReply(TFakeAccountCreationService::CreateAccount,
        TFakeAccountCreationService::json({ { QStringLiteral("IsRecaptcha2Requested"), true } }));
    m_pController->startPlaying(QString(), QStringLiteral("score"));
    ASSERT_TRUE(waitForIdle());
    ASSERT_TRUE(m_pController->showRecaptchaV2());
    EXPECT_TRUE(viewItem("recaptchaV2View")->isVisible());
    EXPECT_FALSE(viewItem("fillForm")->isVisible());

    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return m_pController->dialogItem()->property("recaptchaV2ViewAvailable").toBool(); }));
    m_Service.setReply(TFakeAccountCreationService::CreateAccount,
        TFakeAccountCreationService::json({ { QStringLiteral("Success"), true } }));
    QMetaObject::invokeMethod(
        viewItem("recaptchaV2View"), "runJavaScript", Q_ARG(QString, QStringLiteral("imnotarobot()")));
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return m_Service.requests(TFakeAccountCreationService::CreateAccount).size() == 2; }));
    EXPECT_EQ(m_Service.requests(TFakeAccountCreationService::CreateAccount).at(1).value("ReCaptcha2Token").toString(),
        QStringLiteral("local-challenge-token"));
}

} // namespace

// Each line of the form centres its label, field, mark and buttons on one height, and the fields of the labelled
// lines start in one column behind their labels.
TEST_F(CreateAccountDialogViewTest, EachLineOfTheFormCentresItsPartsAndTheFieldsStartInOneColumn)
{
    ASSERT_NO_FATAL_FAILURE(openWithTwoWorlds(true));
    m_Window.grabWindow();
    QQuickItem* pForm = viewItem("fillForm");
    ASSERT_NE(pForm, nullptr);
    int Lines = 0;
    for (QQuickItem* pLine : pForm->childItems()) {
        if (!pLine->isVisible() || pLine->childItems().size() < 2 || pLine->objectName() == "banner") {
            continue;
        }
        ++Lines;
        const qreal Centre = pLine->height() / 2;
        for (const QQuickItem* pPart : pLine->childItems()) {
            if (pPart->isVisible() && pPart->height() > 0) { // a picture this program cannot load has no size
                EXPECT_NEAR(pPart->y() + pPart->height() / 2, Centre, 0.5)
                    << Lines << " " << pPart->metaObject()->className();
            }
        }
    }
    EXPECT_GE(Lines, 7) << "the account, terms, character and footer lines";

    const qreal FieldColumn = viewItem("emailField")->mapToScene(QPointF()).x();
    for (const char* pField : { "passwordField", "repeatField", "nameField", "maleButton", "worldText" }) {
        EXPECT_EQ(viewItem(pField)->mapToScene(QPointF()).x(), FieldColumn) << pField;
    }
}

// The form with its pictures: a mark without its picture has no size, and a layout leaves such an item out.
class CreateAccountDialogWithPicturesTest : public CreateAccountDialogViewTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QResource::registerResource(QStringLiteral(CLIENT_STAGE_DIR "/bin/graphics_resources.rcc")));
        ASSERT_NO_FATAL_FAILURE(CreateAccountDialogViewTest::SetUp());
    }
    void TearDown() override
    {
        CreateAccountDialogViewTest::TearDown();
        QResource::unregisterResource(QStringLiteral(CLIENT_STAGE_DIR "/bin/graphics_resources.rcc"));
    }
};

// The marks that tell whether a labelled line is filled in stand in one column behind the fields, the sex line's too,
// whose two choices are narrower than a field.
TEST_F(CreateAccountDialogWithPicturesTest, TheMarksOfTheLabelledLinesStandInOneColumn)
{
    ASSERT_NO_FATAL_FAILURE(openWithTwoWorlds(true));
    m_Window.grabWindow();
    const qreal MarkColumn = viewItem("emailMark")->mapToScene(QPointF()).x();
    ASSERT_GT(viewItem("emailMark")->width(), 0.0) << "the marks' pictures did not load";
    ASSERT_GT(MarkColumn, viewItem("emailField")->mapToScene(QPointF()).x());
    for (const char* pMark : { "passwordMark", "repeatMark", "nameMark", "sexMark", "worldMark" }) {
        ASSERT_NE(viewItem(pMark), nullptr) << pMark;
        EXPECT_EQ(viewItem(pMark)->mapToScene(QPointF()).x(), MarkColumn) << pMark;
    }
}

// Disabled, the sex choice and the world filters draw their words and indicators dimmed as the house's controls do:
// the choice is locked while the game starts, and a locked choice must not look open.
TEST_F(CreateAccountDialogViewTest, TheSexChoiceAndTheWorldFiltersAreDimmedWhileDisabled)
{
    ASSERT_NO_FATAL_FAILURE(openWithTwoWorlds(true));
    m_pController->dialogItem()->setProperty("startButtonProcessing", true);
    const struct
    {
        const char* name;
        bool lockedByTheStart;
    } Controls[] = {
        { "maleButton", true },
        { "femaleButton", true },
        { "regionFilter", false },
        { "pvpTypeFilter", false },
    };
    for (const auto& Control : Controls) {
        QQuickItem* pControl = viewItem(Control.name);
        ASSERT_NE(pControl, nullptr) << Control.name;
        EXPECT_EQ(pControl->isEnabled(), !Control.lockedByTheStart) << Control.name;
        // The filters stay open while the game starts: they are disabled here to see them so.
        pControl->setEnabled(false);
        const QStringList Bright = testsupport::brightPartsOfDisabledControl(pControl);
        EXPECT_TRUE(Bright.isEmpty()) << Control.name << " draws its " << qPrintable(Bright.join(" and "))
                                      << " bright while disabled";
    }
}

// The service's word on a refused name shows under the name field while it has the focus, in a narrow column that
// wraps a long message instead of running it across the dialog as one line.
TEST_F(CreateAccountDialogViewTest, ALongNameMessageWrapsInANarrowHintUnderTheField)
{
    ASSERT_NO_FATAL_FAILURE(openWithTwoWorlds(true));
    QQuickItem* pField = viewItem("nameField");
    ASSERT_NE(pField, nullptr);
    auto* pHintItem = pField->findChild<QQuickItem*>(QStringLiteral("nameHint"));
    ASSERT_NE(pHintItem, nullptr);
    auto* pHint = pHintItem->findChild<zarno::qmlcomponents::TManualTooltipAreaQuickItem*>();
    ASSERT_NE(pHint, nullptr);
    pField->forceActiveFocus();
    EXPECT_FALSE(pHint->tooltipVisible()) << "no message, no hint";

    m_pController->setProperty("characterNameError",
        QStringLiteral("This name holds a word that the world keeps for its towns, creatures and spells; please "
                       "choose another name for your character."));
    ASSERT_TRUE(pHint->tooltipVisible());
    QQuickItem* pShown = pHint->tooltipItem();
    EXPECT_LE(pShown->width(), 200);
    const auto Texts = pShown->findChildren<QQuickItem*>();
    const auto Label
        = std::find_if(Texts.begin(), Texts.end(), [](QQuickItem* p) { return p->inherits("QQuickText"); });
    ASSERT_NE(Label, Texts.end());
    // A rich text counts as one line however it wraps: its height tells.
    const QFontMetricsF Metrics((*Label)->property("font").value<QFont>());
    EXPECT_GT((*Label)->height(), 2.5 * Metrics.lineSpacing()) << "the long message wraps";
    const QPointF FieldBottom = pField->mapToScene(QPointF(0, pField->height()));
    EXPECT_NEAR(pShown->y(), FieldBottom.y(), 1.0) << "under the field";
    EXPECT_NEAR(pShown->x(), FieldBottom.x(), 1.0);

    viewItem("emailField")->forceActiveFocus();
    EXPECT_FALSE(pHint->tooltipVisible()) << "the hint goes with the focus";
}

namespace {

// The form with the English texts the client starts with.
class CreateAccountDialogInEnglishTest : public CreateAccountDialogViewTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_English.load(QStringLiteral(CLIENT_STAGE_DIR "/bin/client.en.qm")));
        QCoreApplication::installTranslator(&m_English);
        ASSERT_NO_FATAL_FAILURE(CreateAccountDialogViewTest::SetUp());
    }
    void TearDown() override
    {
        CreateAccountDialogViewTest::TearDown();
        QCoreApplication::removeTranslator(&m_English);
    }

    // The addresses of a rich text's links, in their order.
    static std::vector<QString> linksOf(const QQuickItem* pText)
    {
        QTextDocument Document;
        Document.setHtml(pText->property("text").toString());
        std::vector<QString> Links;
        for (QTextBlock Block = Document.begin(); Block.isValid(); Block = Block.next()) {
            for (auto Fragment = Block.begin(); !Fragment.atEnd(); ++Fragment) {
                const QString Link = Fragment.fragment().charFormat().anchorHref();
                if (!Link.isEmpty() && (Links.empty() || Links.back() != Link)) {
                    Links.push_back(Link);
                }
            }
        }
        return Links;
    }

    // How many pixels of the item, drawn in the window, are of the colour or within a small step of it.
    int pixelsOfColourIn(const QImage& Window, const QQuickItem* pItem, const QColor& Colour) const
    {
        const QRect Area = pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height())).toAlignedRect();
        int Count = 0;
        for (int Y = std::max(0, Area.top()); Y <= std::min(Window.height() - 1, Area.bottom()); ++Y) {
            for (int X = std::max(0, Area.left()); X <= std::min(Window.width() - 1, Area.right()); ++X) {
                const QColor Pixel = Window.pixelColor(X, Y);
                if (std::abs(Pixel.red() - Colour.red()) + std::abs(Pixel.green() - Colour.green())
                        + std::abs(Pixel.blue() - Colour.blue())
                    < 24) {
                    ++Count;
                }
            }
        }
        return Count;
    }

    QTranslator m_English;
};

// The terms the player is asked to accept and the challenge's notice link to their pages, on our own web site, drawn
// in the house link colour; a link opens its page in the system browser, and nothing but a web page is opened.
TEST_F(CreateAccountDialogInEnglishTest, TheTermsAndTheChallengeNoticeOpenTheirPagesFromLinksInTheLinkColour)
{
    testsupport::TFakeBrowser Browser({ QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("file") });
    ASSERT_NO_FATAL_FAILURE(openWithTwoWorlds(true));
    const QImage Window = m_Window.grabWindow();
    const QColor LinkColour = zarno::qmlcomponents::TTextHelperQmlService::houseLinkColor();
    for (const char* pName : { "termsText", "challengeNotice" }) {
        QQuickItem* pText = viewItem(pName);
        ASSERT_NE(pText, nullptr) << pName;
        const auto Links = linksOf(pText);
        ASSERT_EQ(Links.size(), 2u) << pName;
        EXPECT_GT(pixelsOfColourIn(Window, pText, LinkColour), 10) << pName << " draws no link in the link colour";
        for (const QString& Link : Links) {
            const QUrl Address(Link);
            EXPECT_EQ(Address.scheme(), "https") << pName;
            EXPECT_EQ(Address.host(), "www.example.invalid") << pName;
            Browser.urls.clear();
            ASSERT_TRUE(QMetaObject::invokeMethod(pText, "linkActivated", Q_ARG(QString, Link)));
            QCoreApplication::processEvents();
            ASSERT_EQ(Browser.urls.size(), 1u) << Link.toStdString();
            EXPECT_EQ(Browser.urls.front(), Address);
        }
    }
    Browser.urls.clear();
    ASSERT_TRUE(QMetaObject::invokeMethod(
        viewItem("termsText"), "linkActivated", Q_ARG(QString, QStringLiteral("file:///etc/passwd"))));
    QCoreApplication::processEvents();
    EXPECT_TRUE(Browser.urls.empty()) << "a local file is no web page";
}

} // namespace

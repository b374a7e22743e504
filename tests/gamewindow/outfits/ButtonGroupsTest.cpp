/*
 * Opens each dialog or page that has a group of exclusive buttons, clicks through the group and
 * compares the names of the checked buttons with the one expected. A fake session fills the shared
 * dialog storage and emits the handlers' signals, to which the controllers react by opening their
 * dialogs; the character page is loaded straight from its QML document instead. The fixture owns
 * the window, the engine and the controllers, and the test walks a table of groups, closing the
 * dialogs before each one. Controllers must be connected to the session before anything is
 * offered, as the signals are what opens the dialogs.
 */
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "assetgen/TAppearancesFileBuilder.h"
#include "client/RegisterQmlTypes.h"
#include "config/TClientOptions.h"
#include "game/dialogs/TConfigureCreaturePodiumData.h"
#include "game/player/TPlayerProtocolMessageHandler.h"
#include "game/session/TGameProtocolMessageHandler.h"
#include "gamewindow/characterinfo/TCharacterInfoDialogController.h"
#include "gamewindow/outfits/TConfigureCreaturePodiumDialogController.h"
#include "gamewindow/outfits/TOutfitMemorialDialogController.h"
#include "gamewindow/outfits/TSelectOutfitDialogController.h"
#include "gamewindow/shell/TDialogStackController.h"
#include "player/dialogs/TOutfitDialogStorage.h"
#include "player/dialogs/TSelectOutfitDialogData.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "support/EventLoop.h"
#include "support/PointerMoves.h"
#include "support/TIdleGameSession.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>
#include <memory>

// The groups of buttons whose checked look shows which one of several choices is on (a tab, a direction, a colour
// part, a page), clicked under a real mouse.
namespace {

using assetgen::TAppearancesFileBuilder;

// A session whose player handler opens the outfit and podium dialogs and whose game handler the memorial.
class TButtonGroupsSession : public testsupport::TIdleGameSession
{
public:
    // The player handler shares m_pOutfitDialogStorage with the offer methods, so the data they
    // store is the data that goes with its signals.
    TButtonGroupsSession()
    {
        m_pPlayerProtocolMessageHandler = std::make_shared<zarno::game::TPlayerProtocolMessageHandler>(
            nullptr, nullptr, nullptr, m_pOutfitDialogStorage, nullptr, false);
        m_pGameProtocolMessageHandler
            = std::make_shared<zarno::game::TGameProtocolMessageHandler>(nullptr, nullptr, nullptr, nullptr);
    }

    void offerOutfits()
    {
        // A look with a colour layer, so that the colour parts are there to choose.
        zarno::game::TSelectOutfitDialogData Data;
        Data.CurrentOutfit.LookType = TAppearancesFileBuilder::MaskedOutfit;
        zarno::game::TSelectOutfitDialogData::TEntry Coloured;
        Coloured.LookType = TAppearancesFileBuilder::MaskedOutfit;
        Coloured.Name = QStringLiteral("Wayfarer");
        Data.Outfits = { Coloured };
        // Stored before the signal: a directly connected slot runs inside the emit and would
        // otherwise find the earlier data or none.
        m_pOutfitDialogStorage->setSelectOutfitDialogData(std::make_shared<zarno::game::TSelectOutfitDialogData>(Data));
        Q_EMIT m_pPlayerProtocolMessageHandler->showSelectOutfitDialog();
    }
    // A podium of one skin that faces east.
    void offerPodium()
    {
        zarno::game::TConfigureCreaturePodiumData Data;
        zarno::game::TBossSkinData Skin;
        Skin.Name = QStringLiteral("Thornmother");
        Skin.Race = 3;
        Skin.Outfit = { TAppearancesFileBuilder::PlainOutfit, 0, 0, 0, 0, 0 };
        Data.Entries = { Skin };
        Data.Socket.ObjectTypeId = 5120;
        // Decides which button is on at first: 1 here matches "direction1" in the podium group of
        // the test, while the outfit dialog starts on "direction2".
        Data.Socket.LookDirection = 1;
        m_pOutfitDialogStorage->setConfigureCreaturePodiumData(
            std::make_shared<zarno::game::TConfigureCreaturePodiumData>(Data));
        Q_EMIT m_pPlayerProtocolMessageHandler->showConfigureCreaturePodiumDialog();
    }
    // Carries its argument in the signal itself, so nothing is put into the storage first.
    void offerMemorial() { Q_EMIT m_pGameProtocolMessageHandler->requestOpenOutfitMemorialDialog({}); }
};

class ButtonGroupsTest : public ::testing::Test
{
protected:
    // Runs once before the first fixture is built, so the types are known by the time an engine
    // loads a document that uses them.
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    ButtonGroupsTest()
    {
        // Comes before the controllers are created, so that a lookup of the instance from their
        // code finds this fixture's stack.
        zarno::gamewindow::TDialogStackController::setInstance(m_pStack);
        m_Window.resize(1000, 760);
        m_Window.show();
        m_pOutfits = std::make_unique<zarno::gamewindow::TSelectOutfitDialogController>(
            std::make_shared<zarno::appearances::TAppearanceInstanceFactory>(
                TAppearancesFileBuilder::standard().load()),
            &m_Engine, m_Window.contentItem(), nullptr, nullptr);
        // Without this the controller would not hear the session's signals, and offerOutfits()
        // would open nothing.
        m_pOutfits->setGameSession(m_pSession);
        m_pPodium = std::make_unique<zarno::gamewindow::TConfigureCreaturePodiumDialogController>(
            nullptr, nullptr, &m_Engine, m_Window.contentItem(), nullptr);
        m_pPodium->setGameSession(m_pSession);
        m_pMemorial
            = std::make_unique<zarno::gamewindow::TOutfitMemorialDialogController>(&m_Engine, m_Window.contentItem());
        m_pMemorial->connectToGameSession(m_pSession);
        m_pCharacterInfo = std::make_unique<zarno::gamewindow::TCharacterInfoDialogController>(
            &m_Engine, m_Window.contentItem(), std::make_shared<zarno::config::TClientOptions>());
    }
    ~ButtonGroupsTest() override
    {
        // The page goes before its controller, because its "controller" property holds a plain
        // pointer to it. The engine and the window are members and outlive everything reset here.
        m_pCharacterPage.reset();
        m_pCharacterInfo.reset();
        m_pOutfits.reset();
        m_pPodium.reset();
        m_pMemorial.reset();
        zarno::gamewindow::TDialogStackController::setInstance(nullptr);
        // Lets events queued by the teardown run while the window and the engine still exist.
        testsupport::processEventsFor(0);
    }

    // One dialog at a time, so that no other covers the buttons clicked.
    void closeDialogs()
    {
        // The character page is not closed here. Its group stands last in the test's table, so it
        // cannot cover a dialog of another group.
        m_pOutfits->closeDialog();
        m_pPodium->closeDialog();
        m_pMemorial->closeDialog();
        testsupport::processEventsFor(0);
    }

    // The character information tab as the cyclopedia shows it, on its general statistics.
    QQuickItem* characterPage()
    {
        QQmlComponent Document(&m_Engine, QUrl(QStringLiteral("qrc:/qml/CharacterInfoDialog.qml")));
        // Deletes the page of an earlier call. The result is null both when loading fails and when
        // the root object is not an item.
        m_pCharacterPage.reset(qobject_cast<QQuickItem*>(Document.create()));
        if (m_pCharacterPage == nullptr) {
            // A fatal assertion cannot be used in a function that returns a value, so the failure
            // is recorded here and the caller's check on the null pointer ends the test.
            ADD_FAILURE() << qPrintable(Document.errorString());
            return nullptr;
        }
        // Sets only the visual parent, which makes the page appear in the window; m_pCharacterPage
        // remains its owner.
        m_pCharacterPage->setParentItem(m_Window.contentItem());
        m_pCharacterPage->setProperty("controller", QVariant::fromValue<QObject*>(m_pCharacterInfo.get()));
        // Selects the page whose menu button is "category2", the one the test expects to be on at
        // first.
        m_pCharacterInfo->setDialogCategory(zarno::gamewindow::TCharacterInfoDialogController::GeneralStats);
        return m_pCharacterPage.get();
    }

    void click(QQuickItem* pButton)
    {
        // The centre in the button's own coordinates, then mapped to the scene: a 40 by 20 button
        // at (100, 50) is clicked at (120, 60).
        const QPointF Centre(pButton->width() / 2, pButton->height() / 2);
        testsupport::heldClick(&m_Window, Qt::LeftButton, Qt::NoModifier, pButton->mapToScene(Centre).toPoint());
        // Pending events run before returning, so the caller reads the checked state after the
        // click has taken effect.
        testsupport::processEventsFor(0);
    }

    // Declared first and therefore destroyed last, as the controllers are built with pointers to
    // the engine and to the window's content item.
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::shared_ptr<zarno::gamewindow::TDialogStackController> m_pStack
        = std::make_shared<zarno::gamewindow::TDialogStackController>(nullptr);
    std::shared_ptr<TButtonGroupsSession> m_pSession = std::make_shared<TButtonGroupsSession>();
    std::unique_ptr<zarno::gamewindow::TSelectOutfitDialogController> m_pOutfits;
    std::unique_ptr<zarno::gamewindow::TConfigureCreaturePodiumDialogController> m_pPodium;
    std::unique_ptr<zarno::gamewindow::TOutfitMemorialDialogController> m_pMemorial;
    std::unique_ptr<zarno::gamewindow::TCharacterInfoDialogController> m_pCharacterInfo;
    std::unique_ptr<QQuickItem> m_pCharacterPage;
};

// Given a group with one button on, when the player clicks that button, then it stays on; when another, then that one
// alone is on. A menu entry that opens the page already shown leaves that page's button on.
TEST_F(ButtonGroupsTest, TheButtonThatIsOnStaysOnAndOneButtonOfTheGroupIsOn)
{
    const auto outfitDialog = [this] {
        // The dialog item is read right after the signal, so the controller has to open its dialog
        // within the emit.
        m_pSession->offerOutfits();
        return m_pOutfits->dialogItem();
    };
    const auto podiumDialog = [this] {
        m_pSession->offerPodium();
        return m_pPodium->dialogItem();
    };
    const auto memorialDialog = [this] {
        m_pSession->offerMemorial();
        return m_pMemorial->dialogItem();
    };
    const QStringList Directions { "direction2", "direction1", "direction0", "direction3" };
    // Every menu button whose state is compared; one left out could be checked at the wrong time
    // without the test noticing.
    const QStringList Categories { "category0", "category2", "category3", "category1", "category4", "category5",
        "category6", "category7", "category8", "category9", "category11" };
    const struct
    {
        const char* group;
        std::function<QQuickItem*()> open;
        QStringList buttons;
        const char* onAtFirst;
        // The two names differ where a click must not move the mark: "category0" leaves
        // "category2" on, and only "category5" then takes over.
        std::vector<std::pair<const char*, const char*>> clicks; // the button clicked, the one on afterwards
    } Groups[] = {
        { "outfit dialog: directions", outfitDialog, Directions, "direction2",
            { { "direction2", "direction2" }, { "direction1", "direction1" } } },
        { "outfit dialog: colour parts", outfitDialog, { "colorPart0", "colorPart1", "colorPart2", "colorPart3" },
            "colorPart0", { { "colorPart0", "colorPart0" }, { "colorPart3", "colorPart3" } } },
        { "outfit dialog: tabs", outfitDialog, { "tab_outfits", "tab_mounts", "tab_summons", "tab_presets" },
            "tab_outfits", { { "tab_outfits", "tab_outfits" }, { "tab_presets", "tab_presets" } } },
        { "outfit memorial: tabs", memorialDialog, { "goldenTab", "tokenTab" }, "goldenTab",
            { { "goldenTab", "goldenTab" }, { "tokenTab", "tokenTab" } } },
        { "podium: directions", podiumDialog, Directions, "direction1",
            { { "direction1", "direction1" }, { "direction3", "direction3" } } },
        { "character information: menu", [this] { return characterPage(); }, Categories, "category2",
            { { "category2", "category2" }, { "category0", "category2" }, { "category5", "category5" } } },
    };
    for (const auto& Group : Groups) {
        SCOPED_TRACE(Group.group);
        closeDialogs();
        // Opened afresh for each group, so the three outfit groups do not depend on each other's
        // clicks.
        QQuickItem* pRoot = Group.open();
        ASSERT_NE(pRoot, nullptr);
        // Collects all checked buttons in list order. Comparing that with a one-name list fails
        // when none is on, when two are, or when it is the wrong one.
        const auto onButtons = [&] {
            QStringList On;
            for (const QString& Name : Group.buttons) {
                QQuickItem* pButton = zarno::qmlcomponents::findDescendantItem(pRoot, Name);
                // Does not stop at a name that is not found: the failure is noted and the
                // remaining buttons are still read.
                EXPECT_NE(pButton, nullptr) << qPrintable(Name);
                if (pButton != nullptr && pButton->property("checked").toBool()) {
                    On.append(Name);
                }
            }
            return On;
        };
        // Checked before any click, because the first click goes to the button that is on and
        // proves it stays on only if it was on already.
        EXPECT_EQ(onButtons(), QStringList { Group.onAtFirst });
        for (const auto& [pClicked, pOn] : Group.clicks) {
            // Looked up again for each click, so no pointer is kept across a click that might
            // rebuild the items.
            QQuickItem* pButton = zarno::qmlcomponents::findDescendantItem(pRoot, QString::fromLatin1(pClicked));
            ASSERT_NE(pButton, nullptr) << pClicked;
            click(pButton);
            EXPECT_EQ(onButtons(), QStringList { pOn }) << "after a click on " << pClicked;
        }
    }
}

} // namespace

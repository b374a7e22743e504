#include "config/QtRenderer.h"
#include "config/pages/TActionBarsQMLOptionsPage.h"
#include "config/pages/TBattleSoundsQMLOptionsPage.h"
#include "config/pages/TButtonBarQMLOptionsPage.h"
#include "config/TClientOptions.h"
#include "config/pages/TConsoleQMLOptionsPage.h"
#include "config/pages/TControlsQMLOptionsPage.h"
#include "config/pages/TEffectsQMLOptionsPage.h"
#include "config/pages/TGameWindowQMLOptionsPage.h"
#include "config/pages/TGameplayQMLOptionsPage.h"
#include "config/pages/TGraphicsQMLOptionsPage.h"
#include "gamewindow/options/THotkeysQMLOptionsPage.h"
#include "config/pages/THudQMLOptionsPage.h"
#include "config/pages/TInterfaceQMLOptionsPage.h"
#include "config/pages/TMiscQMLOptionsPage.h"
#include "config/pages/TScreenshotsQMLOptionsPage.h"
#include "config/pages/TUISoundsQMLOptionsPage.h"
#include "gamewindow/options/TSoundQMLOptionsPage.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "qmlcomponents/services/TTooltipQuickItem.h"
#include "client/RegisterQmlTypes.h"
#include "sound/playback/AudioDevice.h"
#include "support/EventLoop.h"
#include "support/PointerMoves.h"
#include "support/TScopedActiveRenderer.h"
#include "support/TooltipRest.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace zarno::config;

namespace {

// The dialog controller as the documents see it: the page objects under the controller's property names.
class TStubOptionsController
{
public:
    TStubOptionsController()
    {
        add("actionBarsOptions", m_ActionBars);
        add("buttonBarOptions", m_ButtonBar);
        add("consoleOptions", m_Console);
        add("interfaceOptions", m_Interface);
        add("gameWindowOptions", m_GameWindow);
        add("hudOptions", m_Hud);
        add("miscOptions", m_Misc);
        add("gameplayOptions", m_Gameplay);
        add("graphicsOptions", m_Graphics);
        add("effectsOptions", m_Effects);
        add("hotkeyOptions", m_Hotkeys);
        add("controlsOptions", m_Controls);
        add("screenshotsOptions", m_Screenshots);
        add("soundOptions", m_Sound);
        add("battleSoundsOptions", m_BattleSounds);
        add("uiSoundsOptions", m_UISounds);
        m_Map.insert(QStringLiteral("currentFrameRate"), QStringLiteral("60"));
        TClientOptions Options;
        for (TOptionPageQMLWrapperBase* pPage : m_Pages) {
            pPage->readFromClientOptions(Options);
        }
    }

    QQmlPropertyMap& map() { return m_Map; }
    QObject* page(const QString& ControllerProperty) const { return m_Map.value(ControllerProperty).value<QObject*>(); }

private:
    void add(const char* Name, TOptionPageQMLWrapperBase& Page)
    {
        m_Map.insert(QString::fromLatin1(Name), QVariant::fromValue<QObject*>(&Page));
        m_Pages.push_back(&Page);
    }

    QQmlPropertyMap m_Map;
    std::vector<TOptionPageQMLWrapperBase*> m_Pages;
    TActionBarsQMLOptionsPage m_ActionBars;
    TButtonBarQMLOptionsPage m_ButtonBar;
    TConsoleQMLOptionsPage m_Console;
    TInterfaceQMLOptionsPage m_Interface;
    TGameWindowQMLOptionsPage m_GameWindow;
    THudQMLOptionsPage m_Hud;
    TMiscQMLOptionsPage m_Misc;
    TGameplayQMLOptionsPage m_Gameplay;
    TGraphicsQMLOptionsPage m_Graphics;
    TEffectsQMLOptionsPage m_Effects;
    THotkeysQMLOptionsPage m_Hotkeys { nullptr, nullptr, nullptr, nullptr };
    TControlsQMLOptionsPage m_Controls;
    TScreenshotsQMLOptionsPage m_Screenshots;
    TSoundQMLOptionsPage m_Sound;
    TBattleSoundsQMLOptionsPage m_BattleSounds;
    TUISoundsQMLOptionsPage m_UISounds;
};

class OptionsPageDocuments : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static bool Registered = false;
        if (!Registered) {
            zarno::qmlcomponents::registerQmlTypes();
            Registered = true;
        }
    }
    void SetUp() override
    {
        m_SavedSound = zarno::sound::isAudioDeviceAvailable();
        zarno::sound::setAudioDeviceAvailable(true);
        QObject::connect(&m_Engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& Warnings) {
            for (const QQmlError& Warning : Warnings) {
                m_Warnings << Warning.toString();
            }
        });
    }
    void TearDown() override { zarno::sound::setAudioDeviceAvailable(m_SavedSound); }

    std::unique_ptr<QQuickItem> load(const QString& Document)
    {
        QQmlComponent Component(&m_Engine, QUrl(QStringLiteral("qrc:/qml/") + Document));
        EXPECT_FALSE(Component.isError()) << Component.errorString().toStdString();
        QObject* pObject = Component.beginCreate(m_Engine.rootContext());
        if (pObject == nullptr) {
            ADD_FAILURE() << Component.errorString().toStdString();
            return nullptr;
        }
        pObject->setProperty("controller", QVariant::fromValue<QObject*>(&m_Controller.map()));
        Component.completeCreate();
        return std::unique_ptr<QQuickItem>(qobject_cast<QQuickItem*>(pObject));
    }

    // The page document filling Window, resized to Size and shown; null (with a failure) when it does not load.
    std::unique_ptr<QQuickItem> show(QQuickWindow& Window, const QString& Document, const QSize& Size)
    {
        Window.resize(Size);
        auto pRoot = load(Document);
        if (pRoot != nullptr) {
            pRoot->setParentItem(Window.contentItem());
            pRoot->setSize(Window.size());
        }
        Window.show();
        return pRoot;
    }

    // The program draws with the software scene graph, which its main also records as the client's renderer; the
    // documents are read as a renderer with shaders shows them, with every option open.
    const testsupport::TScopedActiveRenderer m_Renderer { zarno::config::EQtRenderer::DesktopOpenGL };
    QQmlEngine m_Engine;
    TStubOptionsController m_Controller;
    QStringList m_Warnings;
    bool m_SavedSound = false;
};

} // namespace

// Every page document loads against the controller, shows a page property and writes the user's change back.
TEST_F(OptionsPageDocuments, EachDocumentBindsItsCheckBoxBothWays)
{
    struct TCase
    {
        const char* document;
        const char* controllerProperty;
        const char* property;
    };
    const TCase Cases[] = {
        { "OptionsPageActionBars.qml", "actionBarsOptions", "showLeftActionBar2" },
        { "OptionsPageConsole.qml", "consoleOptions", "showLevels" },
        { "OptionsPageInterface.qml", "interfaceOptions", "showExpireInInventory" },
        { "OptionsPageGameWindow.qml", "gameWindowOptions", "showFramesPvp" },
        { "OptionsPageHud.qml", "hudOptions", "creatureHudEnabled" },
        { "OptionsPageMisc.qml", "miscOptions", "quickLogin" },
        { "OptionsPageGameplay.qml", "gameplayOptions", "autoChaseOff" },
        { "OptionsPageGraphics.qml", "graphicsOptions", "borderlessWindow" },
        { "OptionsPageEffects.qml", "effectsOptions", "lightEffects" },
        { "OptionsPageHotkeys.qml", "hotkeyOptions", "autoSwitchHotkeyPreset" },
        { "OptionsPageControls.qml", "controlsOptions", "rotateWithShift" },
        { "OptionsPageScreenshots.qml", "screenshotsOptions", "bossKillEnabled" },
        { "OptionsPageSound.qml", "soundOptions", "eatingEnabled" },
        { "OptionsPageBattleSounds.qml", "battleSoundsOptions", "creaturesDeathEnabled" },
        { "OptionsPageUISounds.qml", "uiSoundsOptions", "vipEnabled" },
        { "OptionsPageBasic.qml", "gameplayOptions", "quickLootAllCorpsesOnCoordinate" },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.document);
        const auto pRoot = load(QString::fromLatin1(Case.document));
        ASSERT_NE(pRoot, nullptr);
        QObject* pPage = m_Controller.page(QString::fromLatin1(Case.controllerProperty));
        // Repeaters make items of the visual tree only, so the search walks that tree.
        QObject* pItem = zarno::qmlcomponents::findDescendantItem(pRoot.get(), QString::fromLatin1(Case.property));
        ASSERT_NE(pItem, nullptr);
        // An option check box is a frame around the box itself.
        if (QObject* pBox = pItem->property("box").value<QObject*>()) {
            pItem = pBox;
        }

        const bool Initial = pPage->property(Case.property).toBool();
        EXPECT_EQ(pItem->property("checked").toBool(), Initial);
        pPage->setProperty(Case.property, !Initial);
        EXPECT_EQ(pItem->property("checked").toBool(), !Initial) << "page to view";

        pItem->setProperty("checked", Initial);
        QMetaObject::invokeMethod(pItem, "toggled");
        EXPECT_EQ(pPage->property(Case.property).toBool(), Initial) << "view to page";
        pPage->setProperty(Case.property, !Initial);
        EXPECT_EQ(pItem->property("checked").toBool(), !Initial) << "the binding survives the user's click";
    }
    EXPECT_TRUE(m_Warnings.isEmpty()) << m_Warnings.join(QLatin1Char('\n')).toStdString();
}

TEST_F(OptionsPageDocuments, SlidersAndListsShowTheirPages)
{
    const auto pHud = load(QStringLiteral("OptionsPageHud.qml"));
    ASSERT_NE(pHud, nullptr);
    m_Controller.page(QStringLiteral("hudOptions"))->setProperty("playerHudArcDistance", 0.296);
    auto* pDistance = pHud->findChild<QObject*>(QStringLiteral("playerHudArcDistance"));
    ASSERT_NE(pDistance, nullptr);
    EXPECT_EQ(pDistance->property("value").toDouble(), 30.0) << "rounded, not truncated";

    const auto pButtonBar = load(QStringLiteral("OptionsPageButtonBar.qml"));
    ASSERT_NE(pButtonBar, nullptr);
    auto* pEnabled = pButtonBar->findChild<QObject*>(QStringLiteral("enabledButtons"));
    ASSERT_NE(pEnabled, nullptr);
    const auto* pButtonBarPage
        = static_cast<TButtonBarQMLOptionsPage*>(m_Controller.page(QStringLiteral("buttonBarOptions")));
    EXPECT_EQ(pEnabled->property("count").toInt(), pButtonBarPage->enabledButtons().size());
    EXPECT_TRUE(m_Warnings.isEmpty()) << m_Warnings.join(QLatin1Char('\n')).toStdString();
}

// Every button of the bar can be reached on the button-bar page: a list shows all its rows, or a scroll bar says
// that there are more.
TEST_F(OptionsPageDocuments, EveryButtonOfTheBarIsReachableAndVisiblySo)
{
    auto* pButtonBarPage
        = static_cast<TButtonBarQMLOptionsPage*>(m_Controller.page(QStringLiteral("buttonBarOptions")));
    // Most buttons hidden, so that the lower list is the longer one.
    for (const QString& Name : pButtonBarPage->enabledButtons().mid(2)) {
        pButtonBarPage->disableButton(Name);
    }
    QQuickWindow Window;
    const auto pRoot = show(Window, QStringLiteral("OptionsPageButtonBar.qml"), QSize(560, 440));
    ASSERT_NE(pRoot, nullptr);
    ASSERT_EQ(Window.rendererInterface()->graphicsApi(), QSGRendererInterface::Software);

    struct TList
    {
        const char* Name;
        const char* ScrollBar;
        int Count;
        bool Scrolls;
    };
    const TList Lists[] = { { "enabledButtons", "enabledButtonsScrollBar", 2, false },
        { "disabledButtons", "disabledButtonsScrollBar", pButtonBarPage->disabledButtons().size(), true } };
    for (const TList& List : Lists) {
        SCOPED_TRACE(List.Name);
        auto* pList = pRoot->findChild<QQuickItem*>(QString::fromLatin1(List.Name));
        auto* pBar = pRoot->findChild<QQuickItem*>(QString::fromLatin1(List.ScrollBar));
        ASSERT_NE(pList, nullptr);
        ASSERT_NE(pBar, nullptr);
        ASSERT_TRUE(testsupport::waitUntil([&] { return pList->property("count").toInt() == List.Count; }));
        testsupport::processEventsFor(0);
        EXPECT_EQ(pList->property("contentHeight").toReal() > pList->height(), List.Scrolls);
        EXPECT_EQ(pBar->isVisible(), List.Scrolls) << "a scroll bar exactly when rows are below the frame";
    }
    EXPECT_TRUE(m_Warnings.isEmpty()) << m_Warnings.join(QLatin1Char('\n')).toStdString();
}

// On the button-bar page the player chooses several rows of a list at once (Control adds or removes one, Shift
// takes a run of rows), and the clear and add buttons move every chosen row to the other list; the arrows move the
// row chosen last. Clicks go to the rows and buttons under the pointer.
TEST_F(OptionsPageDocuments, SeveralChosenButtonsLeaveAndJoinTheBarTogether)
{
    auto* pButtonBarPage
        = static_cast<TButtonBarQMLOptionsPage*>(m_Controller.page(QStringLiteral("buttonBarOptions")));
    // Six buttons on the bar, the rest hidden, so that every row of both lists is in view.
    const QStringList Bar = pButtonBarPage->enabledButtons().mid(0, 6);
    for (const QString& Name : pButtonBarPage->enabledButtons().mid(6)) {
        pButtonBarPage->disableButton(Name);
    }
    ASSERT_EQ(pButtonBarPage->enabledButtons(), Bar);
    QQuickWindow Window;
    const auto pRoot = show(Window, QStringLiteral("OptionsPageButtonBar.qml"), QSize(560, 520));
    ASSERT_NE(pRoot, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));

    const auto named = [&pRoot](const char* Name) {
        return zarno::qmlcomponents::findDescendantItem(pRoot.get(), QString::fromLatin1(Name));
    };
    const auto centreOf = [](const QQuickItem* pItem) {
        return pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint();
    };
    // A row of a list by its words; the rows are items of the visual tree only.
    const auto rowOf = [&](const char* List, const QString& Text) -> QQuickItem* {
        QQuickItem* pList = named(List);
        for (QQuickItem* pRow : pList != nullptr ? pList->property("contentItem").value<QQuickItem*>()->childItems()
                                                 : QList<QQuickItem*>()) {
            if (pRow->objectName() == QStringLiteral("buttonRow") && pRow->property("buttonName").toString() == Text) {
                return pRow;
            }
        }
        ADD_FAILURE() << "no row " << Text.toStdString() << " in " << List;
        return nullptr;
    };
    const auto click = [&](QQuickItem* pItem, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
        ASSERT_NE(pItem, nullptr);
        testsupport::heldClick(&Window, Qt::LeftButton, Modifiers, centreOf(pItem));
        testsupport::processEventsFor(0);
    };
    // Lists compared as words, so that a failure reads.
    const auto listed = [](const QStringList& Texts) { return Texts.join(QLatin1String(", ")).toStdString(); };
    const auto chosen = [&](const char* List) { return listed(named(List)->property("chosenTexts").toStringList()); };
    QQuickItem* pDisable = named("disableChosenButtons");
    QQuickItem* pUp = named("moveChosenButtonUp");
    QQuickItem* pEnable = named("enableChosenButtons");
    ASSERT_NE(pDisable, nullptr);
    ASSERT_NE(pUp, nullptr);
    ASSERT_NE(pEnable, nullptr);
    EXPECT_FALSE(pDisable->isEnabled());

    // A click chooses one row, Shift the run from the row clicked before, Control adds or takes out one.
    ASSERT_NO_FATAL_FAILURE(click(rowOf("enabledButtons", Bar[4])));
    ASSERT_NO_FATAL_FAILURE(click(rowOf("enabledButtons", Bar[1])));
    EXPECT_EQ(chosen("enabledButtons"), listed(QStringList { Bar[1] }));
    ASSERT_NO_FATAL_FAILURE(click(rowOf("enabledButtons", Bar[3]), Qt::ShiftModifier));
    EXPECT_EQ(chosen("enabledButtons"), listed(QStringList { Bar[1], Bar[2], Bar[3] }));
    ASSERT_NO_FATAL_FAILURE(click(rowOf("enabledButtons", Bar[5]), Qt::ControlModifier));
    ASSERT_NO_FATAL_FAILURE(click(rowOf("enabledButtons", Bar[2]), Qt::ControlModifier));
    EXPECT_EQ(chosen("enabledButtons"), listed(QStringList { Bar[1], Bar[3], Bar[5] }))
        << "Control takes a row out again";
    for (const QString& Text : Bar) {
        EXPECT_EQ(rowOf("enabledButtons", Text)->findChild<QQuickItem*>(QStringLiteral("chosenHighlight"))->isVisible(),
            named("enabledButtons")->property("chosenTexts").toStringList().contains(Text))
            << Text.toStdString();
    }

    // The arrow moves the row chosen last; every chosen row stays chosen.
    ASSERT_NO_FATAL_FAILURE(click(pUp));
    EXPECT_EQ(listed(pButtonBarPage->enabledButtons()),
        listed(QStringList { Bar[0], Bar[1], Bar[2], Bar[3], Bar[5], Bar[4] }));
    EXPECT_EQ(chosen("enabledButtons"), listed(QStringList { Bar[1], Bar[3], Bar[5] }));

    // The clear button hides every chosen row at once.
    ASSERT_TRUE(pDisable->isEnabled());
    ASSERT_NO_FATAL_FAILURE(click(pDisable));
    EXPECT_EQ(listed(pButtonBarPage->enabledButtons()), listed(QStringList { Bar[0], Bar[2], Bar[4] }));
    EXPECT_EQ(chosen("enabledButtons"), "");
    EXPECT_FALSE(pDisable->isEnabled()) << "nothing is chosen any more";

    // The add button shows every chosen row of the hidden ones, in the order of that list.
    const QStringList Hidden = pButtonBarPage->disabledButtons();
    ASSERT_GE(Hidden.size(), 4);
    EXPECT_FALSE(pEnable->isEnabled());
    ASSERT_NO_FATAL_FAILURE(click(rowOf("disabledButtons", Hidden[2])));
    ASSERT_NO_FATAL_FAILURE(click(rowOf("disabledButtons", Hidden[0]), Qt::ControlModifier));
    ASSERT_TRUE(pEnable->isEnabled());
    ASSERT_NO_FATAL_FAILURE(click(pEnable));
    EXPECT_EQ(
        listed(pButtonBarPage->enabledButtons()), listed(QStringList { Bar[0], Bar[2], Bar[4], Hidden[0], Hidden[2] }));
    EXPECT_FALSE(pButtonBarPage->disabledButtons().contains(Hidden[0]));
    EXPECT_FALSE(pButtonBarPage->disabledButtons().contains(Hidden[2]));
    EXPECT_FALSE(pEnable->isEnabled());
}

// The keyboard delay's warning mark and the frame-rate line show their help texts under the pointer: the mark in its
// critical or its plain form, by the delay.
TEST_F(OptionsPageDocuments, TheKeyboardDelayMarkAndTheFrameRateLineShowTheirHelpUnderThePointer)
{
    struct TCase
    {
        const char* document;
        const char* item;
        uint keyboardDelay;
        const char* text;
    };
    const TCase Cases[] = {
        { "OptionsPageControls.qml", "keyboardDelayWarning", 250, "optionsmenu_use_keyboarddelay_warning" },
        { "OptionsPageControls.qml", "keyboardDelayWarning", 20, "optionsmenu_use_keyboarddelay_critical" },
        { "OptionsPageGraphics.qml", "fpsDisplay", 250, "optionsmenu_fps_display_help" },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(std::string(Case.item) + " " + Case.text);
        m_Controller.page(QStringLiteral("controlsOptions"))->setProperty("keyboardDelayMillis", Case.keyboardDelay);
        QQuickWindow Window;
        const auto pRoot = show(Window, QString::fromLatin1(Case.document), QSize(560, 900));
        ASSERT_NE(pRoot, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
        QQuickItem* pItem = zarno::qmlcomponents::findDescendantItem(pRoot.get(), QString::fromLatin1(Case.item));
        ASSERT_NE(pItem, nullptr);
        const QPoint At = pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint();
        ASSERT_TRUE(QRect(QPoint(0, 0), Window.size()).contains(At));

        // From a corner first: a move to where the pointer already is reaches nobody.
        QTest::mouseMove(&Window, QPoint(Window.width() - 2, Window.height() - 2));
        testsupport::movePointerTo(Window, At);
        testsupport::elapseTooltipDelays(pRoot.get());

        auto* pTip = pItem->findChild<zarno::qmlcomponents::TTooltipQuickItem*>();
        ASSERT_NE(pTip, nullptr);
        ASSERT_TRUE(pTip->tooltipVisible());
        EXPECT_EQ(pTip->tooltipItem()->property("text").toString(), qtTrId(Case.text));
        EXPECT_LE(pTip->tooltipItem()->width(), 450);
    }
    EXPECT_TRUE(m_Warnings.isEmpty()) << m_Warnings.join(QLatin1Char('\n')).toStdString();
}

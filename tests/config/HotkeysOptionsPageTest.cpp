/*
 * Drives the hotkey options page without the rest of the client, using a fake object factory, two
 * invented spells and a small table of static actions. The fixture loads client options into the
 * page; tests then call its request methods, trigger entries of the shared context menu and emit
 * the dialogs' signals in the player's place. Results are read from the rows, from the page's own
 * hotkey options or, after writing, from the client options. The action table and the menu
 * instance are process-wide, so they are set before each test and cleared after it. Some tests
 * load the page's QML document as well and inspect its visual items.
 */
#include "TFakeObjectTypeFactory.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TLiquidObjectAppearanceInstance.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/instances/TUpgradeableObjectAppearanceInstance.h"
#include "client/RegisterQmlTypes.h"
#include "config/TClientOptions.h"
#include "config/hotkeys/BuiltInHotkeyOptions.h"
#include "config/hotkeys/StaticActionTable.h"
#include "config/hotkeys/TZarnoHotkeyActionSettingQmlWrapper.h"
#include "gameactions/actions/client/TGameActionActionButtonTriggered.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gamewindow/options/TAssignObjectActionDialogController.h"
#include "gamewindow/options/TAssignSpellActionDialogController.h"
#include "gamewindow/options/TAssignTextActionDialogController.h"
#include "gamewindow/options/THotkeysQMLOptionsPage.h"
#include "gamewindow/options/TRecordKeyboardShortcutDialogController.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gamewindow/shell/TGenericEnterTextDialogController.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "player/TSpellInfoStorage.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "qmlcomponents/services/TTooltipQuickItem.h"
#include "support/EventLoop.h"
#include "support/TooltipRest.h"

#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace zarno::config;
using TRow = TZarnoHotkeyActionSettingQmlWrapper;
using EUse = EHotkeyUseObjectType;

namespace {

// Two invented spells: one cast by its words alone, one that takes a parameter.
class TTwoSpellStorage : public zarno::game::TSpellInfoStorage
{
public:
    // Builds the chat text for a spell. Only spell 9 uses the parameters, trimmed at both ends, so
    // "  Quill  " gives "nuntius Quill". Any number other than 7 and 9 gives a null string.
    QString spellFormula(zarno::game::ESpell Spell, const QString& Parameters) const override
    {
        if (Spell == 7) {
            return QStringLiteral("lumen orbis");
        }
        if (Spell == 9) {
            return QStringLiteral("nuntius ") + Parameters.trimmed();
        }
        return QString();
    }
    // Reverses spellFormula, ignoring case. Spell 7 must match as a whole, while spell 9 matches
    // by its first word: "nuntius Quill" is cut after seven characters and trimmed to "Quill".
    // Other text comes back unchanged with spell 0, as "hello there" does.
    std::pair<zarno::game::ESpell, QString> parseSpellFormula(const QString& Text) const override
    {
        if (Text.compare(QStringLiteral("lumen orbis"), Qt::CaseInsensitive) == 0) {
            return { 7, QString() };
        }
        if (Text.startsWith(QStringLiteral("nuntius"), Qt::CaseInsensitive)) {
            return { 9, Text.mid(7).trimmed() };
        }
        return { 0, Text };
    }
};

// Rows are looked up by comparing whole settings, so the send flag has to match as well as the
// text.
TZarnoHotkeyActionSetting chat(const QString& Text, bool SendAutomatically = true)
{
    TZarnoHotkeyActionSetting Setting;
    Setting.setChatText(Text, SendAutomatically);
    return Setting;
}

// Sets the action name and leaves the other members at their defaults, so the result equals a
// row's setting only if that row carries nothing else.
TZarnoHotkeyActionSetting staticAction(const QString& Action)
{
    TZarnoHotkeyActionSetting Setting;
    Setting.action = Action;
    return Setting;
}

// Portable text keeps names such as Ctrl and Up independent of the interface language, so the
// expected keys do not vary with the locale.
QKeySequence key(const char* Text)
{
    return QKeySequence(QString::fromLatin1(Text), QKeySequence::PortableText);
}

// Gives each test a page already filled with the set "Hunting" in chat mode on. Tests that need
// other options change m_Options and call readFromClientOptions again, which replaces what the
// page holds.
class HotkeysPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The table and the menu are put in place before the page reads the options at the end of
        // SetUp, since the rows for static actions depend on the table.
        auto pTable = std::make_shared<TStaticActionTable>();
        pTable->emplace("GoNorth", std::make_shared<zarno::input::gameactions::TGameActionSimple>(1001));
        pTable->emplace("ToggleBattlelist", std::make_shared<zarno::input::gameactions::TGameActionSimple>(1002));
        // A triggered action button belongs to a hotkey category of its own, so this entry is not
        // counted among the default hotkeys.
        pTable->emplace(
            "TriggerActionButton_1.1", std::make_shared<zarno::input::TGameActionActionButtonTriggered>(1, 1));
        setStaticActionTable(pTable);
        zarno::gamewindow::TContextMenuController::setInstance(m_pMenu);

        THotkeyOptions Hotkeys;
        Hotkeys.setCurrentHotkeySetName(QStringLiteral("Hunting"));
        // F1 and F2 get equal settings on purpose: the page has to join them into one row with two
        // keys.
        Hotkeys.setKeyBinding(QStringLiteral("Hunting"), true, key("F1"), chat(QStringLiteral("hello there")));
        Hotkeys.setKeyBinding(QStringLiteral("Hunting"), true, key("F2"), chat(QStringLiteral("hello there")));
        Hotkeys.setKeyBinding(QStringLiteral("Hunting"), true, key("Up"), staticAction(QStringLiteral("GoNorth")));
        // Bound as Backtab but shown to the player as Shift+Tab, which the search test depends on.
        Hotkeys.setKeyBinding(
            QStringLiteral("Hunting"), true, key("Shift+Backtab"), staticAction(QStringLiteral("ToggleBattlelist")));
        // The boolean is the chat mode. This binding belongs to chat mode off and must stay hidden
        // until the page is switched over.
        Hotkeys.setKeyBinding(QStringLiteral("Hunting"), false, key("F5"), chat(QStringLiteral("quiet")));
        m_Options.setHotkeyOptions(Hotkeys);
        TChatOptions Chat;
        Chat.chatModeOn = true;
        m_Options.setChatOptions(Chat);
        m_Page.readFromClientOptions(m_Options);
    }
    void TearDown() override
    {
        // Both setters change process-wide state, so without this the next test would start with
        // this test's table and menu.
        setStaticActionTable(nullptr);
        zarno::gamewindow::TContextMenuController::setInstance(nullptr);
    }

    // The program draws with the software scene graph, chosen in its main: the scene graph picks its backend once,
    // before the first window, and only the software one draws off-screen.
    static void prepareQuickDocuments()
    {
        // The initialiser of a static local runs once per process, however many tests ask for the
        // registration.
        static const bool Prepared = [] {
            zarno::qmlcomponents::registerQmlTypes();
            return true;
        }();
        Q_UNUSED(Prepared)
    }

    // Shows the page in Window as the options dialog does, with the page as its controller's hotkey options.
    std::unique_ptr<QQuickItem> showPage(QQmlEngine& Engine, QQmlPropertyMap& Controller, QQuickWindow& Window)
    {
        prepareQuickDocuments();
        // The map holds a plain pointer, and the page stays a member of the fixture.
        Controller.insert(QStringLiteral("hotkeyOptions"), QVariant::fromValue<QObject*>(&m_Page));
        Window.resize(560, 440);
        QQmlComponent Component(&Engine, QUrl(QStringLiteral("qrc:/qml/OptionsPageHotkeys.qml")));
        // Creation is split in two so that the controller property is set before completeCreate
        // finishes the bindings and runs the completion handlers. With a single create call, the
        // document would first be evaluated without its controller.
        QObject* pObject = Component.beginCreate(Engine.rootContext());
        if (pObject == nullptr) {
            // A fatal assertion cannot be used in a function that returns a value, so the failure
            // is recorded here and the caller asserts on the null result.
            ADD_FAILURE() << Component.errorString().toStdString();
            return nullptr;
        }
        pObject->setProperty("controller", QVariant::fromValue<QObject*>(&Controller));
        // The caller owns the root item. It has to go before the window and the engine, so callers
        // declare the engine, the controller and the window first and the root last.
        std::unique_ptr<QQuickItem> pRoot(qobject_cast<QQuickItem*>(pObject));
        // This sets the visual parent, which places the item in the window but gives the window no
        // ownership of it.
        pRoot->setParentItem(Window.contentItem());
        pRoot->setSize(Window.size());
        Component.completeCreate();
        Window.show();
        return pRoot;
    }

    // Finds the first row with exactly this setting, or null. It searches the page's full row list
    // and not the filtered model, so it also finds a static row while the page shows custom
    // hotkeys.
    TRow* rowOf(const TZarnoHotkeyActionSetting& Setting) const
    {
        for (TRow* pRow : m_Page.rows()) {
            if (pRow->setting() == Setting) {
                return pRow;
            }
        }
        return nullptr;
    }
    // Gives the row's position in the model for the current category, which is the number the
    // page's request methods expect. The cast is there because the model is searched by non-const
    // pointer; the row is not changed.
    int visibleRowOf(const TRow* pRow) const { return m_Page.hotkeyModel().indexOf(const_cast<TRow*>(pRow)); }
    // Picks the entry of the shared context menu whose text starts like Prefix (an untranslated id).
    void pickMenuEntry(const QString& Prefix)
    {
        // The first matching entry wins when several share the prefix. The function returns
        // straight after triggering, so it does not go on walking the list while the triggered
        // action may be changing the menu.
        for (zarno::gamewindow::TContextMenuEntryItem* pEntry : m_pMenu->entries()) {
            if (!pEntry->isSeparator() && pEntry->text().startsWith(Prefix)) {
                pEntry->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no menu entry " << Prefix.toStdString();
    }
    // Returns a copy of the current set's bindings for one chat mode, so later changes on the page
    // do not show in it.
    THotkeyBindingList bindings(bool ChatModeOn) const
    {
        return m_Page.hotkeyOptions().hotkeySetBindings(m_Page.hotkeyOptions().currentHotkeySetName)[ChatModeOn];
    }

    std::shared_ptr<zarno::gamewindow::TContextMenuController> m_pMenu
        = std::make_shared<zarno::gamewindow::TContextMenuController>();
    std::shared_ptr<configtest::TFakeObjectTypeFactory> m_pFactory
        = std::make_shared<configtest::TFakeObjectTypeFactory>();
    TClientOptions m_Options;
    // Declared after the factory because its initialiser reads m_pFactory, and members are
    // initialised in order of declaration. It is therefore also destroyed before the options, the
    // factory and the menu.
    THotkeysQMLOptionsPage m_Page { nullptr, nullptr, std::make_shared<TTwoSpellStorage>(), m_pFactory };
};

} // namespace

// Walks through the three categories with the same bindings and checks that a row appears in its
// own category. The page starts with the default hotkeys.
TEST_F(HotkeysPage, RowsFollowModeAndShowCustomHotkeysOfOneTextAsOneRow)
{
    // The table has three entries, but the action button trigger is left to its own category,
    // which leaves two.
    EXPECT_EQ(m_Page.hotkeyModel().size(), 2) << "the two static actions";
    m_Page.setHotkeyMode(THotkeysQMLOptionsPage::ActionButtons);
    ASSERT_EQ(m_Page.hotkeyModel().size(), 1);
    EXPECT_TRUE(static_cast<TRow*>(m_Page.hotkeyModel().at(0))->isStaticAction());

    m_Page.setHotkeyMode(THotkeysQMLOptionsPage::CustomHotkeys);
    ASSERT_EQ(m_Page.hotkeyModel().size(), 1);
    const auto* pRow = static_cast<TRow*>(m_Page.hotkeyModel().at(0));
    EXPECT_EQ(pRow->chatText(), "hello there");
    // The two keys fill the row in order, F1 first and F2 second; the key index used when
    // recording refers to these places.
    EXPECT_EQ(pRow->firstKeySequence(), key("F1"));
    EXPECT_EQ(pRow->secondKeySequence(), key("F2"));
    EXPECT_EQ(m_Page.rows().front(), pRow) << "custom rows come first";

    // The other chat mode has its own bindings.
    m_Page.setChatModeOn(false);
    // Switching the chat mode rebuilds the rows but keeps the category, so the single row is again
    // a custom hotkey.
    ASSERT_EQ(m_Page.hotkeyModel().size(), 1);
    EXPECT_EQ(static_cast<TRow*>(m_Page.hotkeyModel().at(0))->chatText(), "quiet");
}

// A custom hotkey without a key exists as a row on the page but has no binding that could be
// stored. The test follows it through a rebuild of the rows and then through writing, which drops
// it.
TEST_F(HotkeysPage, KeylessTextHotkeyLivesUntilTheOptionsAreWritten)
{
    m_Page.setHotkeyMode(THotkeysQMLOptionsPage::CustomHotkeys);
    m_Page.requestAddNewCustomHotkey();
    ASSERT_TRUE(m_pMenu->hasEntries()) << "the page filled the shared menu";
    EXPECT_EQ(m_pMenu->entries().size(), 3) << "nothing to clear on a new hotkey";
    pickMenuEntry(QStringLiteral("actionbar_contextmenu_assign"));
    // The number -1 stands for the hotkey being added, where an edit passes a row number. The
    // spell test picks the same menu entry and then emits the spell dialog's signal, so the signal
    // decides what is assigned.
    Q_EMIT m_Page.assignTextDialog().requestAssignText(
        static_cast<zarno::gamewindow::TActionButtonID>(-1), QStringLiteral("see you"), false);
    EXPECT_NE(rowOf(chat(QStringLiteral("see you"), false)), nullptr);
    // One row is the joined F1 and F2 hotkey, the other is the new one without a key.
    EXPECT_EQ(m_Page.hotkeyModel().size(), 2);

    // Going to the other chat mode and back builds the rows anew from the bindings, where the new
    // hotkey does not appear.
    m_Page.setChatModeOn(false);
    m_Page.setChatModeOn(true);
    EXPECT_NE(rowOf(chat(QStringLiteral("see you"), false)), nullptr) << "a rebuild keeps it";

    m_Page.writeToClientOptions(m_Options);
    // Writing also clears the row from the page, so what the player sees agrees with what was
    // stored.
    EXPECT_EQ(rowOf(chat(QStringLiteral("see you"), false)), nullptr);
    for (const THotkeyBinding& Binding : m_Options.getHotkeyOptions().hotkeySets.at("Hunting").bindings.at(true)) {
        EXPECT_FALSE(Binding.keySequence.isEmpty());
    }
}

// A key can belong to one action at a time. Recording a key in use takes it from its old holder,
// and the test checks both rows as well as the stored bindings.
TEST_F(HotkeysPage, RecordingAKeyThatAStaticActionHoldsMovesIt)
{
    m_Page.setHotkeyMode(THotkeysQMLOptionsPage::CustomHotkeys);
    TRow* pCustom = rowOf(chat(QStringLiteral("hello there")));
    // Key index 1 is the second key of the row, here F2.
    m_Page.requestEnterNewHotkeyForAction(visibleRowOf(pCustom), 1);
    EXPECT_EQ(m_Page.recordDialog().currentKeySequence(), key("F2"));
    EXPECT_EQ(m_Page.recordDialog().occupiedKeys().count(key("F2")), 0u) << "the replaced key is free";
    EXPECT_EQ(m_Page.recordDialog().occupiedKeys().count(key("Up")), 1u);

    // Emitting the dialog's signal stands for the player pressing the key and confirming.
    Q_EMIT m_Page.recordDialog().keySequenceSelected(key("Up"));
    EXPECT_EQ(pCustom->secondKeySequence(), key("Up"));
    // The static row stays in the list with no key, because its existence comes from the action
    // table and not from a binding.
    EXPECT_TRUE(rowOf(staticAction(QStringLiteral("GoNorth")))->firstKeySequence().isEmpty());
    const THotkeyBindingList ChatOn = bindings(true);
    const THotkeyBinding* pUp = ChatOn.find(key("Up"));
    // Fatal, because the next check dereferences the binding.
    ASSERT_NE(pUp, nullptr);
    EXPECT_EQ(pUp->actionSetting, chat(QStringLiteral("hello there")));

    // Row numbers and key indexes without a row do nothing.
    m_Page.requestEnterNewHotkeyForAction(5, 0);
    m_Page.requestEnterNewHotkeyForAction(0, 2);
    m_Page.requestEnterNewHotkeyForAction(-1, 0);
    // F2 is left over from the first request. The row's second key is Up by now, so a request that
    // had reached the row would not show F2.
    EXPECT_EQ(m_Page.recordDialog().currentKeySequence(), key("F2"));
}

// Covers how the menu's length depends on the row, and what clearing does to a custom row compared
// with a static one.
TEST_F(HotkeysPage, ClearingAStaticRowShowsItWithoutKeys)
{
    TRow* pGoNorth = rowOf(staticAction(QStringLiteral("GoNorth")));
    m_Page.requestEditActionForHotkey(visibleRowOf(pGoNorth));
    // A static action is none of the three kinds, so it offers no clearing.
    EXPECT_EQ(m_pMenu->entries().size(), 3);

    m_Page.setHotkeyMode(THotkeysQMLOptionsPage::CustomHotkeys);
    m_Page.requestEditActionForHotkey(0);
    // A chat text row gets five entries where the static row gets three. Entry 2 concerns text and
    // reads as an edit, because the row already holds a text.
    ASSERT_EQ(m_pMenu->entries().size(), 5);
    EXPECT_TRUE(m_pMenu->entries().at(2)->text().startsWith("actionbar_contextmenu_edit"));
    pickMenuEntry(QStringLiteral("actionbar_contextmenu_clear_action"));
    EXPECT_EQ(rowOf(chat(QStringLiteral("hello there"))), nullptr) << "a custom row is gone";
    // The bindings are checked too: removing just the row would let the hotkey return at the next
    // rebuild.
    EXPECT_EQ(bindings(true).find(key("F1")), nullptr);

    // Clearing works on the row list; a static row left without its binding shows again, empty.
    const TZarnoHotkeyActionSetting GoNorth = staticAction(QStringLiteral("GoNorth"));
    // The page has not been written back, so m_Options still holds the bindings from SetUp,
    // including Up. Erasing that key in a copy and reading it in produces the static row without a
    // binding.
    THotkeyOptions Hotkeys = m_Options.getHotkeyOptions();
    Hotkeys.hotkeySets["Hunting"].bindings[true].erase(key("Up"));
    m_Options.setHotkeyOptions(Hotkeys);
    m_Page.readFromClientOptions(m_Options);
    ASSERT_NE(rowOf(GoNorth), nullptr);
    EXPECT_TRUE(rowOf(GoNorth)->firstHotkeyText().isEmpty());
}

// The filter runs over the two default hotkeys and looks at key texts as well as descriptions.
TEST_F(HotkeysPage, SearchMatchesDescriptionsAndKeyTexts)
{
    // Neither action name contains "tab", so the match has to come from the key text shown as
    // Shift+Tab.
    m_Page.setNameFilter(QStringLiteral("tab"));
    ASSERT_EQ(m_Page.hotkeyModel().size(), 1);
    EXPECT_EQ(static_cast<TRow*>(m_Page.hotkeyModel().at(0))->firstHotkeyText(), "Shift+Tab");
    // The different case checks that letter case is ignored.
    m_Page.setNameFilter(QStringLiteral("GONORTH"));
    EXPECT_EQ(m_Page.hotkeyModel().size(), 1);
    m_Page.setNameFilter(QString());
    EXPECT_EQ(m_Page.hotkeyModel().size(), 2);
}

// Adding, copying and renaming share one name dialog and one signal, so the page has to remember
// which request is open. The steps build on each other: each one leaves its preset as the current
// one.
TEST_F(HotkeysPage, PresetsAddCopyRenameAndRemove)
{
    m_Page.requestAddPreset();
    EXPECT_EQ(m_Page.presetNameDialog().maxInputLength(), THotkeysQMLOptionsPage::MaximumPresetNameLength);
    EXPECT_EQ(THotkeysQMLOptionsPage::MaximumPresetNameLength, 29);
    // Emitting the signal directly goes past the dialog's own length limit, so the page must cut
    // the name itself: 30 characters become 29.
    Q_EMIT m_Page.presetNameDialog().textEntered(QString(30, QLatin1Char('n')));
    EXPECT_EQ(m_Page.hotkeyOptions().currentHotkeySetName, QString(29, QLatin1Char('n')));
    EXPECT_EQ(m_Page.hotkeyOptions().hotkeySetBindings(m_Page.hotkeyOptions().currentHotkeySetName),
        globalShortcutsBindings(QStringLiteral("GlobalShortcuts")));

    // Adding a preset made it current, so "Hunting" is selected again before it is copied.
    m_Page.setHotkeySetNamesIndex(m_Page.hotkeySetNamesModel().indexOf("Hunting"));
    m_Page.requestCloneCurrentPreset();
    Q_EMIT m_Page.presetNameDialog().textEntered(QStringLiteral("Hunting copy"));
    EXPECT_EQ(
        m_Page.hotkeyOptions().hotkeySetBindings("Hunting copy"), m_Page.hotkeyOptions().hotkeySetBindings("Hunting"));

    // Renaming keeps the rows as they are.
    const std::vector<TRow*> Rows = m_Page.rows();
    // Together with the comparison of row pointers, this shows that renaming neither announces a
    // new list nor replaces row objects. Equal contents alone would not show that.
    QSignalSpy ListChanged(&m_Page, &THotkeysQMLOptionsPage::hotkeyListModelChanged);
    m_Page.requestRenameCurrentPreset();
    EXPECT_EQ(m_Page.presetNameDialog().enteredText(), "Hunting copy");
    Q_EMIT m_Page.presetNameDialog().textEntered(QStringLiteral("Trip"));
    EXPECT_EQ(ListChanged.count(), 0);
    EXPECT_EQ(m_Page.rows(), Rows);
    EXPECT_EQ(m_Page.hotkeyOptions().currentHotkeySetName, "Trip");
    EXPECT_EQ(m_Page.hotkeyOptions().hotkeySets.count("Hunting copy"), 0u);

    // An answer nobody asked for does nothing.
    Q_EMIT m_Page.presetNameDialog().textEntered(QStringLiteral("Stray"));
    EXPECT_EQ(m_Page.hotkeyOptions().hotkeySets.count("Stray"), 0u);
}

// The page must cope with having no preset at all, and must not remove one on a confirmation that
// belongs to no request.
TEST_F(HotkeysPage, RemovingTheLastPresetLeavesNoSet)
{
    THotkeyOptions Single;
    // Naming the current set is enough for the page to hold one set, even without any binding.
    Single.setCurrentHotkeySetName(QStringLiteral("Alone"));
    m_Options.setHotkeyOptions(Single);
    m_Page.readFromClientOptions(m_Options);
    Q_EMIT m_Page.messageDialog().acceptClicked(false);
    EXPECT_EQ(m_Page.hotkeyOptions().hotkeySets.size(), 1u) << "no removal was asked for";

    m_Page.requestRemoveCurrentPreset();
    Q_EMIT m_Page.messageDialog().acceptClicked(false);
    EXPECT_TRUE(m_Page.hotkeyOptions().hotkeySets.empty());
    // The name of the current set stays although the set itself is gone, so code reading it must
    // not assume that a set of that name exists.
    EXPECT_EQ(m_Page.hotkeyOptions().currentHotkeySetName, "Alone");
}

// Both chat modes and an action bar are given values that differ from the defaults, so a reset
// that reaches too far shows up.
TEST_F(HotkeysPage, ResetRestoresTheBuiltInBindingsOfTheCurrentChatModeOnly)
{
    THotkeyOptions Hotkeys;
    Hotkeys.setCurrentHotkeySetName(QStringLiteral("Druid"));
    Hotkeys.setKeyBinding(QStringLiteral("Druid"), true, key("F9"), chat(QStringLiteral("mine")));
    Hotkeys.setKeyBinding(QStringLiteral("Druid"), false, key("F9"), chat(QStringLiteral("mine too")));
    Hotkeys.hotkeySets["Druid"].actionBarOptions.setChatText(2, 4, QStringLiteral("bar text"));
    m_Options.setHotkeyOptions(Hotkeys);
    m_Page.readFromClientOptions(m_Options);

    m_Page.resetCurrentChatModeToDefaults();
    const THotkeySet& Druid = m_Page.hotkeyOptions().hotkeySets.at("Druid");
    // The built-in bindings are fetched by preset name, so the expected value is that of "Druid"
    // and not the global shortcuts given to a new preset.
    EXPECT_EQ(Druid.bindings.at(true), globalShortcutsBindings(QStringLiteral("Druid")).at(true));
    EXPECT_EQ(Druid.bindings.at(false), Hotkeys.hotkeySets.at("Druid").bindings.at(false));
    EXPECT_EQ(Druid.actionBarOptions, Hotkeys.hotkeySets.at("Druid").actionBarOptions);

    // Bar 2 holds the one mapping of this set, so clearing that bar leaves the options empty.
    m_Page.clearActionBarMappings(2);
    EXPECT_TRUE(m_Page.hotkeyOptions().hotkeySets.at("Druid").actionBarOptions.empty());
}

// Takes one row from a new hotkey to a spell and then to an object. The same row object is used
// throughout, which shows that an assignment changes the row in place.
TEST_F(HotkeysPage, SpellsAndObjectsAssignedThroughTheirDialogs)
{
    m_Page.setHotkeyMode(THotkeysQMLOptionsPage::CustomHotkeys);
    m_Page.requestAddNewCustomHotkey();
    pickMenuEntry(QStringLiteral("actionbar_contextmenu_assign"));
    // The spaces around the parameter are dropped when the formula is built, so the row is found
    // under "nuntius Quill".
    Q_EMIT m_Page.assignSpellDialog().requestAssignSpell(
        static_cast<zarno::gamewindow::TActionButtonID>(-1), 9, QStringLiteral("  Quill  "));
    TRow* pSpell = rowOf(chat(QStringLiteral("nuntius Quill")));
    ASSERT_NE(pSpell, nullptr);

    // Editing a recognised spell opens the spell dialog with the spell and its parameter.
    m_Page.requestEditActionForHotkey(visibleRowOf(pSpell));
    // The first three entries concern spell, object and text in that order. The one that fits the
    // row's content reads as an edit, the others as an assignment.
    EXPECT_TRUE(m_pMenu->entries().at(0)->text().startsWith("actionbar_contextmenu_edit"));
    EXPECT_TRUE(m_pMenu->entries().at(2)->text().startsWith("actionbar_contextmenu_assign"));
    m_pMenu->entries().at(0)->trigger();
    EXPECT_EQ(m_Page.assignSpellDialog().selectedSpell(), 9);
    EXPECT_EQ(m_Page.assignSpellDialog().spellParameters(), "Quill");

    // An object of a liquid kind keeps its liquid and gets a liquid icon.
    zarno::appearances::TObjectAppearanceInstanceTypeID Flask;
    Flask.typeId = 3002;
    Flask.kind = 1;
    Flask.liquidType = 5;
    // Here the button number is a row number, so the object replaces the spell in that row and no
    // new hotkey is added.
    Q_EMIT m_Page.assignObjectDialog().requestAssignObject(
        static_cast<zarno::gamewindow::TActionButtonID>(visibleRowOf(pSpell)), Flask, EUse::UseOnYourself, true);
    TZarnoHotkeyActionSetting Expected;
    // The expected setting is built through the liquid setter, so the comparison fails if the page
    // stores the object without its liquid type.
    Expected.setUseObjectWithLiquidType(3002, 5);
    Expected.useType = EUse::UseOnYourself;
    Expected.useEquipSmartMode = true;
    EXPECT_EQ(pSpell->setting(), Expected);
    EXPECT_EQ(pSpell->objectID(), 3002u);
    EXPECT_EQ(pSpell->liquidType(), 5);
    EXPECT_EQ(pSpell->descriptionColor(), QColor(176, 255, 176));

    m_Page.requestEditActionForHotkey(visibleRowOf(pSpell));
    m_pMenu->entries().at(1)->trigger();
    // The whole identifier is compared, so kind and liquid type must survive the way from the
    // dialog into the row and back.
    EXPECT_EQ(m_Page.assignObjectDialog().objectTypeID(), Flask);
    EXPECT_EQ(m_Page.assignObjectDialog().useType(), EUse::UseOnYourself);
}

// Editing a row's object opens the object dialog with the row's object and use type but smart mode off, whatever
// the row stored, and nothing is assigned until the player confirms there.
TEST_F(HotkeysPage, EditingAnObjectRowOpensItsObjectWithSmartModeOffWithoutApplying)
{
    using TObjectId = zarno::appearances::TObjectAppearanceInstanceTypeID;
    TObjectId Plain;
    Plain.typeId = configtest::TFakeObjectTypeFactory::MultiUseId;
    TObjectId Upgraded;
    Upgraded.typeId = configtest::TFakeObjectTypeFactory::UpgradeableId;
    Upgraded.kind = 4;
    Upgraded.upgradeTier = 2;
    // Both cases run on the same row, so the upgraded object replaces the plain one. The use types
    // differ too, so values left in the dialog from the first case cannot pass the second.
    const struct
    {
        const char* name;
        TObjectId object;
        EUse useType;
    } Cases[] = {
        { "a plain object", Plain, EUse::Equip },
        { "an upgraded object", Upgraded, EUse::UseOnYourself },
    };
    m_Page.setHotkeyMode(THotkeysQMLOptionsPage::CustomHotkeys);
    TRow* pRow = rowOf(chat(QStringLiteral("hello there")));
    ASSERT_NE(pRow, nullptr);
    auto& Dialog = m_Page.assignObjectDialog();
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.name);
        // Fills the row with smart mode on, the state that the edit must not carry over into the
        // dialog.
        Q_EMIT Dialog.requestAssignObject(
            static_cast<zarno::gamewindow::TActionButtonID>(visibleRowOf(pRow)), Case.object, Case.useType, true);
        // A copy taken before the edit, so that the last check can tell whether merely opening the
        // dialog changed the row.
        const TZarnoHotkeyActionSetting Stored = pRow->setting();
        // If smart mode had not been stored, finding it off in the dialog would prove nothing.
        ASSERT_TRUE(Stored.useEquipSmartMode);

        // The spy starts after the test's own emission above, so a count of zero means that
        // opening the dialog emitted nothing.
        QSignalSpy Assigned(&Dialog, &zarno::gamewindow::TAssignObjectActionDialogController::requestAssignObject);
        m_Page.requestEditActionForHotkey(visibleRowOf(pRow));
        ASSERT_TRUE(m_pMenu->entries().at(1)->text().startsWith("actionbar_contextmenu_edit"));
        m_pMenu->entries().at(1)->trigger();
        EXPECT_EQ(Dialog.objectTypeID(), Case.object);
        EXPECT_EQ(Dialog.useType(), Case.useType);
        EXPECT_FALSE(Dialog.smartModeEnabled());
        EXPECT_EQ(Assigned.count(), 0);
        EXPECT_EQ(pRow->setting(), Stored);
    }
}

// In the page's table a row that uses an object shows the object before its description; other rows show none.
TEST_F(HotkeysPage, TheTableShowsTheObjectOfAUseObjectRow)
{
    // The types have to be registered before the document is loaded. This test creates the page
    // itself and does not go through showPage, so it asks for the registration too.
    prepareQuickDocuments();
    // A text row, and a new row that first casts a spell and then uses a flask.
    m_Page.setHotkeyMode(THotkeysQMLOptionsPage::CustomHotkeys);
    m_Page.requestAddNewCustomHotkey();
    pickMenuEntry(QStringLiteral("actionbar_contextmenu_assign"));
    Q_EMIT m_Page.assignSpellDialog().requestAssignSpell(
        static_cast<zarno::gamewindow::TActionButtonID>(-1), 9, QStringLiteral("Quill"));
    TRow* pNew = rowOf(chat(QStringLiteral("nuntius Quill")));
    ASSERT_NE(pNew, nullptr);
    zarno::appearances::TObjectAppearanceInstanceTypeID Flask;
    Flask.typeId = configtest::TFakeObjectTypeFactory::LiquidContainerId;
    Flask.kind = 1;
    Flask.liquidType = 5;
    // The new row is turned from a spell into an object, so the table must follow the row's
    // present setting and not its first one.
    Q_EMIT m_Page.assignObjectDialog().requestAssignObject(
        static_cast<zarno::gamewindow::TActionButtonID>(visibleRowOf(pNew)), Flask, EUse::Use, false);
    ASSERT_TRUE(pNew->isUseObject());
    ASSERT_EQ(m_Page.hotkeyModel().size(), 2);

    QQmlEngine Engine;
    QQmlPropertyMap Controller;
    Controller.insert(QStringLiteral("hotkeyOptions"), QVariant::fromValue<QObject*>(&m_Page));
    QQmlComponent Component(&Engine, QUrl(QStringLiteral("qrc:/qml/OptionsPageHotkeys.qml")));
    // The two-step creation lets the controller be set before the document's bindings are
    // completed.
    QObject* pObject = Component.beginCreate(Engine.rootContext());
    ASSERT_NE(pObject, nullptr) << Component.errorString().toStdString();
    pObject->setProperty("controller", QVariant::fromValue<QObject*>(&Controller));
    Component.completeCreate();
    const std::unique_ptr<QQuickItem> pRoot(qobject_cast<QQuickItem*>(pObject));
    ASSERT_NE(pRoot, nullptr);

    // The table's rows are items of the visual tree only.
    std::vector<std::pair<bool, int>> Icons;
    for (const QQuickItem* pIcon :
        zarno::qmlcomponents::findDescendantItems(pRoot.get(), QStringLiteral("hotkeyObjectIcon"))) {
        Icons.emplace_back(pIcon->isVisible(), pIcon->property("typeid").toInt());
    }
    // The order of the found items does not matter here. Sorting puts hidden icons before visible
    // ones, as false sorts before true.
    std::sort(Icons.begin(), Icons.end());
    // The text row has its icon hidden with type 0, and the flask row shows type 3002.
    EXPECT_EQ(Icons, (std::vector<std::pair<bool, int>> { { false, 0 }, { true, 3002 } }));
}

// Assigns 300 characters, expects the page to cut them to 255, and checks the result after a save
// and a load.
TEST_F(HotkeysPage, LongChatTextIsCutSoThatTheBindingSurvivesTheNextLoad)
{
    m_Page.setHotkeyMode(THotkeysQMLOptionsPage::CustomHotkeys);
    TRow* pRow = rowOf(chat(QStringLiteral("hello there")));
    Q_EMIT m_Page.assignTextDialog().requestAssignText(
        static_cast<zarno::gamewindow::TActionButtonID>(visibleRowOf(pRow)), QString(300, QLatin1Char('x')), true);
    m_Page.writeToClientOptions(m_Options);

    // Goes through JSON into fresh options, so the check sees what a later start would read and
    // not the page's own state.
    TClientOptions Loaded;
    Loaded.fromJson(m_Options.toJson());
    const THotkeyBinding* pF1 = Loaded.getHotkeyOptions().hotkeySets.at("Hunting").bindings.at(true).find(key("F1"));
    ASSERT_NE(pF1, nullptr);
    EXPECT_EQ(pF1->actionSetting.chatText, QString(255, QLatin1Char('x')));
}

// Opening the options and accepting them without a change must not notify anyone that the hotkeys
// changed.
TEST_F(HotkeysPage, WritingAnUntouchedPageChangesNothing)
{
    QSignalSpy HotkeysChanged(&m_Options, &TClientOptions::hotkeyOptionsChanged);
    m_Page.writeToClientOptions(m_Options);
    // Events are processed before the count is read, so a notification delivered through the event
    // loop would be counted as well.
    QCoreApplication::processEvents();
    EXPECT_EQ(HotkeysChanged.count(), 0);
}

// The table as a player reads it: each key on the line of its action, the chosen line highlighted across the table,
// and a switch to another hotkey category (the same document stays loaded) shows that category from its top.
TEST_F(HotkeysPage, EachRowReadsAsOneLineAndAnotherCategoryOpensAtItsTop)
{
    auto pTable = std::make_shared<TStaticActionTable>();
    // Forty actions make the list long enough to scroll. Zero padding gives names of equal length
    // such as "Wander07", so their text order agrees with their numbers.
    for (int Index = 0; Index < 40; ++Index) {
        pTable->emplace(QStringLiteral("Wander%1").arg(Index, 2, 10, QLatin1Char('0')),
            std::make_shared<zarno::input::gameactions::TGameActionSimple>(1100 + Index));
    }
    // Gives the action button category a row, so that the later switch leads to a table that is
    // not empty.
    pTable->emplace(QStringLiteral("TriggerActionButton_1.1"),
        std::make_shared<zarno::input::TGameActionActionButtonTriggered>(1, 1));
    // Replaces the table from SetUp and has to come before the options are read, because the rows
    // are built from it.
    setStaticActionTable(pTable);
    THotkeyOptions Hotkeys;
    Hotkeys.setCurrentHotkeySetName(QStringLiteral("Hunting"));
    // This is the one key binding in the table, so the text "Ctrl+G" identifies a single row.
    Hotkeys.setKeyBinding(QStringLiteral("Hunting"), true, key("Ctrl+G"), staticAction(QStringLiteral("Wander01")));
    m_Options.setHotkeyOptions(Hotkeys);
    m_Page.readFromClientOptions(m_Options);

    QQmlEngine Engine;
    QQmlPropertyMap Controller;
    QQuickWindow Window;
    const std::unique_ptr<QQuickItem> pRoot = showPage(Engine, Controller, Window);
    ASSERT_NE(pRoot, nullptr);
    auto* pTableView = pRoot->findChild<QQuickItem*>(QStringLiteral("hotkeyTable"));
    ASSERT_NE(pTableView, nullptr);

    // The rows are items of the visual tree only.
    const auto rows = [&] {
        // Collects the row items afresh at each call and leaves out hidden ones. The pointers
        // should not be kept across a change of category, as the table may replace its items.
        std::vector<QQuickItem*> Rows;
        for (QQuickItem* pRow : zarno::qmlcomponents::findDescendantItems(pTableView, QStringLiteral("hotkeyRow"))) {
            if (pRow->isVisible()) {
                Rows.push_back(pRow);
            }
        }
        return Rows;
    };
    // Looks for an item by object name and exact text, because a row can hold several items of the
    // same name. Returns null if none matches.
    const auto textOf = [](QQuickItem* pItem, const QString& Name, const QString& Text) -> QQuickItem* {
        for (QQuickItem* pNamed : zarno::qmlcomponents::findDescendantItems(pItem, Name)) {
            if (pNamed->property("text").toString() == Text) {
                return pNamed;
            }
        }
        return nullptr;
    };
    // The table creates its row items while events run, so the test waits for them before it
    // searches.
    ASSERT_TRUE(testsupport::waitUntil([&] { return rows().size() > 3; }));
    // Converts an item's vertical middle into the table's coordinates, so items nested at
    // different depths can be compared.
    const auto centreY
        = [&](QQuickItem* pItem) { return pItem->mapToItem(pTableView, QPointF(0, pItem->height() / 2)).y(); };
    QQuickItem* pKeyRow = nullptr;
    for (QQuickItem* pRow : rows()) {
        if (textOf(pRow, QStringLiteral("hotkeyKey"), QStringLiteral("Ctrl+G")) != nullptr) {
            pKeyRow = pRow;
        }
    }
    ASSERT_NE(pKeyRow, nullptr);
    QQuickItem* pAction = pKeyRow->findChild<QQuickItem*>(QStringLiteral("hotkeyAction"));
    ASSERT_NE(pAction, nullptr);
    // Compares the middles and not the top edges, since key and action text may differ in height.
    // One pixel is allowed for rounding.
    EXPECT_NEAR(centreY(textOf(pKeyRow, QStringLiteral("hotkeyKey"), QStringLiteral("Ctrl+G"))), centreY(pAction), 1.0);

    // The row's own index is used, because the order of the found items need not be the order of
    // the table.
    pTableView->setProperty("currentIndex", pKeyRow->property("rowIndex"));
    testsupport::processEventsFor(0);
    auto* pHighlight = pKeyRow->findChild<QQuickItem*>(QStringLiteral("rowHighlight"));
    ASSERT_NE(pHighlight, nullptr);
    EXPECT_TRUE(pHighlight->isVisible());
    EXPECT_GE(pHighlight->width(), pTableView->width() - 16) << "highlighted across, beside the scroll bar at most";

    auto* pPageArea = pRoot->findChild<QQuickItem*>(QStringLiteral("pageArea"));
    ASSERT_NE(pPageArea, nullptr);
    // Scrolls the page and the table away from the top first; otherwise the checks below would
    // pass without any reset.
    pPageArea->setProperty("contentY", 40);
    pTableView->setProperty("contentY", 200);
    // Leaves the category and returns to it, because the starting mode is already the default
    // hotkeys and setting it again would be no switch.
    m_Page.setHotkeyMode(THotkeysQMLOptionsPage::ActionButtons);
    m_Page.setHotkeyMode(THotkeysQMLOptionsPage::DefaultHotkeys);
    testsupport::processEventsFor(0);
    EXPECT_EQ(pTableView->property("currentIndex").toInt(), -1);
    // The top is measured from originY, as a Qt Quick view's content need not begin at zero.
    EXPECT_LE(pTableView->property("contentY").toReal(), pTableView->property("originY").toReal() + 1)
        << "the table starts at its top";
    EXPECT_EQ(pPageArea->property("contentY").toReal(), 0.0) << "and so does the page";
}

// Each hotkey category opens, and comes back after the options are read again, with no row chosen: no key boxes
// are open, and keys pressed at once record nothing.
TEST_F(HotkeysPage, EveryCategoryOpensWithNoRowChosenAndAKeyRecordsNothing)
{
    QQmlEngine Engine;
    QQmlPropertyMap Controller;
    QQuickWindow Window;
    const std::unique_ptr<QQuickItem> pRoot = showPage(Engine, Controller, Window);
    ASSERT_NE(pRoot, nullptr);
    // Key events are sent to the window below, so it has to be exposed first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    auto* pTableView = pRoot->findChild<QQuickItem*>(QStringLiteral("hotkeyTable"));
    ASSERT_NE(pTableView, nullptr);
    // Counts the visible items of one name inside the table. Hidden ones are left out, since
    // closed key boxes may exist as items.
    const auto visibleNamed = [pTableView](const char* pName) {
        const QList<QQuickItem*> Items
            = zarno::qmlcomponents::findDescendantItems(pTableView, QString::fromLatin1(pName));
        return std::count_if(Items.begin(), Items.end(), [](const QQuickItem* pItem) { return pItem->isVisible(); });
    };
    // The steps run in this order on one loaded document, so a row chosen or a box opened by one
    // step would carry over into the next. The first action does nothing, which checks the state
    // just after opening.
    const struct
    {
        const char* step;
        std::function<void()> act;
    } Steps[] = {
        { "opened on the default hotkeys", [] {} },
        { "the options read again", [this] { m_Page.readFromClientOptions(m_Options); } },
        { "action button hotkeys", [this] { m_Page.setHotkeyMode(THotkeysQMLOptionsPage::ActionButtons); } },
        { "custom hotkeys", [this] { m_Page.setHotkeyMode(THotkeysQMLOptionsPage::CustomHotkeys); } },
        { "default hotkeys again", [this] { m_Page.setHotkeyMode(THotkeysQMLOptionsPage::DefaultHotkeys); } },
    };
    for (const auto& Step : Steps) {
        SCOPED_TRACE(Step.step);
        Step.act();
        // Waits until the category shows a row. With an empty table the checks on key boxes would
        // pass without meaning anything.
        ASSERT_TRUE(testsupport::waitUntil([&] { return visibleNamed("hotkeyRow") > 0; }));
        testsupport::processEventsFor(0);
        EXPECT_EQ(pTableView->property("currentIndex").toInt(), -1);
        EXPECT_EQ(visibleNamed("hotkeyKeyButton"), 0) << "no key boxes open";
        // Space and Return would activate a focused button, and F7 is an ordinary key that an open
        // recording would take.
        for (const Qt::Key Key : { Qt::Key_Space, Qt::Key_Return, Qt::Key_F7 }) {
            QTest::keyClick(&Window, Key);
        }
        // The dialog is not cleared between steps, so a recording started by an earlier step would
        // also show here.
        EXPECT_TRUE(m_Page.recordDialog().actionDescription().isEmpty()) << "nothing is recorded";
    }
}

// The chat-mode help shows as the page's other help texts do: as the tooltip of the control under the pointer,
// here either of the two chat-mode buttons.
TEST_F(HotkeysPage, TheChatModeButtonsShowTheirHelpUnderThePointer)
{
    QQmlEngine Engine;
    QQmlPropertyMap Controller;
    QQuickWindow Window;
    const std::unique_ptr<QQuickItem> pRoot = showPage(Engine, Controller, Window);
    ASSERT_NE(pRoot, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&Window] { return Window.isExposed(); }));

    // A control's tooltip is the house tooltip among its children.
    const auto toolTipOf
        = [](const QObject* pControl) { return pControl->findChild<zarno::qmlcomponents::TTooltipQuickItem*>(); };
    // Moves the pointer and lets the pending events run, so that the hover state is up to date
    // when it is read.
    const auto hover = [&Window](const QPoint& Position) {
        QTest::mouseMove(&Window, Position);
        testsupport::processEventsFor(0);
    };
    for (const char* pButton : { "chatModeOn", "chatModeOff" }) {
        SCOPED_TRACE(pButton);
        auto* pRadio = pRoot->findChild<QQuickItem*>(QString::fromLatin1(pButton));
        ASSERT_NE(pRadio, nullptr);
        // The off-screen platform asks for no hover effects, which a desktop has: the button follows the pointer
        // as it does there.
        pRadio->setProperty("hoverEnabled", true);
        // The pointer first goes to the far corner, so that moving onto the button is a real entry
        // even after the previous button was hovered.
        hover(QPoint(Window.width() - 2, Window.height() - 2));
        // Scene coordinates of an item are coordinates of its window, which is what the mouse
        // helper takes.
        hover(pRadio->mapToScene(QPointF(pRadio->width() / 2, pRadio->height() / 2)).toPoint());
        // Makes sure that the button noticed the pointer, so a missing tooltip further down is not
        // mistaken for a failed hover.
        ASSERT_TRUE(pRadio->property("hovered").toBool());
        const auto* pTip = toolTipOf(pRadio);
        ASSERT_NE(pTip, nullptr) << "no help at all";
        testsupport::elapseTooltipDelays(pRoot.get());
        EXPECT_TRUE(pTip->tooltipVisible()) << "once the pointer has rested";
        // The expected text comes from the same translation id, so the check holds whether or not
        // a translation is loaded.
        EXPECT_EQ(pTip->text(), qtTrId("hotkeyoptions_chat_mode_help"));
    }
}

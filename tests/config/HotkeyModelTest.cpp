/*
 * Checks the hotkey model in memory, from single bindings up to the built-in presets. Bindings are
 * kept per set name and per chat mode, where false stands for chat off and true for chat on, and
 * each list is ordered and holds a key once. Most tests fill a fresh THotkeyOptions through its
 * setters and compare what the readers return, including that reading leaves the model unchanged.
 * Descriptions also depend on the installed translator and the static action table, which are
 * shared by the whole process.
 */
#include "config/hotkeys/BuiltInHotkeyOptions.h"
#include "config/hotkeys/KeySequenceText.h"
#include "config/hotkeys/StaticActionTable.h"
#include "config/hotkeys/THotkeyOptions.h"
#include "gameactions/actions/client/TGameActionActionButtonTriggered.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

using namespace zarno::config;

namespace {

const QString Set = QStringLiteral("Knight");

// Fills in the identifier only. Two results with the same name compare equal, which the lookups by
// setting below rely on.
TZarnoHotkeyActionSetting action(const char* Action)
{
    TZarnoHotkeyActionSetting Setting;
    Setting.action = QString::fromLatin1(Action);
    return Setting;
}

std::vector<QString> actionsOf(const THotkeyBindingList& List)
{
    std::vector<QString> Actions;
    for (const THotkeyBinding& Binding : List) {
        Actions.push_back(Binding.actionSetting.action);
    }
    return Actions;
}

TEST(HotkeyModel, AKeyIsBoundOncePerListAndMovesToTheEnd)
{
    THotkeyOptions Options;
    Options.setKeyBinding(Set, false, QKeySequence("F1"), action("A"));
    Options.setKeyBinding(Set, false, QKeySequence("F2"), action("B"));
    // Rebinding F1 removes A and appends C, giving B, C. The empty sequence is treated as a key
    // like the others: E replaces D, so the list ends as B, C, E.
    Options.setKeyBinding(Set, false, QKeySequence("F1"), action("C"));
    Options.setKeyBinding(Set, false, QKeySequence(), action("D"));
    Options.setKeyBinding(Set, false, QKeySequence(), action("E"));
    Options.setKeyBinding(Set, true, QKeySequence("F1"), action("A"));

    const auto Bindings = Options.hotkeySetBindings(Set);
    EXPECT_EQ(actionsOf(Bindings.at(false)), (std::vector<QString> { "B", "C", "E" }));
    EXPECT_EQ(actionsOf(Bindings.at(true)), (std::vector<QString> { "A" })) << "chat modes are independent";

    // One action may have several keys. They come back in list order, so F2 precedes the newly
    // appended F3.
    Options.setKeyBinding(Set, false, QKeySequence("F3"), action("B"));
    EXPECT_EQ(Options.keySequencesBoundTo(Set, false, action("B")),
        (std::vector<QKeySequence> { QKeySequence("F2"), QKeySequence("F3") }));
    Options.removeKeyBinding(Set, false, QKeySequence("F2"));
    // Removing from an unknown set must not create it; the check of the set names that follows
    // would show "Missing" otherwise.
    Options.removeKeyBinding(QStringLiteral("Missing"), false, QKeySequence("F2"));
    EXPECT_EQ(Options.hotkeySetNames(), std::set<QString> { Set });
    EXPECT_EQ(Options.keySequencesBoundTo(Set, false, action("B")), std::vector<QKeySequence> { QKeySequence("F3") });
}

TEST(HotkeyModel, ReadersNeverCreateSetsAndClearedListsAreMissing)
{
    THotkeyOptions Options;
    EXPECT_TRUE(Options.hotkeySetBindings(Set).empty());
    EXPECT_TRUE(Options.hotkeySetActionBarOptions(Set).empty());
    // An unknown name yields a set that already has a list for both chat modes, yet nothing is
    // stored under that name.
    EXPECT_EQ(Options.hotkeySet(Set).bindings.size(), 2u);
    EXPECT_TRUE(Options.hotkeySets.empty());

    // Clearing does create the set, and it erases the entry for that chat mode instead of leaving
    // an empty list. Hence the checks use count: looking up the cleared mode with at would fail.
    Options.clearBindings(Set, true);
    EXPECT_EQ(Options.hotkeySetBindings(Set).count(true), 0u);
    EXPECT_EQ(Options.hotkeySetBindings(Set).count(false), 1u);
}

TEST(HotkeyModel, CurrentSetAndRenaming)
{
    THotkeyOptions Options;
    Options.setKeyBinding(QStringLiteral("B"), false, QKeySequence("F1"), action("X"));
    Options.setKeyBinding(QStringLiteral("A"), false, QKeySequence("F2"), action("Y"));
    // A name that matches no set has index -1, and setting index -1 in turn leaves the name as it
    // is.
    Options.currentHotkeySetName = QStringLiteral("none");
    EXPECT_EQ(Options.currentHotkeySetIndex(), -1);
    Options.setCurrentHotkeySetIndex(-1);
    EXPECT_EQ(Options.currentHotkeySetName, "none");
    // Indexes follow the sorted names, not the order of insertion: the sets are A, B, so 1 selects
    // B although B was added first.
    Options.setCurrentHotkeySetIndex(1);
    EXPECT_EQ(Options.currentHotkeySetName, "B");
    // Selecting an unknown name adds an empty set of that name, so C appears in the list.
    Options.setCurrentHotkeySetName(QStringLiteral("C"));
    EXPECT_EQ(Options.hotkeySetNameList(), (QStringList { "A", "B", "C" }));

    // Renaming onto an existing name replaces that set: A now holds X from the former B, and its
    // own Y is gone.
    Options.renameHotkeySet(QStringLiteral("B"), QStringLiteral("A"));
    EXPECT_EQ(Options.hotkeySetNameList(), (QStringList { "A", "C" }));
    EXPECT_EQ(actionsOf(Options.hotkeySetBindings("A").at(false)), std::vector<QString> { "X" });
    Options.renameHotkeySet(QStringLiteral("Missing"), QStringLiteral("D"));
    // Renaming a set to itself has to be a no-op; replacing the target first would lose the set.
    Options.renameHotkeySet(QStringLiteral("A"), QStringLiteral("A"));
    EXPECT_EQ(Options.hotkeySetNameList(), (QStringList { "A", "C" }));
}

TEST(HotkeyModel, ActionBarMappingsDropEmptyBars)
{
    TActionBarHotkeyMappings Mappings;
    // setting returns a reference and creates the button on demand, so the object is stored in the
    // mappings directly.
    Mappings.setting(2, 7).setUseObject(268);
    Mappings.setChatText(2, 7, QStringLiteral("hi"));
    EXPECT_EQ(Mappings.mappings().at(2).at(7).useObject, 0) << "a chat text clears the object";
    EXPECT_TRUE(Mappings.mappings().at(2).at(7).sendAutomatically);
    Mappings.setPassiveAbility(3, 1, 4);
    // Button 7 was the only one on bar 2, so the bar goes with it, while bar 3 keeps its passive
    // ability.
    Mappings.removeButton(2, 7);
    EXPECT_EQ(Mappings.mappings().count(2), 0u);
    EXPECT_EQ(Mappings.mappings().count(3), 1u);
}

TEST(HotkeyModel, OccupiedKeysReserveTheRotationCombinations)
{
    THotkeyOptions Options;
    TZarnoHotkeyActionSetting Spell;
    Spell.chatText = QStringLiteral("exura");
    Options.setKeyBinding(Set, false, QKeySequence("W"), action("GoNorth"));
    Options.setKeyBinding(Set, false, QKeySequence("F1"), Spell);
    Options.setKeyBinding(Set, false, QKeySequence("E"), action("GoNorthEast"));

    EXPECT_EQ(Options.occupiedKeySequences(Set, false, false, false, false),
        (QSet<QKeySequence> { QKeySequence("F1"), QKeySequence("W"), QKeySequence("E") }));
    // With this flag set, the key of GoNorth also reserves its Ctrl form, so W adds Ctrl+W.
    // GoNorthEast on E and the spell on F1 add nothing. The four arrow combinations are reserved
    // whatever is bound, which is why an unknown set still yields 4 below.
    const QSet<QKeySequence> WithCtrl = Options.occupiedKeySequences(Set, false, true, false, false);
    EXPECT_EQ(WithCtrl,
        (QSet<QKeySequence> { QKeySequence("F1"), QKeySequence("W"), QKeySequence("E"), QKeySequence("Ctrl+W"),
            QKeySequence("Ctrl+Left"), QKeySequence("Ctrl+Right"), QKeySequence("Ctrl+Up"),
            QKeySequence("Ctrl+Down") }));
    EXPECT_EQ(Options.occupiedKeySequences("Missing", false, false, true, false).size(), 4u);
    EXPECT_TRUE(Options.occupiedKeySequences("Missing", false, false, false, false).empty());
}

TEST(KeySequenceText, StoredShownAndOrdered)
{
    EXPECT_EQ(keySequenceToStoredText(QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_F1)), "Ctrl+Shift+F1");
    EXPECT_EQ(keySequenceFromStoredText("Alt+PgUp"), QKeySequence(Qt::ALT + Qt::Key_PageUp));
    // Backtab is what Qt reports for Tab with Shift held, so the user is shown Tab while the
    // stored text keeps Backtab.
    EXPECT_EQ(keySequenceDisplayText(keySequenceFromStoredText("Shift+Backtab")), "Shift+Tab");
    EXPECT_TRUE(keySequenceDisplayText(QKeySequence()).isEmpty());
    // A single key sorts before a two-key chord. Equal sequences are not less than each other, as
    // sorting requires of a comparison.
    EXPECT_TRUE(customHotkeyKeySequenceLess(QKeySequence("F1"), QKeySequence("Ctrl+K, Ctrl+C")));
    EXPECT_FALSE(customHotkeyKeySequenceLess(QKeySequence("Ctrl+K, Ctrl+C"), QKeySequence("F1")));
    EXPECT_FALSE(customHotkeyKeySequenceLess(QKeySequence("F1"), QKeySequence("F1")));
}

TEST(HotkeyActionSetting, KindsDescriptionsAndMovement)
{
    TZarnoHotkeyActionSetting Setting;
    EXPECT_TRUE(Setting.isEmpty());
    EXPECT_EQ(Setting.description(), "hotkey_empty");

    Setting.action = QStringLiteral("ToggleMounted");
    EXPECT_EQ(Setting.description(), "ToggleMounted") << "no translation: the identifier itself";
    Setting.setUseObjectWithLiquidType(4310, 7);
    Setting.useType = EHotkeyUseObjectType::SelectUseTarget;
    EXPECT_TRUE(Setting.hasLiquidType());
    EXPECT_EQ(Setting.description(), "hotkey_use_object_with_crosshair") << "an object outranks the action";
    // A value outside the enumeration must give a fixed text and not fail.
    Setting.useType = static_cast<EHotkeyUseObjectType>(9);
    EXPECT_EQ(Setting.description(), "invalid use object type");
    // Setting an object anew also drops the liquid type given with the previous one.
    Setting.setUseObject(0);
    EXPECT_FALSE(Setting.hasLiquidType());

    TZarnoHotkeyActionSetting Passive;
    Passive.setPassiveAbility(3);
    EXPECT_TRUE(Passive.description().isEmpty());
    EXPECT_TRUE(action("StopPlayer").isMovementAction());
    EXPECT_FALSE(action("ToggleMounted").isMovementAction());
    EXPECT_FALSE(TZarnoHotkeyActionSetting().isMovementAction());
}

// Gives the few texts the description of an action button needs.
class TActionBarTranslator : public QTranslator
{
public:
    QString translate(const char*, const char* SourceText, const char*, int) const override
    {
        const QByteArray Id(SourceText);
        if (Id == "actionbar_button_identifier") {
            return QStringLiteral("Button %1.%2");
        }
        if (Id == "actionbar" || Id == "left") {
            return QString::fromLatin1(Id).toUpper();
        }
        // A null string tells Qt that there is no translation here, so the lookup falls back to
        // the identifier.
        return QString();
    }
    // A QTranslator without a loaded file reports itself as empty; this one answers from code and
    // so must say otherwise.
    bool isEmpty() const override { return false; }
};

TEST(HotkeyActionSetting, ActionButtonTriggersDescribeTheirButton)
{
    TActionBarTranslator Translator;
    QCoreApplication::installTranslator(&Translator);
    auto pTable = std::make_shared<TStaticActionTable>();
    pTable->emplace("TriggerActionButton_5.3", std::make_shared<zarno::input::TGameActionActionButtonTriggered>(5, 3));
    setStaticActionTable(pTable);
    // The description is built from the bar and button of the action in the table, not from the
    // identifier's text. Button 3 is padded to two digits, and the capitals prove that the bar's
    // name went through the translator.
    EXPECT_EQ(action("TriggerActionButton_5.3").description(), "LEFT ACTIONBAR: Button 5.03");
    EXPECT_EQ(action("TriggerActionButton_1.1").description(), "TriggerActionButton_1.1") << "not in this table";
    // Both settings outlive the test unless undone, and other tests expect plain identifiers. The
    // checks above are EXPECTs, so a failure still reaches this cleanup.
    setStaticActionTable(nullptr);
    QCoreApplication::removeTranslator(&Translator);
}

TEST(BuiltInHotkeyOptions, GlobalShortcutsAndVocationPresets)
{
    const auto Global = globalShortcutsBindings(QStringLiteral("GlobalShortcuts"));
    EXPECT_EQ(Global.at(false).size(), 61u);
    EXPECT_EQ(Global.at(true).size(), 52u);
    EXPECT_EQ(
        Global.at(false).find(keySequenceFromStoredText("Num+Enter"))->actionSetting.action, "ChatModeTemporaryOn");
    EXPECT_EQ(Global.at(true).find(QKeySequence("Return"))->actionSetting.action, "PressEnterInChat");

    const THotkeySet Knight = builtInHotkeyOptions(QStringLiteral("Knight"));
    EXPECT_EQ(Knight.bindings.at(false).size(), 61u);
    // F1 only triggers button 1.1; what it does comes from the mapping of bar 1, button 1, checked
    // next: object 7876 used on yourself.
    EXPECT_EQ(Knight.bindings.at(false).find(QKeySequence("F1"))->actionSetting.action, "TriggerActionButton_1.1");
    const auto& Bar = Knight.actionBarOptions.mappings().at(1);
    EXPECT_EQ(Bar.at(1).useObject, 7876);
    EXPECT_EQ(Bar.at(1).useType, EHotkeyUseObjectType::UseOnYourself);
    EXPECT_EQ(Bar.at(3).chatText, "exura infir ico");
    EXPECT_EQ(builtInHotkeyOptions(QStringLiteral("Druid")).actionBarOptions.mappings().at(1).size(), 5u);
    // An unknown preset still has its list for chat off, merely empty, so at does not fail.
    EXPECT_TRUE(builtInHotkeyOptions(QStringLiteral("Nobody")).bindings.at(false).empty());
}

} // namespace

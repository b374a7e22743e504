/*
 * Checks TClientOptions as a store in memory: typed access, defaults and limits from the option
 * table, change signals, resets, schemes and copying. Simple options are reached by an
 * EClientOption through the getter and setter of their type, while window, chat and hotkey options
 * travel as whole structures. A changed simple option emits optionChanged at once, but its group
 * signals wait for the event loop, so a test must call runEventLoopPass before it counts them.
 */
#include "config/ClientOptionTable.h"
#include "config/TClientOptions.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

using namespace zarno::config;

namespace {

// Lets waiting group signals arrive. processEvents handles what is due and returns without waiting
// for more, so the second call gives events that became due during the first one their turn.
void runEventLoopPass()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Reads each option of the table from a fresh store through the getter of its type. Bool, Int and
// Float options are also read through a getter of another type, which must throw instead of
// converting the value.
TEST(ClientOptionsStore, DefaultStoreHoldsEveryOptionInTheTableOfItsTypeWithItsDefault)
{
    TClientOptions Options;
    // Indexed by the numeric value of the option's type, so a sixth type would need a larger
    // array.
    int Counts[5] = {};
    for (const TClientOptionDefinition& Definition : clientOptionDefinitions()) {
        ++Counts[static_cast<int>(Definition.type)];
        const EClientOption Option = Definition.option;
        switch (Definition.type) {
        case EClientOptionType::Bool:
            // The table keeps defaults as numbers for every type; for a bool, anything but 0 means
            // true.
            EXPECT_EQ(Options.getBoolOption(Option), Definition.defaultValue != 0) << Definition.jsonName;
            EXPECT_THROW(Options.getIntOption(Option), std::out_of_range);
            break;
        case EClientOptionType::Int:
            EXPECT_EQ(Options.getIntOption(Option), static_cast<int>(Definition.defaultValue)) << Definition.jsonName;
            EXPECT_THROW(Options.getBoolOption(Option), std::out_of_range);
            break;
        case EClientOptionType::Float:
            EXPECT_FLOAT_EQ(Options.getFloatOption(Option), static_cast<float>(Definition.defaultValue));
            EXPECT_THROW(Options.getIntOption(Option), std::out_of_range);
            break;
        case EClientOptionType::String:
            EXPECT_TRUE(Options.getStringOption(Option).isEmpty());
            break;
        case EClientOptionType::DateTime:
            EXPECT_TRUE(Options.getDateTimeOption(Option).isNull());
            break;
        }
    }
    // The counts add up to 175 options. A new row in the table needs the count of its type raised
    // here.
    EXPECT_EQ(Counts[0], 143);
    EXPECT_EQ(Counts[1], 24);
    EXPECT_EQ(Counts[2], 6);
    EXPECT_EQ(Counts[3], 1);
    EXPECT_EQ(Counts[4], 1);
    // The 2 is a position in the list of control schemes, which the getter below translates to
    // LeftSmartClick.
    EXPECT_EQ(Options.getIntOption(controlSchemeIndex), 2);
    EXPECT_EQ(Options.getControlScheme(), EControlScheme::LeftSmartClick);
    EXPECT_EQ(Options.getLootScheme(), ELootScheme::Right);
    // Comparing vectors covers the order too, so 4 before 3 is part of the expected default.
    EXPECT_EQ(Options.getButtonBarOptions().enabledButtons, (std::vector<int> { 0, 1, 4, 3, 22, 6, 13, 14, 23 }));
    EXPECT_EQ(Options.getButtonBarOptions().disabledButtons.size(), 15u);
    EXPECT_TRUE(Options.getClientWindowOptions().geometry.isNull());
    EXPECT_EQ(Options.getSurveyInvitationOptions().status, 2);
}

// Written by hand from the option table, so that a wrong default or limit in the program's own table fails here:
// a few rows per type, with the usual limits and the unusual ones.
TEST(ClientOptionsStore, DefaultsAndReadLimitsMatchTheOptionTableWrittenOut)
{
    // A double holds this 32-bit maximum exactly, so comparing limits as doubles loses nothing.
    constexpr double IntMax = 2147483647;
    // One expected row. The default is 0 or 1 for a bool, and for text and date-times it is not
    // read, because the switch below checks for an empty or null value instead.
    struct TRow
    {
        EClientOption option;
        const char* pJsonName;
        EClientOptionType type;
        double defaultValue;
        double readMinimum;
        double readMaximum;
    };
    const TRow Rows[] = {
        { actionBarBottomLocked, "actionBarBottomLocked", EClientOptionType::Bool, 0, 0, 0 },
        { actionBarShowBottom1, "actionBarShowBottom1", EClientOptionType::Bool, 1, 0, 0 },
        { rotateWithCtrl, "rotateWithCtrl", EClientOptionType::Bool, 1, 0, 0 },
        { statusPanelEnabled, "statusPanelEnabled", EClientOptionType::Bool, 0, 0, 0 },
        { soundVipEnabled, "soundVipEnabled", EClientOptionType::Bool, 1, 0, 0 },
        { characterSelectionSortColumn, "characterSelectionSortColumn", EClientOptionType::Int, 1, 0, IntMax },
        { keyboardDelayMs, "keyboardDelayMs", EClientOptionType::Int, 250, 0, IntMax },
        { frameRateLimit, "frameRateLimit", EClientOptionType::Int, 60, 10, 200 },
        { antialiasingMode, "antialiasingMode", EClientOptionType::Int, 2, 0, IntMax },
        { soundMusicVolume, "soundMusicVolume", EClientOptionType::Int, 50, 0, IntMax },
        { lightAmbientLevel, "lightAmbientLevel", EClientOptionType::Float, 0.25, 0, 1 },
        { lightLevelSeparatorLevel, "lightLevelSeparatorLevel", EClientOptionType::Float, 0.8, 0, 1 },
        { playerHudArcHeight, "playerHudArcHeight", EClientOptionType::Float, 0.35, 0.1, 1 },
        { playerHudArcOpacity, "playerHudArcOpacity", EClientOptionType::Float, 1.0, 0.2, 1 },
        { loginEmailAddress, "loginEmailAddress", EClientOptionType::String, 0, 0, 0 },
        { nextOSWarningTimestamp, "nextOSWarningTimestamp", EClientOptionType::DateTime, 0, 0, IntMax },
    };
    TClientOptions Options;
    for (const TRow& Row : Rows) {
        // Adds the option's name to each failure in this pass, since the checks below do not print
        // it.
        SCOPED_TRACE(Row.pJsonName);
        // Name, type and limits are compared with the definition itself, but the default is
        // compared with what a fresh store returns. A row therefore also fails when the store does
        // not start with the table's value.
        const TClientOptionDefinition& Definition = clientOptionDefinition(Row.option);
        EXPECT_STREQ(Definition.jsonName, Row.pJsonName);
        EXPECT_EQ(Definition.type, Row.type);
        EXPECT_DOUBLE_EQ(Definition.readMinimum, Row.readMinimum);
        EXPECT_DOUBLE_EQ(Definition.readMaximum, Row.readMaximum);
        switch (Row.type) {
        case EClientOptionType::Bool:
            EXPECT_EQ(Options.getBoolOption(Row.option), Row.defaultValue != 0);
            break;
        case EClientOptionType::Int:
            EXPECT_EQ(Options.getIntOption(Row.option), static_cast<int>(Row.defaultValue));
            break;
        case EClientOptionType::Float:
            EXPECT_FLOAT_EQ(Options.getFloatOption(Row.option), static_cast<float>(Row.defaultValue));
            break;
        case EClientOptionType::String:
            EXPECT_TRUE(Options.getStringOption(Row.option).isEmpty());
            break;
        case EClientOptionType::DateTime:
            EXPECT_TRUE(Options.getDateTimeOption(Row.option).isNull());
            break;
        }
    }
}

TEST(ClientOptionsStore, TypedGetAndSetOfAnOptionOfAnotherTypeThrowAndChangeNothing)
{
    TClientOptions Options;
    EXPECT_THROW(Options.getBoolOption(frameRateLimit), std::out_of_range);
    EXPECT_THROW(Options.setBoolOption(frameRateLimit, true), std::out_of_range);
    // 175 equals the total number of options, which is one past the last when counting from 0.
    // Such a number must throw like a wrong type does, not create a new entry.
    EXPECT_THROW(Options.setIntOption(static_cast<EClientOption>(175), 1), std::out_of_range);
    EXPECT_EQ(Options.getIntOption(frameRateLimit), 60);
}

// The limits in the table apply to reading, not to the setters: 1.5 is above the read maximum of 1
// for lightAmbientLevel and 500 above the 200 for frameRateLimit, yet both come back unchanged. A
// caller that needs a value in range has to check it first.
TEST(ClientOptionsStore, SettersStoreWhatTheyAreGivenWithoutClamping)
{
    TClientOptions Options;
    Options.setFloatOption(lightAmbientLevel, 1.5f);
    Options.setIntOption(frameRateLimit, 500);
    EXPECT_EQ(Options.getFloatOption(lightAmbientLevel), 1.5f);
    EXPECT_EQ(Options.getIntOption(frameRateLimit), 500);
}

TEST(ClientOptionsStore, OptionChangedIsImmediateAndOnlyForRealChanges)
{
    TClientOptions Options;
    QSignalSpy Changed(&Options, &TClientOptions::optionChanged);
    QSignalSpy GameWindow(&Options, &TClientOptions::gameWindowControllerOptionsChanged);

    // 60 is the default already, so storing it again is no change and must stay silent.
    Options.setIntOption(frameRateLimit, 60);
    EXPECT_EQ(Changed.count(), 0);

    Options.setIntOption(frameRateLimit, 30);
    // An assertion that ends the test, because the next line reads the first emission and there
    // must be one.
    ASSERT_EQ(Changed.count(), 1);
    EXPECT_EQ(Changed.at(0).at(0).value<EClientOption>(), frameRateLimit);
    runEventLoopPass();
    EXPECT_EQ(GameWindow.count(), 0); // 77 belongs to no group
}

TEST(ClientOptionsStore, GroupSignalsAreCoalescedPerEventLoopPass)
{
    TClientOptions Options;
    QSignalSpy Changed(&Options, &TClientOptions::optionChanged);
    QSignalSpy MapWindow(&Options, &TClientOptions::mapWindowControllerOptionsChanged);
    QSignalSpy GameWindow(&Options, &TClientOptions::gameWindowControllerOptionsChanged);

    // Three options change, so optionChanged fires three times. The groups are only marked as
    // pending, and each is announced once however many of its options changed.
    Options.setIntOption(antialiasingMode, 0);
    Options.setIntOption(gameWindowUpperPaneHeight, 100);
    Options.setIntOption(gameWindowLowerPaneHeight, 100);
    EXPECT_EQ(Changed.count(), 3);
    EXPECT_EQ(MapWindow.count(), 0) << "group signals wait for the event loop";
    EXPECT_EQ(GameWindow.count(), 0);

    runEventLoopPass();
    EXPECT_EQ(MapWindow.count(), 1);
    EXPECT_EQ(GameWindow.count(), 1);

    // A pending group must be forgotten once it is announced. This change raises the game window
    // count to 2, while the map window count stays at 1 because none of its options changed again.
    Options.setIntOption(gameWindowUpperPaneHeight, 200);
    runEventLoopPass();
    EXPECT_EQ(MapWindow.count(), 1);
    EXPECT_EQ(GameWindow.count(), 2);
}

TEST(ClientOptionsStore, AnOptionInSeveralGroupsSchedulesEachOfThemOnce)
{
    TClientOptions Options;
    QSignalSpy ChatHandler(&Options, &TClientOptions::chatProtocolMessageHandlerOptionsChanged);
    QSignalSpy ItemTracking(&Options, &TClientOptions::itemTrackingStorageOptionsChanged);
    QSignalSpy Container(&Options, &TClientOptions::containerStorageControllerOptionsChanged);
    QSignalSpy AppearanceList(&Options, &TClientOptions::appearanceTypeListModelOptionsChanged);
    // The counter-check: a store that simply announced every group would satisfy the four spies
    // above but not this one.
    QSignalSpy Sound(&Options, &TClientOptions::soundOptionsChanged);

    // The value has to differ from the default, as an unchanged option schedules no group.
    Options.setColorizeLootStyle(3);
    runEventLoopPass();
    EXPECT_EQ(ChatHandler.count(), 1);
    EXPECT_EQ(ItemTracking.count(), 1);
    EXPECT_EQ(Container.count(), 1);
    EXPECT_EQ(AppearanceList.count(), 1);
    EXPECT_EQ(Sound.count(), 0);

    // The old master volume is a sound option for resets but schedules no group.
    Options.setIntOption(soundMasterVolumeOld, 5);
    runEventLoopPass();
    EXPECT_EQ(Sound.count(), 0);
}

// No option is changed before the call, so the announcement cannot depend on a difference in
// values. The single option signals are counted before the event loop runs and the group signals
// after it, with two groups checked as samples.
TEST(ClientOptionsStore, EmitAllOptionsChangedAnnouncesEveryOptionAndEveryGroupOnce)
{
    TClientOptions Options;
    QSignalSpy Changed(&Options, &TClientOptions::optionChanged);
    QSignalSpy Sound(&Options, &TClientOptions::soundOptionsChanged);
    QSignalSpy ActionBars(&Options, &TClientOptions::actionBarsOptionsChanged);
    Options.emitAllOptionsChanged();
    EXPECT_EQ(Changed.count(), ClientOptionCount);
    runEventLoopPass();
    EXPECT_EQ(Sound.count(), 1);
    EXPECT_EQ(ActionBars.count(), 1);
}

TEST(ClientOptionsStore, StructuredSettersSignalOnlyChangesAndPinnedCharactersSignalAtOnce)
{
    TClientOptions Options;
    QSignalSpy Window(&Options, &TClientOptions::clientWindowOptionsChanged);
    QSignalSpy Chat(&Options, &TClientOptions::chatOptionsChanged);
    QSignalSpy Pinned(&Options, &TClientOptions::characterSelectionControllerOptionsChanged);

    // Writing back what was just read is no change, and neither is an empty list of pinned
    // characters in a fresh store.
    Options.setClientWindowOptions(Options.getClientWindowOptions());
    Options.setChatOptions(Options.getChatOptions());
    Options.setPinnedCharacters({});
    EXPECT_EQ(Window.count() + Chat.count() + Pinned.count(), 0);

    TClientWindowOptions WindowOptions;
    WindowOptions.geometry = QRect(10, 20, 800, 600);
    Options.setClientWindowOptions(WindowOptions);
    TChatOptions ChatOptions;
    ChatOptions.openChannels = { 7 };
    Options.setChatOptions(ChatOptions);
    Options.setPinnedCharacters({ QByteArray("\x0a\x1b") });
    // The event loop is not run in this test, so the window and chat signals too must have been
    // emitted inside their setters.
    EXPECT_EQ(Window.count(), 1);
    EXPECT_EQ(Chat.count(), 1);
    EXPECT_EQ(Pinned.count(), 1) << "emitted at once, not through the group timer";
    EXPECT_EQ(Options.getClientWindowOptions().geometry, QRect(10, 20, 800, 600));
}

TEST(ClientOptionsStore, ApplyDefaultsCanKeepTheSoundOptions)
{
    TClientOptions Options;
    Options.setIntOption(soundMusicVolume, 20);
    Options.setIntOption(frameRateLimit, 120);
    // With true the music volume stays at 20 while the frame rate limit returns from 120 to 60.
    // The later call with false takes the volume back to 50 as well.
    Options.applyDefaults(true);
    EXPECT_EQ(Options.getIntOption(soundMusicVolume), 20);
    EXPECT_EQ(Options.getIntOption(frameRateLimit), 60);
    Options.applyDefaults(false);
    EXPECT_EQ(Options.getIntOption(soundMusicVolume), 50);
}

TEST(ClientOptionsStore, SchemesAreStoredAsListPositions)
{
    TClientOptions Options;
    // The option holds the scheme's position in its list, not its enum value: Classic is stored as
    // 0, and further down ELootScheme::Left as 2.
    Options.setControlScheme(EControlScheme::Classic);
    EXPECT_EQ(Options.getIntOption(controlSchemeIndex), 0);
    EXPECT_EQ(Options.getControlScheme(), EControlScheme::Classic);
    Options.setLootScheme(ELootScheme::Left);
    EXPECT_EQ(Options.getIntOption(lootSchemeIndex), 2);
    EXPECT_EQ(Options.getLootScheme(), ELootScheme::Left);
    Options.setDefaultControlScheme();
    EXPECT_EQ(Options.getControlScheme(), EControlScheme::LeftSmartClick);
    // Position 0 is Classic, but no scheme in the list has the enum value 0, so the setter finds
    // no position to store. It must throw before it writes, which leaves the index at 2.
    EXPECT_THROW(Options.setControlScheme(static_cast<EControlScheme>(0)), std::logic_error);
    EXPECT_EQ(Options.getIntOption(controlSchemeIndex), 2);
}

// setIntOption does not check ranges, so an index such as 7 or -1 can be in the store. The scheme
// getters must cope with it on both sides of the list.
TEST(ClientOptionsStore, StoredSchemeIndexesOutsideTheListFallBackToTheDefault)
{
    TClientOptions Options;
    Options.setIntOption(controlSchemeIndex, 7);
    Options.setIntOption(lootSchemeIndex, -1);
    EXPECT_EQ(Options.getControlScheme(), EControlScheme::LeftSmartClick);
    EXPECT_EQ(Options.getLootScheme(), ELootScheme::Right);
}

TEST(ClientOptionsStore, CopyAndCompareOptionValuesLeaveTheStructuredGroupsAlone)
{
    TClientOptions Source;
    TClientOptions Target;
    Source.setIntOption(frameRateLimit, 144);
    Source.setRendererChangeConfirmationRequired(true);
    TChatOptions Chat;
    Chat.chatModeOn = false;
    Source.setChatOptions(Chat);
    EXPECT_FALSE(Target.hasEqualOptionValues(Source));

    QSignalSpy Changed(&Target, &TClientOptions::optionChanged);
    // Copying is silent: optionChanged is not emitted although the frame rate limit goes from 60
    // to 144. The second call covers copying a store onto itself, which must not lose the values.
    Target.copyOptionValuesFrom(Source);
    Target.copyOptionValuesFrom(Target);
    EXPECT_EQ(Changed.count(), 0);
    EXPECT_EQ(Target.getIntOption(frameRateLimit), 144);
    EXPECT_TRUE(Target.isRendererChangeConfirmationRequired());
    // The source has chatModeOn set to false, but structured groups are not copied. The comparison
    // below ignores them as well, so the stores count as equal although their chat options differ.
    EXPECT_TRUE(Target.getChatOptions().chatModeOn);
    EXPECT_TRUE(Target.hasEqualOptionValues(Source));

    // Date-times are not compared.
    Target.setDateTimeOption(nextOSWarningTimestamp, QDateTime::fromSecsSinceEpoch(1000, Qt::UTC));
    EXPECT_TRUE(Target.hasEqualOptionValues(Source));
}

// Action bar options are kept inside the hotkey set whose name is current. A fresh store therefore
// returns an empty mapping, and the set "Knight" has to be made current before anything is
// written.
TEST(ClientOptionsStore, CurrentActionBarOptionsBelongToTheCurrentSet)
{
    TClientOptions Options;
    EXPECT_TRUE(Options.getCurrentActionBarOptions().empty());
    THotkeyOptions Hotkeys;
    Hotkeys.setCurrentHotkeySetName(QStringLiteral("Knight"));
    Options.setHotkeyOptions(Hotkeys);

    // Created after setHotkeyOptions, so that only signals from the action bar setter are counted.
    QSignalSpy HotkeysChanged(&Options, &TClientOptions::hotkeyOptionsChanged);
    TActionBarHotkeyMappings Mappings;
    Mappings.setChatText(1, 3, QStringLiteral("exura"));
    Options.setCurrentActionBarOptions(Mappings);
    // The same mappings again are no change, which keeps the count at 1.
    Options.setCurrentActionBarOptions(Mappings);
    EXPECT_EQ(HotkeysChanged.count(), 1);
    EXPECT_EQ(Options.getHotkeyOptions().hotkeySet(QStringLiteral("Knight")).actionBarOptions, Mappings);
    EXPECT_EQ(Options.getCurrentActionBarOptions(), Mappings);
}

TEST(ClientOptionsStore, StoresWithoutFileAndTemporaryModeNeverSave)
{
    TClientOptions Options;
    QSignalSpy Failed(&Options, &TClientOptions::failedToSaveClientOptions);
    // A store built without a file has nowhere to save to. That is not an error, so no failure may
    // be signalled.
    Options.saveToJsonFile();
    EXPECT_EQ(Failed.count(), 0);
    EXPECT_FALSE(Options.isTemporaryOptionsMode());
    Options.setOptionsMode(1);
    EXPECT_TRUE(Options.isTemporaryOptionsMode());
    // Comparing addresses shows that both calls return the same object and not a new store each
    // time.
    EXPECT_EQ(&defaultClientOptions(), &defaultClientOptions());
    EXPECT_EQ(defaultClientOptions().getIntOption(frameRateLimit), 60);
}

} // namespace

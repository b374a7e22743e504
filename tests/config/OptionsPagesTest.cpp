/*
 * Checks the option pages as plain objects, without loading QML. A page is filled by
 * readFromClientOptions, edited through setters or Qt properties and written back by
 * writeToClientOptions, while the tests compare page values, stored options and the signals of
 * both sides. The first two tests run over a list of page factories and use the meta-object, so
 * they need no knowledge of a page's properties; the later ones pin down rules of particular
 * pages. Renderer and audio state is global, so the fixture gives it known values before each test
 * and restores it afterwards.
 */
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
#include "config/pages/THudQMLOptionsPage.h"
#include "config/pages/TInterfaceQMLOptionsPage.h"
#include "config/pages/TMiscQMLOptionsPage.h"
#include "config/pages/TScreenshotsQMLOptionsPage.h"
#include "config/pages/TUISoundsQMLOptionsPage.h"
#include "gamewindow/options/TSoundQMLOptionsPage.h"
#include "sound/playback/AudioDevice.h"

#include "OptionsTestSupport.h"

#include <QMetaProperty>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace zarno::config;

namespace {

// The platform facts the renderer-aware pages read; each test sets what it needs and the fixture restores them.
class OptionsPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The globals must be saved before the lines below overwrite them, or TearDown would
        // restore the test's own values and later tests would depend on the order of running.
        m_SavedMask = supportedRendererMask;
        m_SavedActive = activeRenderer;
        m_SavedSound = zarno::sound::isAudioDeviceAvailable();
        supportedRendererMask = 0x1;
        activeRenderer = static_cast<int32_t>(EQtRenderer::DesktopOpenGL);
        zarno::sound::setAudioDeviceAvailable(true);
    }
    // Runs after a failed ASSERT as well, so a test may change the renderer or audio state in its
    // body without undoing it.
    void TearDown() override
    {
        supportedRendererMask = m_SavedMask;
        activeRenderer = m_SavedActive;
        zarno::sound::setAudioDeviceAvailable(m_SavedSound);
    }

    // SetUp fills these three before TearDown reads them; the initial values are not what gets
    // restored.
    uint32_t m_SavedMask = 0;
    int32_t m_SavedActive = 0;
    bool m_SavedSound = false;
};

using TPageFactory = std::function<std::unique_ptr<TOptionPageQMLWrapperBase>()>;

// Wraps the construction of one page type behind the common base type, so that pages can be made
// in a loop. It passes no arguments, so TPage needs a default constructor.
template <typename TPage> TPageFactory pageFactory()
{
    return [] { return std::make_unique<TPage>(); };
}

const std::vector<TPageFactory>& allPages()
{
    // Built once, on the first call. It holds factories and not pages, so each test gets fresh
    // pages, made after SetUp has set the globals. A new page type is covered by the two looping
    // tests only once it is listed here.
    static const std::vector<TPageFactory> Pages = { pageFactory<TActionBarsQMLOptionsPage>(),
        pageFactory<TButtonBarQMLOptionsPage>(), pageFactory<TConsoleQMLOptionsPage>(),
        pageFactory<TInterfaceQMLOptionsPage>(), pageFactory<TGameWindowQMLOptionsPage>(),
        pageFactory<THudQMLOptionsPage>(), pageFactory<TMiscQMLOptionsPage>(), pageFactory<TGameplayQMLOptionsPage>(),
        pageFactory<TGraphicsQMLOptionsPage>(), pageFactory<TEffectsQMLOptionsPage>(),
        pageFactory<TControlsQMLOptionsPage>(), pageFactory<TScreenshotsQMLOptionsPage>(),
        pageFactory<TSoundQMLOptionsPage>(), pageFactory<TBattleSoundsQMLOptionsPage>(),
        pageFactory<TUISoundsQMLOptionsPage>() };
    return Pages;
}

std::vector<QMetaProperty> writableProperties(const QObject& Page)
{
    std::vector<QMetaProperty> Properties;
    const QMetaObject* pMeta = Page.metaObject();
    // Starting at QObject's own property count skips objectName, which is no option, but keeps
    // properties inherited from classes between QObject and the page.
    for (int Index = QObject::staticMetaObject.propertyCount(); Index < pMeta->propertyCount(); ++Index) {
        if (pMeta->property(Index).isWritable()) {
            Properties.push_back(pMeta->property(Index));
        }
    }
    return Properties;
}

// A value the property does not hold now and that survives the trip through the options unchanged.
QVariant otherValue(const QMetaProperty& Property, const QVariant& Current)
{
    switch (Property.userType()) {
    case QMetaType::Bool:
        return !Current.toBool();
    case QMetaType::Double:
        // Both values are exact binary fractions, so they stay equal after a trip through float
        // storage; 0.3 would not.
        return Current.toDouble() == 0.5 ? 0.25 : 0.5;
    case QMetaType::UInt:
        // Properties named this way are positions in a list, so only the small values 0 and 1 are
        // used. A position past the end would be replaced or ignored and would not come back
        // unchanged.
        if (QByteArray(Property.name()).endsWith("Index")) {
            return Current.toUInt() == 1 ? 0u : 1u;
        }
        return Current.toUInt() == 50 ? 40u : 50u;
    default:
        // A property of a new type fails here instead of being passed over silently. Add a case
        // with two values that its setter accepts and its option stores exactly.
        ADD_FAILURE() << "no test value for " << Property.name();
        return Current;
    }
}

// Takes the read-only properties too, unlike writableProperties, so values derived from other
// properties are in the map and may change with an edit.
QVariantMap propertyValues(const QObject& Page)
{
    QVariantMap Values;
    const QMetaObject* pMeta = Page.metaObject();
    for (int Index = QObject::staticMetaObject.propertyCount(); Index < pMeta->propertyCount(); ++Index) {
        Values.insert(pMeta->property(Index).name(), pMeta->property(Index).read(&Page));
    }
    return Values;
}

} // namespace

TEST_F(OptionsPages, ReadingEmitsChangedOnceAndWritingAnUntouchedPageAnnouncesNothing)
{
    for (const TPageFactory& makePage : allPages()) {
        const auto pPage = makePage();
        SCOPED_TRACE(pPage->metaObject()->className());
        TClientOptions Options;
        // The signal is looked up by name at run time, so the spy works through the base pointer
        // whichever class declares it.
        QSignalSpy Changed(pPage.get(), SIGNAL(changed()));
        pPage->readFromClientOptions(Options);
        pPage->readFromClientOptions(Options);
        // The second reading brings the same values and still notifies: a reading emits once,
        // whether or not anything differs.
        EXPECT_EQ(Changed.count(), 2);

        // These spies watch the options, not the page. Any signal here would mean that the page
        // wrote back a value other than the one it had read.
        QSignalSpy OptionChanged(&Options, &TClientOptions::optionChanged);
        QSignalSpy ButtonBar(&Options, &TClientOptions::buttonBarOptionsChanged);
        QSignalSpy Window(&Options, &TClientOptions::clientWindowOptionsChanged);
        pPage->writeToClientOptions(Options);
        EXPECT_EQ(OptionChanged.count(), 0);
        EXPECT_EQ(ButtonBar.count() + Window.count(), 0);
        EXPECT_EQ(Changed.count(), 2) << "writing must not notify";
    }
}

// Every writable property reaches the options and comes back, and touches no other property: a row mapped to the
// wrong option shows here.
TEST_F(OptionsPages, EveryWritablePropertyTravelsThroughItsOwnOption)
{
    for (const TPageFactory& makePage : allPages()) {
        // The probe only supplies the list of properties. Each property then gets its own options
        // and its own edited page, so one edit cannot hide the effect of another.
        const auto pProbe = makePage();
        for (const QMetaProperty& Property : writableProperties(*pProbe)) {
            SCOPED_TRACE(std::string(pProbe->metaObject()->className()) + "::" + Property.name());
            TClientOptions Options;
            const auto pEdited = makePage();
            pEdited->readFromClientOptions(Options);
            const QVariantMap Before = propertyValues(*pEdited);
            const QVariant Value = otherValue(Property, Property.read(pEdited.get()));
            ASSERT_TRUE(Property.write(pEdited.get(), Value));
            // Reading back at once catches a setter that accepts the call but clamps or ignores
            // the value; without this the comparison below would blame the options.
            ASSERT_EQ(Property.read(pEdited.get()), Value);

            QSignalSpy OptionChanged(&Options, &TClientOptions::optionChanged);
            QSignalSpy Window(&Options, &TClientOptions::clientWindowOptionsChanged);
            pEdited->writeToClientOptions(Options);
            // Either signal will do, and more than one is allowed, since one edit may reach
            // several options: a masterVolume above 0 is also stored as soundMasterVolumeOld.
            EXPECT_GE(OptionChanged.count() + Window.count(), 1);

            // A fresh page has seen nothing but the stored options, so the value it shows must
            // have travelled through them. Comparing the whole map, with only the edited entry
            // replaced, also exposes a write to another property's option.
            const auto pReread = makePage();
            pReread->readFromClientOptions(Options);
            QVariantMap Expected = Before;
            Expected.insert(Property.name(), Value);
            QVariantMap Actual = propertyValues(*pReread);
            // Texts that depend on the edited value are not the subject here.
            Expected.remove("tooltipTextDisabledRenderers");
            Actual.remove("tooltipTextDisabledRenderers");
            // soundEnabled follows masterVolume, so it may rightly change when the volume is the
            // edited property.
            Expected.remove("soundEnabled");
            Actual.remove("soundEnabled");
            EXPECT_EQ(Actual, Expected);
        }
    }
}

TEST_F(OptionsPages, ReadEditReadAgainShowsTheStoredValueAndDefaultsReachTheOptionsOnlyWhenWritten)
{
    TClientOptions Live;
    // Live gets the opposite of the default, so that a page filled from Live and one filled from
    // the defaults can be told apart.
    Live.setBoolOption(consoleShowLevels, !defaultClientOptions().getBoolOption(consoleShowLevels));
    TConsoleQMLOptionsPage Page;
    Page.readFromClientOptions(Live);
    Page.setProperty("showLevels", !Page.property("showLevels").toBool());
    // Reading again drops the edit that was never written.
    Page.readFromClientOptions(Live);
    EXPECT_EQ(Page.property("showLevels").toBool(), Live.getBoolOption(consoleShowLevels));

    QSignalSpy OptionChanged(&Live, &TClientOptions::optionChanged);
    // Filling the page from the defaults changes the page alone; Live keeps its own value until
    // the page is written to it.
    Page.readFromClientOptions(defaultClientOptions());
    EXPECT_EQ(OptionChanged.count(), 0);
    EXPECT_NE(Live.getBoolOption(consoleShowLevels), defaultClientOptions().getBoolOption(consoleShowLevels));
    Page.writeToClientOptions(Live);
    EXPECT_EQ(Live.getBoolOption(consoleShowLevels), defaultClientOptions().getBoolOption(consoleShowLevels));
    // Exactly one, because Live differed from the defaults in this one option and the page writes
    // its other values unchanged.
    EXPECT_EQ(OptionChanged.count(), 1);
}

TEST_F(OptionsPages, IndexPropertiesFollowTheListRule)
{
    // Each case stores storedStyle, expects the page to show expectedIndexBefore, sets
    // writtenIndex and expects expectedStyle in the options after writing.
    struct TCase
    {
        const char* name;
        int storedStyle;
        int writtenIndex;
        int expectedIndexBefore;
        int expectedStyle;
    };
    const TCase Cases[] = {
        { "unknown style reads as the first entry", 5, 1, 0, 1 },
        { "index past the list selects style 0", 2, 3, 2, 0 },
        { "index -1 selects style 0", 1, -1, 1, 0 },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.name);
        TClientOptions Options;
        Options.setColorizeLootStyle(Case.storedStyle);
        TInterfaceQMLOptionsPage Page;
        Page.readFromClientOptions(Options);
        EXPECT_EQ(Page.colorizeLootStyleIndex(), static_cast<uint>(Case.expectedIndexBefore));
        // The property is unsigned, so -1 arrives as 4294967295 and counts as one more position
        // past the end of the list.
        Page.setProperty("colorizeLootStyleIndex", QVariant::fromValue(static_cast<uint>(Case.writtenIndex)));
        Page.writeToClientOptions(Options);
        EXPECT_EQ(Options.getColorizeLootStyle(), Case.expectedStyle);
    }

    TClientOptions Options;
    Options.setRendererIndex(static_cast<int>(EQtRenderer::SoftwareSceneGraph));
    Options.setAntialiasingMode(2);
    TGraphicsQMLOptionsPage Graphics;
    Graphics.readFromClientOptions(Options);
    // 5 lies past the list of modes, so mode 0 is stored, by the same rule as for the loot styles.
    Graphics.setAntialiasingModeIndex(5);
    Graphics.writeToClientOptions(Options);
    EXPECT_EQ(Options.getAntialiasingMode(), 0);
    // The page shows the renderer as a position in the offered list but the options hold its
    // number, so an untouched choice has to map back to the same renderer.
    EXPECT_EQ(Options.getRendererIndex(), static_cast<int>(EQtRenderer::SoftwareSceneGraph));

    // The software OpenGL renderer is never offered, so it reads as the first entry.
    Options.setRendererIndex(static_cast<int>(EQtRenderer::SoftwareOpenGL));
    Graphics.readFromClientOptions(Options);
    EXPECT_EQ(Graphics.rendererIndexInList(), 0u);
}

TEST_F(OptionsPages, TargetMarkerEntrySetsBothFlagsWithOneChange)
{
    TClientOptions Options;
    TGameWindowQMLOptionsPage Page;
    Page.readFromClientOptions(Options);
    // Puts both flags on first, whatever the defaults are, so that the call after the spy is made
    // really changes both. Two separate setters would notify twice.
    Page.setShowTargetFrameHighlight(true, true);
    QSignalSpy Changed(&Page, &TGameWindowQMLOptionsPage::changed);
    Page.setShowTargetFrameHighlight(false, false);
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_FALSE(Page.property("showTargetFrame").toBool());
    EXPECT_FALSE(Page.property("showTargetHighlight").toBool());
    Page.setShowTargetFrameHighlight(false, false);
    EXPECT_EQ(Changed.count(), 1);
}

TEST_F(OptionsPages, LightLevelsAreComputedInSinglePrecision)
{
    TClientOptions Options;
    TEffectsQMLOptionsPage Page;
    Page.readFromClientOptions(Options);
    Page.setAmbientLightLevel(30);
    Page.setLightAttenuationCloudsIndoor(100);
    Page.writeToClientOptions(Options);
    // 30 × 0.01 in single precision lies just below 0.3, so the slider shows 29 afterwards.
    EXPECT_FLOAT_EQ(Options.getFloatOption(lightAmbientLevel), 0.3f);
    // The full 100 on this slider is stored as 0.5, not 1.0.
    EXPECT_FLOAT_EQ(Options.getFloatOption(lightAttenuationCloudsIndoor), 0.5f);
    Page.readFromClientOptions(Options);
    EXPECT_EQ(Page.ambientLightLevel(), 29u);
    EXPECT_EQ(Page.lightAttenuationCloudsIndoor(), 100u);

    // Writing what the slider shows changes nothing, even where the stored level lies between two percentages.
    QSignalSpy Changed(&Page, &TEffectsQMLOptionsPage::changed);
    // The setter has to compare with the percentage shown. If it took 29 as new, the stored level
    // just below 0.3 would drop to about 0.29 although the user changed nothing.
    Page.setAmbientLightLevel(29);
    EXPECT_EQ(Changed.count(), 0);
}

TEST_F(OptionsPages, SoftwareRendererHidesVerticalSyncAndLightEffectsButApplyKeepsThem)
{
    // Set before the pages are read, overriding the fixture's renderer.
    activeRenderer = static_cast<int32_t>(EQtRenderer::SoftwareSceneGraph);
    TClientOptions Options;
    Options.setBoolOption(vSyncEnabled, true);
    Options.setBoolOption(lightEffectsEnabled, true);
    TGraphicsQMLOptionsPage Graphics;
    TEffectsQMLOptionsPage Effects;
    Graphics.readFromClientOptions(Options);
    Effects.readFromClientOptions(Options);
    EXPECT_TRUE(Graphics.rendererLimitationsActive());
    EXPECT_FALSE(Graphics.vSync());
    EXPECT_FALSE(Effects.lightEffects());

    QSignalSpy Changed(&Graphics, &TGraphicsQMLOptionsPage::changed);
    // This is what a view does when it hands back the value it shows. The shown false is not the
    // stored true, so taking it as an edit would make the next write switch both options off.
    Graphics.setVSync(false);
    Effects.setLightEffects(false);
    EXPECT_EQ(Changed.count(), 0);
    Graphics.writeToClientOptions(Options);
    Effects.writeToClientOptions(Options);
    EXPECT_TRUE(Options.getBoolOption(vSyncEnabled));
    EXPECT_TRUE(Options.getBoolOption(lightEffectsEnabled));
}

TEST_F(OptionsPages, RendererListAndHelpFollowThePlatform)
{
    TClientOptions Options;
    Options.setRendererIndex(static_cast<int>(EQtRenderer::DesktopOpenGL));
    TGraphicsQMLOptionsPage Page;
    Page.readFromClientOptions(Options);
    // The numbers are renderer numbers, not positions: with this mask position 2 holds renderer 3.
    // The two that are left out, 5 and 4, must appear at the end of the help text instead.
    const QStringList Expected { qtRendererDisplayName(0), qtRendererDisplayName(1), qtRendererDisplayName(3) };
    EXPECT_EQ(Page.rendererListModel(), Expected);
    const QString Tail = qtTrId("optionsmenu_engine_tooltip_disabled") + QStringLiteral("\n\n")
        + qtRendererDisplayName(5) + QLatin1Char('\n') + qtRendererDisplayName(4);
    EXPECT_TRUE(Page.tooltipTextDisabledRenderers().endsWith(Tail))
        << Page.tooltipTextDisabledRenderers().toStdString();
    EXPECT_TRUE(Page.tooltipTextDisabledRenderers().startsWith(qtTrId("optionsmenu_engine_tooltip_help")));

    // A choice other than the running renderer names the running one first, before Apply.
    Page.setRendererIndexInList(2);
    EXPECT_FALSE(Page.tooltipTextDisabledRenderers().startsWith(qtTrId("optionsmenu_engine_tooltip_help")));

    // The page is not read again here, so the list has to be worked out from the mask at each
    // call. Position 2 now means renderer 5, which is why a position alone cannot be stored.
    supportedRendererMask = 0x1 | 0x2;
    EXPECT_EQ(Page.rendererListModel(),
        (QStringList { qtRendererDisplayName(0), qtRendererDisplayName(1), qtRendererDisplayName(5),
            qtRendererDisplayName(4), qtRendererDisplayName(3) }));
}

TEST_F(OptionsPages, InvertedFlagsStoreTheNegation)
{
    TClientOptions Options;
    TControlsQMLOptionsPage Controls;
    TGameplayQMLOptionsPage Gameplay;
    // With both values tried, at least one round has to change each option, whatever its default.
    // Copying the flag without negating it would fail in both rounds.
    for (const bool Value : { true, false }) {
        Controls.readFromClientOptions(Options);
        Gameplay.readFromClientOptions(Options);
        Controls.setCtrlToDragStacks(Value);
        Gameplay.setAutoChaseOff(Value);
        Controls.writeToClientOptions(Options);
        Gameplay.writeToClientOptions(Options);
        EXPECT_EQ(Options.getBoolOption(dragAndDropDefaultActionIsMoveAll), !Value);
        EXPECT_EQ(Options.getBoolOption(autoChaseEnabled), !Value);
    }
}

TEST_F(OptionsPages, SchemePositionsOutsideTheListsAreIgnored)
{
    TClientOptions Options;
    Options.setControlScheme(EControlScheme::Legacy);
    Options.setLootScheme(ELootScheme::Left);
    TControlsQMLOptionsPage Page;
    Page.readFromClientOptions(Options);
    QSignalSpy Changed(&Page, &TControlsQMLOptionsPage::changed);
    configtest::TWarningCollector Warnings;
    // Unlike the index properties above, which fall back to style or mode 0, a scheme position
    // outside its list leaves the page as it was.
    for (const uint Index : { 3u, static_cast<uint>(-1) }) {
        // The result only says that the property exists and took the type; it does not tell
        // whether the setter accepted the position.
        EXPECT_TRUE(Page.setProperty("controlSchemeIndex", Index));
        EXPECT_TRUE(Page.setProperty("lootSchemeIndex", Index));
    }
    EXPECT_EQ(Changed.count(), 0);
    // Two positions for each of two properties give four warnings.
    EXPECT_EQ(Warnings.warnings().size(), 4);
    Page.writeToClientOptions(Options);
    EXPECT_EQ(Options.getControlScheme(), EControlScheme::Legacy);
    EXPECT_EQ(Options.getLootScheme(), ELootScheme::Left);

    // Looks up the position of the scheme instead of using the enum value as one. The valid choice
    // still notifies, so the silence above came from the range check.
    Page.setControlSchemeIndex(FindControlSchemeListModelIndex(EControlScheme::Classic));
    EXPECT_EQ(Changed.count(), 1);
}

TEST_F(OptionsPages, MasterVolumeZeroKeepsTheLastAudibleVolume)
{
    TClientOptions Options;
    TSoundQMLOptionsPage Page;
    Page.readFromClientOptions(Options);
    Page.setProperty("masterVolume", 40u);
    Page.writeToClientOptions(Options);
    // An audible volume is stored twice, as the current and as the last audible one. Writing 0
    // later replaces only the first, so 40 remains to return to.
    EXPECT_EQ(Options.getIntOption(soundMasterVolumeOld), 40);
    Page.setProperty("masterVolume", 0u);
    EXPECT_FALSE(Page.soundEnabled());
    Page.writeToClientOptions(Options);
    EXPECT_EQ(Options.getIntOption(soundMasterVolume), 0);
    EXPECT_EQ(Options.getIntOption(soundMasterVolumeOld), 40);

    // Availability changes after the page was read, and the page must notice without another
    // reading: even at volume 40 sound does not count as enabled without a device.
    zarno::sound::setAudioDeviceAvailable(false);
    Page.setProperty("masterVolume", 40u);
    EXPECT_FALSE(Page.soundEngineInitialized());
    EXPECT_FALSE(Page.soundEnabled());
}

TEST_F(OptionsPages, ButtonBarListsAndMoves)
{
    // The page names buttons by their display text while the options hold numbers; this shorthand
    // turns one into the other for the expectations.
    const auto text = &TButtonBarQMLOptionsPage::buttonDisplayText;
    TClientOptions Options;
    TButtonBarOptions Stored;
    Stored.enabledButtons = { 0, 1, 2, 3 };
    // Button 1 is in both lists and 5 is there twice. The page shows 1 as hidden only and 5 once,
    // so enabled becomes 0, 2, 3 and disabled becomes 1, 5.
    Stored.disabledButtons = { 5, 1, 5 };
    Options.setButtonBarOptions(Stored);
    TButtonBarQMLOptionsPage Page;
    Page.readFromClientOptions(Options);
    EXPECT_EQ(Page.enabledButtons(), (QStringList { text(0), text(2), text(3) }));
    EXPECT_EQ(Page.disabledButtons(), (QStringList { text(1), text(5) }));

    QSignalSpy Changed(&Page, &TButtonBarQMLOptionsPage::changed);
    // Four moves without effect: the first button up, the last one down, a button that is not on
    // the bar, and an empty name. None may notify.
    Page.moveEnabledButtonUp(text(0));
    Page.moveEnabledButtonDown(text(3));
    Page.moveEnabledButtonUp(text(5));
    Page.moveEnabledButtonUp(QString());
    EXPECT_EQ(Changed.count(), 0);

    Page.disableButton(text(2));
    EXPECT_EQ(Page.enabledButtons(), (QStringList { text(0), text(3) }));
    // An enabled button joins at the end, not at its former place: 0, 3 becomes 0, 3, 2, and one
    // move up swaps it with 3.
    Page.enableButton(text(2));
    EXPECT_EQ(Page.enabledButtons(), (QStringList { text(0), text(3), text(2) }));
    EXPECT_EQ(Page.disabledButtons(), (QStringList { text(1), text(5) }));
    Page.moveEnabledButtonUp(text(2));
    EXPECT_EQ(Page.enabledButtons(), (QStringList { text(0), text(2), text(3) }));

    configtest::TWarningCollector Warnings;
    const int ChangesBefore = Changed.count();
    Page.enableButton(QStringLiteral("no such button"));
    EXPECT_EQ(Changed.count(), ChangesBefore);
    EXPECT_EQ(Warnings.warnings().size(), 1);

    Page.writeToClientOptions(Options);
    // Writing stores the lists as the page cleaned them up, without the duplicates that were read.
    EXPECT_EQ(Options.getButtonBarOptions().enabledButtons, (std::vector<int> { 0, 2, 3 }));
    EXPECT_EQ(Options.getButtonBarOptions().disabledButtons, (std::vector<int> { 1, 5 }));
}

TEST_F(OptionsPages, ActionBarClearMarksAndLocks)
{
    TClientOptions Options;
    // Flips one lock away from its default, so that the write into Other below has exactly one
    // difference to carry over.
    Options.setBoolOption(actionBarLeftLocked, !Options.getBoolOption(actionBarLeftLocked));
    TActionBarsQMLOptionsPage Page;
    Page.readFromClientOptions(Options);
    Page.onClearLeftActionBar2Clicked();
    EXPECT_TRUE(Page.clearLeftActionBar2());
    EXPECT_EQ(TActionBarsQMLOptionsPage::clearMarkShowOption(4), actionBarShowLeft2);
    // A second click takes the mark off again.
    Page.onClearLeftActionBar2Clicked();
    EXPECT_FALSE(Page.clearLeftActionBar2());

    // Marks are not options: an abandoned mark is gone at the next reading.
    Page.onClearRightActionBar3Clicked();
    Page.readFromClientOptions(Options);
    EXPECT_FALSE(Page.clearRightActionBar3());

    // Other starts with the defaults, and the page holds the values of Options, which differ only
    // in the left lock. A count above one would mean that the page also wrote something it had not
    // read, such as a leftover mark.
    TClientOptions Other;
    QSignalSpy OptionChanged(&Other, &TClientOptions::optionChanged);
    Page.writeToClientOptions(Other);
    EXPECT_EQ(Other.getBoolOption(actionBarLeftLocked), Options.getBoolOption(actionBarLeftLocked));
    EXPECT_EQ(Other.getBoolOption(actionBarBottomLocked), Options.getBoolOption(actionBarBottomLocked));
    EXPECT_EQ(OptionChanged.count(), 1);
}

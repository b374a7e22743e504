/*
 * Checks how the status bar controller turns stored settings and player data into skill rows, a
 * place and style, a context menu, percentages and tooltips, and how the QML documents show them.
 * A test session supplies the storage, player data and progress tracker; the bar reads them once
 * setGameSession() has attached it. Some tests fill the session first to check the initial
 * reading, others change it afterwards to check that the bar follows. The later tests load real
 * documents and hand them the controller or a single skill entry as a property.
 */
#include "MenuEntries.h"
#include "StyleColour.h"
#include "TStatusTestSession.h"
#include "TStatusTextTranslator.h"

#include "client/RegisterQmlTypes.h"
#include "config/TClientOptions.h"
#include "cyclopedia/analysers/TExperienceChangeTracker.h"
#include "cyclopedia/analysers/TProgressStorage.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gamewindow/status/SkillEntryValues.h"
#include "gamewindow/window/TStatusBarController.h"
#include "qmlcomponents/ComponentCreation.h"
#include "qmlcomponents/QuickItemSearch.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QSignalSpy>

#include <cmath>
#include <memory>

using zarno::game::TSkillsWidgetEntryData;
using zarno::game::TStatusbarStorage;
using zarno::gamewindow::TStatusBarController;

namespace {

class StatusBarControllerTest : public ::testing::Test
{
protected:
    // Expected tooltips such as "skill_progress_tooltip(75.00)" include their arguments. A bare
    // text identifier has no place for them, so this translator has to be installed before the bar
    // builds its texts.
    void SetUp() override { QCoreApplication::installTranslator(&m_Translator); }
    // The menu instance and the translator are set for the whole process, so both are undone here,
    // before the members behind them are destroyed and the next test starts.
    void TearDown() override
    {
        zarno::gamewindow::TContextMenuController::setInstance(nullptr);
        QCoreApplication::removeTranslator(&m_Translator);
    }

    // Leaves exactly the listed flags set, whatever the storage started with. The signal comes
    // after the last change, so the bar reads the finished set when it rebuilds its rows. Before a
    // session is attached the bar does not hear it and reads the flags in setGameSession()
    // instead.
    void showSkills(std::initializer_list<TStatusbarStorage::EFlag> Flags)
    {
        for (int Flag = 0; Flag < TStatusbarStorage::FLAG_COUNT; ++Flag) {
            m_pSession->pStatusbarStorage->setFlag(static_cast<TStatusbarStorage::EFlag>(Flag), false);
        }
        for (const TStatusbarStorage::EFlag Flag : Flags) {
            m_pSession->pStatusbarStorage->setFlag(Flag, true);
        }
        Q_EMIT m_pSession->pStatusbarStorage->configurationChangedFromUserInput();
    }

    // Keeps the order of the rows. Each object must be a TSkillsWidgetEntryData, as the result of
    // the cast is used directly.
    static std::vector<int> typesOf(const QList<QObject*>& Entries)
    {
        std::vector<int> Types;
        for (QObject* pObject : Entries) {
            Types.push_back(qobject_cast<TSkillsWidgetEntryData*>(pObject)->skillType());
        }
        return Types;
    }

    QStringList menuTexts() const { return gamewindowtest::menuEntryTexts(*m_pMenu); }

    gamewindowtest::TStatusTextTranslator m_Translator;
    std::shared_ptr<zarno::config::TClientOptions> m_pOptions = std::make_shared<zarno::config::TClientOptions>();
    std::shared_ptr<gamewindowtest::TStatusTestSession> m_pSession
        = std::make_shared<gamewindowtest::TStatusTestSession>();
    std::shared_ptr<zarno::gamewindow::TContextMenuController> m_pMenu
        = std::make_shared<zarno::gamewindow::TContextMenuController>();
    // Declared last because it is built from m_pOptions, and so that it is destroyed before the
    // options, session and menu it works with.
    TStatusBarController m_Bar { m_pOptions };
};

TEST_F(StatusBarControllerTest, AnOddSkillCountLeavesTheLastSkillOnARowOfItsOwn)
{
    m_Bar.setGameSession(m_pSession);
    struct TCase
    {
        const char* pName;
        std::initializer_list<TStatusbarStorage::EFlag> Flags;
        std::vector<int> ListTypes;
        // 0 stands for no remaining skill, since the check below maps a null entry to 0.
        int RemainingType;
        bool Experience;
    };
    // Skills are shown in pairs, in a fixed order that follows neither the flags as listed nor the
    // type numbers. Sword is listed first, yet its type 13 comes last: 4 and 12 form a pair and 13
    // is left over. Four skills make two pairs with nothing left, and 14 stands before 11.
    // Experience takes no part in the pairing and has an entry of its own, so alone it leaves the
    // list empty.
    const TCase Cases[] = {
        { "magic level, club, sword",
            { TStatusbarStorage::SHOW_SWORD_FIGHTING, TStatusbarStorage::SHOW_CLUB_FIGHTING,
                TStatusbarStorage::SHOW_MAGIC_LEVEL },
            { 4, 12 }, 13, false },
        { "four skills",
            { TStatusbarStorage::SHOW_MAGIC_LEVEL, TStatusbarStorage::SHOW_AXE_FIGHTING,
                TStatusbarStorage::SHOW_FISHING, TStatusbarStorage::SHOW_DISTANCE_FIGHTING },
            { 4, 14, 11, 16 }, 0, false },
        { "experience alone", { TStatusbarStorage::SHOW_EXPERIENCE }, {}, 0, true },
    };
    for (const TCase& Case : Cases) {
        showSkills(Case.Flags);
        EXPECT_EQ(typesOf(m_Bar.skillList()), Case.ListTypes) << Case.pName;
        auto* pRemaining = qobject_cast<TSkillsWidgetEntryData*>(m_Bar.remainingSkill());
        EXPECT_EQ(pRemaining ? pRemaining->skillType() : 0, Case.RemainingType) << Case.pName;
        EXPECT_EQ(m_Bar.xpSkill() != nullptr, Case.Experience) << Case.pName;
    }
    // Detaching the session must drop the entries too, or the view would go on showing the
    // previous character.
    m_Bar.setGameSession(nullptr);
    EXPECT_EQ(m_Bar.xpSkill(), nullptr);
    EXPECT_TRUE(m_Bar.skillList().isEmpty());
}

TEST_F(StatusBarControllerTest, ARefreshPassesThroughInvalidSoThatTheViewReloads)
{
    m_pSession->pStatusbarStorage->setPosition(TStatusbarStorage::POSITION_BOTTOM);
    // A stored style of 17 must come out as Default and not reach the view as a number.
    m_pSession->pStatusbarStorage->setStyle(17);
    m_Bar.setGameSession(m_pSession);
    EXPECT_EQ(m_Bar.dialogAnchor(), TStatusBarController::Bottom);
    EXPECT_EQ(m_Bar.dialogStyle(), TStatusBarController::Default);

    std::vector<TStatusBarController::DialogAnchor> Anchors;
    // Records the value seen at each signal, not just the number of signals. The connection is
    // made after the session is attached, so only the reload is recorded. The anchor ends as it
    // began, at Bottom; without the step through Invalid the property would not change and nothing
    // bound to it would reload.
    QObject::connect(
        &m_Bar, &TStatusBarController::dialogAnchorChanged, [&]() { Anchors.push_back(m_Bar.dialogAnchor()); });
    Q_EMIT m_pSession->pManager->configurationLoadedForCharacter();
    EXPECT_EQ(Anchors,
        (std::vector<TStatusBarController::DialogAnchor> {
            TStatusBarController::Invalid, TStatusBarController::Bottom }));
}

TEST_F(StatusBarControllerTest, AnEnabledBarWithoutPlaceIsStoredAtTheTopOnce)
{
    // Created before the session is attached, so a write during the attaching would be counted as
    // well.
    QSignalSpy Saved(m_pSession->pStatusbarStorage.get(), &TStatusbarStorage::configurationChangedFromUserInput);
    m_Bar.setGameSession(m_pSession);
    m_pOptions->setBoolOption(zarno::config::EClientOption::statusBarEnabled, false);
    Q_EMIT m_pSession->pManager->configurationLoadedForCharacter();
    EXPECT_EQ(m_pSession->pStatusbarStorage->position(), TStatusbarStorage::POSITION_OFF);
    EXPECT_EQ(m_Bar.dialogAnchor(), TStatusBarController::Invalid);

    m_pOptions->setBoolOption(zarno::config::EClientOption::statusBarEnabled, true);
    Q_EMIT m_pSession->pManager->configurationLoadedForCharacter();
    // The first load found the bar switched off and left the position at OFF. This one finds it
    // switched on without a place, stores TOP and reports the change, which makes the single save
    // counted below.
    EXPECT_EQ(m_pSession->pStatusbarStorage->position(), TStatusbarStorage::POSITION_TOP);
    EXPECT_EQ(m_Bar.dialogAnchor(), TStatusBarController::Top);
    EXPECT_EQ(Saved.count(), 1);
}

TEST_F(StatusBarControllerTest, TheMenuLeavesOutTheCurrentChoicesAndATickFlipsOneFlag)
{
    // The bar reaches the menu through this instance, so it must be set before the menu is
    // requested.
    zarno::gamewindow::TContextMenuController::setInstance(m_pMenu);
    m_pSession->pStatusbarStorage->setPosition(TStatusbarStorage::POSITION_BOTTOM);
    m_pSession->pStatusbarStorage->setStyle(TStatusbarStorage::STYLE_PARALLEL);
    m_Bar.setGameSession(m_pSession);
    m_Bar.requestContextMenu();
    // Bottom and parallel are missing because they are the current place and style. Counting from
    // 0 with the separators included, the positions take 0 to 2, the styles 4 to 6 and the skills
    // 8 to 16. The checks below rely on this: 8 is the level entry and 15 the sword entry. A new
    // entry further up shifts both numbers.
    const QStringList Expected = { QStringLiteral("statusbar_position_top"), QStringLiteral("statusbar_position_left"),
        QStringLiteral("statusbar_position_right"), QStringLiteral("-"), QStringLiteral("statusbar_style_default"),
        QStringLiteral("statusbar_style_compact"), QStringLiteral("statusbar_style_large"), QStringLiteral("-"),
        QStringLiteral("statusbar_show_level"), QStringLiteral("statusbar_show_magic_level"),
        QStringLiteral("statusbar_show_axe_fighting"), QStringLiteral("statusbar_show_club_fighting"),
        QStringLiteral("statusbar_show_distance_fighting"), QStringLiteral("statusbar_show_fist_fighting"),
        QStringLiteral("statusbar_show_shielding"), QStringLiteral("statusbar_show_sword_fighting"),
        QStringLiteral("statusbar_show_fishing"), QStringLiteral("-"), QStringLiteral("optionsmenu_statusbar_enabled"),
        QStringLiteral("optionsmenu_statuspanel_enabled") };
    EXPECT_EQ(menuTexts(), Expected);
    EXPECT_TRUE(m_pMenu->entries().at(8)->checked());
    EXPECT_FALSE(m_pMenu->entries().at(15)->checked());

    // Ticking "sword" shows it at once, as the single remaining skill.
    Q_EMIT m_pMenu->entries().at(15)->triggered();
    EXPECT_TRUE(m_pSession->pStatusbarStorage->flag(TStatusbarStorage::SHOW_SWORD_FIGHTING));
    // The level entry was checked before the tick and must stay so: a tick changes its own flag
    // and leaves the others alone.
    EXPECT_TRUE(m_pSession->pStatusbarStorage->flag(TStatusbarStorage::SHOW_EXPERIENCE));
    auto* pRemaining = qobject_cast<TSkillsWidgetEntryData*>(m_Bar.remainingSkill());
    ASSERT_NE(pRemaining, nullptr);
    EXPECT_EQ(pRemaining->skillType(), 13);

    // With the position at OFF there is no current place to leave out, so all four are offered.
    // The first five texts also show that the second request replaced the old entries, as an
    // appended menu would still have a separator at index 3.
    m_pSession->pStatusbarStorage->setPosition(TStatusbarStorage::POSITION_OFF);
    m_Bar.requestContextMenu();
    EXPECT_EQ(menuTexts().mid(0, 5),
        (QStringList { QStringLiteral("statusbar_position_top"), QStringLiteral("statusbar_position_left"),
            QStringLiteral("statusbar_position_right"), QStringLiteral("statusbar_position_bottom"),
            QStringLiteral("-") }));
}

TEST_F(StatusBarControllerTest, PercentagesAreLimitedAndNeverDivideByZero)
{
    // Without a session there is no player data, and the result is 0.
    EXPECT_FLOAT_EQ(m_Bar.hitpointsPercent(), 0.0F);
    m_Bar.setGameSession(m_pSession);
    // 150 of 100 hit points would be 1.5 and is limited to 1. 20 mana of a maximum of 0 gives 0
    // instead of a division by zero. 50 of 200 shield points give 0.25. Only the percentage is
    // limited: currentHitpoints() still reports 150.
    m_pSession->pPlayerData->setMaxHitpoints(100);
    m_pSession->pPlayerData->setHitpoints(150);
    m_pSession->pPlayerData->setMana(20);
    m_pSession->pPlayerData->setMaxMana(0);
    m_pSession->pPlayerData->setMaxMagicShield(200);
    m_pSession->pPlayerData->setMagicShield(50);
    EXPECT_FLOAT_EQ(m_Bar.hitpointsPercent(), 1.0F);
    EXPECT_FLOAT_EQ(m_Bar.manaPercent(), 0.0F);
    EXPECT_FLOAT_EQ(m_Bar.manaShieldPercent(), 0.25F);
    EXPECT_EQ(m_Bar.currentHitpoints(), 150);
}

TEST_F(StatusBarControllerTest, PlayerDataUpdatesTheRowsAndTheManaShieldFlag)
{
    showSkills({ TStatusbarStorage::SHOW_EXPERIENCE, TStatusbarStorage::SHOW_SHIELDING });
    m_Bar.setGameSession(m_pSession);
    // Created after the session is attached, so it counts just the change made below.
    QSignalSpy ShieldShown(&m_Bar, &TStatusBarController::showManaShieldChanged);
    // The 25.0 passed last appears as 75.00 in the tooltip, because the text gives what is left:
    // 100 - 25.
    m_pSession->pPlayerData->setSkill(zarno::game::TPlayerData::SKILL_SHIELDING, 70, 70, 70, 25.0);
    m_pSession->pPlayerData->setLevel(1234);
    m_pSession->pPlayerData->setShowMagicShield(true);
    // Player data announces its changes later, from the event loop. This spy is created after the
    // setters and still catches the signal; the rows may be read only once it has arrived.
    ASSERT_TRUE(QSignalSpy(m_pSession->pPlayerData.get(), &zarno::game::TPlayerData::playerDataChanged).wait(1000));
    auto* pShielding = qobject_cast<TSkillsWidgetEntryData*>(m_Bar.remainingSkill());
    ASSERT_NE(pShielding, nullptr);
    EXPECT_EQ(pShielding->valueString(), QStringLiteral("70"));
    EXPECT_EQ(pShielding->tooltip(), QStringLiteral("skill_progress_tooltip(75.00)"));
    EXPECT_EQ(qobject_cast<TSkillsWidgetEntryData*>(m_Bar.xpSkill())->additionalValueString(), QStringLiteral("1,234"));
    EXPECT_TRUE(m_Bar.showManaShield());
    EXPECT_EQ(ShieldShown.count(), 1);
}

TEST_F(StatusBarControllerTest, TheExperienceTooltipShowsTheMeasuredRateAsTheSkillsWidgetDoes)
{
    // Two points a second over the whole measuring window.
    const auto pTracker = m_pSession->pProgressStorage->actualExperienceTracker();
    // The clock runs in milliseconds and is moved before each gain, so the 2 points of second n
    // are booked at n * 1000. After 900 rounds that makes 1800 points in 15 minutes.
    for (qint64 Second = 1; Second <= 900; ++Second) {
        pTracker->advance(Second * 1000);
        pTracker->addExperience(2);
    }
    // Moves the clock one second past the last gain, which was booked at 900000.
    pTracker->advance(901000);
    m_pSession->pPlayerData->setLevel(99);
    // Leaves the player 7200 points short of 15694800. At two points a second, 7200 points take
    // 3600 seconds, so the missing points and the hourly rate are the same number here.
    m_pSession->pPlayerData->setExperience(15694800 - 7200);
    showSkills({ TStatusbarStorage::SHOW_EXPERIENCE });
    m_Bar.setGameSession(m_pSession);

    auto* pExperience = qobject_cast<TSkillsWidgetEntryData*>(m_Bar.xpSkill());
    ASSERT_NE(pExperience, nullptr);
    EXPECT_TRUE(pExperience->tooltip().startsWith(QStringLiteral("exp_to_levelup_progress_tooltip(7,200|")))
        << pExperience->tooltip().toStdString();
    // Compared with the text from the shared builder, given the same player data and tracker, so
    // the bar cannot drift from it. The check of the beginning above makes sure that two equal but
    // wrong texts do not pass.
    EXPECT_EQ(pExperience->tooltip(),
        zarno::gamewindow::buildExperienceEntryValues(*m_pSession->pPlayerData, pTracker.get()).tooltip);
}

TEST_F(StatusBarControllerTest, TheStoreButtonOpensTheExperienceBoosts)
{
    std::shared_ptr<zarno::input::IGameAction> pPublished;
    QObject::connect(&m_Bar, &TStatusBarController::publishGameAction,
        [&](std::shared_ptr<zarno::input::IGameAction> pAction) { pPublished = pAction; });
    m_Bar.onClickedOpenStoreXPBoost();
    // The cast of a null pointer is null, so the assertion below fails both when nothing was
    // published and when the action has another type.
    auto pStore = std::dynamic_pointer_cast<zarno::input::TGameActionOpenStore>(pPublished);
    ASSERT_NE(pStore, nullptr);
    EXPECT_EQ(pStore->type(), zarno::input::GAMEACTION_OpenStore);
    EXPECT_EQ(pStore->parameters().kind, 1);
    EXPECT_EQ(pStore->parameters().categoryKind, 1);
    EXPECT_EQ(pStore->parameters().serviceKind, -1);
}

// Each bar document shows a part that exists or is visible only when the controller reached it: the experience
// line of the skill bars, and the hit point, mana and mana shield bars of the health documents.
TEST_F(StatusBarControllerTest, EveryBarDocumentShowsWhatItsControllerHolds)
{
    // Several tests here register the types, and they may run in one process, so the call has to
    // bear being repeated.
    zarno::qmlcomponents::registerQmlTypes();
    QQmlEngine Engine;
    showSkills({ TStatusbarStorage::SHOW_EXPERIENCE, TStatusbarStorage::SHOW_FISHING });
    m_Bar.setGameSession(m_pSession);
    struct TCase
    {
        const char* pDocument;
        const char* pPart;
        const char* pProperty;
        QVariant expected;
    };
    const TCase Cases[] = {
        { "StatusBar", "experienceLine", "visible", true },
        { "StatusBarLeft", "experienceLine", "visible", true },
        { "StatusBarRight", "experienceLine", "visible", true },
        { "StatusBarHealthMana", "manaBar", "height", 8.0 },
        { "StatusBarHealthManaParallel", "hitpointsBar", "height", 10.0 },
    };
    for (const TCase& Case : Cases) {
        // Declared outside the macro so that it stays null if loading throws. The assertion that
        // follows then ends the test and names the document.
        QQuickItem* pItem = nullptr;
        EXPECT_NO_THROW(
            pItem = zarno::qmlcomponents::createQuickItemFromUrlWithProperties(
                QUrl(QStringLiteral("qrc:/qmlcomponents/%1.qml").arg(QLatin1String(Case.pDocument))), &Engine, nullptr,
                nullptr, { { QStringLiteral("statusController"), QVariant::fromValue<QObject*>(&m_Bar) } }))
            << Case.pDocument;
        ASSERT_NE(pItem, nullptr) << Case.pDocument;
        const QQuickItem* pPart = zarno::qmlcomponents::findItemOrDescendant(pItem, QLatin1String(Case.pPart));
        ASSERT_NE(pPart, nullptr) << Case.pDocument << " " << Case.pPart;
        EXPECT_EQ(pPart->property(Case.pProperty), Case.expected) << Case.pDocument << " " << Case.pPart;
        // The item was created without a parent, so the test owns it. It is deleted before the
        // engine, which lives until the end of the test.
        delete pItem;
    }
}

// The bar and its two upright halves are drawn into a cached layer while the client publishes "UICachingEnabled",
// which it does not for the software scene graph; a view without the name draws directly.
TEST_F(StatusBarControllerTest, TheBarsRenderIntoACachedLayerOnlyWhileCachingIsEnabled)
{
    zarno::qmlcomponents::registerQmlTypes();
    // The invalid QVariant stands for a client that does not publish the name at all. Its toBool()
    // is false, so this round expects the same result as an explicit false.
    for (const QVariant& Caching : { QVariant(true), QVariant(false), QVariant() }) {
        // A new engine for each round, because a context property set in an earlier one would
        // otherwise still be there when the name should be missing.
        QQmlEngine Engine;
        if (Caching.isValid()) {
            Engine.rootContext()->setContextProperty(QStringLiteral("UICachingEnabled"), Caching);
        }
        for (const char* pDocument : { "StatusBar", "StatusBarLeft", "StatusBarRight" }) {
            // The bar has no session in this test, so the documents must also load with a
            // controller that holds no data. The pointer is released within the loop, before its
            // engine.
            std::unique_ptr<QQuickItem> pItem(zarno::qmlcomponents::createQuickItemFromUrlWithProperties(
                QUrl(QStringLiteral("qrc:/qmlcomponents/%1.qml").arg(QLatin1String(pDocument))), &Engine, nullptr,
                nullptr, { { QStringLiteral("statusController"), QVariant::fromValue<QObject*>(&m_Bar) } }));
            ASSERT_NE(pItem, nullptr) << pDocument;
            // "layer.enabled" is a property of a group. QQmlProperty follows the dotted path,
            // which QObject::property() does not.
            EXPECT_EQ(QQmlProperty::read(pItem.get(), QStringLiteral("layer.enabled")).toBool(), Caching.toBool())
                << pDocument << " " << Caching.toString().toStdString();
        }
    }
}

// The experience icon's tooltip names the skill in its long form: the caption's short form is for labels that elide.
TEST_F(StatusBarControllerTest, TheExperienceIconsTooltipNamesTheLongForm)
{
    zarno::qmlcomponents::registerQmlTypes();
    QQmlEngine Engine;
    TSkillsWidgetEntryData Entry;
    const QString Caption = TSkillsWidgetEntryData::getSkillCaption(1);
    // The character 0x9C separates the forms of a text in Qt, the longest first. Without it
    // section() below would return the whole caption, and the comparison would prove nothing.
    ASSERT_TRUE(Caption.contains(QChar(0x9C)));
    Entry.setIconTooltip(Caption);
    std::unique_ptr<QQuickItem> pSkill(zarno::qmlcomponents::createQuickItemFromUrlWithProperties(
        QUrl(QStringLiteral("qrc:/qmlcomponents/StatusBarSkill.qml")), &Engine, nullptr, nullptr,
        { { QStringLiteral("entry"), QVariant::fromValue<QObject*>(&Entry) } }));
    ASSERT_NE(pSkill, nullptr);
    const QQuickItem* pTooltip
        = zarno::qmlcomponents::findItemOrDescendant(pSkill.get(), QLatin1String("skillIconTooltip"));
    ASSERT_NE(pTooltip, nullptr);
    EXPECT_EQ(pTooltip->property("text").toString(), Caption.section(QChar(0x9C), 0, 0));
}

// A skill's value is read on the bar's own background in each of its colours, gains, losses and nothing left alike.
TEST_F(StatusBarControllerTest, EverySkillValueColourReadsOnTheBar)
{
    zarno::qmlcomponents::registerQmlTypes();
    QQmlEngine Engine;
    // The entry is a local that the item refers to by pointer. It is declared before the item and
    // therefore outlives it.
    TSkillsWidgetEntryData Entry;
    Entry.setValueString(QStringLiteral("7"));
    std::unique_ptr<QQuickItem> pSkill(zarno::qmlcomponents::createQuickItemFromUrlWithProperties(
        QUrl(QStringLiteral("qrc:/qmlcomponents/StatusBarSkill.qml")), &Engine, nullptr, nullptr,
        { { QStringLiteral("entry"), QVariant::fromValue<QObject*>(&Entry) } }));
    ASSERT_NE(pSkill, nullptr);
    const QQuickItem* pValue = zarno::qmlcomponents::findItemOrDescendant(pSkill.get(), QLatin1String("skillValue"));
    ASSERT_NE(pValue, nullptr);
    const QColor Bar = gamewindowtest::styleColour(pSkill.get(), "dialogBackgroundColor");
    // An unknown style name must stop the test here, as the contrast with an invalid colour would
    // mean nothing.
    ASSERT_TRUE(Bar.isValid());
    // Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted by
    // how bright the eye sees it. The weights add up to 1, so black gives 0 and white 1.
    const auto luminance = [](const QColor& Colour) {
        const auto channel = [](qreal V) { return V <= 0.03928 ? V / 12.92 : std::pow((V + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(Colour.redF()) + 0.7152 * channel(Colour.greenF()) + 0.0722 * channel(Colour.blueF());
    };
    for (const auto Type : { TSkillsWidgetEntryData::DEFAULT, TSkillsWidgetEntryData::MODIFIER_POSITIVE,
             TSkillsWidgetEntryData::MODIFIER_NEGATIVE, TSkillsWidgetEntryData::MODIFIER_ZERO }) {
        // Changing the entry must reach the loaded text item through its binding; the colour is
        // read back from the item, not from the entry.
        Entry.setValueStringColor(Type);
        const QColor Words = pValue->property("color").value<QColor>();
        // Sorting the two first lets the check hold for light text on a dark bar and the reverse.
        // White on black would give 1.05 / 0.05 = 21, equal colours give 1, and 4.5 is the WCAG
        // minimum (level AA) for text of normal size.
        const qreal Lighter = std::max(luminance(Words), luminance(Bar));
        const qreal Darker = std::min(luminance(Words), luminance(Bar));
        EXPECT_GE((Lighter + 0.05) / (Darker + 0.05), 4.5) << "colour type " << Type << ": " << qPrintable(Words.name());
    }
}

} // namespace

/*
 * Tests the controller behind the hunting session widget: the figures it shows, its kill list and
 * menu, and the session's export as text or JSON. Figures come from four storages for loot and
 * waste, impact, kills with session times, and experience, which the fixture places in a character
 * configuration and connects through a test session. The widget publishes game actions for
 * copying, saving and resetting, and the fixture collects them; one test passes saves on to a real
 * handler to see files written. Clock, translator and menu controller are process-wide, so SetUp
 * installs them and TearDown takes them out.
 */
#include "MenuEntries.h"
#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "gameactions/EGameActionType.h"
#include "support/TLogCapture.h"
#include "support/TManualClock.h"
#include "support/TScopedClientLocale.h"
#include "support/TTemporaryBaseDirectory.h"
#include "StyleColour.h"
#include "TWidgetTestSession.h"
#include "config/widgets/TSidebarOptions.h"
#include "cyclopedia/analysers/TAnalyserItemHistory.h"
#include "cyclopedia/analysers/TGainWasteStorage.h"
#include "cyclopedia/analysers/THuntingSessionStorage.h"
#include "cyclopedia/analysers/TImpactStorage.h"
#include "cyclopedia/analysers/TProgressStorage.h"
#include "gamewindow/analysers/THuntingSessionWidgetController.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gameactions/actions/chat/TGameActionAddTextMessage.h"
#include "gameactions/actions/client/TGameActionCopyTrustedTextToClipboard.h"
#include "gameactions/actions/client/TGameActionSaveJsonDocumentToFile.h"
#include "gameactions/actions/client/TGameActionSaveTextToFile.h"
#include "actionhandlers/handlers/TGenericGameActionHandler.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "client/RegisterQmlTypes.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTranslator>

#include <map>

#include <gtest/gtest.h>

using namespace zarno::gamewindow;

namespace {

// Qt's text items accept several versions of one string separated by this character and show the
// first that fits the width, which is why the order runs from long to short.
const QChar Variant(0x9C);

// Replaces just the two times from which the session's length is taken. Kills, the base experience
// switch and the reset stay those of the real storage.
class TScriptedHuntingSessionStorage : public zarno::cyclopedia::THuntingSessionStorage
{
public:
    explicit TScriptedHuntingSessionStorage(std::shared_ptr<zarno::cyclopedia::TProgressStorage> pProgress)
        : THuntingSessionStorage(std::move(pProgress))
    {
    }
    // Both times are in milliseconds; the tests move them directly instead of letting time pass.
    qint64 sessionStart() const override { return start; }
    qint64 nextTick() const override { return end; }

    qint64 start = 0;
    qint64 end = 0;
};

class TScriptedSessionImpactStorage : public zarno::cyclopedia::TImpactStorage
{
public:
    quint64 getSessionDamage() const override { return 1234567; }
    // 4,294,967,296 + 2,500, just beyond what 32 bits can hold, so the hourly damage shows whether
    // the upper half is dropped.
    quint64 getRecentDamage() const override { return 0x1'0000'0000ULL + 2500; }
    quint64 getSessionHealing() const override { return 4200; }
    quint64 getRecentHealing() const override { return 4200; }
};

// The export's file name pattern and the counted lines read as the test sets them; other identifiers as
// themselves.
class THuntingSessionTranslator : public QTranslator
{
public:
    // qtTrId hands its identifier over as the source text. A null string means that nothing was
    // found, and Qt then falls back to the identifier itself; an empty but non-null string would
    // count as a translation.
    QString translate(const char*, const char* SourceText, const char*, int) const override
    {
        const auto Found = texts.find(QByteArray(SourceText));
        return Found == texts.end() ? QString() : Found->second;
    }
    // The base class calls itself empty while no translation file is loaded, and none is here
    // because the texts come from the map.
    bool isEmpty() const override { return false; }

    // Can be changed during a test: the file name test puts other patterns in here. Since the
    // translator belongs to the fixture, the next test starts again with these texts.
    std::map<QByteArray, QString> texts { { "huntinganalyser_session_export_file_name", QStringLiteral("hunt_%1.%2") },
        { "huntinganalyser_monster", QStringLiteral("%1x %2") },
        { "huntinganalyser_session_time", QStringLiteral("Session: %1 - %2") } };
};

class HuntingSessionWidgetTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }
    void SetUp() override
    {
        ::shared::IClockService::setInstance(m_pClock);
        QCoreApplication::installTranslator(&m_Translator);
        m_pSession->giveCharacterConfiguration();
        // Told apart by position: gain and waste is the fifth argument, impact the sixth, the
        // hunting session the eighth, progress the ninth and the sidebar options the eleventh.
        m_pSession->pCharacterConfigurationManager = std::make_shared<zarno::config::TCharacterConfigurationManager>(
            nullptr, nullptr, nullptr, nullptr, m_pGainWaste, m_pImpact, nullptr, m_pHunting, m_pProgress, nullptr,
            m_pSession->pSidebarOptions, nullptr, nullptr, nullptr, nullptr, nullptr);
        TContextMenuController::setInstance(m_pMenu);
        QObject::connect(&m_Widget, &TSidebarWidgetControllerBase::publishGameAction,
            [this](std::shared_ptr<zarno::input::IGameAction> pAction) { m_Published.push_back(pAction); });
        m_pHunting->start = 1'700'000'000'000;
        // 125 minutes, or 7,500,000 ms, which the widget shows as 02:05h.
        m_pHunting->end = m_pHunting->start + 125 * 60000;
        // Set directly, without items behind them: 500 gained and 2,000 wasted make the balance of
        // -1,500 that several tests expect.
        m_pGainWaste->lootedItemsMetrics.totalValue = 500;
        m_pGainWaste->wastedItemsMetrics.totalValue = 2000;
        // The first number is the base experience, the second the experience actually gained. They
        // differ widely so that a mix-up of the two would show in the text.
        m_pProgress->onExperienceGained(1000, 1234567, 0);
        m_Widget.connectToGameSession(m_pSession);
    }
    // Takes the process-wide objects out in the reverse order of SetUp, while the fixture's
    // members still exist, so that nothing of this test reaches the next one.
    void TearDown() override
    {
        TContextMenuController::setInstance(nullptr);
        QCoreApplication::removeTranslator(&m_Translator);
        ::shared::IClockService::setInstance(nullptr);
    }

    void loot(quint16 Type, const QString& Name, qint32 Count) const
    {
        zarno::cyclopedia::TAnalyserItemHistory Entry(nullptr, Name);
        Entry.objectType = Type;
        Entry.totalCount = Count;
        m_pGainWaste->addLootedItem(Entry);
        // Written again after the item is added, so that the gain stays at 500 whatever adding did
        // to the total and the expected balance holds.
        m_pGainWaste->lootedItemsMetrics.totalValue = 500;
    }
    QStringList menuTexts() const { return gamewindowtest::menuEntryTexts(*m_pMenu); }
    // Looks at the newest action alone and gives null when there is none or when it has another
    // type. It therefore has to be called right after the step whose action is wanted.
    template <typename TAction> std::shared_ptr<TAction> lastPublished() const
    {
        return m_Published.empty() ? nullptr : std::dynamic_pointer_cast<TAction>(m_Published.back());
    }

    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    THuntingSessionTranslator m_Translator;
    // Gets the same clock that SetUp installs for the whole process, so a test moves both by
    // changing one object. That is why the clock is declared before it.
    std::shared_ptr<gamewindowtest::TWidgetTestSession> m_pSession
        = std::make_shared<gamewindowtest::TWidgetTestSession>(m_pClock);
    std::shared_ptr<zarno::cyclopedia::TProgressStorage> m_pProgress
        = std::make_shared<zarno::cyclopedia::TProgressStorage>();
    // Shares the progress storage that is also handed to the configuration, so experience is
    // counted in one place; m_pProgress has to be declared first.
    std::shared_ptr<TScriptedHuntingSessionStorage> m_pHunting
        = std::make_shared<TScriptedHuntingSessionStorage>(m_pProgress);
    std::shared_ptr<zarno::cyclopedia::TGainWasteStorage> m_pGainWaste
        = std::make_shared<zarno::cyclopedia::TGainWasteStorage>(nullptr, nullptr);
    std::shared_ptr<TScriptedSessionImpactStorage> m_pImpact = std::make_shared<TScriptedSessionImpactStorage>();
    std::shared_ptr<TContextMenuController> m_pMenu = std::make_shared<TContextMenuController>();
    testsupport::TTemporaryBaseDirectory m_Base;
    // Rooted in the temporary directory, so the log directory in which the saves end up lies there
    // as well.
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pFiles
        = std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
            m_Base.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>());
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    // Declared after the window, the engine and the file-system helper because its constructor
    // takes all three, and members are initialised in the order of declaration.
    THuntingSessionWidgetController m_Widget { m_Window.contentItem(), &m_Engine, m_pFiles };
    std::vector<std::shared_ptr<zarno::input::IGameAction>> m_Published;
};

TEST_F(HuntingSessionWidgetTest, TheSessionLengthReadsWholeMinutesAsHoursAndMinutes)
{
    // Begun minutes are dropped, not rounded: 3,599,999 ms is one millisecond short of an hour and
    // still reads 00:59h. Hours run on without turning into days, so 6,000 minutes give 100:00h.
    const struct
    {
        qint64 length;
        const char* text;
    } Cases[] = { { 3'599'999, "00:59h" }, { 3'600'000, "01:00h" }, { 125 * 60000, "02:05h" },
        { 6000LL * 60000, "100:00h" }, { 0, "00:00h" } };
    for (const auto& Case : Cases) {
        m_pHunting->end = m_pHunting->start + Case.length;
        EXPECT_EQ(m_Widget.sessionLengthString(), QString::fromLatin1(Case.text)) << Case.length;
    }
}

TEST_F(HuntingSessionWidgetTest, TheFiguresReadWithVariantsForTheViewAndTheBalanceTakesItsColour)
{
    EXPECT_EQ(m_Widget.gainWasteSum(), -1500);
    // The shorter versions cut the value towards zero: -1,500 becomes -1 k, not -2 k. Passing
    // false leaves them out, as the exports need it.
    EXPECT_EQ(m_Widget.gainWasteSumString(), QStringLiteral("-1,500") + Variant + "-1 k" + Variant + "-1k");
    EXPECT_EQ(m_Widget.gainWasteSumString(false), QStringLiteral("-1,500"));
    EXPECT_EQ(m_Widget.accumulatedXpString(false), QStringLiteral("1,234,567"));
    EXPECT_EQ(m_Widget.baseAccumulatedXpString(false), QStringLiteral("1,000"));
    EXPECT_EQ(m_Widget.damageString(false), QStringLiteral("1,234,567"));
    // The last hour's sum is cut to its low 32 bits.
    EXPECT_EQ(m_Widget.damagePerHourString(false), QStringLiteral("2,500"));

    // The value is looked up inside the balance row, so an item of the same name elsewhere in the
    // widget is not picked up by mistake.
    auto* pValue = zarno::qmlcomponents::findDescendantItem(
        zarno::qmlcomponents::findDescendantItem(m_Widget.widgetQuickItem(), QStringLiteral("balanceRow")),
        QStringLiteral("value"));
    ASSERT_NE(pValue, nullptr);
    const auto styleColour = [pValue](const char* Name) { return gamewindowtest::styleColour(pValue, Name); };
    EXPECT_EQ(pValue->property("color").value<QColor>(), styleColour("modifierNegativeColor"));
    // Gain and waste are now both 500. The field write is silent, so the signal has to follow
    // before the view takes up the new colour. A balance of zero counts as positive, and its text
    // has no shorter versions.
    m_pGainWaste->wastedItemsMetrics.totalValue = 500;
    Q_EMIT m_pGainWaste->wastedItemsMetricsChanged();
    EXPECT_EQ(m_Widget.gainWasteSumString(), QStringLiteral("0"));
    EXPECT_EQ(pValue->property("color").value<QColor>(), styleColour("modifierPositiveColor"));
}

TEST_F(HuntingSessionWidgetTest, KillsAreOneRowPerNameAndTheUpperCaseNameComesFirst)
{
    QSignalSpy Killed(&m_Widget, &THuntingSessionWidgetController::killedMonstersChanged);
    // Three kills under one spelling and one under another make two rows, since names are told
    // apart by case. Capitals have the smaller character codes, so the later name is listed first.
    // Every kill is announced, also a repeated one, which makes four notices.
    for (int Kill = 0; Kill < 3; ++Kill) {
        m_pHunting->countKill(QStringLiteral("fen grumbler"));
    }
    m_pHunting->countKill(QStringLiteral("Fen Grumbler"));
    EXPECT_EQ(Killed.count(), 4);
    const QString Prefix = qtTrId("subentry_prefix");
    EXPECT_EQ(m_Widget.killedMonsters(), (QStringList { Prefix.arg("1x Fen Grumbler"), Prefix.arg("3x fen grumbler") }));
}

TEST_F(HuntingSessionWidgetTest, TheMenuResetsSwitchesTheBaseExperienceAndCopies)
{
    m_Widget.requestConfigurationContextMenu();
    // Separators take up indices too: 0 resets, 2 switches the base experience, 4 copies, 5 and 6
    // save.
    EXPECT_EQ(menuTexts(),
        (QStringList { qtTrId("huntinganalyser_reset_session"), "-", qtTrId("huntinganalyser_show_base_xp"), "-",
            qtTrId("copy_to_clipboard"), qtTrId("huntinganalyser_save_data_to_file"),
            qtTrId("huntinganalyser_save_data_to_json") }));
    EXPECT_FALSE(m_pMenu->entries()[2]->checked());

    QSignalSpy Configuration(&m_Widget, &THuntingSessionWidgetController::characterConfigurationChanged);
    QSignalSpy Changed(
        m_pHunting.get(), &zarno::config::ICharacterConfigurationBase::configurationChangedFromUserInput);
    m_pMenu->entries()[2]->toggleAndTrigger(true);
    EXPECT_TRUE(m_Widget.showBaseXp());
    // The check mark is set when the menu is built, so the menu is requested again to see the new
    // state.
    m_Widget.requestConfigurationContextMenu();
    EXPECT_TRUE(m_pMenu->entries()[2]->checked());
    m_pMenu->entries()[2]->toggleAndTrigger(false);
    EXPECT_FALSE(m_pHunting->showBaseXp);
    // One notice per toggle from the storage and one from the widget; building the menu again adds
    // none.
    EXPECT_EQ(Changed.count(), 2);
    EXPECT_EQ(Configuration.count(), 2);

    m_Widget.requestConfigurationContextMenu();
    m_pMenu->entries()[0]->trigger();
    // The reset goes out as an action and is not applied by the widget itself. That it is the
    // first one collected also shows that the toggles before it published nothing.
    ASSERT_EQ(m_Published.size(), 1U);
    EXPECT_EQ(m_Published[0]->type(), zarno::input::GAMEACTION_ResetHuntingSession);
    m_Widget.requestConfigurationContextMenu();
    m_pMenu->entries()[4]->trigger();
    const auto pCopy = lastPublished<zarno::input::TGameActionCopyTrustedTextToClipboard>();
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->text(), m_Widget.buildSessionText());
}

TEST_F(HuntingSessionWidgetTest, TheTextHasPlainGroupedNumbersAndTheBaseLinesOnlyWhenSwitchedOn)
{
    m_pHunting->countKill(QStringLiteral("bog wisp"));
    loot(7, QStringLiteral("amber shard"), 12);
    const QString Prefix = qtTrId("subentry_prefix");
    const auto line = [](const char* pLabel, const QString& Value) { return qtTrId(pLabel) + ": " + Value; };
    QStringList Lines = m_Widget.buildSessionText().split('\n');
    // One kill and one looted item, each with a caption, take up the last four of the fifteen
    // lines.
    ASSERT_EQ(Lines.size(), 15);
    EXPECT_EQ(Lines[1], line("huntinganalyser_sessionlength", "02:05h"));
    EXPECT_EQ(Lines[2], line("huntinganalyser_xpgain", "1,234,567"));
    EXPECT_EQ(Lines[4], line("huntinganalyser_gain", "500"));
    EXPECT_EQ(Lines[5], line("huntinganalyser_waste", "2,000"));
    EXPECT_EQ(Lines[6], line("huntinganalyser_gain_waste_sum", "-1,500"));
    EXPECT_EQ(Lines[7], line("damage", "1,234,567"));
    EXPECT_EQ(Lines[11], qtTrId("huntinganalyser_killed_monsters") + ":");
    EXPECT_EQ(Lines[12], Prefix.arg("1x bog wisp"));
    EXPECT_EQ(Lines[13], qtTrId("huntinganalyser_looted_items") + ":");
    EXPECT_FALSE(Lines.join('\n').contains(qtTrId("huntinganalyser_base_xpgain")));

    m_pHunting->showBaseXp = true;
    Lines = m_Widget.buildSessionText().split('\n');
    // Two lines more than before: the base gain moves in at index 2 and the base experience per
    // hour at index 4, so a check by index after them would have to count two further.
    ASSERT_EQ(Lines.size(), 17);
    EXPECT_EQ(Lines[2], line("huntinganalyser_base_xpgain", "1,000"));
    EXPECT_EQ(Lines[4], line("huntinganalyser_base_xp_per_hour", m_Widget.baseXpPerHourString(false)));

    // No kills and no loot: one line each.
    m_pHunting->resetSession();
    m_pGainWaste->resetLootedItems();
    Lines = m_Widget.buildSessionText().split('\n');
    // Counted from the end, so the check does not depend on how many figure lines come before. An
    // empty list keeps its caption and gets one line saying so.
    EXPECT_EQ(Lines.mid(Lines.size() - 4),
        (QStringList { qtTrId("huntinganalyser_killed_monsters") + ":", Prefix.arg(qtTrId("huntinganalyser_no_kills")),
            qtTrId("huntinganalyser_looted_items") + ":", Prefix.arg(qtTrId("huntinganalyser_no_loot")) }));
}

// The session's start and the clock's time as local dates and times with seconds; the start is held in milliseconds.
TEST_F(HuntingSessionWidgetTest, TheSessionTimesReadAsLocalDatesAndTimesWithSeconds)
{
    // Has to be a named object, since the time zone holds for as long as it lives. Tokyo is nine
    // hours ahead of UTC all year, so 03:04:05 becomes 12:04:05 and 13:00:07 becomes 22:00:07.
    const testsupport::TScopedClientLocale ClientLocale("Asia/Tokyo");
    // The extra 999 ms must not show: the second is cut, so it reads 05 and not 06.
    m_pHunting->start = QDateTime(QDate(2026, 12, 13), QTime(3, 4, 5), Qt::UTC).toMSecsSinceEpoch() + 999;
    m_pClock->dateTime = QDateTime(QDate(2026, 12, 13), QTime(13, 0, 7), Qt::UTC);
    // The second time is the clock's, not the storage's end, which this test leaves as SetUp set
    // it.
    EXPECT_EQ(m_Widget.buildSessionText().section('\n', 0, 0),
        QStringLiteral("Session: 2026-12-13, 12:04:05 - 2026-12-13, 22:00:07"));
}

TEST_F(HuntingSessionWidgetTest, TheDocumentHoldsStringsAndOnlyTheCountsAsNumbers)
{
    m_pHunting->countKill(QStringLiteral("bog wisp"));
    m_pHunting->countKill(QStringLiteral("bog wisp"));
    loot(7, QStringLiteral("amber shard"), 12);
    const QJsonObject Session = m_Widget.buildSessionJsonDocument().object();
    EXPECT_EQ(Session.value(qtTrId("huntinganalyser_xpgain")).toString(), QStringLiteral("1,234,567"));
    EXPECT_EQ(Session.value(qtTrId("huntinganalyser_gain_waste_sum")).toString(), QStringLiteral("-1,500"));
    // The document and the text use two different identifiers for the length:
    // huntinganalyser_session_length here, huntinganalyser_sessionlength there.
    EXPECT_EQ(Session.value(qtTrId("huntinganalyser_session_length")).toString(), QStringLiteral("02:05h"));
    EXPECT_FALSE(Session.contains(qtTrId("huntinganalyser_base_xpgain")));
    // At the top level a number would fail this check; figures are stored as grouped strings, and
    // the lists as arrays whose entries hold the counts.
    for (const QString& Key : Session.keys()) {
        const QJsonValue Value = Session.value(Key);
        EXPECT_TRUE(Value.isString() || Value.isArray()) << qPrintable(Key);
    }
    const QJsonArray Monsters = Session.value(qtTrId("huntinganalyser_killed_monsters")).toArray();
    // Two kills of one monster are one entry with a count of 2, not two entries.
    ASSERT_EQ(Monsters.size(), 1);
    EXPECT_EQ(Monsters[0].toObject().value(qtTrId("name")).toString(), QStringLiteral("bog wisp"));
    EXPECT_TRUE(Monsters[0].toObject().value(qtTrId("Count")).isDouble());
    EXPECT_EQ(Monsters[0].toObject().value(qtTrId("Count")).toInt(), 2);
    const QJsonArray Items = Session.value(qtTrId("huntinganalyser_looted_items")).toArray();
    ASSERT_EQ(Items.size(), 1);
    EXPECT_EQ(Items[0].toObject().value(qtTrId("Count")).toInt(), 12);

    m_pHunting->showBaseXp = true;
    EXPECT_EQ(m_Widget.buildSessionJsonDocument().object().value(qtTrId("huntinganalyser_base_xpgain")).toString(),
        QStringLiteral("1,000"));
}

TEST_F(HuntingSessionWidgetTest, SavesInOneSecondShareANameInTheLogDirectoryAndCarryTheirNotice)
{
    m_Widget.saveSessionToTextFile();
    const auto pFirst = lastPublished<zarno::input::TGameActionSaveTextToFile>();
    // The clock stays within the same second, and the name has no finer part than that, so both
    // saves aim at one file.
    m_pClock->dateTime = m_pClock->dateTime.addMSecs(900);
    m_Widget.saveSessionToTextFile();
    const auto pSecond = lastPublished<zarno::input::TGameActionSaveTextToFile>();
    m_Widget.saveSessionToJsonFile();
    const auto pJson = lastPublished<zarno::input::TGameActionSaveJsonDocumentToFile>();
    // Only the three saves: the notice rides on each and is posted once the file is written.
    ASSERT_EQ(m_Published.size(), 3U);
    ASSERT_TRUE(pFirst && pSecond && pJson);
    EXPECT_EQ(pFirst->fileName(), pSecond->fileName());
    // The pattern's %1 is replaced by the clock's date and time, %2 by the extension. The JSON
    // file has the same base name and differs in its extension.
    EXPECT_EQ(QFileInfo(pFirst->fileName()).fileName(), QStringLiteral("hunt_2026-12-13_150405.txt"));
    EXPECT_EQ(QFileInfo(pFirst->fileName()).absolutePath(), m_pFiles->getLogDirectory().absolutePath());
    EXPECT_EQ(QFileInfo(pJson->fileName()).completeBaseName(), QFileInfo(pFirst->fileName()).completeBaseName());
    EXPECT_EQ(pFirst->text(), m_Widget.buildSessionText());
    EXPECT_EQ(pFirst->savedNotice(), qtTrId("huntinganalyser_session_saved").arg(pFirst->fileName()));
    EXPECT_EQ(pJson->savedNotice(), qtTrId("huntinganalyser_session_saved").arg(pJson->fileName()));
}

// Unlike a notice posted without waiting for the write, the saved notice follows only a written file: a save that
// cannot be written posts none and is reported as an error instead.
TEST_F(HuntingSessionWidgetTest, ASaveThatCannotBeWrittenPostsNoNoticeButAnError)
{
    // The real handler, given nothing but the file-system helper. It is not connected to the
    // widget; the test passes the actions on by hand, so it decides when a write is tried.
    zarno::input::TGenericGameActionHandler Saver(nullptr, nullptr, nullptr, nullptr, m_pFiles);
    std::vector<std::shared_ptr<zarno::input::IGameAction>> Notices;
    QObject::connect(&Saver, &zarno::input::TGenericGameActionHandler::publishGameAction,
        [&Notices](std::shared_ptr<zarno::input::IGameAction> pAction) { Notices.push_back(pAction); });
    m_Widget.saveSessionToTextFile();
    const auto pText = lastPublished<zarno::input::TGameActionSaveTextToFile>();
    m_Widget.saveSessionToJsonFile();
    const auto pJson = lastPublished<zarno::input::TGameActionSaveJsonDocumentToFile>();
    ASSERT_TRUE(pText && pJson);
    // A folder stands where each file should go.
    ASSERT_TRUE(QDir().mkpath(pText->fileName()));
    // Opening a folder for writing fails on every platform, whatever rights the test runs with.
    // Creating it also creates the log directory above it, which the successful save further down
    // can then use.
    ASSERT_TRUE(QDir().mkpath(pJson->fileName()));

    // Has to exist before the saves are handled, or their error lines would be missed.
    testsupport::TLogCapture Log;
    Saver.handleGameAction(pText);
    Saver.handleGameAction(pJson);
    EXPECT_TRUE(Notices.empty());
    EXPECT_TRUE(Log.contains(QStringLiteral("Saving a text failed")));
    EXPECT_TRUE(Log.contains(QStringLiteral("Saving a JSON document failed")));

    // Written, the same save is confirmed.
    ASSERT_TRUE(QDir(pText->fileName()).removeRecursively());
    // The same action object is handled a second time: the failed try has not used it up, and its
    // notice appears now that the file can be written.
    Saver.handleGameAction(pText);
    ASSERT_EQ(Notices.size(), 1U);
    const auto pNotice = std::dynamic_pointer_cast<zarno::input::TGameActionAddTextMessage>(Notices[0]);
    ASSERT_NE(pNotice, nullptr);
    EXPECT_EQ(pNotice->text(), pText->savedNotice());
}

TEST_F(HuntingSessionWidgetTest, ATranslatedNameThatLeavesTheLogDirectoryIsCutToItsBaseName)
{
    // What stands before the last slash or backslash is dropped. In hunt..%1.%2 the double dot
    // shrinks to one, and a pattern that ends in a slash leaves no name, so huntingsession with
    // the time and extension takes its place.
    const struct
    {
        const char* pattern;
        const char* name;
    } Cases[] = { { "../../outside/hunt_%1.%2", "hunt_2026-12-13_150405.txt" },
        { "..\\evil_%1.%2", "evil_2026-12-13_150405.txt" }, { "hunt..%1.%2", "hunt.2026-12-13_150405.txt" },
        { "sub/", "huntingsession_2026-12-13_150405.txt" } };
    for (const auto& Case : Cases) {
        m_Translator.texts["huntinganalyser_session_export_file_name"] = QString::fromLatin1(Case.pattern);
        m_Widget.saveSessionToTextFile();
        const auto pSave = lastPublished<zarno::input::TGameActionSaveTextToFile>();
        ASSERT_NE(pSave, nullptr);
        EXPECT_EQ(QFileInfo(pSave->fileName()).fileName(), QString::fromLatin1(Case.name)) << Case.pattern;
        EXPECT_EQ(QFileInfo(pSave->fileName()).absolutePath(), m_pFiles->getLogDirectory().absolutePath())
            << Case.pattern;
    }
}

TEST_F(HuntingSessionWidgetTest, UnboundTheFiguresFallBackAndTheExportsAreEmpty)
{
    // The spies are attached before the widget lets go of its session, because letting go has to
    // announce the changed figures; otherwise the view would keep showing the old ones.
    QSignalSpy Looted(&m_Widget, &THuntingSessionWidgetController::lootedItemsChanged);
    QSignalSpy Length(&m_Widget, &THuntingSessionWidgetController::sessionLengthChanged);
    m_Widget.connectToGameSession(nullptr);
    EXPECT_EQ(Looted.count(), 1);
    EXPECT_EQ(Length.count(), 1);
    EXPECT_EQ(m_Widget.sessionLengthString(), QStringLiteral("00:00h"));
    EXPECT_EQ(m_Widget.accumulatedXpString(), QStringLiteral("0"));
    // The rates fall back to an empty string, while the sums read 0 and the length 00:00h.
    EXPECT_TRUE(m_Widget.xpPerHourString().isEmpty());
    EXPECT_TRUE(m_Widget.damagePerHourString().isEmpty());
    EXPECT_EQ(m_Widget.gainWasteSumString(), QStringLiteral("0"));
    EXPECT_TRUE(m_Widget.killedMonsters().isEmpty());
    EXPECT_FALSE(m_Widget.showBaseXp());
    EXPECT_TRUE(m_Widget.buildSessionText().isEmpty());
    // An empty object is written as {}, whereas a null document would give no text at all.
    EXPECT_EQ(m_Widget.buildSessionJsonDocument().toJson(QJsonDocument::Compact), QByteArray("{}"));
    m_Widget.saveSessionToJsonFile();
    // Being unbound does not stop a save: the action is still published, with the empty document.
    // The missing helper further down does stop it.
    ASSERT_NE(lastPublished<zarno::input::TGameActionSaveJsonDocumentToFile>(), nullptr);

    // The menu's switch does nothing unbound.
    m_Widget.requestConfigurationContextMenu();
    EXPECT_FALSE(m_pMenu->entries()[2]->checked());
    m_pMenu->entries()[2]->toggleAndTrigger(true);
    // m_pHunting still exists, but the widget no longer reaches it, so the entry can be toggled
    // without changing the storage.
    EXPECT_FALSE(m_pHunting->showBaseXp);

    // Without the file-system helper nothing is saved.
    THuntingSessionWidgetController Helpless(m_Window.contentItem(), &m_Engine, nullptr);
    QSignalSpy Published(&Helpless, &TSidebarWidgetControllerBase::publishGameAction);
    Helpless.saveSessionToTextFile();
    EXPECT_EQ(Published.count(), 0);
}

} // namespace

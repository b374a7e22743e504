/*
 * Checks the path of a Qt log message into the log file and on to an optional hook, and the data
 * collected for crash reports. The message handler and the hook are shared by the whole process,
 * so the fixture installs the handler before each of its tests and removes both afterwards. The
 * crash handler is a single instance too, and its test feeds it messages with made-up times
 * instead of waiting.
 */
#include "shared/Logging.h"
#include "shared/SoundLogCategories.h"
#include "shared/crash/TCrashHandler.h"
#include "support/TScopedLoggingRules.h"
#include "support/TTemporaryBaseDirectory.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QThread>

#include <mutex>

namespace {

// Gives each test a log file in a folder of its own. The folder is a member, so it outlives
// TearDown and the handler is removed before the folder is.
class LoggingTest : public ::testing::Test
{
protected:
    void SetUp() override { shared::setUpLogging(logPath()); }
    void TearDown() override
    {
        // The hooks capture local variables of the test body, which no longer exist at this point,
        // so the hook has to go before anything else is logged.
        shared::setLogMessageHook({});
        // Needed for the next test: setUpLogging throws while a handler is still installed.
        shared::removeQtMessageHandler();
    }

    QString logPath() const { return m_Base.filePath("client.log"); }
    QStringList logLines() const
    {
        // Reads the file anew on each call. The line break at the end of the log would otherwise
        // produce an empty last entry.
        return QString::fromLocal8Bit(m_Base.readFile("client.log")).split('\n', Qt::SkipEmptyParts);
    }

    testsupport::TTemporaryBaseDirectory m_Base;
};

TEST_F(LoggingTest, QtMessagesBecomeLogLinesAndReachTheHook)
{
    QStringList Hooked;
    shared::setLogMessageHook([&](const QString& Text) { Hooked.append(Text); });

    qCritical("disk is full");
    // QDebug puts a space between the streamed parts, hence "two 2" below.
    qWarning() << "two" << 2;
    qInfo("Grüße");

    const QStringList Lines = logLines();
    ASSERT_EQ(Lines.size(), 3) << Lines.join('|').toStdString();
    // The file's lines carry date, time and milliseconds in front of the text. The hook receives
    // the text alone, as the comparison after the loop shows.
    const QRegularExpression Format(R"(^\[ \d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2},\d{3} \] (.*)$)");
    const QStringList Texts = { "disk is full", "two 2", "Grüße" };
    for (int Index = 0; Index < Lines.size(); ++Index) {
        const auto Match = Format.match(Lines[Index]);
        ASSERT_TRUE(Match.hasMatch()) << Lines[Index].toStdString();
        EXPECT_EQ(Match.captured(1), Texts[Index]);
    }
    EXPECT_EQ(Hooked, Texts);

    // An empty hook stops the forwarding, not the log.
    shared::setLogMessageHook({});
    qCritical("after");
    EXPECT_EQ(Hooked.size(), 3);
    EXPECT_TRUE(logLines().last().endsWith("] after"));
}

// Qt calls the handler on whatever thread logs: every line must arrive whole.
TEST_F(LoggingTest, MessagesFromSeveralThreadsStayWholeLines)
{
    // The hook runs on the threads that log, so the counter needs a lock of its own.
    std::mutex Mutex;
    int Hooked = 0;
    shared::setLogMessageHook([&](const QString&) {
        std::lock_guard<std::mutex> Lock(Mutex);
        ++Hooked;
    });
    std::vector<std::unique_ptr<QThread>> Threads;
    for (int Thread = 0; Thread < 4; ++Thread) {
        // Thread is captured by value because the loop goes on changing it while the new thread
        // runs.
        Threads.emplace_back(QThread::create([Thread] {
            for (int Line = 0; Line < 50; ++Line) {
                qWarning("thread %d line %d", Thread, Line);
            }
        }));
        Threads.back()->start();
    }
    for (auto& pThread : Threads) {
        // With all threads finished, the log is complete and Hooked can be read without the lock.
        pThread->wait();
    }
    const QStringList Lines = logLines();
    // 4 threads with 50 lines each. Two messages run together would lower this count or fail the
    // anchored pattern below.
    ASSERT_EQ(Lines.size(), 200);
    const QRegularExpression Format(R"(^\[ [-0-9]{10} [:0-9]{8},\d{3} \] thread \d line \d+$)");
    for (const QString& Line : Lines) {
        EXPECT_TRUE(Format.match(Line).hasMatch()) << Line.toStdString();
    }
    EXPECT_EQ(Hooked, 200);
}

// The sound system's categories write nothing, not even warnings, until the logging rules switch them on.
TEST_F(LoggingTest, SoundCategoriesAreSilentUnlessTheRulesEnableThem)
{
    const struct
    {
        const QLoggingCategory& (*pGetter)();
        const char* pName;
    } Categories[] = {
        { zarno::sound::logCategorySound, "sound" },
        { zarno::sound::logCategorySoundFades, "sound.fades" },
        { zarno::sound::logCategorySoundMusic, "sound.music" },
        { zarno::sound::logCategorySoundAmbience, "sound.ambience" },
        { zarno::sound::logCategorySoundAmbienceObjectSounds, "sound.ambience.objectsounds" },
        { zarno::sound::logCategorySoundTokens, "sound.tokens" },
    };
    for (const auto& Category : Categories) {
        SCOPED_TRACE(Category.pName);
        // The logging rules select a category by this name, so a changed name would silently
        // detach it from existing rules.
        EXPECT_STREQ(Category.pGetter().categoryName(), Category.pName);
        // The macro calls the category function itself, so the getter is passed without
        // parentheses.
        qCDebug(Category.pGetter) << "detail";
        qCInfo(Category.pGetter) << "note";
        qCWarning(Category.pGetter) << "warning";
        qCCritical(Category.pGetter) << "critical";
    }
    EXPECT_TRUE(logLines().isEmpty()) << logLines().join('|').toStdString();

    {
        // The rule covers debug messages of sound.music alone; the parent category sound stays
        // off. It ends with the block, so of the three messages only "music starts" is written.
        const testsupport::TScopedLoggingRules Rules(QStringLiteral("sound.music.debug=true"));
        qCDebug(zarno::sound::logCategorySoundMusic) << "music starts";
        qCDebug(zarno::sound::logCategorySound) << "still silent";
    }
    qCDebug(zarno::sound::logCategorySoundMusic) << "silent again";
    const QStringList Lines = logLines();
    ASSERT_EQ(Lines.size(), 1) << Lines.join('|').toStdString();
    EXPECT_TRUE(Lines.front().endsWith("] music starts"));
}

// SetUp has already installed the handler, so the first call here is the second setup and must
// throw. Once the handler is removed, messages bypass the file until logging is set up again,
// which leaves "logged" as its only line.
TEST_F(LoggingTest, SettingUpTwiceIsRefusedUntilTheHandlerIsRemoved)
{
    try {
        shared::setUpLogging(logPath());
        FAIL() << "no error";
    } catch (const std::runtime_error& Error) {
        EXPECT_STREQ(Error.what(), "CurrentQtMessageHandler != nullptr");
    }
    shared::removeQtMessageHandler();
    qCritical("not logged");
    EXPECT_NO_THROW(shared::setUpLogging(logPath()));
    qCritical("logged");
    const QStringList Lines = logLines();
    ASSERT_EQ(Lines.size(), 1);
    EXPECT_TRUE(Lines.first().endsWith("] logged"));
}

TEST(CrashHandler, KeepsTheLogMessagesOfTheLastMinute)
{
    // One instance for the whole process: what is added here stays in it after the test.
    shared::TCrashHandler& Handler = shared::TCrashHandler::instance();
    EXPECT_EQ(&Handler, &shared::TCrashHandler::instance());
    EXPECT_TRUE(Handler.m_ForwardCrashToSystem);

    Handler.addLogMessageAt("old", 1000);
    Handler.addLogMessageAt("kept", 1100);
    // The limit is inclusive: 1160 - 60 = 1100 keeps "kept", while 1000 falls out.
    Handler.addLogMessageAt("latest", 1160); // "old" is 160 s older, "kept" exactly 60 s
    // The field is a text that itself holds a JSON array, so it has to be parsed once more.
    const QJsonArray Entries = QJsonDocument::fromJson(Handler.fields().value("LogMessages").toUtf8()).array();
    ASSERT_EQ(Entries.size(), 2);
    EXPECT_EQ(Entries[0].toObject(), (QJsonObject { { "Timestamp", 1100 }, { "Message", "kept" } }));
    EXPECT_EQ(Entries[1].toObject(), (QJsonObject { { "Timestamp", 1160 }, { "Message", "latest" } }));
    EXPECT_FALSE(Handler.fields().value("LogMessages").contains('\n'));

    // After a long silence only the newest message is left.
    Handler.addLogMessageAt("alone", 5000);
    // 5000 - 1160 = 3840 seconds, far more than 60, so both earlier messages are dropped.
    EXPECT_EQ(QJsonDocument::fromJson(Handler.fields().value("LogMessages").toUtf8()).array().size(), 1);

    Handler.initialize("13.34.14646", "/tmp");
    EXPECT_EQ(Handler.fields().value("ProductName"), "Zarno Client");
    EXPECT_EQ(Handler.fields().value("Version"), "13.34.14646");
}

TEST(CrashReportData, ReadsAndWritesJson)
{
    const shared::TCrashReportData Data(R"({"Version": "1.2", "Count": 3, "Comment": "a b"})");
    // A value that is not text keeps its key but becomes empty: Count is 3 in the JSON and "" in
    // the map.
    EXPECT_EQ(Data.toMap(), (QMap<QString, QString> { { "Version", "1.2" }, { "Count", "" }, { "Comment", "a b" } }));
    EXPECT_TRUE(shared::TCrashReportData("not json").toMap().isEmpty());

    shared::TCrashReportData Fields;
    Fields.set("Character", "Ürsel Brandholt");
    Fields.set("Server", "Velmora");
    // remove returns how many entries it took out, so repeating it gives 0 and no error.
    EXPECT_EQ(Fields.remove("Server"), 1);
    EXPECT_EQ(Fields.remove("Server"), 0);
    EXPECT_EQ(Fields.toJsonDocument().object(), (QJsonObject { { "Character", "Ürsel Brandholt" } }));
}

} // namespace

/*
 * Collects the data for a crash report in one process-wide object. Log lines enter through the
 * sink, which drops old ones, appends the new one and rewrites the whole list as JSON into the
 * report fields. The fields are therefore up to date after each message, and nothing has to be
 * assembled at the moment of a crash. One mutex covers the line list and the session-dump
 * provider.
 */
#include "shared/TCrashHandler.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace shared {

namespace {

const quint32 RECENT_LOG_SECONDS = 60;
const QString LOG_MESSAGES_FIELD = QStringLiteral("LogMessages");

} // namespace

TCrashHandler& TCrashHandler::instance()
{
    // Built on the first call; the language makes that initialisation happen once even when
    // threads race for it.
    static TCrashHandler Handler;
    return Handler;
}

TCrashHandler::TCrashHandler() = default;

TCrashHandler::~TCrashHandler() = default;

void TCrashHandler::initialize(const QString& Version, const QString& DumpDirectory)
{
    Q_UNUSED(DumpDirectory) // the minidump writer that uses it is not part of this build yet
    m_Fields.set(QStringLiteral("ProductName"), QStringLiteral("Zarno Client"));
    m_Fields.set(QStringLiteral("Version"), Version);
}

TCrashReportData& TCrashHandler::fields()
{
    return m_Fields;
}

void TCrashHandler::setSessionDumpProvider(std::function<QByteArray()> Provider)
{
    std::lock_guard<std::mutex> Lock(m_Mutex);
    m_SessionDumpProvider = std::move(Provider);
}

void TCrashHandler::addLogMessage(const QString& Message)
{
    addLogMessageAt(Message, static_cast<quint32>(QDateTime::currentSecsSinceEpoch()));
}

void TCrashHandler::addLogMessageAt(const QString& Message, quint32 NowSeconds)
{
    // Held until the field is written, so that the field matches the latest list. Nothing run
    // under this lock may log back into this sink, since std::mutex is not recursive.
    std::lock_guard<std::mutex> Lock(m_Mutex);
    // Unsigned arithmetic on purpose: an entry from the "future" (clock set back) ages out too.
    m_RecentLogMessages.erase(std::remove_if(m_RecentLogMessages.begin(), m_RecentLogMessages.end(),
                                  [NowSeconds](const std::pair<quint32, QString>& Entry) {
                                      // At 160 an entry from 100 is exactly 60 seconds old and
                                      // stays; at 161 it goes. An entry from 200 seen at 190 wraps
                                      // to 4294967286 and goes as well.
                                      return quint32(NowSeconds - Entry.first) > RECENT_LOG_SECONDS;
                                  }),
        m_RecentLogMessages.end());
    // Appended after the pruning, so the new message is in the list whatever its time.
    m_RecentLogMessages.emplace_back(NowSeconds, Message);

    QJsonArray Entries;
    for (const auto& [Seconds, Text] : m_RecentLogMessages) {
        Entries.append(QJsonObject {
            { QStringLiteral("Timestamp"), static_cast<qint64>(Seconds) }, { QStringLiteral("Message"), Text } });
    }
    m_Fields.set(LOG_MESSAGES_FIELD, QString::fromUtf8(QJsonDocument(Entries).toJson(QJsonDocument::Compact)));
}

} // namespace shared

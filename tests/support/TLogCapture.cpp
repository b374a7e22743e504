/*
 * Captured messages go to one list shared by the whole process, since a Qt message handler is a
 * plain function with no object; one mutex guards it.
 */
#include "support/TLogCapture.h"

#include <mutex>

namespace testsupport {

namespace {

std::mutex s_Mutex;
std::vector<TLogCapture::TEntry> s_Entries;

void collect(QtMsgType Type, const QMessageLogContext& Context, const QString& Text)
{
    std::lock_guard<std::mutex> Lock(s_Mutex);
    s_Entries.push_back({ Type, QString::fromLatin1(Context.category), Text });
}

} // namespace

TLogCapture::TLogCapture()
{
    {
        std::lock_guard<std::mutex> Lock(s_Mutex);
        // Drops what an earlier capture left, before the handler can add anything.
        s_Entries.clear();
    }
    m_PreviousHandler = qInstallMessageHandler(collect);
}

TLogCapture::~TLogCapture()
{
    qInstallMessageHandler(m_PreviousHandler);
}

QStringList TLogCapture::messages() const
{
    QStringList Messages;
    for (const TEntry& Entry : entries()) {
        Messages.append(QStringLiteral("%1: %2").arg(Entry.category, Entry.text));
    }
    return Messages;
}

std::vector<TLogCapture::TEntry> TLogCapture::entries() const
{
    // The copy is made under the lock, so callers can walk it while other threads log.
    std::lock_guard<std::mutex> Lock(s_Mutex);
    return s_Entries;
}

bool TLogCapture::contains(const QString& Text) const
{
    // Searches the joined lines, so a category name matches too.
    for (const QString& Message : messages()) {
        if (Message.contains(Text)) {
            return true;
        }
    }
    return false;
}

} // namespace testsupport

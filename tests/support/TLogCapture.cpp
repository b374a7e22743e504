#include "support/TLogCapture.h"

#include <mutex>

namespace testsupport {

namespace {

std::mutex s_Mutex;
QStringList s_Messages;

void collect(QtMsgType Type, const QMessageLogContext& Context, const QString& Text)
{
    Q_UNUSED(Type)
    std::lock_guard<std::mutex> Lock(s_Mutex);
    s_Messages.append(QStringLiteral("%1: %2").arg(QString::fromLatin1(Context.category), Text));
}

} // namespace

TLogCapture::TLogCapture()
{
    {
        std::lock_guard<std::mutex> Lock(s_Mutex);
        s_Messages.clear();
    }
    m_PreviousHandler = qInstallMessageHandler(collect);
}

TLogCapture::~TLogCapture()
{
    qInstallMessageHandler(m_PreviousHandler);
}

QStringList TLogCapture::messages() const
{
    std::lock_guard<std::mutex> Lock(s_Mutex);
    return s_Messages;
}

bool TLogCapture::contains(const QString& Text) const
{
    for (const QString& Message : messages()) {
        if (Message.contains(Text)) {
            return true;
        }
    }
    return false;
}

} // namespace testsupport

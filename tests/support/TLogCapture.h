#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace testsupport {

// Collects the Qt messages logged while it lives ("category: text" per message), on any thread.
// One at a time; the handler in place before it is restored afterwards.
class TLogCapture
{
public:
    TLogCapture();
    ~TLogCapture();
    TLogCapture(const TLogCapture&) = delete;
    TLogCapture& operator=(const TLogCapture&) = delete;

    QStringList messages() const;
    bool contains(const QString& Text) const;

private:
    QtMessageHandler m_PreviousHandler;
};

} // namespace testsupport

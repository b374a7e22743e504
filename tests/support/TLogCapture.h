#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

namespace testsupport {

// Collects the Qt messages logged while it lives, on any thread: as "category: text" lines, or as entries with
// their level. One at a time; the handler in place before it is restored afterwards.
class TLogCapture
{
public:
    struct TEntry
    {
        QtMsgType level;
        QString category;
        QString text;
    };

    TLogCapture();
    ~TLogCapture();
    TLogCapture(const TLogCapture&) = delete;
    TLogCapture& operator=(const TLogCapture&) = delete;

    QStringList messages() const;
    std::vector<TEntry> entries() const;
    bool contains(const QString& Text) const;

private:
    QtMessageHandler m_PreviousHandler;
};

} // namespace testsupport

#pragma once

#include <QUrl>
#include <QtGlobal>

#include <vector>

class QJsonDocument;

namespace zarno::sessiondump {

// The replayable recordings a catalogue document lists, with the one to play on its own.
class TSessiondumpCatalog
{
public:
    struct TEntry
    {
        QUrl url;
        QUrl hintsUrl;
        qint32 fileSize = 0;
        qint64 durationMilliseconds = 0;
        bool hasHints = false;
    };

    std::vector<TEntry> entries;
    // -1 when the document names none.
    int autoplayIndex = -1;
};

// Appends the document's entries ("sessiondumps") and takes its "autoplayIndex" when it has one. Missing keys and
// values of the wrong type read as empty or 0.
void parseSessiondumpCatalog(TSessiondumpCatalog& Catalog, const QJsonDocument& Document);

} // namespace zarno::sessiondump

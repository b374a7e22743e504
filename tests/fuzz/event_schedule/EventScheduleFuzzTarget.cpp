// An event schedule document as a fuzzer writes it, through the reader. Nothing may crash; no more events come out
// than the list holds, and every priority kept lies in the range the reader clamps to.

#include "TLeakCheckPause.h"
#include "news/EventScheduleJson.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t Size)
{
    // The reader keeps nothing of the document but value copies, so pausing the leak checks over it hides only
    // Qt's own leak of repeated members.
    const fuzz::TLeakCheckPause Pause;
    const QJsonDocument Document
        = QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char*>(pData), static_cast<int>(Size)));
    const std::vector<zarno::news::TEventInformation> Events = zarno::news::eventListFromJson(Document);

    const QJsonValue List = Document.object().value(QStringLiteral("eventlist"));
    const std::size_t Listed = List.isArray() ? static_cast<std::size_t>(List.toArray().size()) : 0;
    if (Events.size() > Listed) {
        std::abort();
    }
    for (const zarno::news::TEventInformation& Event : Events) {
        if (Event.displayPriority > static_cast<quint32>(INT_MAX) || !Event.startDate.isValid()
            || !Event.endDate.isValid()) {
            std::abort();
        }
    }
    return 0;
}

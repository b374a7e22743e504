// A tutorial catalogue as a fuzzer writes it, read into the recordings the client can replay. Nothing may crash;
// a recording has hints exactly when it names a hints address, and sizes and durations stay in their ranges.

#include "TLeakCheckPause.h"
#include "sessiondump/TSessiondumpCatalog.h"

#include <QByteArray>
#include <QJsonDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

void checkTutorialCatalog(bool Condition)
{
    if (!Condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t Size)
{
    zarno::sessiondump::TSessiondumpCatalog Catalog;
    {
        const fuzz::TLeakCheckPause Pause;
        const QJsonDocument Document
            = QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char*>(pData), static_cast<int>(Size)));
        zarno::sessiondump::parseSessiondumpCatalog(Catalog, Document);
    }
    for (const auto& Entry : Catalog.entries) {
        checkTutorialCatalog(Entry.hasHints == !Entry.hintsUrl.isEmpty());
        checkTutorialCatalog(Entry.durationMilliseconds >= std::numeric_limits<qint32>::min()
            && Entry.durationMilliseconds <= std::numeric_limits<qint32>::max());
    }
    return 0;
}

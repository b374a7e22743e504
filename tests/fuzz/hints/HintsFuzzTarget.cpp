// A hints document as a fuzzer writes it, through the parser and the choice of the hint to show. Nothing may
// crash; every hint kept has a text, and the hint chosen is one of those kept, an emergency one whenever any is.

#include "TLeakCheckPause.h"
#include "shared/THint.h"

#include <QByteArray>
#include <QDateTime>
#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

bool sameHint(const shared::THint& Left, const shared::THint& Right)
{
    return Left.title == Right.title && Left.richText == Right.richText && Left.displayAfter == Right.displayAfter
        && Left.displayUntil == Right.displayUntil && Left.hasEmergency == Right.hasEmergency
        && Left.emergency == Right.emergency;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t Size)
{
    static const bool Quiet = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("zarno.shared.warning=false"));
        return true;
    }();
    Q_UNUSED(Quiet)

    std::vector<shared::THint> Hints;
    {
        // The parser keeps nothing of the document but value copies, so pausing the leak checks over it hides
        // only Qt's own leak of repeated members.
        const fuzz::TLeakCheckPause Pause;
        Hints = shared::parseHints(QByteArray(reinterpret_cast<const char*>(pData), static_cast<int>(Size)));
    }
    bool AnyEmergency = false;
    for (const shared::THint& Hint : Hints) {
        if (Hint.richText.isEmpty() || (Hint.emergency && !Hint.hasEmergency)) {
            std::abort();
        }
        AnyEmergency = AnyEmergency || Hint.emergency;
    }
    // Before, inside and after the years the documents use, and the edges of the clock.
    for (const qint64 Milliseconds :
        { Q_INT64_C(0), Q_INT64_C(1767225600123), Q_INT64_C(4102444800999), Q_INT64_C(-1) }) {
        const auto pChosen = shared::chooseHint(Hints, QDateTime::fromMSecsSinceEpoch(Milliseconds, Qt::UTC));
        if (!pChosen) {
            if (AnyEmergency) {
                std::abort();
            }
            continue;
        }
        bool Kept = false;
        for (const shared::THint& Hint : Hints) {
            Kept = Kept || sameHint(Hint, *pChosen);
        }
        if (!Kept || (AnyEmergency && !pChosen->emergency)) {
            std::abort();
        }
    }
    return 0;
}

// Hint objects of a recording's hints document as a fuzzer writes them: a single object or an array of them, each
// made into its hint. A malformed hint may be refused with std::invalid_argument, never crash; a hint that was made
// carries its time stamp and publishes something when it first falls due, at most its own list.

#include "TLeakCheckPause.h"
#include "tutorial/SessiondumpHintFactory.h"
#include "tutorial/TSessiondumpHintBase.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace {

constexpr qint64 FuzzedHintTime = 61000;

void checkSessiondumpHint(bool Condition)
{
    if (!Condition) {
        std::abort();
    }
}

void makeHint(const QJsonValue& Value)
{
    if (!Value.isObject()) {
        return;
    }
    std::shared_ptr<zarno::tutorial::TSessiondumpHintBase> pHint;
    try {
        pHint = zarno::tutorial::createSessiondumpHint(Value.toObject(), FuzzedHintTime);
    } catch (const std::invalid_argument&) {
        return;
    }
    if (!pHint) {
        return;
    }
    checkSessiondumpHint(pHint->getTimestamp() == FuzzedHintTime);
    checkSessiondumpHint(!pHint->isFinished());
    pHint->takeGameActionsToPublish();
    pHint->takeGameActionsToPublish();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t Size)
{
    QJsonDocument Document;
    {
        const fuzz::TLeakCheckPause Pause;
        Document = QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char*>(pData), static_cast<int>(Size)));
    }
    if (Document.isObject()) {
        makeHint(Document.object());
    } else if (Document.isArray()) {
        for (const QJsonValue& Value : Document.array()) {
            makeHint(Value);
        }
    }
    return 0;
}

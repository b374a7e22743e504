/*
 * Builds the skip action while the hint is being constructed, so a bad value throws before any
 * hint exists and a finished hint needs no further reading.
 */
#include "tutorial/TSessiondumpHintSkipTo.h"

#include "gameactions/actions/client/TGameActionSessiondumpSkipTo.h"
#include "tutorial/SessiondumpHintReading.h"

#include <QJsonObject>

namespace zarno::tutorial {

namespace {
constexpr qint32 SkipToHintType = 2;
}

TSessiondumpHintSkipTo::TSessiondumpHintSkipTo(const QJsonObject& HintObject)
    : TSessiondumpHintPublishGameAction(SkipToHintType,
        std::make_shared<zarno::input::TGameActionSessiondumpSkipTo>(
            qint64(requiredSessiondumpHintInteger(HintObject, QStringLiteral("skiptotimestamp")))))
{
}

} // namespace zarno::tutorial

/*
 * Picks the hint class that matches the "type" member of a JSON object, lets it read its own keys
 * and stamps the result with the time it is due.
 */
#include "tutorial/SessiondumpHintFactory.h"

#include "tutorial/SessiondumpHintReading.h"
#include "tutorial/TSessiondumpHintCondition.h"
#include "tutorial/TSessiondumpHintSkipTo.h"
#include "tutorial/TSessiondumpHintSwitchChannel.h"
#include "tutorial/TSessiondumpHintTutorialProgress.h"

#include <QJsonObject>

namespace zarno::tutorial {

std::shared_ptr<TSessiondumpHintBase> createSessiondumpHint(const QJsonObject& HintObject, qint64 Timestamp)
{
    // Kind names are compared exactly: "skip_to" is no kind of hint.
    const QString Type
        = requiredSessiondumpHintMember(HintObject, QStringLiteral("type"), QJsonValue::String).toString();
    // Stays empty when no kind matches, which is how an unknown kind is reported without an
    // exception.
    std::shared_ptr<TSessiondumpHintBase> pHint;
    if (Type == QLatin1String("SKIP_TO"))
        pHint = std::make_shared<TSessiondumpHintSkipTo>(HintObject);
    else if (Type == QLatin1String("SWITCH_CHANNEL"))
        pHint = std::make_shared<TSessiondumpHintSwitchChannel>(HintObject);
    else if (Type == QLatin1String("TUTORIAL_PROGRESS"))
        pHint = std::make_shared<TSessiondumpHintTutorialProgress>(HintObject);
    else if (Type == QLatin1String("CONDITION"))
        pHint = TSessiondumpHintCondition::createFromJsonObject(HintObject);
    // The timestamp is set here for every kind alike, and the test keeps an empty hint from being
    // dereferenced.
    if (pHint)
        pHint->setTimestamp(Timestamp);
    return pHint;
}

} // namespace zarno::tutorial

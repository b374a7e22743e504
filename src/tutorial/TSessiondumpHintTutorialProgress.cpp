/*
 * Reads the text once, at construction, into a ready-made action; the handler that reacts to such
 * actions compares the text exactly with "TutorialEnd", so upper and lower case matter in the
 * document.
 */
#include "tutorial/TSessiondumpHintTutorialProgress.h"

#include "gameactions/actions/client/TGameActionTutorialProgress.h"
#include "tutorial/SessiondumpHintReading.h"

#include <QJsonObject>

namespace zarno::tutorial {

namespace {
constexpr qint32 TutorialProgressHintType = 4;
}

TSessiondumpHintTutorialProgress::TSessiondumpHintTutorialProgress(const QJsonObject& HintObject)
    : TSessiondumpHintPublishGameAction(TutorialProgressHintType,
        std::make_shared<zarno::input::TGameActionTutorialProgress>(
            requiredSessiondumpHintMember(HintObject, QStringLiteral("tutorialprogress"), QJsonValue::String)
                .toString()))
{
}

} // namespace zarno::tutorial

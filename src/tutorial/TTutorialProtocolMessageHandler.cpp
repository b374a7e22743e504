/*
 * Checks the server's hint number and publishes one or two game actions for it. Hint 3 only opens
 * the dialog, while hint 8 loads the minimap tiles and then opens the dialog.
 */
#include "tutorial/TTutorialProtocolMessageHandler.h"

#include "gameactions/actions/client/TGameActionShowTutorialHint.h"
#include "gameactions/actions/features/TGameActionLoadDefaultMinimapTilesFromResources.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"

namespace zarno::tutorial {

namespace {

constexpr quint32 TutorialProtocolFirstHint = 1;
// The arrival test has no upper limit of its own: it relies on the range check before it, so this
// value must stay between the other two.
constexpr quint32 TutorialProtocolFirstArrivalHint = 7;
constexpr quint32 TutorialProtocolLastHint = 10;

} // namespace

TTutorialProtocolMessageHandler::TTutorialProtocolMessageHandler() = default;

TTutorialProtocolMessageHandler::~TTutorialProtocolMessageHandler() = default;

void TTutorialProtocolMessageHandler::handleTutorialHintMessage(
    const zarno::protobuf::protocol::GameserverMessageTutorialHint& TutorialHintMessage)
{
    const quint32 HintId = TutorialHintMessage.hint_id();
    // This check also keeps the later cast to qint32 exact, since no number above 10 gets that
    // far.
    if (HintId < TutorialProtocolFirstHint || HintId > TutorialProtocolLastHint)
        return;
    // The arrival pictures show the main land, so the minimap knows it before the dialog opens.
    if (HintId >= TutorialProtocolFirstArrivalHint) {
        Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionLoadDefaultMinimapTilesFromResources>(
            QStringLiteral(":/minimap/default")));
    }
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionShowTutorialHint>(qint32(HintId)));
}

} // namespace zarno::tutorial

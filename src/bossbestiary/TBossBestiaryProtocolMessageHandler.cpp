#include "bossbestiary/TBossBestiaryProtocolMessageHandler.h"

#include "protobuf/gameserver_cyclopedia_rewards_metatypes.h"

namespace zarno::bossbestiary {

TBossBestiaryProtocolMessageHandler::TBossBestiaryProtocolMessageHandler()
    : QObject(nullptr)
{
}

TBossBestiaryProtocolMessageHandler::~TBossBestiaryProtocolMessageHandler() = default;

void TBossBestiaryProtocolMessageHandler::handleBosstiaryHighlightMessage(
    zarno::protobuf::protocol::GameserverMessageBosstiaryHighlight BosstiaryHighlightMessage)
{
    Q_EMIT requestBosstiaryButtonHighlight(
        static_cast<zarno::cyclopedia::TMonsterRaceID>(BosstiaryHighlightMessage.race_id() & 0xFFFFU));
}

} // namespace zarno::bossbestiary

#include "moc_TBossBestiaryProtocolMessageHandler.cpp"

#include "bossbestiary/TBossBestiaryProtocolMessageHandler.h"

#include "protobuf/gameserver_cyclopedia_rewards_metatypes.h"

namespace zarno::bossbestiary {

TBossBestiaryProtocolMessageHandler::TBossBestiaryProtocolMessageHandler()
    : QObject(nullptr)
{
    // The race travels under its own name, also through queued connections.
    qRegisterMetaType<zarno::cyclopedia::TMonsterRaceID>("zarno::cyclopedia::TMonsterRaceID");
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

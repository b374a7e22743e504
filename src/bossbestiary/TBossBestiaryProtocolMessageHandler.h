#pragma once

#include "cyclopedia/TRaceInfo.h"
#include "protobuf/ProtocolForward.h"

#include <QObject>

namespace zarno::bossbestiary {

// Turns the server's boss-bestiary messages into notifications; for now the request to draw attention to the
// bosstiary button for one boss.
class TBossBestiaryProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TBossBestiaryProtocolMessageHandler();
    ~TBossBestiaryProtocolMessageHandler() override;

Q_SIGNALS:
    void requestBosstiaryButtonHighlight(zarno::cyclopedia::TMonsterRaceID BossRaceID);

public Q_SLOTS:
    // The race identifier travels as 32 bits; races are 16-bit, so only the low half is passed on.
    virtual void handleBosstiaryHighlightMessage(
        zarno::protobuf::protocol::GameserverMessageBosstiaryHighlight BosstiaryHighlightMessage);
};

} // namespace zarno::bossbestiary

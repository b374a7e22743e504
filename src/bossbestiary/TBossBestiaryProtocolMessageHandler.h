#pragma once

#include "cyclopedia/TRaceInfo.h"
#include "protobuf/ProtocolForward.h"

#include <QObject>

#include <memory>

namespace zarno::cyclopedia {
class TMonsterRaceStorage;
}

namespace zarno::input {
class IGameAction;
}

namespace zarno::bossbestiary {

class TBossTrackerStorage;
class TBosstiaryStorage;

// Turns the server's bosstiary messages into the session's bosstiary and boss tracker stores and two
// notifications, and sends the bosstiary's requests. A rarity or slot code outside its table drops the whole
// message before anything is stored; the slot logs it, so nothing thrown reaches the queue's emitter.
class TBossBestiaryProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TBossBestiaryProtocolMessageHandler(std::shared_ptr<zarno::cyclopedia::TMonsterRaceStorage> pMonsterRaceStorage,
        std::shared_ptr<TBossTrackerStorage> pBossTrackerStorage, std::shared_ptr<TBosstiaryStorage> pBosstiaryStorage);
    ~TBossBestiaryProtocolMessageHandler() override;

    // The dialogs ask again every time their tab is shown.
    void openBosstiary();
    void openBossSlots();

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void sendEditBossSlot(zarno::protobuf::protocol::GameclientMessageEditBossSlot EditBossSlotMessage);
    void sendOpenBossSlots(zarno::protobuf::protocol::GameclientMessageOpenBossSlots OpenBossSlotsMessage);
    void sendOpenBosstiary(zarno::protobuf::protocol::GameclientMessageOpenBosstiary OpenBosstiaryMessage);
    void requestBosstiaryButtonHighlight(zarno::cyclopedia::TMonsterRaceID BossRaceID);

public Q_SLOTS:
    virtual void handleBossTrackingMessage(
        zarno::protobuf::protocol::GameserverMessageBossTracking BossTrackingMessage);
    // The race identifier travels as 32 bits; races are 16-bit, so only the low half is passed on.
    virtual void handleBosstiaryHighlightMessage(
        zarno::protobuf::protocol::GameserverMessageBosstiaryHighlight BosstiaryHighlightMessage);
    virtual void handleBosstiaryStaticDataMessage(
        zarno::protobuf::protocol::GameserverMessageBosstiaryStaticData BosstiaryStaticDataMessage);
    virtual void handleBosstiaryMessage(zarno::protobuf::protocol::GameserverMessageBosstiary BosstiaryMessage);
    virtual void handleBossSlotsMessage(zarno::protobuf::protocol::GameserverMessageBossSlots BossSlotsMessage);
    // Only the podium notice (dialog type 60) concerns the bosstiary.
    virtual void handleShowMessageDialogMessage(
        zarno::protobuf::protocol::GameserverMessageShowMessageDialog ShowMessageDialogMessage);

private:
    // Both throw on a rarity or slot code outside its table, before the storage is touched.
    void storeBosstiary(const zarno::protobuf::protocol::GameserverMessageBosstiary& BosstiaryMessage);
    void storeBossSlots(const zarno::protobuf::protocol::GameserverMessageBossSlots& BossSlotsMessage);

    std::shared_ptr<zarno::cyclopedia::TMonsterRaceStorage> m_pMonsterRaceStorage;
    std::shared_ptr<TBossTrackerStorage> m_pBossTrackerStorage;
    std::shared_ptr<TBosstiaryStorage> m_pBosstiaryStorage;
};

} // namespace zarno::bossbestiary

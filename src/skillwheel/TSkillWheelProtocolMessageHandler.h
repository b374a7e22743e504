#pragma once

#include "protobuf/ProtocolForward.h"

#include <QObject>
#include <QtGlobal>

#include <memory>

namespace skillwheel {
class TSkillWheel;
}
namespace zarno::creatures {
class TCreatureStorage;
}
namespace zarno::cyclopedia {
class TCharacterInfoStorage;
}
namespace zarno::input {
class IGameAction;
}

namespace zarno::skillwheel {

class TSkillWheelStorage;

// The skill wheel's traffic with the game server: the wheel, gem and balance messages fill the skill-wheel storage
// and tell the dialog what arrived; the wheel requests and gem atelier actions leave as client messages.
class TSkillWheelProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    // Any of the three may be null; what needs a missing one does nothing.
    TSkillWheelProtocolMessageHandler(std::shared_ptr<TSkillWheelStorage> pSkillWheelStorage,
        std::shared_ptr<zarno::creatures::TCreatureStorage> pCreatureStorage,
        std::shared_ptr<zarno::cyclopedia::TCharacterInfoStorage> pCharacterInfoStorage);
    ~TSkillWheelProtocolMessageHandler() override;

    virtual void requestSkillWheel(quint32 CreatureId);
    // Sends the 36 tile points and the identifiers of the socketed gems; nothing else of the wheel.
    virtual void applySkillWheel(::skillwheel::TSkillWheel Wheel);
    // Asks for a character's skill wheel through the character information request; the answer opens the wheel.
    virtual void requestSkillWheelViaCyclopedia(quint32 CreatureId);
    virtual void gemAtelierDestroyGem(quint8 GemId);
    // A quality outside 0 to 2 throws std::runtime_error "unhandled enum value" and sends nothing.
    virtual void gemAtelierRevealGem(int GemQuality);
    virtual void gemAtelierChangeAffinity(quint8 GemId);
    virtual void gemAtelierToggleLock(quint8 GemId);

public Q_SLOTS:
    // A message the client cannot read (an unknown enumeration value, a creature without a vocation) is dropped
    // and logged here; the storage keeps what it had.
    virtual void handleSkillWheelMessage(zarno::protobuf::protocol::GameserverMessageSkillWheel Message);
    // Only the unspent points and the unrevealed gems are the skill wheel's.
    virtual void handleResourceBalanceMessage(zarno::protobuf::protocol::GameserverMessageResourceBalance Message);
    virtual void handleGemAtelierGemRevealedMessage(
        zarno::protobuf::protocol::GameserverMessageGemAtelierGemRevealed Message);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void sendRequestSkillWheel(zarno::protobuf::protocol::GameclientMessageRequestSkillWheel Message);
    void sendRequestSkillWheelViaCyclopedia(
        zarno::protobuf::protocol::GameclientMessageOpenCyclopediaCharacterInfo Message);
    void sendApplySkillWheel(zarno::protobuf::protocol::GameclientMessageApplySkillWheel Message);
    void sendGemAtelierAction(zarno::protobuf::protocol::GameclientMessageGemAtelier Message);

private:
    void storeSkillWheel(const zarno::protobuf::protocol::GameserverMessageSkillWheel& Message);
    void publishSimpleGameAction(int Type);
    void sendGemAtelierGemAction(int Action, quint8 GemId);

    std::shared_ptr<TSkillWheelStorage> m_pSkillWheelStorage;
    std::shared_ptr<zarno::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<zarno::cyclopedia::TCharacterInfoStorage> m_pCharacterInfoStorage;
};

} // namespace zarno::skillwheel

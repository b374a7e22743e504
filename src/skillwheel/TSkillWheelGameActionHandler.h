#pragma once

#include <QObject>
#include <QtGlobal>

#include <memory>

namespace zarno::creatures {
class TCreature;
}
namespace zarno::game {
class TPlayerData;
}
namespace zarno::input {
class IGameAction;
class TGameActionCreature;
class TGameActionSaveSkillWheel;
} // namespace zarno::input

namespace zarno::skillwheel {

class TSkillWheelProtocolMessageHandler;

// Turns the requests for a skill wheel and the apply request into skill-wheel messages. A character that cannot
// have a wheel yet is not asked about: the dialog is told to warn instead.
class TSkillWheelGameActionHandler : public QObject
{
    Q_OBJECT

public:
    // The player's creature may still be unknown (empty); the creature storage reports it later.
    TSkillWheelGameActionHandler(std::shared_ptr<TSkillWheelProtocolMessageHandler> pProtocolMessageHandler,
        std::shared_ptr<zarno::game::TPlayerData> pPlayerData, std::weak_ptr<zarno::creatures::TCreature> pPlayer);
    ~TSkillWheelGameActionHandler() override;

    quint32 playerCreatureId() const { return m_PlayerCreatureId; }

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void handleCreatureGameAction(std::shared_ptr<zarno::input::TGameActionCreature> pGameAction);
    void handleSaveSkillWheelGameAction(std::shared_ptr<zarno::input::TGameActionSaveSkillWheel> pGameAction);
    void handleRequestOnwSkillWheelGameAction();
    void onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<zarno::creatures::TCreature> pPlayerWeak);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private:
    std::shared_ptr<TSkillWheelProtocolMessageHandler> m_pProtocolMessageHandler;
    std::shared_ptr<zarno::game::TPlayerData> m_pPlayerData;
    quint32 m_PlayerCreatureId = 0;
};

} // namespace zarno::skillwheel

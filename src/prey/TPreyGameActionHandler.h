#pragma once

#include <QObject>

#include <memory>

namespace zarno::input {
class IGameAction;
class TGameActionChangeAutoPreyExtendType;
class TGameActionPreySystem;
class TGameActionSelectPreyMonsterFromBestiary;
class TGameActionSelectPreyMonsterFromList;
} // namespace zarno::input

namespace zarno::prey {

class TPreyProtocolMessageHandler;

// Turns the prey views' game actions into prey client messages. It checks neither state nor price: the views ask
// the player first and the server decides.
class TPreyGameActionHandler : public QObject
{
    Q_OBJECT

public:
    explicit TPreyGameActionHandler(std::shared_ptr<TPreyProtocolMessageHandler> pProtocolMessageHandler);
    ~TPreyGameActionHandler() override;

public Q_SLOTS:
    // Kinds 200 to 205; every other kind passes.
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void handleRequestListRerollGameAction(std::shared_ptr<zarno::input::TGameActionPreySystem> pGameAction);
    void handleSelectMonsterFromListGameAction(
        std::shared_ptr<zarno::input::TGameActionSelectPreyMonsterFromList> pGameAction);
    void handleRequestBonusRerollGameAction(std::shared_ptr<zarno::input::TGameActionPreySystem> pGameAction);
    void handleRequestFreezeAndShowBestiaryMonstersGameAction(
        std::shared_ptr<zarno::input::TGameActionPreySystem> pGameAction);
    void handleSelectPreyMonsterFromBestiaryGameAction(
        std::shared_ptr<zarno::input::TGameActionSelectPreyMonsterFromBestiary> pGameAction);
    // An extend type outside 0 to 2 throws std::invalid_argument "Invalid enum value"; nothing is sent.
    void handleRequestChangeAutoPreyExtendTypeGameAction(
        std::shared_ptr<zarno::input::TGameActionChangeAutoPreyExtendType> pGameAction);

private:
    void dispatchGameAction(const std::shared_ptr<zarno::input::IGameAction>& pGameAction);

    std::shared_ptr<TPreyProtocolMessageHandler> m_pProtocolMessageHandler;
};

} // namespace zarno::prey

#pragma once

#include <QObject>

#include <memory>

namespace zarno::input {
class IGameAction;
class TGameActionExaltationForgeConvergenceFusion;
class TGameActionExaltationForgeFusion;
class TGameActionExaltationForgeTransfer;
} // namespace zarno::input

namespace zarno::exaltation {

class TExaltationProtocolMessageHandler;
class TExaltationStorage;

// Turns the forge dialog's fusion, transfer and history-paging actions into requests to the server, and clears the
// storage's dialog data when the dialog closes. It keeps no state: a page asked for twice before the answer is
// asked for twice.
class TExaltationGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TExaltationGameActionHandler(std::shared_ptr<TExaltationProtocolMessageHandler> pProtocolMessageHandler,
        std::shared_ptr<TExaltationStorage> pExaltationStorage);
    ~TExaltationGameActionHandler() override;

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void handleExaltationForgeDialogClosedGameAction();
    void handleExaltationForgeTransferGameAction(
        std::shared_ptr<zarno::input::TGameActionExaltationForgeTransfer> pGameAction);
    void handleExaltationForgeFusionGameAction(
        std::shared_ptr<zarno::input::TGameActionExaltationForgeFusion> pGameAction);
    void handleExaltationForgeConvergenceFusionGameAction(
        std::shared_ptr<zarno::input::TGameActionExaltationForgeConvergenceFusion> pGameAction);
    void handleExaltationForgeHistoryNextPageGameAction();
    void handleExaltationForgeHistoryPreviousPageGameAction();

private:
    std::shared_ptr<TExaltationProtocolMessageHandler> m_pProtocolMessageHandler;
    std::shared_ptr<TExaltationStorage> m_pExaltationStorage;
};

} // namespace zarno::exaltation

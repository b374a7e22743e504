#pragma once

#include "protobuf/ProtocolForward.h"

#include <QObject>

#include <memory>

namespace zarno::input {
class IGameAction;
}

namespace zarno::exaltation {

class TExaltationStorage;

// Writes the forge's server messages into the exaltation storage, turns those that open, close or answer the forge
// into game actions for the forge dialog, and builds the forge's two client messages.
class TExaltationProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TExaltationProtocolMessageHandler(std::shared_ptr<TExaltationStorage> pExaltationStorage);
    ~TExaltationProtocolMessageHandler() override;

    // One conversion step each, as the base data defines it.
    virtual void requestDustConversion();
    virtual void requestSliverConversion();
    virtual void requestDustLimitIncrease();
    virtual void requestFusion(quint16 TypeId, quint8 UpgradeTier, quint16 ResourceTypeId,
        bool SuccessChanceIncreased, bool TierLossImproved);
    virtual void requestConvergenceFusion(quint16 TypeId, quint8 UpgradeTier, quint16 ResourceTypeId);
    virtual void requestTransfer(quint16 SourceTypeId, quint8 SourceUpgradeTier, quint16 TargetTypeId, bool Convergence);
    // The zero-based page.
    virtual void requestHistoryPage(quint16 Page);

public Q_SLOTS:
    // Only the dust, sliver and exalted-core balances are the forge's.
    virtual void handleResourceBalanceMessage(
        zarno::protobuf::protocol::GameserverMessageResourceBalance ResourceBalanceMessage);
    virtual void handleExaltationBaseDataMessage(
        zarno::protobuf::protocol::GameserverMessageExaltationBaseData ExaltationBaseDataMessage);
    virtual void handleCloseExaltationDialogMessage(
        zarno::protobuf::protocol::GameserverMessageCloseExaltationDialog CloseExaltationDialogMessage);
    virtual void handleExaltationDialogRefreshMessage(
        zarno::protobuf::protocol::GameserverMessageExaltationDialogRefresh ExaltationDialogRefreshMessage);
    virtual void handleExaltationHistoryMessage(
        zarno::protobuf::protocol::GameserverMessageExaltationHistory ExaltationHistoryMessage);
    // A fusion bonus the client does not know throws std::runtime_error "unhandled enum value" before anything is
    // published; the packet processing logs it.
    virtual void handleExaltationResultMessage(
        zarno::protobuf::protocol::GameserverMessageExaltationResult ExaltationResultMessage);
    // Only the forge's own message dialogs.
    virtual void handleShowMessageDialogMessage(
        zarno::protobuf::protocol::GameserverMessageShowMessageDialog ShowMessageDialogMessage);

Q_SIGNALS:
    void sendExaltationAction(zarno::protobuf::protocol::GameclientMessageExaltationAction ExaltationActionMessage);
    void sendOpenExaltationHistory(
        zarno::protobuf::protocol::GameclientMessageOpenExaltationHistory OpenExaltationHistoryMessage);
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private:
    void publishSimpleGameAction(int Type);

    std::shared_ptr<TExaltationStorage> m_pExaltationStorage;
};

} // namespace zarno::exaltation

#pragma once

#include "exivaoptions/TExivaOptionFlags.h"
#include "exivaoptions/TExivaWhitelistChanges.h"
#include "protobuf/ProtocolForward.h"

#include <QObject>

#include <memory>

namespace zarno::input {
class IGameAction;
}

namespace zarno::exivaoptions {

class TExivaOptionsStorage;

// Applies the server's exiva options to the storage and builds the client's update. Sending never touches the
// storage: it follows the server's answer only.
class TExivaOptionsProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TExivaOptionsProtocolMessageHandler(std::shared_ptr<TExivaOptionsStorage> pStorage);
    ~TExivaOptionsProtocolMessageHandler() override;

    virtual void sendExivaOptionsUpdate(const TExivaOptionFlags& Flags, const TExivaWhitelistChanges& Changes);

public Q_SLOTS:
    void handleExivaSuppressedMessage(zarno::protobuf::protocol::GameserverMessageExivaSuppressed ExivaSuppressedMessage);
    void handleUpdateExivaOptionsMessage(
        zarno::protobuf::protocol::GameserverMessageUpdateExivaOptions UpdateExivaOptionsMessage);

Q_SIGNALS:
    void sendSetExivaOptions(zarno::protobuf::protocol::GameclientMessageUpdateExivaOptions UpdateExivaOptionsMessage);
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private:
    std::shared_ptr<TExivaOptionsStorage> m_pStorage;
};

} // namespace zarno::exivaoptions

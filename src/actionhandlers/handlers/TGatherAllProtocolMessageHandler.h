/*
 * Declares the step between a gather-all order and its protocol record, which leaves by signal.
 */
#pragma once

#include "protobuf/ProtocolForward.h"

#include <QObject>

#include <memory>

namespace zarno::protocol {
class TGameActionContextHelper;
}

namespace zarno::input {

class IGameActionContext;

// Builds the client message that gathers all objects of a kind.
class TGatherAllProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TGatherAllProtocolMessageHandler(
        std::shared_ptr<zarno::protocol::TGameActionContextHelper> pContextHelper);
    ~TGatherAllProtocolMessageHandler() override;

    virtual void requestGatherAll(const std::shared_ptr<IGameActionContext>& pLocationContext,
        const std::shared_ptr<IGameActionContext>& pObjectContext);

Q_SIGNALS:
    // Carries the record by value, so a receiver gets a complete message that does not depend on
    // the local one in requestGatherAll.
    void sendGatherAll(zarno::protobuf::protocol::GameclientMessageGatherAll Message);

private:
    // May be null; requestGatherAll then returns without sending.
    std::shared_ptr<zarno::protocol::TGameActionContextHelper> m_pContextHelper;
};

} // namespace zarno::input

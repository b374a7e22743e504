#pragma once

#include "player/premium/EPremiumFeature.h"
#include "protobuf/ProtocolForward.h"

#include <QMetaType>
#include <QObject>

#include <memory>
#include <vector>

namespace zarno::game {

class TPremiumTimeStorage;

// Forwards the account's premium state to the premium time storage and turns the server's premium triggers into a
// list of features to advertise.
class TPremiumProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TPremiumProtocolMessageHandler();
    ~TPremiumProtocolMessageHandler() override;

    virtual void setPremiumTimeStorage(std::shared_ptr<TPremiumTimeStorage> pPremiumTimeStorage);

public Q_SLOTS:
    // Throws std::runtime_error at the first trigger outside 0 to 39; nothing is emitted then.
    virtual void handlePremiumTriggerMessage(zarno::protobuf::protocol::GameserverMessagePremiumTrigger Message);
    virtual void handlePlayerDataBasicMessage(zarno::protobuf::protocol::GameserverMessagePlayerDataBasic Message);

Q_SIGNALS:
    // In message order, duplicates kept.
    void newPremiumFeatureList(std::vector<zarno::game::EPremiumFeature> Features);

private:
    std::shared_ptr<TPremiumTimeStorage> m_pPremiumTimeStorage;
};

} // namespace zarno::game

Q_DECLARE_METATYPE(std::vector<zarno::game::EPremiumFeature>)

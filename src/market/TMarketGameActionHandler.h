#pragma once

#include <QObject>

#include <memory>

namespace zarno::input {
class IGameAction;
class TGameActionMarketBrowse;
} // namespace zarno::input

namespace zarno::market {

class TMarketProtocolMessageHandler;

// Opens the market at an object from anywhere in the client: a market browse action becomes a browse request.
class TMarketGameActionHandler : public QObject
{
    Q_OBJECT

public:
    explicit TMarketGameActionHandler(std::shared_ptr<TMarketProtocolMessageHandler> pProtocolHandler);
    ~TMarketGameActionHandler() override;

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void handleMarketBrowseGameAction(std::shared_ptr<zarno::input::TGameActionMarketBrowse> pGameActionMarketBrowse);

private:
    std::shared_ptr<TMarketProtocolMessageHandler> m_pProtocolHandler;
};

} // namespace zarno::market

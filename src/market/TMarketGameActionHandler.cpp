/*
 * Filters game actions down to market browses and passes each on as an item request to the
 * protocol handler, which builds and emits the message.
 */
#include "market/TMarketGameActionHandler.h"

#include "gameactions/IGameAction.h"
#include "gameactions/actions/objects/TGameActionMarketBrowse.h"
#include "market/TMarketProtocolMessageHandler.h"

#include <utility>

namespace zarno::market {

TMarketGameActionHandler::TMarketGameActionHandler(std::shared_ptr<TMarketProtocolMessageHandler> pProtocolHandler)
    : m_pProtocolHandler(std::move(pProtocolHandler))
{
}

TMarketGameActionHandler::~TMarketGameActionHandler() = default;

void TMarketGameActionHandler::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->type() != zarno::input::TGameActionMarketBrowse::Type)
        return;
    // The cast gives null if the object is not of the class its type value names, and the action
    // is then ignored.
    if (auto pBrowse = std::dynamic_pointer_cast<zarno::input::TGameActionMarketBrowse>(pGameAction))
        handleMarketBrowseGameAction(std::move(pBrowse));
}

void TMarketGameActionHandler::handleMarketBrowseGameAction(
    std::shared_ptr<zarno::input::TGameActionMarketBrowse> pGameActionMarketBrowse)
{
    // Checked again because this slot can also be called directly, without handleGameAction.
    if (!m_pProtocolHandler || !pGameActionMarketBrowse)
        return;
    // The tier is copied even when hasTier is false; the key's comparison ignores it then.
    m_pProtocolHandler->requestBrowseItem({ pGameActionMarketBrowse->objectTypeId(),
        pGameActionMarketBrowse->hasTier() != 0, pGameActionMarketBrowse->tier() });
}

} // namespace zarno::market

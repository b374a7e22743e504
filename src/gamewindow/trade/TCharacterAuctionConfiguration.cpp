/*
 * Creates the two shared selection sets and stores the player's bid and end time, signalling only
 * when a value really changes.
 */
#include "gamewindow/trade/TCharacterAuctionConfiguration.h"

namespace zarno::gamewindow {

TCharacterAuctionConfiguration::TCharacterAuctionConfiguration(QObject* pParent)
    : QObject(pParent)
    , m_pSelectedHighlights(std::make_shared<TTextualHighlightsSortProxyModel::TSelectedHighlights>())
    , m_pSelectedItems(std::make_shared<TItemHighlightsSortProxyModel::TSelectedItems>())
{
}

TCharacterAuctionConfiguration::~TCharacterAuctionConfiguration() = default;

void TCharacterAuctionConfiguration::setMinimumBid(quint32 MinimumBid)
{
    // An equal value ends here, so a control bound both ways to the property does not set off
    // signal after signal.
    if (MinimumBid != m_MinimumBid) {
        m_MinimumBid = MinimumBid;
        Q_EMIT configurationChanged();
    }
}

void TCharacterAuctionConfiguration::setAuctionEndTimestamp(quint32 AuctionEnd)
{
    if (AuctionEnd != m_AuctionEnd) {
        m_AuctionEnd = AuctionEnd;
        Q_EMIT configurationChanged();
    }
}

} // namespace zarno::gamewindow

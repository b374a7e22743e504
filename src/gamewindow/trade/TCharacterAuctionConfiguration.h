#pragma once

#include "gamewindow/items/TItemHighlightsSortProxyModel.h"
#include "gamewindow/items/TTextualHighlightsSortProxyModel.h"

#include <QObject>

#include <memory>

namespace zarno::gamewindow {

// The auction the player prepares: starting bid, end and the picked highlights. The two sets are shared with the
// highlight proxies, which hide or show the picked rows.
class TCharacterAuctionConfiguration : public QObject
{
    Q_OBJECT
    // The bid, its floor and the auction end times are unsigned as the server sends and takes them: a floor may pass
    // 2^31, and the ends pass it in 2038.
    Q_PROPERTY(uint minimumBid READ minimumBid WRITE setMinimumBid NOTIFY configurationChanged)
    Q_PROPERTY(uint minimumMinimumBid READ minimumMinimumBid NOTIFY configurationChanged)
    Q_PROPERTY(
        uint auctionEndTimestamp READ auctionEndTimestamp WRITE setAuctionEndTimestamp NOTIFY configurationChanged)
    Q_PROPERTY(int selectedHighlightCount READ selectedHighlightCount NOTIFY selectedHighlightsChanged)
    Q_PROPERTY(int selectedItemCount READ selectedItemCount NOTIFY selectedItemsChanged)
    Q_PROPERTY(uint minimumAuctionEndTimestamp READ minimumAuctionEndTimestamp NOTIFY configurationChanged)
    Q_PROPERTY(uint maximumAuctionEndTimestamp READ maximumAuctionEndTimestamp NOTIFY configurationChanged)

public:
    explicit TCharacterAuctionConfiguration(QObject* pParent = nullptr);
    ~TCharacterAuctionConfiguration() override;

    quint32 minimumBid() const { return m_MinimumBid; }
    void setMinimumBid(quint32 MinimumBid);
    quint32 minimumMinimumBid() const { return m_MinimumMinimumBid; }
    quint32 auctionEndTimestamp() const { return m_AuctionEnd; }
    void setAuctionEndTimestamp(quint32 AuctionEnd);
    int selectedHighlightCount() const { return static_cast<int>(m_pSelectedHighlights->size()); }
    int selectedItemCount() const { return static_cast<int>(m_pSelectedItems->size()); }
    quint32 minimumAuctionEndTimestamp() const { return m_MinimumAuctionEnd; }
    quint32 maximumAuctionEndTimestamp() const { return m_MaximumAuctionEnd; }

    // Silent setters for the dialog controller, which announces its changes itself.
    void storeMinimumBid(quint32 Value) { m_MinimumBid = Value; }
    void storeMinimumMinimumBid(quint32 Value) { m_MinimumMinimumBid = Value; }
    void storeAuctionEnd(quint32 Value) { m_AuctionEnd = Value; }
    void storeAuctionEndRange(quint32 Minimum, quint32 Maximum)
    {
        m_MinimumAuctionEnd = Minimum;
        m_MaximumAuctionEnd = Maximum;
    }

    const std::shared_ptr<TTextualHighlightsSortProxyModel::TSelectedHighlights>& selectedHighlights() const
    {
        return m_pSelectedHighlights;
    }
    const std::shared_ptr<TItemHighlightsSortProxyModel::TSelectedItems>& selectedItems() const
    {
        return m_pSelectedItems;
    }

Q_SIGNALS:
    void configurationChanged();
    void selectedHighlightsChanged();
    void selectedItemsChanged();

private:
    quint32 m_MinimumBid = 0;
    quint32 m_MinimumMinimumBid = 0;
    quint32 m_AuctionEnd = 0;
    quint32 m_MinimumAuctionEnd = 0;
    quint32 m_MaximumAuctionEnd = 0;
    std::shared_ptr<TTextualHighlightsSortProxyModel::TSelectedHighlights> m_pSelectedHighlights;
    std::shared_ptr<TItemHighlightsSortProxyModel::TSelectedItems> m_pSelectedItems;
};

} // namespace zarno::gamewindow

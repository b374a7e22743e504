#pragma once

#include "gamewindow/sidebars/TSidebarWidgetControllerBase.h"

#include <QList>
#include <QString>

namespace zarno::gamewindow {

// The sidebar widget of a trade with another player: both names, both offers, accept and reject. The widget keeps
// no options; closing it in any way rejects the trade.
class TPlayerTradeController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString ownName READ ownName NOTIFY ownOfferChanged)
    Q_PROPERTY(QString tradePartnerName READ tradePartnerName NOTIFY counterOfferChanged)
    Q_PROPERTY(QList<QObject*> ownOffer READ ownOffer NOTIFY ownOfferChanged)
    Q_PROPERTY(QList<QObject*> counterOffer READ counterOffer NOTIFY counterOfferChanged)

public:
    TPlayerTradeController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TPlayerTradeController() override;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;

    QString ownName() const;
    QString tradePartnerName() const;
    QList<QObject*> ownOffer() const { return m_OwnOffer; }
    QList<QObject*> counterOffer() const { return m_CounterOffer; }

    Q_INVOKABLE void rejectTrade();
    Q_INVOKABLE void acceptTrade();
    Q_INVOKABLE void lookOwnTradeSide(int SlotIndex);
    Q_INVOKABLE void lookCounterOfferTradeSide(int SlotIndex);
    Q_INVOKABLE void showContextMenuOwnTradeSide(int SlotIndex);
    Q_INVOKABLE void showContextMenuCounterOfferTradeSide(int SlotIndex);

Q_SIGNALS:
    void ownOfferChanged();
    void counterOfferChanged();

public Q_SLOTS:
    void onCloseClicked() override;
    void onRequestClose() override;
    void saveWidgetOptions() override;

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;

private Q_SLOTS:
    void onOwnOfferChanged();
    void onCounterOfferChanged();

private:
    void rebuildOffer(QList<QObject*>& Offer, bool CounterOffer);
    void look(int SlotIndex, bool CounterOffer);
    void showSlotContextMenu(int SlotIndex, bool CounterOffer);
    void inspect(int SlotIndex, bool CounterOffer);
    // The view may still hold an index of an offer that shrank, or -1 for no slot.
    bool isValidSlot(int SlotIndex, bool CounterOffer) const;

    QList<QObject*> m_OwnOffer;
    QList<QObject*> m_CounterOffer;
};

} // namespace zarno::gamewindow

/*
 * Turns one history entry into texts and enum values for QML. The kind is looked at before the
 * amount: gifts and refunds get their own wording and type whatever the amount is, and other
 * entries go by its sign. The entry is copied in and only read.
 */
#include "store/TQmlTransactionHistoryEntry.h"

#include "store/StoreTexts.h"

namespace zarno::store {

namespace {

constexpr quint8 StoreHistoryKindGift = 1;
constexpr quint8 StoreHistoryKindRefund = 2;

} // namespace

TQmlTransactionHistoryEntry::TQmlTransactionHistoryEntry(QObject* pParent)
    : QObject(pParent)
{
}

TQmlTransactionHistoryEntry::TQmlTransactionHistoryEntry(const TStoreTransactionHistoryEntry& Entry, QObject* pParent)
    : QObject(pParent)
    , m_Entry(Entry)
{
}

TQmlTransactionHistoryEntry::~TQmlTransactionHistoryEntry() = default;

QString TQmlTransactionHistoryEntry::dateString() const
{
    return storeDateText(m_Entry.time);
}

QString TQmlTransactionHistoryEntry::description() const
{
    // Escaped so that a character such as < is displayed in rich text instead of starting a tag.
    return m_Entry.description.toHtmlEscaped();
}

QString TQmlTransactionHistoryEntry::changeText() const
{
    if (m_Entry.kind == StoreHistoryKindGift) {
        return qtTrId("store_transaction_gift");
    }
    if (m_Entry.kind == StoreHistoryKindRefund) {
        return qtTrId("store_transaction_refund");
    }
    if (m_Entry.amount == 0) {
        return qtTrId("store_offer_price_free");
    }
    const QString Number = storeNumberText(m_Entry.amount);
    // An amount of 500 gets a plus in front; -500 is returned just as storeNumberText formats it.
    return m_Entry.amount > 0 ? QLatin1Char('+') + Number : Number;
}

int TQmlTransactionHistoryEntry::changeValue() const
{
    // Keeps the low 32 bits: -5 stays -5, while 4294967301 becomes 5. changeText() works from the
    // full amount.
    return static_cast<int>(static_cast<quint32>(static_cast<quint64>(m_Entry.amount) & 0xFFFFFFFFu));
}

TQmlTransactionHistoryEntry::EQmlTransactionType TQmlTransactionHistoryEntry::transactionType() const
{
    if (m_Entry.kind == StoreHistoryKindGift || m_Entry.kind == StoreHistoryKindRefund) {
        return TRANSACTION_TYPE_GIFT_OR_REFUND;
    }
    // Zero counts as positive here, although changeText() shows it as free.
    return m_Entry.amount < 0 ? TRANSACTION_TYPE_NEGATIVE : TRANSACTION_TYPE_POSITIVE;
}

TQmlTransactionHistoryEntry::EQmlStoreCurrency TQmlTransactionHistoryEntry::currencyType() const
{
    const int Currency = m_Entry.currency;
    // Only 0 to 2 are cast; other numbers are reported as ZARNO_COINS.
    return Currency >= ZARNO_COINS && Currency <= TOURNAMENT_COINS ? static_cast<EQmlStoreCurrency>(Currency)
                                                                   : ZARNO_COINS;
}

bool TQmlTransactionHistoryEntry::detailsAvailable() const
{
    return m_Entry.detailsAvailable;
}

int TQmlTransactionHistoryEntry::transactionID() const
{
    return m_Entry.transactionId;
}

} // namespace zarno::store

/*
 * Turns outgoing store requests into lines of text, so a test can compare a whole exchange, order
 * included, with one joined string. The overrides append to one list, which grows until a test
 * clears it; what is not overridden keeps the behaviour of the real handler, including the signals
 * that tests emit.
 */
#pragma once

#include "protocol/types/TStoreOpenParameters.h"
#include "store/TStoreProtocolMessageHandler.h"

#include <QStringList>

#include <memory>

namespace storedialogstest {

// The store handler with every request written down as a line of text instead of sent.
class TRecordingStoreHandler : public zarno::store::TStoreProtocolMessageHandler
{
public:
    // The storage is shared with the test, which fills it directly. The base gets null as its
    // second argument, so the requests overridden here must not fall through to it.
    explicit TRecordingStoreHandler(std::shared_ptr<zarno::store::TStoreStorage> pStorage)
        : TStoreProtocolMessageHandler(std::move(pStorage), nullptr)
    {
    }

    void openStore(const zarno::store::TStoreOpenParameters& P) override
    {
        requests.append(QStringLiteral("open %1 %2 '%3' %4 source %5")
                            .arg(P.kind)
                            .arg(P.categoryKind)
                            .arg(P.name)
                            .arg(P.kind == 3 ? P.serviceKind : static_cast<int>(P.offerId))
                            .arg(P.source));
    }
    void buyRegularOffer(zarno::store::TOfferID Offer) override { requests.append(QStringLiteral("buy %1").arg(Offer)); }
    void buyCharacterNameChange(zarno::store::TOfferID Offer, const QString& Name) override
    {
        requests.append(QStringLiteral("buy name %1 %2").arg(Offer).arg(Name));
    }
    void buyCharacterWorldChange(zarno::store::TOfferID Offer, const QString& World) override
    {
        requests.append(QStringLiteral("buy world %1 %2").arg(Offer).arg(World));
    }
    void buyMainCharacterChange(zarno::store::TOfferID Offer, const QString& Name) override
    {
        requests.append(QStringLiteral("buy main %1 %2").arg(Offer).arg(Name));
    }
    void buyConfirmedOffer(zarno::store::TOfferID Offer) override
    {
        requests.append(QStringLiteral("buy confirmed %1").arg(Offer));
    }
    void buyHireling(zarno::store::TOfferID Offer, const QString& Name, int Sex) override
    {
        requests.append(QStringLiteral("buy hireling %1 %2 %3").arg(Offer).arg(Name).arg(Sex));
    }
    void openTransactionHistory(int EntriesPerPage) override
    {
        requests.append(QStringLiteral("history %1").arg(EntriesPerPage));
    }
    void getTransactionHistory(int EntriesPerPage, int Page) override
    {
        // The page is written first although it is the second parameter, and the number after "of"
        // is the entries per page: "history page 2 of 26" is page 2 with 26 entries each, not 26
        // pages.
        requests.append(QStringLiteral("history page %1 of %2").arg(Page).arg(EntriesPerPage));
    }
    void transferCurrency(const QString& Recipient, zarno::store::TStoreCredits Amount) override
    {
        requests.append(QStringLiteral("transfer %1 to %2").arg(Amount).arg(Recipient));
    }
    // Leaves no line, so lists compared as a whole do not have to account for descriptions.
    void requestOfferDescription(zarno::store::TOfferID) override { }
    void sendViewOfferEvent(zarno::store::TOfferID Offer) override
    {
        requests.append(QStringLiteral("viewed %1").arg(Offer));
    }
    void sendFilterUsedEvent(const QString& Tag) override { requests.append(QStringLiteral("filter '%1'").arg(Tag)); }
    void sendSortUsedEvent(int SortOrder) override { requests.append(QStringLiteral("sort %1").arg(SortOrder)); }
    void sendStoreClosedEvent(quint32 Seconds) override { requests.append(QStringLiteral("closed after %1 s").arg(Seconds)); }
    bool isRefreshAfterResult() const override { return refreshAfterResult; }
    void setStoreDialogOpen(bool Open) override { requests.append(Open ? "dialog open" : "dialog closed"); }

    // The requests of one kind, by their first word(s).
    QStringList requestsStartingWith(const QString& Start) const
    {
        // Matches plain beginnings and keeps the order: "buy" also finds "buy name 31", and
        // "history page" leaves out the first "history 26".
        QStringList Found;
        for (const QString& Request : requests) {
            if (Request.startsWith(Start)) {
                Found.append(Request);
            }
        }
        return Found;
    }

    QStringList requests;
    // Returned by isRefreshAfterResult(); false unless a test sets it.
    bool refreshAfterResult = false;
};

} // namespace storedialogstest

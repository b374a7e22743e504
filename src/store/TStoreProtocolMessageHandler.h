#pragma once

#include "protobuf/ProtocolForward.h"
#include "protocol/types/TOfferID.h"
#include "store/TPossibleMainCharacterInformation.h"
#include "store/TStoreCredits.h"
#include "store/TStoreOfferDescription.h"
#include "protocol/types/TStoreOpenParameters.h"
#include "store/TWorldTransferInformation.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>
#include <vector>

namespace zarno::market {
class TMarketStorage;
}

namespace zarno::store {

class TStoreStorage;

// The store's end of the game protocol: the server's store messages fill the store storage or ask the store
// dialog for a dialog; the operations build the store's requests and hand them out through the send signals.
// An unknown enumeration value throws out of the slot or operation (the packet processing logs it); nothing is
// sent or stored for that call.
class TStoreProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TStoreProtocolMessageHandler(
        std::shared_ptr<TStoreStorage> pStoreStorage, std::shared_ptr<zarno::market::TMarketStorage> pMarketStorage);
    ~TStoreProtocolMessageHandler() override;

    // Asks for the categories first when the storage has none.
    virtual void openStore(const zarno::store::TStoreOpenParameters& OpenParameters);
    virtual void buyRegularOffer(TOfferID OfferID);
    virtual void buyCharacterNameChange(TOfferID OfferID, const QString& NewName);
    virtual void buyCharacterWorldChange(TOfferID OfferID, const QString& WorldName);
    virtual void buyMainCharacterChange(TOfferID OfferID, const QString& CharacterName);
    virtual void buyConfirmedOffer(TOfferID OfferID);
    // Sex 1 or 2; any other throws std::logic_error before anything is sent.
    virtual void buyHireling(TOfferID OfferID, const QString& HirelingName, int CreatureSex);
    virtual void openTransactionHistory(int EntriesPerPage);
    virtual void getTransactionHistory(int EntriesPerPage, int Page);
    // The message carries 32 bits: only the low 32 bits of the amount travel.
    virtual void transferCurrency(const QString& Recipient, TStoreCredits Amount);
    virtual void requestOfferDescription(TOfferID OfferID);
    virtual void sendViewOfferEvent(TOfferID OfferID);
    virtual void sendFilterUsedEvent(const QString& FilterTag);
    virtual void sendSortUsedEvent(int SortOrder);
    virtual void sendStoreClosedEvent(quint32 Value);
    // True while the search being answered is the re-request after a purchase.
    virtual bool isRefreshAfterResult() const;
    virtual void setStoreDialogOpen(bool Open);
    virtual void requestTransactionDetails(int TransactionID);

Q_SIGNALS:
    void sendRequestStoreCategories(
        zarno::protobuf::protocol::GameclientMessageRequestStoreCategories RequestStoreCategoriesMessage);
    void sendRequestStoreOffers(
        zarno::protobuf::protocol::GameclientMessageRequestStoreOffers RequestStoreOffersMessage);
    void sendBuyStoreOffer(zarno::protobuf::protocol::GameclientMessageBuyStoreOffer BuyIngameShopOfferMessage);
    void sendOpenTransactionHistory(
        zarno::protobuf::protocol::GameclientMessageOpenTransactionHistory OpenTransactionHistoryMessage);
    void sendGetTransactionHistory(
        zarno::protobuf::protocol::GameclientMessageGetTransactionHistory GetTransactionHistoryMessage);
    void sendTransferCurrency(zarno::protobuf::protocol::GameclientMessageTransferCurrency TransferCurrencyMessage);
    void sendStoreEvent(zarno::protobuf::protocol::GameclientMessageStoreEvent StoreEventMessage);
    void sendGetOfferDescription(
        zarno::protobuf::protocol::GameclientMessageGetOfferDescription GetOfferDescriptionMessage);
    void sendRequestTransactionDetails(
        zarno::protobuf::protocol::GameclientMessageGetTransactionDetails GetTransactionDetailsMessage);
    void requestOpenStoreDialog();
    void requestCharacterNameChangeInputDialog(zarno::store::TOfferID OfferIDForCharacterNameChange);
    void requestCharacterWorldChangeInputDialog(
        zarno::store::TOfferID OfferIDForWorldChange, zarno::store::TWorldTransferInformation WorldTransferInformation);
    void requestMainCharacterChangeInputDialog(zarno::store::TOfferID OfferIDForMainCharChange,
        std::vector<zarno::store::TPossibleMainCharacterInformation> PossibleMainCharInfo);
    void requestHirelingInputDialog(zarno::store::TOfferID OfferIDForHireling);
    void requestConfirmationDialog(zarno::store::TOfferID Offer, QString Message);
    void requestPurchaseSuccessNotification(QString Message);
    void requestTransferSuccessNotification(QString Message);
    void requestPurchaseErrorNotification(QString Message);
    void requestTransferErrorNotification(QString Message);
    void requestTransactionHistoryErrorNotification(QString Message);
    void requestInformationNotification(QString Message);
    void storeImageBaseUrlChanged(QUrl BaseUrlForShopImages);
    void storeButtonDeeplinkChanged(zarno::store::TStoreOpenParameters StoreDeeplink);
    void storeButtonIndicatorsChanged(bool SaleFlag, bool NewFlag);
    void storeOfferDescriptionReceived(
        zarno::store::TOfferID OfferID, zarno::store::TStoreOfferDescription Description);

public Q_SLOTS:
    virtual void handleLoginSuccessMessage(zarno::protobuf::protocol::GameserverMessageLoginSuccess LoginSuccessMessage);
    void handleStoreCategoriesMessage(
        zarno::protobuf::protocol::GameserverMessageStoreCategories StoreCategoriesMessage);
    // Every offer is converted before the storage is touched: an unknown value leaves the offers as they were.
    void handleStoreOffersMessage(zarno::protobuf::protocol::GameserverMessageStoreOffers StoreOffersMessage);
    void handleRequestPurchaseDataMessage(
        zarno::protobuf::protocol::GameserverMessageRequestPurchaseData RequestPurchaseDataMessage);
    void handleCreditBalanceMessage(zarno::protobuf::protocol::GameserverMessageCreditBalance CreditBalanceMessage);
    void handleUpdatingShopBalanceMessage(
        zarno::protobuf::protocol::GameserverMessageUpdatingShopBalance UpdatingShopBalanceMessage);
    void handleTransactionHistoryMessage(
        zarno::protobuf::protocol::GameserverMessageTransactionHistory TransactionHistoryMessage);
    void handleStoreSuccessMessage(zarno::protobuf::protocol::GameserverMessageStoreSuccess StoreSuccessMessage);
    void handleStoreErrorMessage(zarno::protobuf::protocol::GameserverMessageStoreError StoreErrorMessage);
    void handleSetStoreButtonDeeplinkMessage(
        zarno::protobuf::protocol::GameserverMessageSetStoreButtonDeeplink SetStoreButtonDeeplinkMessage);
    void handleStoreButtonIndicatorsMessage(
        zarno::protobuf::protocol::GameserverMessageStoreButtonIndicators StoreButtonIndicatorsMessage);
    void handleOfferDescriptionMessage(
        zarno::protobuf::protocol::GameserverMessageOfferDescription OfferDescriptionMessage);
    void handleTransactionDetailsMessage(
        zarno::protobuf::protocol::GameserverMessageTransactionDetails TransactionDetailsMessage);

private:
    void sendBuy(const zarno::protobuf::protocol::GameclientMessageBuyStoreOffer& Message);
    // Shows the offers again after a purchase answer, while the dialog is open and not on the home page.
    void refreshAfterPurchase();

    std::shared_ptr<TStoreStorage> m_pStoreStorage;
    std::shared_ptr<zarno::market::TMarketStorage> m_pMarketStorage;
    bool m_RefreshAfterResult = false;
    bool m_StoreDialogOpen = false;
};

} // namespace zarno::store

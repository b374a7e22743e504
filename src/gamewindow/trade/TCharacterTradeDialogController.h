/*
 * Declares the controller that the auction dialog's QML talks to: the view reads properties, calls
 * the public slots and follows the two flag signals. The models are constant properties, so the
 * view keeps one pointer to each, and new content shows through the models themselves. Data come
 * in through the private slot onInfoUpdated, which is connected to one storage at a time.
 * setGameSession swaps session and storage together and closes the dialog in between.
 */
#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"
#include "shared/TQtConnectionManager.h"
#include "trade/ECharacterTradeDataType.h"

#include <memory>

namespace zarno::game {
class IGameSession;
}

namespace zarno::input {
class IGameAction;
}

namespace zarno::trade {
class TCharacterTradeStorage;
// Known only by name here although a method below returns it by value. A declaration allows that;
// the method's definition and its callers need the full struct.
struct TCharacterAuctionConfigurationData;
} // namespace zarno::trade

namespace zarno::gamewindow {

class TCharacterAuctionConfiguration;
class TCharacterTradeNotificationsAbstractListModel;
class TItemHighlightsSortProxyModel;
class TQMLCharacterData;
class TTextualHighlightsSortProxyModel;

// The three steps of putting the logged-in character up for auction: the server's conditions, the player's
// configuration (starting bid, end, highlights) and the server's verdict with the fee. Reads the primary
// session's character trade storage and sends through its character trade handler.
class TCharacterTradeDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* characterData READ characterData CONSTANT)
    Q_PROPERTY(QObject* auctionConfiguration READ auctionConfiguration CONSTANT)
    Q_PROPERTY(QObject* conditionsModel READ conditionsModel CONSTANT)
    Q_PROPERTY(QObject* highlightsModel READ highlightsModel CONSTANT)
    Q_PROPERTY(QObject* itemsModel READ itemsModel CONSTANT)
    Q_PROPERTY(QObject* confirmationsModel READ confirmationsModel CONSTANT)
    Q_PROPERTY(QObject* characterOverviewHighlightsModel READ characterOverviewHighlightsModel CONSTANT)
    Q_PROPERTY(QObject* characterOverviewItemsModel READ characterOverviewItemsModel CONSTANT)
    Q_PROPERTY(bool hasUnfulfilledConditions READ hasUnfulfilledConditions NOTIFY hasUnfulfilledConditionsChanged)
    Q_PROPERTY(bool hasConfirmationError READ hasConfirmationError NOTIFY hasConfirmationErrorChanged)

public:
    TCharacterTradeDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TCharacterTradeDialogController() override;

    using TDialogControllerBase::showDialog;

    // The client core's rebinding to a new primary session (either may be empty).
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    // Drops the connection to the previous storage and listens to this one.
    void setCharacterTradeStorage(std::shared_ptr<zarno::trade::TCharacterTradeStorage> pCharacterTradeStorage);

    // Gives C++ code the real type, where the property gives a plain QObject pointer. The
    // controller stays the owner.
    TCharacterAuctionConfiguration* configuration() const { return m_pAuctionConfiguration; }

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    // Does a full opening, so calling it on an open dialog closes that first and drops the
    // player's bid, end time and picks.
    void showDialog();
    void closeDialog() override;
    void closeButtonClicked();
    void requestClose();
    void addHighlight(int HighlightID);
    void removeHighlight(int HighlightID);
    // An item is named by its type and tier together, while a highlight needs just its id.
    void addItem(int ItemID, int UpgradeTier);
    void removeItem(int ItemID, int UpgradeTier);
    void requestConditions();
    // Leads to a new summary to show, whereas requestConfirmConfiguration only sends the
    // configuration and changes no state here.
    void requestCheckConfiguration();
    void requestConfirmConfiguration();
    QObject* characterData() const;
    QObject* auctionConfiguration() const;
    QObject* conditionsModel() const;
    QObject* highlightsModel() const;
    QObject* itemsModel() const;
    QObject* characterOverviewHighlightsModel() const;
    QObject* characterOverviewItemsModel() const;
    QObject* confirmationsModel() const;
    bool hasUnfulfilledConditions() const { return m_HasUnfulfilledConditions; }
    bool hasConfirmationError() const { return m_HasConfirmationError; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void hasUnfulfilledConditionsChanged();
    bool hasConfirmationErrorChanged();

protected:
    void createDialogItem() override;

private Q_SLOTS:
    void onInfoUpdated(zarno::trade::ECharacterTradeDataType DataType);

private:
    void openDialog();
    void resetConfiguration();
    void refreshHighlights();
    void refreshItems();
    void updateBaseData();
    void updateItemHighlights();
    void updateTextualHighlights();
    void updateSummary();
    // Uses the session without a test, so it may run only while one is set.
    QString objectTypeName(quint16 ObjectTypeId) const;
    zarno::trade::TCharacterAuctionConfigurationData buildConfigurationData() const;

    TQMLCharacterData* m_pCharacterData = nullptr;
    // Must stay declared before the four highlight proxies. Members are initialised in the order
    // of declaration, and the proxies take their sets from this object; further down they would
    // read an unset pointer.
    TCharacterAuctionConfiguration* m_pAuctionConfiguration = nullptr;
    // This and the five models below are deleted by hand in the destructor, after the view that
    // reads them is gone.
    TCharacterTradeNotificationsAbstractListModel* m_pConditionsModel = nullptr;
    TTextualHighlightsSortProxyModel* m_pHighlightsModel = nullptr;
    TItemHighlightsSortProxyModel* m_pItemsModel = nullptr;
    TTextualHighlightsSortProxyModel* m_pCharacterOverviewHighlightsModel = nullptr;
    TItemHighlightsSortProxyModel* m_pCharacterOverviewItemsModel = nullptr;
    TCharacterTradeNotificationsAbstractListModel* m_pConfirmationsModel = nullptr;
    // Both flags begin as true, so nothing counts as fulfilled or checked before data have come.
    bool m_HasUnfulfilledConditions = true;
    bool m_HasConfirmationError = true;
    ::shared::TQtConnectionManager m_ConnectionManager;
    ::shared::TQtConnectionManager m_StorageConnectionManager;
    // Shared ownership keeps the session alive while the dialog is bound to it. It is empty when
    // there is none, so the requests test it first.
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    // Taken from the session by setGameSession. Change it only through setCharacterTradeStorage,
    // or the signal connection would still belong to the former storage.
    std::shared_ptr<zarno::trade::TCharacterTradeStorage> m_pCharacterTradeStorage;
};

} // namespace zarno::gamewindow

#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"
#include "player/premium/TBlessingDialogData.h"
#include "shared/TQtConnectionManager.h"

#include <memory>

namespace zarno::game {
class IGameSession;
class TPremiumTimeStorage;
class TQmlBlessingDialogData;
} // namespace zarno::game

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

// The blessings of the character with their charges, what premium status spares on death, the death penalties and
// the history of blessing changes; the way into the store for a missing blessing or premium time. The server opens
// it; nothing goes back to the server from here.
class TBlessingsDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* blessingsData READ blessingsData CONSTANT)

public:
    TBlessingsDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TBlessingsDialogController() override;

    // Closes the dialog and listens to the new primary session's blessings dialog requests (none without one).
    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    // Follows this storage's premium changes instead of the previous one's; without one, no premium.
    void setPremiumTimeStorage(std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage);
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }
    // The open dialog's data; null while closed.
    QObject* blessingsData() const;
    // The store offer of a blessing, or 0 for a blessing the store does not sell.
    static int storeOfferOfBlessing(int BlessingId);

    using TDialogControllerBase::showDialog;

public Q_SLOTS:
    // A dialog already open is closed first and a new one opens on the new data.
    void showDialog(zarno::game::TBlessingDialogData BlessingDialogData);
    void closeDialog() override;
    void onPremiumStatusChanged();
    void requestOpenStoreWithPremiumCategory();
    // An id without a store offer does nothing and keeps the dialog open.
    void requestOpenStoreWithBlessingOffer(int BlessingId);
    void requestClose();

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

protected:
    void createDialogItem() override;

private:
    bool isPremium() const;
    void closeBlessingsDialog();

    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    ::shared::TQtConnectionManager m_PremiumConnections;
    zarno::game::TQmlBlessingDialogData* m_pBlessingsData = nullptr;
};

} // namespace zarno::gamewindow

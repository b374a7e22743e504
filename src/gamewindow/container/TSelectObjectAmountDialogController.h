#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"
#include "shared/TQtConnectionManager.h"

#include <QString>

#include <memory>

namespace shared {
class IClockService;
}

namespace zarno::container {
class TQMLItemSlotData;
}

namespace zarno::game {
class IGameSession;
}

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

// Asks how many of a stack a move, a stow or a retrieval takes. It opens on a request that wraps the prepared
// action (split stack 80, stow dialog 267, retrieve dialog 269), lets the player choose from 1 to the stack's size,
// writes the amount into the prepared action and publishes it. A stow or retrieval of a single object needs no
// question and is published at once.
class TSelectObjectAmountDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(uint maxAmount READ maxAmount CONSTANT)
    Q_PROPERTY(QObject* slotData READ slotData CONSTANT)

public:
    // Typed digits belong to one number while no more than this passes between them.
    static constexpr qint64 DigitEntryWindowMilliseconds = 500;

    // Without a clock the client's clock measures the pauses between typed digits.
    TSelectObjectAmountDialogController(
        QQmlEngine* pQmlEngine, QQuickItem* pParentItem, std::shared_ptr<::shared::IClockService> pClock = nullptr);
    ~TSelectObjectAmountDialogController() override;

    // Closes the dialog, drops the old session's connection and listens to the new session's stash closing.
    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }

    QString caption() const;
    QString message() const;
    uint maxAmount() const { return m_MaxAmount; }
    QObject* slotData() const;
    const std::shared_ptr<zarno::input::IGameAction>& pendingAction() const { return m_pPendingAction; }

    // The value the slider jumps to after a typed digit: the digits typed so far, clamped to 1 and the maximum.
    Q_INVOKABLE uint typeDigit(int Digit);

public Q_SLOTS:
    void cancelButtonClicked();
    // Writes the chosen amount into the waiting action and publishes it; closes in every case.
    void okButtonClicked();
    void closeDialog() override;
    void setCurrentAmount(uint NewAmount);
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

protected:
    void createDialogItem() override;

private Q_SLOTS:
    // The stash closed: a stow or retrieval can no longer happen, a move still can.
    void onStashNoLongerAvailable();

private:
    void openForAmount(std::shared_ptr<zarno::input::IGameAction> pPendingAction, quint16 TypeId, quint32 Count);
    int pendingType() const;

    ::shared::TQtConnectionManager m_SessionConnections;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::input::IGameAction> m_pPendingAction;
    std::shared_ptr<zarno::container::TQMLItemSlotData> m_pSlotData;
    quint32 m_MaxAmount = 0;
    std::shared_ptr<::shared::IClockService> m_pClock;
    quint64 m_TypedNumber = 0;
    qint64 m_LastDigitMilliseconds = 0;
};

} // namespace zarno::gamewindow

/*
 * Holds the state of one pending rename: the dialog, the session that asked and the two ids of the
 * hireling. The session can be replaced through connectToGameSession, while the dialog stays the
 * same throughout. The finished action leaves through a signal, so this class does not send it
 * itself.
 */
#pragma once

#include "shared/TQtConnectionManager.h"

#include <QObject>
#include <QString>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace zarno::game {
class IGameSession;
}
namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

class TGenericEnterTextDialogController;

// The server asks for a new name for a hireling: a text-entry dialog, whose name goes back as a game action.
class THirelingNameChangeController : public QObject
{
    Q_OBJECT

public:
    THirelingNameChangeController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~THirelingNameChangeController() override;

    virtual void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);

    // Borrowed pointer: the controller keeps ownership, and the dialog exists from construction
    // on.
    TGenericEnterTextDialogController* enterTextDialog() const { return m_pEnterTextDialog.get(); }
    QString enteredName() const { return m_EnteredName; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

public Q_SLOTS:
    virtual void showHirelingNameChangeDialog(quint32 CreatureID, quint32 ObjectID);

private:
    void onNameEntered();

    std::shared_ptr<TGenericEnterTextDialogController> m_pEnterTextDialog;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_ConnectionManager;
    // Both ids are written together by a request and read when the name is entered.
    quint32 m_HirelingCreatureId = 0;
    quint32 m_HirelingObjectId = 0;
    QString m_EnteredName;
};

} // namespace zarno::gamewindow

#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"
#include "player/dialogs/TInspectObjectData.h"
#include "shared/TQtConnectionManager.h"

#include <QList>

#include <memory>
#include <vector>

namespace zarno::config {
class TClientOptions;
}

namespace zarno::game {
class IGameSession;
}

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

// What the server tells about inspected objects: one picture, name, imbuements and details table per object, and a
// copy of all of it for the clipboard. An inspect action sends the request; the session's answer opens the dialog.
class TInspectObjectDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> inspectObjectList READ inspectObjectList NOTIFY inspectObjectListChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ clientSettingSmoothFiltering CONSTANT)

public:
    TInspectObjectDialogController(
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TInspectObjectDialogController() override;

    // Closes the dialog (its content belongs to the old session) and keeps the new one, or null.
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }

    QList<QObject*> inspectObjectList() const { return m_InspectObjectList; }
    bool clientSettingSmoothFiltering() const;

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void showDialog(std::vector<zarno::game::TInspectObjectData> InspectObjectList);
    void closeDialog() override;
    void okButtonClicked();
    void copyToClipboarClicked();

Q_SIGNALS:
    void inspectObjectListChanged();
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

protected:
    void createDialogItem() override;

private:
    void requestInspection(const std::shared_ptr<zarno::input::IGameAction>& pGameAction);
    void clearInspectObjectList();

    ::shared::TQtConnectionManager m_AnswerConnection;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    QList<QObject*> m_InspectObjectList;
};

} // namespace zarno::gamewindow

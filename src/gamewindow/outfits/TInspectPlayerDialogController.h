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

// Equipment and outfit of an inspected character: ten equipment slots and the character itself, opened by the
// session's inspection answer.
class TInspectPlayerDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> inspectObjectList READ inspectObjectList NOTIFY inspectObjectListChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ clientSettingSmoothFiltering CONSTANT)
    Q_PROPERTY(bool showCharacterInfoButton READ showCharacterInfoButton NOTIFY inspectObjectListChanged)

public:
    // The slots 1 to 10 and the character.
    static constexpr int EntryCount = 11;

    TInspectPlayerDialogController(
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TInspectPlayerDialogController() override;

    // Closes the dialog, drops the old session's connection and listens to the new session, if any.
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }
    quint32 inspectedPlayerId() const { return m_InspectedPlayerId; }

    QList<QObject*> inspectObjectList() const { return m_InspectObjectList; }
    bool clientSettingSmoothFiltering() const;
    // Only for the own character.
    bool showCharacterInfoButton() const;

public Q_SLOTS:
    void showDialog(std::vector<zarno::game::TInspectObjectData> InspectObjectList, quint32 InspectedPlayerId);
    void closeDialog() override;
    void okButtonClicked();
    void openCharacterInfoClicked();
    void copyToClipboarClicked(QString Text);
    void openSkillWheelDialog();

Q_SIGNALS:
    void inspectObjectListChanged();
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

protected:
    void createDialogItem() override;

private:
    void fillInspectObjectList(const std::vector<zarno::game::TInspectObjectData>& InspectObjectList);
    void clearInspectObjectList();

    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_SessionConnections;
    quint32 m_InspectedPlayerId = 0;
    QList<QObject*> m_InspectObjectList;
};

} // namespace zarno::gamewindow

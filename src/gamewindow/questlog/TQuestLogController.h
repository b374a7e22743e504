#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"
#include "questlog/TQuestLine.h"
#include "shared/TQtConnectionManager.h"

#include <QList>

#include <memory>

namespace zarno::game {
class IGameSession;
}

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

// The quest log of the primary session: the quest lines, the missions of the chosen line and whether the chosen
// mission is tracked. The open-quest-log action opens it. Once the character's configuration is loaded it hands
// the saved tracked quest flags back to the server.
class TQuestLogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> questLines READ questLines NOTIFY questLinesChanged)
    Q_PROPERTY(QList<QObject*> selectedQuestLineParts READ selectedQuestLineParts NOTIFY selectedQuestLinePartsChanged)
    Q_PROPERTY(bool canTrackAdditionalQuestflags READ canTrackAdditionalQuestflags NOTIFY trackingChanged)
    Q_PROPERTY(bool isTracked READ isTracked NOTIFY trackingChanged)

public:
    TQuestLogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent);
    ~TQuestLogController() override;

    // Closes the dialog, drops the old session's connections and follows the new session (or none).
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }

    QList<QObject*> questLines() const { return m_QuestLines; }
    QList<QObject*> selectedQuestLineParts() const { return m_SelectedQuestLineParts; }
    bool isTracked() const;
    quint32 selectedQuestLineId() const { return m_SelectedQuestLineId; }
    quint16 selectedQuestflagId() const { return m_SelectedQuestflag; }

    Q_INVOKABLE void closeButtonPressed();
    Q_INVOKABLE void questLineDetailsRequest(int QuestLineID);
    Q_INVOKABLE void setTrackingOfQuestflag(bool IsTracked);
    Q_INVOKABLE bool canTrackAdditionalQuestflags() const;
    Q_INVOKABLE void selectedQuestflag(int QuestflagID);
    Q_INVOKABLE void questTrackerButtonPressed();

public Q_SLOTS:
    void showDialog() override;
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void questLinesChanged();
    void selectedQuestLinePartsChanged();
    void trackingChanged();

protected:
    void createDialogItem() override;

private Q_SLOTS:
    void onQuestLinesChanged();
    void onQuestLinePartsChanged(zarno::questlog::TQuestLine QuestLine);
    void onTrackedQuestFlagsChanged();
    void onCharacterConfigurationLoaded();

private:
    void clearSelectedQuestLineParts();

    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_SessionConnections;
    quint32 m_SelectedQuestLineId = 0;
    QList<QObject*> m_QuestLines;
    QList<QObject*> m_SelectedQuestLineParts;
    quint16 m_SelectedQuestflag = 0;
};

} // namespace zarno::gamewindow

#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"

#include <QString>

#include <memory>

namespace zarno::config {
class TClientOptions;
}
namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

// Invites the player to a survey after the login. The answer is kept in the options per survey: 0 not yet shown,
// 1 shown (ask again), 2 answered.
class TSurveyInvitationDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString invitationText READ invitationText NOTIFY contentChanged)
    Q_PROPERTY(QString dateString READ dateString NOTIFY contentChanged)
    Q_PROPERTY(bool showAskLater READ showAskLater NOTIFY contentChanged)

public:
    TSurveyInvitationDialogController(
        QQmlEngine* pQmlEngine, QQuickItem* pParentItem, std::shared_ptr<zarno::config::TClientOptions> pClientOptions);

    void setSurvey(quint32 SurveyId, const QString& InvitationText, const QString& Token, quint32 EndTimestamp);
    void setShowAskLater(bool Show) { m_ShowAskLater = Show; }

    quint32 surveyId() const { return m_SurveyId; }
    QString invitationText() const { return m_InvitationText; }
    // The survey's last day in US English, "MMMM d, yyyy".
    QString dateString() const;
    bool showAskLater() const { return m_ShowAskLater; }

    void createDialogItem() override;

Q_SIGNALS:
    void contentChanged();
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

public Q_SLOTS:
    void onYesClicked();
    void onNoClicked();
    void onAskLaterClicked();

private:
    void storeState(int State);

    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    quint32 m_SurveyId = 0;
    QString m_InvitationText;
    QString m_Token;
    quint32 m_EndTimestamp = 0;
    bool m_ShowAskLater = false;
};

} // namespace zarno::gamewindow

/*
 * Holds one survey invitation, presents it to the player and writes the answer into the client
 * options. A caller fills it through setSurvey, and the view reads the texts through the
 * properties. Each of the three answers closes the dialog, stores a state through storeState and
 * emits contentChanged; only a yes also publishes the action that opens the survey.
 */
#include "gamewindow/reporting/TSurveyInvitationDialogController.h"

#include "config/TClientOptions.h"
#include "gameactions/actions/client/TGameActionOpenSurveyUrl.h"

#include <QDateTime>
#include <QLocale>
#include <QUrl>

namespace zarno::gamewindow {

TSurveyInvitationDialogController::TSurveyInvitationDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, std::shared_ptr<zarno::config::TClientOptions> pClientOptions)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pClientOptions(std::move(pClientOptions))
{
}

// Call this before the view is built, as no contentChanged goes out from here.
void TSurveyInvitationDialogController::setSurvey(
    quint32 SurveyId, const QString& InvitationText, const QString& Token, quint32 EndTimestamp)
{
    m_SurveyId = SurveyId;
    m_InvitationText = InvitationText;
    m_Token = Token;
    m_EndTimestamp = EndTimestamp;
}

QString TSurveyInvitationDialogController::dateString() const
{
    // Seconds since 1970 in UTC, turned into the player's local time, so one timestamp can name
    // different days in different time zones.
    const QDateTime LastDay = QDateTime::fromSecsSinceEpoch(m_EndTimestamp, Qt::LocalTime);
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(LastDay, QStringLiteral("MMMM d, yyyy"));
}

void TSurveyInvitationDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/SurveyInvitatioDialog.qml")));
}

void TSurveyInvitationDialogController::onYesClicked()
{
    closeDialog();
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenSurveyUrl>(m_SurveyId, m_Token));
    storeState(2);
    Q_EMIT contentChanged();
}

void TSurveyInvitationDialogController::onNoClicked()
{
    closeDialog();
    storeState(2);
    Q_EMIT contentChanged();
    // Only a no emits abort, though it stores the same state 2 as a yes.
    Q_EMIT abort();
}

void TSurveyInvitationDialogController::onAskLaterClicked()
{
    closeDialog();
    storeState(1);
    Q_EMIT contentChanged();
}

void TSurveyInvitationDialogController::storeState(int State)
{
    // Reads the whole set of options and changes just the status, so the other survey options
    // survive the write.
    zarno::config::TSurveyInvitationOptions Options = m_pClientOptions->getSurveyInvitationOptions();
    Options.status = State;
    m_pClientOptions->setSurveyInvitationOptions(Options);
}

} // namespace zarno::gamewindow

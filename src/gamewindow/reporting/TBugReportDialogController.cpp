/*
 * Opens the bug report dialog from game actions or direct calls, offers four categories and passes
 * the chosen one to the session's protocol handler. The reported position, or the speaker and
 * text, waits in member fields between opening and sending. closeDialog clears those fields, so
 * the opening methods close first and fill them afterwards, while sending reads them before it
 * closes. The category list is addressed by position, and one constant array fixes that order for
 * showing, preselecting and sending.
 */
#include "gamewindow/reporting/TBugReportDialogController.h"

#include "creatures/TCreature.h"
#include "gamewindow/GamewindowLogging.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/player/TGameActionReportMapBug.h"
#include "gameactions/actions/player/TGameActionReportTypo.h"
#include "reporting/TBugReportProtocolMessageHandler.h"
#include "reporting/TReportingStorage.h"
#include "sessioninterface/IGameSession.h"

#include <QUrl>

#include <array>

namespace zarno::gamewindow {

namespace {

// The categories in the order the list shows them.
constexpr std::array<int, 4> BugReportCategories { TBugReportDialogController::Map, TBugReportDialogController::Typo,
    TBugReportDialogController::Technical, TBugReportDialogController::Other };

QString bugReportCategoryText(int Category)
{
    switch (Category) {
    case TBugReportDialogController::Map:
        return qtTrId("bugreport_type_map");
    case TBugReportDialogController::Typo:
        return qtTrId("bugreport_type_typo");
    case TBugReportDialogController::Technical:
        return qtTrId("bugreport_type_technical");
    case TBugReportDialogController::Other:
        return qtTrId("bugreport_type_other");
    default:
        return qtTrId("dummy_unknown");
    }
}

} // namespace

TBugReportDialogController::TBugReportDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
}

TBugReportDialogController::~TBugReportDialogController() = default;

void TBugReportDialogController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

// Gives the position within BugReportCategories, not the enum value. The two agree now, Other
// being 3 and also at position 3, but reordering the array would part them. A category outside the
// array gives -1.
int TBugReportDialogController::preselectedClassificationIndex() const
{
    for (size_t Index = 0; Index < BugReportCategories.size(); ++Index) {
        if (BugReportCategories[Index] == m_Category) {
            return static_cast<int>(Index);
        }
    }
    return -1;
}

QStringList TBugReportDialogController::classifications() const
{
    QStringList Texts;
    for (const int Category : BugReportCategories) {
        Texts.append(bugReportCategoryText(Category));
    }
    return Texts;
}

// An empty text means that reporting is allowed, which is state 0 alone. Without a session or
// storage the state is Unknown; a state outside 0 to 3 gets the "not yet set" text.
QString TBugReportDialogController::notAllowedReason() const
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getReportingStorage() : nullptr;
    const int State = pStorage ? pStorage->bugReportState() : zarno::reporting::TReportingStorage::Unknown;
    switch (State) {
    case 0:
        return QString();
    case 1:
        return qtTrId("bugreport_not_allowed_reason_blacklisted");
    case 2:
        return qtTrId("bugreport_not_allowed_reason_not_enough_loyalty");
    case 3:
        return qtTrId("bugreport_not_allowed_reason_too_many_reports");
    default:
        return qtTrId("bugreport_not_allowed_reason_not_yet_set");
    }
}

void TBugReportDialogController::showReportOtherDialog()
{
    // closeDialog also puts m_Category back to Other, so no category is set here.
    closeDialog();
    showDialogWithView();
}

void TBugReportDialogController::showReportMapBugDialog(zarno::worldmap::TWorldMapCoordinate ReportedCoordinate)
{
    // Must come before the assignments, or closeDialog would wipe the new category and position.
    // The preselected index is a CONSTANT property without a change signal, so the category has to
    // be set before the view reads it.
    closeDialog();
    m_Category = Map;
    m_ReportedCoordinate = ReportedCoordinate;
    showDialogWithView();
}

void TBugReportDialogController::showReportTypoDialog(QString SpeakerName, QString Text)
{
    closeDialog();
    m_Category = Typo;
    m_SpeakerName = SpeakerName;
    m_TypoText = Text;
    showDialogWithView();
}

void TBugReportDialogController::closeDialog()
{
    TDialogControllerBase::closeDialog();
    // Each report starts afresh.
    m_Category = Other;
    m_ReportedCoordinate = zarno::worldmap::TWorldMapCoordinate();
    m_SpeakerName.clear();
    m_TypoText.clear();
}

void TBugReportDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // An exception thrown while opening ends here as a warning and does not reach whoever
    // delivered the action.
    try {
        if (!pGameAction) {
            return;
        }
        if (pGameAction->type() == input::GAMEACTION_BugReport) {
            showReportOtherDialog();
        } else if (const auto* pMapBug = dynamic_cast<const zarno::input::TGameActionReportMapBug*>(pGameAction.get());
                   pMapBug != nullptr && pGameAction->type() == zarno::input::TGameActionReportMapBug::Type) {
            showReportMapBugDialog(pMapBug->coordinate());
        } else if (const auto* pTypo = dynamic_cast<const zarno::input::TGameActionReportTypo*>(pGameAction.get());
                   pTypo != nullptr && pGameAction->type() == zarno::input::TGameActionReportTypo::Type) {
            showReportTypoDialog(pTypo->speakerName(), pTypo->text());
        }
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "The bug report dialog could not be opened:" << Error.what();
    }
}

void TBugReportDialogController::requestClose()
{
    closeDialog();
}

// The index refers to the list from classifications(): 1 sends a typo report, while -1 or 4 sends
// an "other" one. The dialog closes even when sending throws, but only after the attempt, because
// closing clears the fields sendReport needs.
void TBugReportDialogController::requestSendBugReport(int ClassificationIndex, QString Comment)
{
    try {
        // An index outside the list is a report of the "other" kind.
        const bool InList
            = ClassificationIndex >= 0 && static_cast<size_t>(ClassificationIndex) < BugReportCategories.size();
        sendReport(InList ? BugReportCategories[static_cast<size_t>(ClassificationIndex)] : Other, Comment);
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "The bug report could not be sent:" << Error.what();
    }
    closeDialog();
}

// Follows the category picked in the list, which may differ from the one the dialog was opened
// with. Picking the typo entry in a dialog opened without a typo sends an empty speaker and text.
// Without a handler nothing is sent.
void TBugReportDialogController::sendReport(int Category, const QString& Comment)
{
    const auto pHandler = m_pGameSession ? m_pGameSession->getBugReportProtocolMessageHandler() : nullptr;
    if (!pHandler) {
        return;
    }
    switch (Category) {
    case Map:
        pHandler->reportMapBug(Comment, mapBugCoordinate());
        break;
    case Typo:
        pHandler->reportTypo(Comment, m_SpeakerName, m_TypoText);
        break;
    case Technical:
        pHandler->reportTechnicalBug(Comment);
        break;
    default:
        pHandler->reportOtherBug(Comment);
        break;
    }
}

zarno::worldmap::TWorldMapCoordinate TBugReportDialogController::mapBugCoordinate() const
{
    // (0, 0, 0) stands for no position: the player's own is reported instead.
    if (m_ReportedCoordinate != zarno::worldmap::TWorldMapCoordinate()) {
        return m_ReportedCoordinate;
    }
    // The session is not tested here, because sendReport calls this only after that session has
    // given it a handler. If the player creature is gone, the zero position is the result.
    if (const auto pPlayer = m_pGameSession->getPlayerCreature().lock()) {
        return pPlayer->getPosition();
    }
    return zarno::worldmap::TWorldMapCoordinate();
}

void TBugReportDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/BugReportDialog.qml")));
}

} // namespace zarno::gamewindow

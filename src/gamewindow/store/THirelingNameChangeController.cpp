/*
 * Links a request from the protocol handler to a text dialog and the dialog's answer to a game
 * action. The ids from the request wait in members until the name is entered, since the dialog
 * itself knows nothing of the hireling.
 */
#include "gamewindow/store/THirelingNameChangeController.h"

#include "game/player/TPlayerProtocolMessageHandler.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/shell/TGenericEnterTextDialogController.h"
#include "gameactions/actions/features/TGameActionSetHirelingName.h"
#include "sessioninterface/IGameSession.h"

namespace zarno::gamewindow {

namespace {
constexpr int MaximumHirelingNameLength = 30;
}

THirelingNameChangeController::THirelingNameChangeController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : QObject(nullptr)
    , m_pEnterTextDialog(
          std::make_shared<TGenericEnterTextDialogController>(qtTrId("request_hireling_name_change_caption"),
              qtTrId("request_hireling_name_change_text"), MaximumHirelingNameLength, pQmlEngine, pParentItem, nullptr))
{
    // Not added to m_ConnectionManager: the dialog lasts as long as this controller, and
    // disconnectAll on a session change would end this link for good.
    connect(m_pEnterTextDialog.get(), &TGenericEnterTextDialogController::textEntered, this,
        &THirelingNameChangeController::onNameEntered);
}

THirelingNameChangeController::~THirelingNameChangeController()
{
    m_ConnectionManager.disconnectAll();
}

void THirelingNameChangeController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // Closed first, so that a name asked for in the old session is not answered into the new one.
    m_pEnterTextDialog->closeDialog();
    m_ConnectionManager.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession) {
        return;
    }
    if (const auto pHandler = m_pGameSession->getPlayerProtocolMessageHandler()) {
        m_ConnectionManager.add(
            connect(pHandler.get(), &zarno::game::TPlayerProtocolMessageHandler::showHirelingNameChangeConfiguration,
                this, &THirelingNameChangeController::showHirelingNameChangeDialog));
    }
}

void THirelingNameChangeController::showHirelingNameChangeDialog(quint32 CreatureID, quint32 ObjectID)
{
    try {
        // The last request wins: the answer names the hireling asked about last.
        m_HirelingCreatureId = CreatureID;
        m_HirelingObjectId = ObjectID;
        m_pEnterTextDialog->showWithText(QString());
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "The hireling name dialog could not be shown:" << Error.what();
    }
}

void THirelingNameChangeController::onNameEntered()
{
    try {
        const QString Name = m_pEnterTextDialog->enteredText();
        // An empty name publishes nothing and leaves the last entered name as it was.
        if (Name.isEmpty()) {
            return;
        }
        // Stored before the emit, so a receiver that calls enteredName() already gets the new
        // name.
        m_EnteredName = Name;
        // The action takes the creature id as signed: ids up to 2147483647 keep their value, and
        // 2147483648 arrives as -2147483648 with the same 32 bits.
        Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionSetHirelingName>(
            Name, static_cast<qint32>(m_HirelingCreatureId), m_HirelingObjectId));
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "The hireling name could not be sent:" << Error.what();
    }
}

} // namespace zarno::gamewindow

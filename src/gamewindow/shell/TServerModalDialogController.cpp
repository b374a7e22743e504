/*
 * Shows a question that arrives from the session and sends the chosen answer back.
 * connectToGameSession ties the session's handler to onOpenModalDialog, which stores the data and
 * opens the view; the view reads its texts from m_DialogData and reports list positions through
 * answerButtonClicked. Those positions are turned into the server's identifiers before the handler
 * gets them, and the dialog closes afterwards.
 */
#include "gamewindow/shell/TServerModalDialogController.h"

#include "gamewindow/GamewindowLogging.h"
#include "player/dialogs/TServerModalDialogProtocolMessageHandler.h"
#include "sessioninterface/IGameSession.h"

#include <QUrl>

#include <exception>
#include <utility>

namespace zarno::gamewindow {

namespace {

QStringList modalDialogOptionTexts(const std::vector<zarno::game::TServerModalDialogData::TOption>& Options)
{
    QStringList Texts;
    for (const auto& Option : Options) {
        Texts.append(Option.Text);
    }
    return Texts;
}

quint32 modalDialogOptionIdentifier(const std::vector<zarno::game::TServerModalDialogData::TOption>& Options, int Index)
{
    // The sign is tested before the cast, since -1 would turn into a huge index. With two options,
    // position 1 gives the second one's identifier, and -1 or 2 gives 255.
    if (Index < 0 || static_cast<std::size_t>(Index) >= Options.size()) {
        return TServerModalDialogController::NoIdentifier;
    }
    return static_cast<quint32>(Options[static_cast<std::size_t>(Index)].Identifier);
}

} // namespace

TServerModalDialogController::TServerModalDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
}

TServerModalDialogController::~TServerModalDialogController() = default;

void TServerModalDialogController::onOpenModalDialog(zarno::game::TServerModalDialogData Data)
{
    try {
        // The old view goes first: its properties were read once and would show the old question.
        closeDialog();
        m_DialogData = std::move(Data);
        showDialogWithView();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The server's dialog could not be shown:" << Error.what();
        closeDialog();
    }
}

QStringList TServerModalDialogController::selectionList() const
{
    return modalDialogOptionTexts(m_DialogData.Choices);
}

QStringList TServerModalDialogController::answerButtons() const
{
    return modalDialogOptionTexts(m_DialogData.Buttons);
}

void TServerModalDialogController::answerButtonClicked(int ButtonIndex, int SelectionIndex)
{
    try {
        const quint32 ButtonIdentifier = modalDialogOptionIdentifier(m_DialogData.Buttons, ButtonIndex);
        // A question without choices sends 255 here, as any position lies outside the empty list.
        const quint32 ChoiceIdentifier = modalDialogOptionIdentifier(m_DialogData.Choices, SelectionIndex);
        const auto pHandler = m_pGameSession ? m_pGameSession->getServerModalDialogProtocolMessageHandler() : nullptr;
        if (pHandler) {
            pHandler->answerModalDialog(m_DialogData.DialogIdentifier, ButtonIdentifier, ChoiceIdentifier);
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The answer to the server's dialog could not be sent:" << Error.what();
    }
    // Outside the try block, so the dialog also goes when there is no session or sending fails
    // with a logged exception.
    closeDialog();
}

void TServerModalDialogController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // Only a null session combined with a set Flag keeps the dialog open; answering it then sends
    // nothing and just closes it.
    if (pGameSession || !m_DialogData.Flag) {
        closeDialog();
    }
    // Done before the session is replaced, so the old handler can no longer open questions here.
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    const auto pHandler = m_pGameSession ? m_pGameSession->getServerModalDialogProtocolMessageHandler() : nullptr;
    if (pHandler) {
        m_SessionConnections.add(
            connect(pHandler.get(), &zarno::game::TServerModalDialogProtocolMessageHandler::openModalDialog, this,
                &TServerModalDialogController::onOpenModalDialog));
    }
}

void TServerModalDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/ServerModalDialog.qml")));
}

} // namespace zarno::gamewindow

/*
 * Keeps a copy of the offered channels and a parallel list of their names, hands the names to the
 * QML dialog and turns the user's choice back into a channel object. showChannels has to run
 * first, because row choices are looked up in the list it stored. Cancelling, picking a row and
 * naming a player each close the dialog and then emit one signal.
 */
#include "gamewindow/chat/TOpenChatChannelDialogController.h"

#include "gameactions/chat/TChatChannelIdentifierBase.h"
#include "gameactions/chat/TMessageToChatChannelIdentifier.h"
#include "gamewindow/GamewindowLogging.h"

#include <QQuickItem>
#include <QUrl>

namespace zarno::gamewindow {

TOpenChatChannelDialogController::TOpenChatChannelDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
}

TOpenChatChannelDialogController::~TOpenChatChannelDialogController() = default;

void TOpenChatChannelDialogController::showChannels(const TChannelList& Channels)
{
    m_Channels = Channels;
    m_ChannelNames.clear();
    for (const auto& pChannel : m_Channels) {
        // An empty pointer still adds an empty name, so that name n and channel n stay in step for
        // the row lookup.
        m_ChannelNames.append(pChannel ? pChannel->displayName() : QString());
    }
    try {
        createDialogItem();
        // The names go in before showDialog, so the dialog already has its rows when it appears.
        if (m_pDialogItem != nullptr) {
            m_pDialogItem->setProperty("channelsModel", m_ChannelNames);
        }
        showDialog();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The channel list cannot be shown:" << Error.what();
    }
}

void TOpenChatChannelDialogController::onCancelClicked()
{
    // Closing comes before the signal, so a slot that opens the dialog again at once is not undone
    // by a late close.
    closeDialog();
    Q_EMIT abort();
}

void TOpenChatChannelDialogController::onControllerFinished()
{
    // Only the QML item goes; the stored channels and names stay until the next showChannels.
    destroyDialogItem();
}

void TOpenChatChannelDialogController::onOpenChannelFromList(int rowIndex)
{
    // Only a row of the list shown can be chosen; anything else is a stale or foreign index.
    if (rowIndex < 0 || static_cast<size_t>(rowIndex) >= m_Channels.size()) {
        qCWarning(lcGamewindow) << "Ignoring the choice of channel row" << rowIndex << "of" << m_Channels.size();
        return;
    }
    // A copy of the shared pointer, so the channel outlives a slot that replaces the stored list
    // during the signal.
    const auto pChannel = m_Channels[static_cast<size_t>(rowIndex)];
    closeDialog();
    Q_EMIT requestOpenChanel(pChannel);
}

void TOpenChatChannelDialogController::onOpenPrivateChannelTo(QString Recipient)
{
    closeDialog();
    Q_EMIT requestOpenChanel(std::make_shared<zarno::chat::TMessageToChatChannelIdentifier>(Recipient));
}

void TOpenChatChannelDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/OpenChatChannelDialog.qml")));
}

} // namespace zarno::gamewindow

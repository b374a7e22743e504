/*
 * Declares the dialog controller that offers a list of channels and reports the user's decision
 * through signals, holding the list between showing it and the choice.
 */
#pragma once

#include "gameactions/chat/TChatChannelIdentifierBase.h"
#include "gamewindow/shell/TDialogControllerBase.h"

#include <QMetaType>
#include <QStringList>

#include <memory>
#include <vector>

namespace zarno::chat {
class TChatChannelIdentifierBase;
}

namespace zarno::gamewindow {

// Picks a chat channel from the list the server offers, or opens a private conversation with a named player.
class TOpenChatChannelDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    using TChannelList = std::vector<std::shared_ptr<zarno::chat::TChatChannelIdentifierBase>>;

    TOpenChatChannelDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TOpenChatChannelDialogController() override;

    virtual void showChannels(const TChannelList& Channels);

    // Returns a reference to the live member: a later showChannels changes what the caller sees
    // through it.
    const TChannelList& channels() const { return m_Channels; }
    QStringList channelNames() const { return m_ChannelNames; }

Q_SIGNALS:
    // Carries either a pointer from the list given to showChannels or a new identifier built from
    // the typed recipient.
    void requestOpenChanel(std::shared_ptr<zarno::chat::TChatChannelIdentifierBase> pChannelToOpen);

public Q_SLOTS:
    void onCancelClicked();
    virtual void onControllerFinished();
    void onOpenChannelFromList(int rowIndex);
    void onOpenPrivateChannelTo(QString Recipient);

protected:
    void createDialogItem() override;

private:
    // Filled together with the names in showChannels; a row index is valid for both.
    TChannelList m_Channels;
    QStringList m_ChannelNames;
};

} // namespace zarno::gamewindow

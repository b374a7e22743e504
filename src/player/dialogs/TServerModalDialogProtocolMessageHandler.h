#pragma once

#include "player/dialogs/TServerModalDialogData.h"
#include "protobuf/ProtocolForward.h"

#include <QObject>

namespace zarno::game {

// The server's modal questions: each becomes a dialog record, and the chosen button and choice go back.
class TServerModalDialogProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TServerModalDialogProtocolMessageHandler();
    ~TServerModalDialogProtocolMessageHandler() override;

    // 255 stands for a position outside the dialog's lists, no choice included.
    void answerModalDialog(quint32 DialogIdentifier, quint32 ButtonIdentifier, quint32 ChoiceIdentifier);

public Q_SLOTS:
    void handleShowModalDialogMessage(zarno::protobuf::protocol::GameserverMessageShowModalDialog Message);

Q_SIGNALS:
    void openModalDialog(zarno::game::TServerModalDialogData Data);
    void sendAnswerModalDialog(zarno::protobuf::protocol::GameclientMessageAnswerModalDialog Message);
};

} // namespace zarno::game

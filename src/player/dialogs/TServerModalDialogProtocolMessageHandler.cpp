/*
 * Translates between the server's modal dialog messages and the plain record the user interface
 * works with. An incoming message is copied into a record and announced by signal; an answer takes
 * the opposite way, from three numbers to a message that is emitted for sending. No state is kept
 * between the two, so the caller has to supply the dialog identifier again.
 */
#include "player/dialogs/TServerModalDialogProtocolMessageHandler.h"

#include "protobuf/gameclient_market_store_metatypes.h"
#include "protobuf/gameserver_market_store_metatypes.h"
#include "protobuf/payload_chat_market.pb.h"

namespace zarno::game {

namespace {

// Keeps the order of the records, because the default Enter and Escape buttons are positions in
// the resulting list. An empty field gives an empty list.
std::vector<TServerModalDialogData::TOption> modalDialogOptions(
    const google::protobuf::RepeatedPtrField<zarno::protobuf::protocol::LabelValuePair>& Records)
{
    std::vector<TServerModalDialogData::TOption> Options;
    for (const auto& Record : Records) {
        Options.push_back({ static_cast<qint32>(Record.value()), QString::fromStdString(Record.label()) });
    }
    return Options;
}

} // namespace

TServerModalDialogProtocolMessageHandler::TServerModalDialogProtocolMessageHandler() = default;

TServerModalDialogProtocolMessageHandler::~TServerModalDialogProtocolMessageHandler() = default;

// The identifiers go out unchanged and are not compared with any dialog shown earlier.
void TServerModalDialogProtocolMessageHandler::answerModalDialog(
    quint32 DialogIdentifier, quint32 ButtonIdentifier, quint32 ChoiceIdentifier)
{
    zarno::protobuf::protocol::GameclientMessageAnswerModalDialog Message;
    Message.set_dialog_id(DialogIdentifier);
    Message.set_button_id(ButtonIdentifier);
    Message.set_choice_id(ChoiceIdentifier);
    Q_EMIT sendAnswerModalDialog(Message);
}

void TServerModalDialogProtocolMessageHandler::handleShowModalDialogMessage(
    zarno::protobuf::protocol::GameserverMessageShowModalDialog Message)
{
    TServerModalDialogData Data;
    Data.DialogIdentifier = Message.dialog_id();
    Data.Title = QString::fromStdString(Message.title());
    Data.Text = QString::fromStdString(Message.text());
    Data.Buttons = modalDialogOptions(Message.buttons());
    Data.Choices = modalDialogOptions(Message.choices());
    Data.DefaultEnterButton = static_cast<qint32>(Message.default_enter_button());
    Data.DefaultEscapeButton = static_cast<qint32>(Message.default_escape_button());
    Data.Flag = Message.dialog_flag();
    // Emitted once every field is filled, since the listener receives the record by value and
    // would miss later changes.
    Q_EMIT openModalDialog(Data);
}

} // namespace zarno::game

// The generated meta-object code passes the records by value, so it is compiled here, where they are complete.
#include "moc_TServerModalDialogProtocolMessageHandler.cpp"

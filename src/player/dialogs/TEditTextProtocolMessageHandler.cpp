/*
 * Translates in both directions between protocol records and the dialogs for editing texts, lists
 * and the guild message. A server record enters through a handle slot, is converted to Qt types
 * and leaves as a request signal; the edited text enters through a send method and leaves as a
 * signal carrying the client record. The edit identifier goes out with the dialog request and has
 * to come back unchanged in the send call, as nothing here remembers it. List types are checked on
 * both ways, before anything is emitted.
 */
#include "player/dialogs/TEditTextProtocolMessageHandler.h"

#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/sprites/TAnimationInfo.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/gameclient_chat_combat_metatypes.h"
#include "protobuf/gameclient_objects_trade_metatypes.h"
#include "protobuf/gameserver_player_chat_metatypes.h"
#include "protobuf/map_base.pb.h"
#include "shared/geometry/TWorldMapCoordinate.h"
#include "shared/platform/IClockService.h"

namespace zarno::game {

namespace {

// Queued listeners, such as a dialog in another thread, need the names as well as the types.
void registerEditTextMetaTypes()
{
    // Each type is registered under its qualified and its short name, because queued connections
    // find a type by the name written in the signature. Repeating this for every new handler does
    // no harm.
    qRegisterMetaType<TEditIdentifier>("zarno::game::TEditIdentifier");
    qRegisterMetaType<TEditIdentifier>("EditIdentifier");
    qRegisterMetaType<EEditListType>("zarno::game::EEditListType");
    qRegisterMetaType<EEditListType>("EditListType");
}

} // namespace

TEditTextProtocolMessageHandler::TEditTextProtocolMessageHandler(
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClockService)
    : m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClockService(std::move(pClockService))
{
    // Done in the constructor, so the names are known before anyone can connect to this object's
    // signals.
    registerEditTextMetaTypes();
}

TEditTextProtocolMessageHandler::~TEditTextProtocolMessageHandler() = default;

void TEditTextProtocolMessageHandler::sendEditTextMessage(TEditIdentifier EditIdentifier, const QString& Text)
{
    zarno::protobuf::protocol::GameclientMessageEditText Message;
    Message.set_edit_id(EditIdentifier);
    Message.set_text(Text.toStdString());
    Q_EMIT sendEditText(Message);
}

void TEditTextProtocolMessageHandler::sendEditListMessage(
    TEditIdentifier EditIdentifier, const QString& Text, EEditListType EditListType)
{
    // Converted first, so that an unknown type throws before a record is built or a signal sent.
    const int ProtocolListType = editListTypeToProtocol(EditListType);
    zarno::protobuf::protocol::GameclientMessageEditList Message;
    Message.set_edit_id(EditIdentifier);
    Message.set_text(Text.toStdString());
    // The cast relies on EListType using the same numbers as EEditListType.
    Message.set_list_type(static_cast<zarno::protobuf::protocol::EListType>(ProtocolListType));
    Q_EMIT sendEditList(Message);
}

void TEditTextProtocolMessageHandler::sendEditGuildMessageMessage(const QString& Text)
{
    zarno::protobuf::protocol::GameclientMessageEditGuildMessage Message;
    Message.set_text(Text.toStdString());
    Q_EMIT sendEditGuildMessage(Message);
}

void TEditTextProtocolMessageHandler::handleEditTextMessage(
    zarno::protobuf::protocol::GameserverMessageEditText EditTextMessage)
{
    const QString TextDate = QString::fromStdString(EditTextMessage.date());
    const QString TextAuthor = QString::fromStdString(EditTextMessage.author());
    const bool RecentlyTraded = EditTextMessage.recently_traded();
    // Without an object the record's default instance stands for it; the dialog shows an object in any case.
    zarno::appearances::TAnimationInfo AnimationInfo;
    // The animation is given the present moment as its start, taken from the injected clock rather
    // than the system's, so a test can control it.
    AnimationInfo.startTimestamp = m_pClockService->currentMilliseconds();
    // No map position is read from the message, so the origin is passed in its place.
    const auto pAppearanceInstance = m_pAppearanceInstanceFactory->createFromRecord(
        EditTextMessage.object(), zarno::worldmap::TWorldMapCoordinate(0, 0, 0), AnimationInfo);
    // Texts are converted from UTF-8 here and back to it in the send methods. The length limit is
    // only handed on to the dialog; neither this slot nor sendEditTextMessage cuts a text.
    Q_EMIT requestEditTextDialog(EditTextMessage.edit_id(), QString::fromStdString(EditTextMessage.text()),
        EditTextMessage.max_length(), pAppearanceInstance, TextAuthor, RecentlyTraded, TextDate);
}

void TEditTextProtocolMessageHandler::handleEditListMessage(
    zarno::protobuf::protocol::GameserverMessageEditList EditListMessage)
{
    // The raw number: an undeclared list type is refused, not opened (and answered) as a list of type 0.
    const EEditListType ListType = editListTypeFromProtocol(
        zarno::protobuf::protocol::rawEnumValue(EditListMessage, EditListMessage.has_list_type(),
            EditListMessage.list_type(), zarno::protobuf::protocol::GameserverMessageEditList::kListTypeFieldNumber));
    // Reached only with one of the four known types, since the conversion above throws for others.
    // As this is a slot, the exception leaves through whatever invoked it.
    Q_EMIT requestEditListDialog(EditListMessage.edit_id(), QString::fromStdString(EditListMessage.text()), ListType);
}

// Unlike the other two requests this one has no identifier, and the answer in
// sendEditGuildMessageMessage likewise consists of the text alone.
void TEditTextProtocolMessageHandler::handleEditGuildMessageMessage(
    zarno::protobuf::protocol::GameserverMessageEditGuildMessage EditGuildMessageMessage)
{
    Q_EMIT requestEditGuildMessageDialog(QString::fromStdString(EditGuildMessageMessage.text()));
}

} // namespace zarno::game

// The generated meta-object code passes the records by value, so it is compiled here, where they are complete.
#include "moc_TEditTextProtocolMessageHandler.cpp"

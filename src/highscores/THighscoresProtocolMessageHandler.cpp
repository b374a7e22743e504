/*
 * Turns highscore replies into the contents of the shared storage, and page requests into outgoing
 * messages. A reply is handled in two phases: it is converted and range-checked into local
 * variables, then the storage is overwritten and highScoresUpdated() goes out. The result code is
 * the exception, being written before the later checks. Enum fields are read as raw numbers,
 * because the protobuf accessor returns the default for a value that the enum lacks. Requests are
 * emitted only once their arguments have passed the checks.
 */
#include "highscores/THighscoresProtocolMessageHandler.h"

#include "highscores/THighscoresStorage.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameclient_features_metatypes.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/gameserver_features_metatypes.h"
#include "protobuf/payload_social.pb.h"
#include "protocol/ProtocolEnumConverters.h"
#include "shared/text/DisplayNames.h"

#include <stdexcept>
#include <utility>

namespace zarno::highscores {

namespace {

// Returns -1 to 4 unchanged. It guards both directions, so a filter of 5 throws in a reply as well
// as in a request.
qint32 checkedVocationFilter(qint32 Value)
{
    if (Value < -1 || Value > 4) {
        throw std::runtime_error("unhandled enum value");
    }
    return Value;
}

THighscoreEntry highscoreEntryFromProtocol(const zarno::protobuf::protocol::HighscoreEntry& Entry)
{
    const int Vocation = zarno::protobuf::protocol::rawEnumValue(
        Entry, Entry.has_vocation(), Entry.vocation(), Entry.kVocationFieldNumber);
    // Narrower than the filter's range: a row may not carry -1. The check also keeps the cast to
    // quint8 below lossless.
    if (Vocation < 0 || Vocation > 4) {
        throw std::runtime_error("unhandled enum value");
    }
    THighscoreEntry Row;
    Row.rank = Entry.rank();
    Row.character = QString::fromStdString(Entry.character_name());
    Row.loyaltyTitle = QString::fromStdString(Entry.loyalty_title());
    // The row keeps the finished text, so the vocation's number cannot be read back from it.
    Row.vocation = zarno::shared::vocationDisplayName(Entry.promoted(), static_cast<quint8>(Vocation));
    Row.world = QString::fromStdString(Entry.world_name());
    Row.level = static_cast<quint16>(Entry.level());
    Row.isOwnCharacter = Entry.is_own_character();
    Row.value = static_cast<qint64>(Entry.score());
    return Row;
}

} // namespace

THighscoresProtocolMessageHandler::THighscoresProtocolMessageHandler(std::shared_ptr<THighscoresStorage> pStorage)
    : m_pStorage(std::move(pStorage))
{
    // A queued connection needs the type registered under the name that the signal's signature
    // uses.
    qRegisterMetaType<zarno::protobuf::protocol::GameclientMessageHighscores>(
        "zarno::protobuf::protocol::GameclientMessageHighscores");
}

THighscoresProtocolMessageHandler::~THighscoresProtocolMessageHandler() = default;

void THighscoresProtocolMessageHandler::handleHighscoresMessage(
    zarno::protobuf::protocol::GameserverMessageHighscores HighscoresMessage)
{
    using zarno::protobuf::protocol::GameserverMessageHighscores;
    using zarno::protobuf::protocol::rawEnumValue;
    const int Error = rawEnumValue(HighscoresMessage, HighscoresMessage.has_error(), HighscoresMessage.error(),
        GameserverMessageHighscores::kErrorFieldNumber);
    // 0 to 2 are the values of EResult, so the cast below needs no table. A code of 3 throws
    // before the storage is touched and leaves even the old result in place.
    if (Error < 0 || Error > 2) {
        throw std::runtime_error("unhandled enum value");
    }
    THighscoresStorage& Storage = *m_pStorage;
    Storage.m_Result = static_cast<THighscoresStorage::EResult>(Error);
    // Listeners get highScoresError() alone, and entries() still returns the page received
    // earlier.
    if (Error != 0) {
        Q_EMIT Storage.highScoresError();
        return;
    }
    // Everything is converted and checked before the storage changes: a refused reply leaves the last page whole.
    std::vector<std::pair<qint32, QString>> VocationFilters;
    for (const auto& Filter : HighscoresMessage.vocation_filters()) {
        VocationFilters.emplace_back(checkedVocationFilter(rawEnumValue(Filter, Filter.has_vocation_filter(),
                                         Filter.vocation_filter(), Filter.kVocationFilterFieldNumber)),
            QString::fromStdString(Filter.name()));
    }
    const qint32 SelectedVocation = checkedVocationFilter(rawEnumValue(HighscoresMessage,
        HighscoresMessage.has_selected_vocation_filter(), HighscoresMessage.selected_vocation_filter(),
        GameserverMessageHighscores::kSelectedVocationFilterFieldNumber));
    std::vector<THighscoreEntry> Entries;
    for (const auto& Entry : HighscoresMessage.entries()) {
        Entries.push_back(highscoreEntryFromProtocol(Entry));
    }
    std::vector<EWorldType> WorldTypes;
    for (const int WorldType : HighscoresMessage.world_types()) {
        WorldTypes.push_back(
            zarno::protocol::fromProtobuf(static_cast<zarno::protobuf::protocol::WORLD_TYPE>(WorldType)));
    }
    // The world types the record lacks were kept apart; their conversion refuses the reply.
    for (const int WorldType : zarno::protobuf::protocol::undeclaredEnumValues(
             HighscoresMessage, GameserverMessageHighscores::kWorldTypesFieldNumber)) {
        zarno::protocol::fromProtobuf(static_cast<zarno::protobuf::protocol::WORLD_TYPE>(WorldType));
    }
    const int ValueType = rawEnumValue(HighscoresMessage, HighscoresMessage.has_value_type(),
        HighscoresMessage.value_type(), GameserverMessageHighscores::kValueTypeFieldNumber);
    // The last check that can refuse the reply; the cast to EValueType further down relies on it.
    if (ValueType < 0 || ValueType > 2) {
        throw std::runtime_error("unhandled enum value");
    }

    // Worlds and categories are appended one by one, so the old ones have to be cleared first; the
    // lists built above replace theirs by a move.
    Storage.m_Worlds.clear();
    for (const std::string& World : HighscoresMessage.worlds()) {
        Storage.m_Worlds.push_back(QString::fromStdString(World));
    }
    Storage.m_SelectedWorld = QString::fromStdString(HighscoresMessage.selected_world());
    Storage.m_VocationFilters = std::move(VocationFilters);
    Storage.m_SelectedVocation = SelectedVocation;
    Storage.m_Categories.clear();
    for (const auto& Category : HighscoresMessage.categories()) {
        Storage.m_Categories.emplace_back(Category.category_id(), QString::fromStdString(Category.name()));
    }
    Storage.m_SelectedCategory = HighscoresMessage.selected_category();
    Storage.m_Entries = std::move(Entries);
    Storage.m_WorldTypes = std::move(WorldTypes);
    Storage.m_CurrentPage = HighscoresMessage.page();
    Storage.m_PageCount = HighscoresMessage.total_pages();
    Storage.m_SelectedIndex = HighscoresMessage.selected_entry_index();
    Storage.m_ShowLoyaltyTitle = HighscoresMessage.show_loyalty_title();
    Storage.m_ValueType = static_cast<THighscoresStorage::EValueType>(ValueType);
    Storage.m_LastUpdateTime = HighscoresMessage.seconds_since_update();
    // Emitted last, so that a directly connected slot finds rows, page numbers and selection of
    // the same reply.
    Q_EMIT Storage.highScoresUpdated();
}

void THighscoresProtocolMessageHandler::requestHighscores(ERequestType RequestType, quint32 Page, qint32 Category,
    const QString& World, qint32 Vocation, const std::vector<qint32>& WorldTypes)
{
    using namespace zarno::protobuf::protocol;
    GameclientMessageHighscores Message;
    // The cast holds only as long as ERequestType uses the protocol's numbers.
    Message.set_request_type(static_cast<EHighscoresRequest>(RequestType));
    Message.set_page(Page);
    Message.set_entries_per_page(EntriesPerPage);
    Message.set_world(World.toStdString());
    for (const qint32 WorldType : WorldTypes) {
        // Tested before the cast, since the generated setter expects a declared value. For the
        // list 0, 9 the 9 throws, and the half-filled message is dropped unsent.
        if (!WORLD_TYPE_IsValid(WorldType)) {
            throw std::invalid_argument("invalid game world type enum value");
        }
        Message.add_world_types(static_cast<WORLD_TYPE>(WorldType));
    }
    Message.set_vocation(static_cast<EVocationFilter>(checkedVocationFilter(Vocation)));
    Message.set_category(Category);
    // Nothing is sent from here directly; the message goes to whatever is connected to the signal.
    Q_EMIT sendHighscoresMessage(Message);
}

} // namespace zarno::highscores

#include "moc_THighscoresProtocolMessageHandler.cpp"

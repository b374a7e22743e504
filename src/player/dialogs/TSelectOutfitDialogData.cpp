/*
 * Builds the outfit dialog's record from one server message. Current values and gender pairs are
 * read first, then each list of available entries, against which the current selection is checked
 * and replaced where needed. The mode comes last because it decides whether the random mount flag
 * and the socket values are read. An enum value out of range throws, so the caller gets no
 * half-filled record.
 */
#include "player/dialogs/TSelectOutfitDialogData.h"

#include "protobuf/UnknownEnumValue.h"
#include "protobuf/creature.pb.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/payload_objects.pb.h"

#include <algorithm>
#include <stdexcept>

namespace zarno::game {

namespace {

// The message fields are narrowed to 16 and 8 bits, which drops higher bits: a colour of 300 would
// become 44.
TSelectOutfitDialogData::TOutfit selectOutfitFromRecord(const zarno::protobuf::protocol::Outfit& Record)
{
    const auto& Colors = Record.colors();
    return { static_cast<quint16>(Record.outfit_id()), static_cast<quint8>(Colors.head()),
        static_cast<quint8>(Colors.torso()), static_cast<quint8>(Colors.legs()), static_cast<quint8>(Colors.detail()),
        static_cast<quint8>(Record.addons()) };
}

std::vector<TSelectOutfitDialogData::TEntry> selectOutfitEntries(
    const google::protobuf::RepeatedPtrField<zarno::protobuf::protocol::AvailableOutfitData>& Records)
{
    std::vector<TSelectOutfitDialogData::TEntry> Entries;
    for (const auto& Record : Records) {
        const int Type = zarno::protobuf::protocol::rawEnumValue(
            Record, Record.has_availability(), Record.availability(), Record.kAvailabilityFieldNumber);
        // The check runs on the raw number, before an entry is stored. One bad entry discards the
        // whole list, because the exception leaves the function.
        if (Type < 0 || Type > 3) {
            throw std::runtime_error("unhandled enum value");
        }
        // The offer identifier is kept for type 1 alone; the other types store 0 whatever the
        // record carries.
        Entries.push_back({ static_cast<quint16>(Record.id()), QString::fromStdString(Record.name()),
            Type == 1 ? static_cast<qint32>(Record.store_offer_id()) : 0, static_cast<quint8>(Record.addons()), Type });
    }
    return Entries;
}

bool selectOutfitListed(const std::vector<TSelectOutfitDialogData::TEntry>& Entries, quint16 LookType)
{
    return std::any_of(
        Entries.begin(), Entries.end(), [LookType](const auto& Entry) { return Entry.LookType == LookType; });
}

// Look type 0 stands for "nothing to select" when the list is empty.
quint16 selectOutfitFirstLookType(const std::vector<TSelectOutfitDialogData::TEntry>& Entries)
{
    return Entries.empty() ? 0 : Entries.front().LookType;
}

qint32 selectOutfitMode(int Mode)
{
    if (Mode < 0 || Mode > 5) {
        throw std::runtime_error("unhandled enum value");
    }
    // The server's 5 is the socket configuration, which the dialog numbers 6.
    return Mode == 5 ? 6 : Mode;
}

} // namespace

TSelectOutfitDialogData TSelectOutfitDialogData::fromMessage(
    const zarno::protobuf::protocol::GameserverMessageOutfit& Message)
{
    TSelectOutfitDialogData Data;
    Data.CurrentOutfit = selectOutfitFromRecord(Message.current_outfit());
    Data.CurrentMount = selectOutfitFromRecord(Message.current_mount());
    Data.CurrentSummon = static_cast<quint16>(Message.current_summon());
    for (const auto& Pair : Message.show_off_socket_outfits()) {
        const std::pair<quint16, quint16> Entry(
            static_cast<quint16>(Pair.male_outfit_id()), static_cast<quint16>(Pair.female_outfit_id()));
        // Only an identical pair counts as a duplicate: (10, 20) and (20, 10) are both kept. The
        // first occurrence fixes the order, which otherGenderLookType() depends on.
        if (std::find(Data.GenderPairs.begin(), Data.GenderPairs.end(), Entry) == Data.GenderPairs.end()) {
            Data.GenderPairs.push_back(Entry);
        }
    }
    // Needs the finished pair list, and must run before the current look type can be replaced
    // below.
    const quint16 OtherGender = Data.otherGenderLookType(Data.CurrentOutfit.LookType);

    Data.Outfits = selectOutfitEntries(Message.available_outfits());
    // The current outfit stays if either gender's look type is listed. With the pair (10, 20),
    // current 10 and a list holding just 20, it remains 10. If neither is listed, the first entry
    // is taken and the addons are cleared, since they belonged to the former outfit.
    if (!selectOutfitListed(Data.Outfits, Data.CurrentOutfit.LookType)
        && !selectOutfitListed(Data.Outfits, OtherGender)) {
        Data.CurrentOutfit.LookType = selectOutfitFirstLookType(Data.Outfits);
        Data.CurrentOutfit.Addons = 0;
    }
    Data.Mounts = selectOutfitEntries(Message.available_mounts());
    // Mounts have no gender pairs, so a direct match is required. Only the look type is replaced;
    // colours and addons stay as sent.
    if (!selectOutfitListed(Data.Mounts, Data.CurrentMount.LookType)) {
        Data.CurrentMount.LookType = selectOutfitFirstLookType(Data.Mounts);
    }
    Data.Summons = selectOutfitEntries(Message.available_summons());
    if (!selectOutfitListed(Data.Summons, Data.CurrentSummon)) {
        Data.CurrentSummon = selectOutfitFirstLookType(Data.Summons);
    }

    // Converted before the tests below, which compare against the dialog's numbering: a sent 5
    // arrives there as 6.
    Data.Mode = selectOutfitMode(zarno::protobuf::protocol::rawEnumValue(
        Message, Message.has_dialog_mode(), Message.dialog_mode(), Message.kDialogModeFieldNumber));
    Data.IsMounted = Message.is_mounted();
    Data.Value = Message.hireling_id();
    if (Data.Mode == 0) {
        Data.RandomMount = Message.random_mount();
    }
    // In the other modes the socket keeps its defaults, including look direction 2.
    if (Data.Mode == 6) {
        const auto& Socket = Message.show_off_socket_configuration();
        const auto& Target = Socket.target();
        Data.Socket = { zarno::worldmap::TWorldMapCoordinate(static_cast<qint32>(Target.coordinate().x()),
                            static_cast<qint32>(Target.coordinate().y()), static_cast<qint32>(Target.coordinate().z())),
            static_cast<quint8>(Target.stack_position()), static_cast<quint16>(Target.type_id()),
            static_cast<quint8>(Socket.show_socket()), static_cast<quint8>(Socket.show_outfit()),
            static_cast<quint8>(Socket.direction()) };
    }
    return Data;
}

// The first matching pair wins. With (10, 20) and (10, 30), 10 gives 20, while 20 and 30 both give
// 10.
quint16 TSelectOutfitDialogData::otherGenderLookType(quint16 LookType) const
{
    for (const auto& [First, Second] : GenderPairs) {
        if (First == LookType) {
            return Second;
        }
        if (Second == LookType) {
            return First;
        }
    }
    return LookType;
}

} // namespace zarno::game

#include "game/dialogs/TConfigureCreaturePodiumData.h"

#include "protobuf/creature.pb.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protobuf/payload_trade_progression.pb.h"

namespace zarno::game {

namespace {

TSelectOutfitDialogData::TOutfit podiumOutfitFromRecord(const zarno::protobuf::protocol::Outfit& Record)
{
    const auto& Colors = Record.colors();
    return { static_cast<quint16>(Record.outfit_id()), static_cast<quint8>(Colors.head()),
        static_cast<quint8>(Colors.torso()), static_cast<quint8>(Colors.legs()), static_cast<quint8>(Colors.detail()),
        static_cast<quint8>(Record.addons()) };
}

} // namespace

TConfigureCreaturePodiumData TConfigureCreaturePodiumData::fromMessage(
    const zarno::protobuf::protocol::GameserverMessageConfigureCreaturePodium& Message)
{
    TConfigureCreaturePodiumData Data;
    Data.CurrentOutfit = podiumOutfitFromRecord(Message.outfit());
    Data.Value = static_cast<quint16>(Message.race_id());
    for (const auto& Skin : Message.skins()) {
        TEntry Entry;
        Entry.Race = static_cast<quint16>(Skin.race_id());
        if (Skin.has_name() && Skin.has_outfit()) {
            Entry.Name = QString::fromStdString(Skin.name());
            Entry.Outfit = podiumOutfitFromRecord(Skin.outfit());
            Entry.IsObject = Skin.outfit().has_object_appearance_id();
        } else {
            // The bestiary's race tables are not in the client yet, so every race without a name is unknown.
            //: Name of a creature whose race the client does not know
            Entry.Name = qtTrId("monsters_unknown_name");
        }
        Data.Entries.push_back(Entry);
    }
    const auto& Socket = Message.socket();
    const auto& Target = Socket.target();
    Data.Socket = { zarno::worldmap::TWorldMapCoordinate(static_cast<qint32>(Target.coordinate().x()),
                        static_cast<qint32>(Target.coordinate().y()), static_cast<qint32>(Target.coordinate().z())),
        static_cast<quint8>(Target.stack_position()), static_cast<quint16>(Target.type_id()),
        static_cast<quint8>(Socket.show_socket()), static_cast<quint8>(Socket.show_outfit()),
        static_cast<quint8>(Socket.direction()) };
    return Data;
}

} // namespace zarno::game

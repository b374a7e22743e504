#include "player/premium/TBlessingsProtocolMessageHandler.h"

#include "player/GameLogging.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/gameclient_features_metatypes.h"
#include "protobuf/gameserver_player_chat_metatypes.h"
#include "protobuf/payload_store.pb.h"
#include "protocol/ProtocolEnumConverters.h"

#include <stdexcept>

namespace zarno::game {

qint32 convertBlessingHistoryKind(qint64 Kind)
{
    if (Kind < 0 || Kind > 6) {
        throw std::invalid_argument("invalid enum value");
    }
    return static_cast<qint32>(Kind);
}

TBlessingsProtocolMessageHandler::TBlessingsProtocolMessageHandler() = default;

TBlessingsProtocolMessageHandler::~TBlessingsProtocolMessageHandler() = default;

void TBlessingsProtocolMessageHandler::requestBlessingsDialogFromServer()
{
    Q_EMIT sendBlessingsDialog(zarno::protobuf::protocol::GameclientMessageBlessingsDialog());
}

void TBlessingsProtocolMessageHandler::handleBlessingsDialogMessage(
    zarno::protobuf::protocol::GameserverMessageBlessingsDialog Message)
{
    // Qt calls this slot: a message with a blessing or history kind we do not know opens no dialog. Only the
    // reading is guarded, so that a listener's failure is not taken for an unreadable message.
    TBlessingDialogData Data;
    try {
        Data = readBlessingDialogData(Message);
    } catch (const std::exception& Error) {
        qCWarning(lcGame) << "Dropped a blessings dialog message with" << Message.blessings_size() << "blessings and"
                          << Message.history_size() << "history entries:" << Error.what();
        return;
    }
    Q_EMIT requestBlessingsDialog(Data);
}

TBlessingDialogData TBlessingsProtocolMessageHandler::readBlessingDialogData(
    const zarno::protobuf::protocol::GameserverMessageBlessingsDialog& Message)
{
    TBlessingDialogData Data;
    for (const auto& Blessing : Message.blessings()) {
        Data.Blessings.push_back({ zarno::protocol::fromProtobuf(Blessing.blessing()),
            static_cast<quint8>(Blessing.charges()), static_cast<quint8>(Blessing.charges_from_store()) });
    }
    for (const auto& Entry : Message.history()) {
        Data.History.push_back({ Entry.time(),
            convertBlessingHistoryKind(zarno::protobuf::protocol::rawEnumValue(
                Entry, Entry.has_usage(), Entry.usage(), Entry.kUsageFieldNumber)),
            QString::fromStdString(Entry.description()) });
    }
    Data.PromotionLossReduction = static_cast<quint8>(Message.promotion_loss_reduction());
    Data.PvpDeathMin = static_cast<quint8>(Message.pvp_death_chance_min());
    Data.PvpDeathMax = static_cast<quint8>(Message.pvp_death_chance_max());
    Data.PveDeath = static_cast<quint8>(Message.pve_death_percent());
    // First the figures of fields 7 and 9, then those of 8 and 10.
    Data.BackpackLossPvp = static_cast<quint8>(Message.container_loss_pve());
    Data.ItemsLossPvp = static_cast<quint8>(Message.item_loss_pve());
    Data.BackpackLossPve = static_cast<quint8>(Message.container_loss_pvp());
    Data.ItemsLossPve = static_cast<quint8>(Message.item_loss_pvp());
    Data.IsPromoted = Message.promoted();
    Data.HasSkull = Message.has_skull();
    Data.HasAmuletOfLoss = Message.amulet_of_loss();
    return Data;
}

} // namespace zarno::game

// The generated meta-object code passes the records by value, so it is compiled here, where they are complete.
#include "moc_TBlessingsProtocolMessageHandler.cpp"

/*
 * Translates imbuing messages between the protocol's records and the client's own structures. The
 * converters at the top build plain values; the two store functions collect these in local lists
 * and hand them to a storage in one call, so an exception halfway leaves the storage as it was.
 * The message handlers around them catch that exception and log it. The dialog is driven by
 * signals alone: show or refresh, result text and close. Requests to the server leave as signals
 * too.
 */
#include "imbuing/TImbuingProtocolMessageHandler.h"

#include "appearances/instances/TAppearanceInstance.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/sprites/TAnimationInfo.h"
#include "enumconversion/InventorySlotConversion.h"
#include "imbuing/ImbuingLogging.h"
#include "imbuing/TImbuementDurationsStorage.h"
#include "imbuing/TImbuingStorage.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/gameclient_features_metatypes.h"
#include "protobuf/gameclient_progression_metatypes.h"
#include "protobuf/gameserver_cyclopedia_rewards_metatypes.h"
#include "protobuf/gameserver_progression_metatypes.h"
#include "protobuf/gameserver_session_metatypes.h"
#include "protobuf/payload_objects.pb.h"
#include "protobuf/payload_store.pb.h"
#include "protobuf/payload_trade_progression.pb.h"
#include "shared/geometry/TWorldMapCoordinate.h"
#include "shared/platform/IClockService.h"

#include <exception>
#include <utility>

namespace zarno::imbuing {

namespace imbuingprotocol = zarno::protobuf::protocol;

namespace {


// Protobuf strings are UTF-8, which is what fromStdString() reads; an unset field becomes an empty
// text.
QString imbuingText(const std::string& Utf8)
{
    return QString::fromStdString(Utf8);
}

TImbuementData convertImbuementData(const imbuingprotocol::ImbuementData& Record)
{
    // An id of 0 is not refused here; the result then counts as no imbuement.
    TImbuementData Imbuement(Record.id());
    Imbuement.name = imbuingText(Record.name());
    Imbuement.description = imbuingText(Record.description());
    Imbuement.category = imbuingText(Record.category());
    Imbuement.iconId = Record.icon_id();
    Imbuement.totalDuration = Record.duration();
    Imbuement.premiumOnly = Record.premium_only();
    Imbuement.goldCost = Record.gold_cost();
    // Percent becomes a fraction: 75 gives 0.75. The divisor is a double, so that an integer rate
    // is not cut down to 0.
    Imbuement.successRate = Record.success_rate() / 100.0;
    Imbuement.protectionGoldCost = Record.protection_gold_cost();
    for (const imbuingprotocol::ImbuementAstralSource& Source : Record.astral_sources()) {
        // An absent object reads as type 0, count 0.
        Imbuement.astralSources.append(TAstralSourceAmount { static_cast<quint16>(Source.object().type_id()),
            Source.object().count(), imbuingText(Source.name()) });
    }
    return Imbuement;
}

TImbuementSlot convertImbuementSlot(const imbuingprotocol::ImbuementSlotData& Record)
{
    TImbuementSlot Slot;
    if (!Record.has_imbuement()) {
        // Whatever time and cost an empty slot carries, it has none.
        return Slot;
    }
    Slot.imbuement = convertImbuementData(Record.imbuement());
    // Taken over unscaled, unlike the tracker's time, which is turned into milliseconds.
    Slot.remainingDuration = Record.remaining_duration();
    Slot.clearingGoldCost = Record.clearing_gold_cost();
    // The default is true, so without this line a filled slot would count as empty.
    Slot.isEmpty = false;
    return Slot;
}

TImbuementSlotInformation convertImbuementSlotInformation(const imbuingprotocol::ImbuementInfo& Record)
{
    TImbuementSlotInformation Slot;
    // The tracker's record has an explicit flag for this. Name, icon and time of an unoccupied
    // slot are dropped, and the defaults stand.
    if (!Record.occupied()) {
        return Slot;
    }
    Slot.isUsed = true;
    Slot.name = imbuingText(Record.name());
    Slot.iconId = Record.icon_id();
    // Widened before the multiplication: 5,000,000 seconds are 5,000,000,000 ms, more than the
    // 4,294,967,295 that 32 bits can hold.
    Slot.remainingTimeMs = static_cast<quint64>(Record.remaining_seconds()) * 1000;
    Slot.running = Record.visualization();
    return Slot;
}

// The result texts the imbuing dialog shows; the other kinds belong to other dialogs.
bool isImbuingResultDialog(int DialogType)
{
    // DialogType is an int rather than the enum, so that a number the enum lacks can get here and
    // fall into the default branch.
    switch (DialogType) {
    case imbuingprotocol::MESSAGE_IMBUMENT_SUCCESS:
    case imbuingprotocol::MESSAGE_IMBUEMENT_ERROR:
    case imbuingprotocol::MESSAGE_IMBUEMENT_CHANCE_FAILED:
    case imbuingprotocol::MESSAGE_IMBUEMENT_STATION_GONE:
    case imbuingprotocol::MESSAGE_CLEARING_SUCCESS:
    case imbuingprotocol::MESSAGE_CLEARING_ERROR:
        return true;
    default:
        return false;
    }
}

} // namespace

// Each of the four pointers may be null: without a storage its data is dropped, without the
// factory the objects stay null, and without the clock the creation time is 0.
TImbuingProtocolMessageHandler::TImbuingProtocolMessageHandler(std::shared_ptr<TImbuingStorage> pImbuingStorage,
    std::shared_ptr<TImbuementDurationsStorage> pImbuementDurationsStorage,
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClockService)
    : m_pImbuingStorage(std::move(pImbuingStorage))
    , m_pImbuementDurationsStorage(std::move(pImbuementDurationsStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClockService(std::move(pClockService))
{
}

TImbuingProtocolMessageHandler::~TImbuingProtocolMessageHandler() = default;

// Leaves the storage alone; new slot data enters it through handleImbuingDialogRefreshMessage().
void TImbuingProtocolMessageHandler::applyImbuement(quint8 Slot, quint32 ImbuementId, bool UseProtectionCharm)
{
    imbuingprotocol::GameclientMessageApplyImbuement Message;
    Message.set_slot(Slot);
    Message.set_imbuement_id(ImbuementId);
    Message.set_use_protection_charm(UseProtectionCharm);
    Q_EMIT sendApplyImbuement(Message);
}

void TImbuingProtocolMessageHandler::applyClearingCharm(quint8 Slot)
{
    imbuingprotocol::GameclientMessageApplyClearingCharm Message;
    Message.set_slot(Slot);
    Q_EMIT sendApplyClearingCharm(Message);
}

// Informs the server only. requestCloseImbuingDialog() is not emitted here but by the handlers of
// the server's close message and of death.
void TImbuingProtocolMessageHandler::closeImbuingDialog()
{
    Q_EMIT sendCloseImbuingDialog(imbuingprotocol::GameclientMessageCloseImbuingDialog());
}

void TImbuingProtocolMessageHandler::trackImbuements(bool Track)
{
    imbuingprotocol::GameclientMessageTrackImbuements Message;
    Message.set_enabled(Track);
    Q_EMIT sendTrackImbuementsMessage(Message);
}

void TImbuingProtocolMessageHandler::handleImbuingDialogRefreshMessage(
    imbuingprotocol::GameserverMessageImbuingDialogRefresh ImbuingDialogRefreshMessage)
{
    // Data without a slot is stored and shown as well: an open dialog must not go on showing the previous object.
    try {
        // Has to succeed before the signal below goes out. If it throws, the storage keeps its
        // earlier data and the dialog is not asked to refresh.
        storeImbuingDialogData(ImbuingDialogRefreshMessage);
    } catch (const std::exception& Error) {
        qCWarning(lcImbuing) << "imbuing dialog data with" << ImbuingDialogRefreshMessage.slots_size() << "slots and"
                             << ImbuingDialogRefreshMessage.available_imbuements_size()
                             << "imbuements not taken:" << Error.what();
        return;
    }
    Q_EMIT requestShowOrRefreshImbuingDialog();
}

void TImbuingProtocolMessageHandler::storeImbuingDialogData(const imbuingprotocol::GameserverMessageImbuingDialogRefresh& Message)
{
    QList<TImbuementSlot> Slots;
    for (const imbuingprotocol::ImbuementSlotData& Slot : Message.slots()) {
        Slots.append(convertImbuementSlot(Slot));
    }
    QList<TImbuementData> Available;
    for (const imbuingprotocol::ImbuementData& Imbuement : Message.available_imbuements()) {
        Available.append(convertImbuementData(Imbuement));
    }
    QList<TAstralSourceAmount> Owned;
    for (const imbuingprotocol::AppearanceTypeAndCount& Source : Message.astral_sources()) {
        // This record carries only type and count, so the name stays empty; typeId is what relates
        // it to the sources an imbuement needs.
        Owned.append(TAstralSourceAmount { static_cast<quint16>(Source.type_id()), Source.count(), QString() });
    }
    // Stays unset if the server sends no tier, which keeps that case apart from a tier of 0.
    std::optional<quint8> UpgradeTier;
    if (Message.has_upgrade_tier()) {
        UpgradeTier = static_cast<quint8>(Message.upgrade_tier());
    }
    if (m_pImbuingStorage) {
        // Slots, imbuements and owned sources of one message are handed over together, so that
        // they always belong to the same object.
        m_pImbuingStorage->setImbuingData(static_cast<quint16>(Message.object_type()), UpgradeTier, std::move(Slots),
            std::move(Available), std::move(Owned));
    }
}

void TImbuingProtocolMessageHandler::handleShowMessageDialogMessage(
    imbuingprotocol::GameserverMessageShowMessageDialog ShowMessageDialogMessage)
{
    // As sent: a dialog type the record lacks is no imbuing result, though its default would read as one.
    if (isImbuingResultDialog(zarno::protobuf::protocol::rawEnumValue(ShowMessageDialogMessage,
            ShowMessageDialogMessage.has_dialog_type(), ShowMessageDialogMessage.dialog_type(),
            ShowMessageDialogMessage.kDialogTypeFieldNumber))) {
        // Only the text is passed on; the receiver cannot tell a success from an error by this
        // signal.
        Q_EMIT requestShowResultDialog(imbuingText(ShowMessageDialogMessage.message()));
    }
}

void TImbuingProtocolMessageHandler::handleCloseImbuingDialogMessage(imbuingprotocol::GameserverMessageCloseImbuingDialog)
{
    Q_EMIT requestCloseImbuingDialog();
}

// Death ends imbuing through the same signal as the server's close message, and nothing is sent
// back.
void TImbuingProtocolMessageHandler::handleDeadMessage(imbuingprotocol::GameserverMessageDead)
{
    Q_EMIT requestCloseImbuingDialog();
}

void TImbuingProtocolMessageHandler::handleImbuementDurationsMessage(
    imbuingprotocol::GameserverMessageImbuementDurations ImbuementDurationsMessage)
{
    try {
        // No signal is needed after this call, because setImbuedObjects() announces the new list
        // itself.
        storeImbuedObjects(ImbuementDurationsMessage);
    } catch (const std::exception& Error) {
        // The tracker keeps the list it has.
        qCWarning(lcImbuing) << "imbued objects report of" << ImbuementDurationsMessage.items_size()
                             << "objects not taken:" << Error.what();
    }
}

void TImbuingProtocolMessageHandler::storeImbuedObjects(const imbuingprotocol::GameserverMessageImbuementDurations& Message)
{
    zarno::appearances::TAnimationInfo Creation;
    // Read once for the whole report, so that all objects created from it share one start time.
    Creation.startTimestamp = m_pClockService ? m_pClockService->currentMilliseconds() : 0;
    QList<TImbuedObjectInformation> Objects;
    for (const imbuingprotocol::ImbueableItemInfo& Item : Message.items()) {
        TImbuedObjectInformation Object;
        // Translates the protocol's slot to the client's number. An exception here discards the
        // whole report, not just this object.
        Object.inventoryPosition = zarno::protocol::convertInventorySlot(Item.inventory_position());
        if (m_pAppearanceInstanceFactory) {
            // A worn object lies on no map field, so it gets a default coordinate.
            Object.object = m_pAppearanceInstanceFactory->createFromRecord(
                Item.object(), zarno::worldmap::TWorldMapCoordinate(), Creation);
        }
        for (const imbuingprotocol::ImbuementInfo& Slot : Item.slots()) {
            // Unoccupied slots are appended as well, so that an entry's index remains its position
            // among the object's slots.
            Object.imbuements.append(convertImbuementSlotInformation(Slot));
        }
        Objects.append(std::move(Object));
    }
    if (m_pImbuementDurationsStorage) {
        // Reached only when the whole report was converted. A report without items passes an empty
        // list and so clears the stored one.
        m_pImbuementDurationsStorage->setImbuedObjects(std::move(Objects));
    }
}

} // namespace zarno::imbuing

// The generated meta-object code passes the records by value, so it is compiled here, where they are complete.
#include "moc_TImbuingProtocolMessageHandler.cpp"

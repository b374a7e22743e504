/*
 * Translates decoded server records into the client's own types and passes them on as signals or,
 * for movement constants and spell modifications, straight into the objects given to the
 * constructor. The one state it changes between messages is m_EnterWorldAllowed: death clears it,
 * emitSendEnterWorldMessage sets it, and the pending state is answered only while it is set. Enum
 * fields whose default would mislead are read as raw numbers, so that an undeclared value meets a
 * converter or a check instead of passing for the default.
 */
#include "game/session/TGameProtocolMessageHandler.h"

#include "appearances/ECreatureLookDirection.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "appearances/sprites/TAnimationInfo.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "enumconversion/TEnumConversionTable.h"
#include "gameactions/contexts/TGameActionContextHelper.h"
#include "player/TSpellInfoStorage.h"
#include "player/TSpellModification.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/creature.pb.h"
#include "protobuf/gameclient_objects_trade.pb.h"
#include "protobuf/gameclient_session_metatypes.h"
#include "protobuf/gameserver_container_trade_social.pb.h"
#include "protobuf/gameserver_container_trade_social_metatypes.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/gameserver_features_metatypes.h"
#include "protobuf/gameserver_progression_metatypes.h"
#include "protobuf/gameserver_session_metatypes.h"
#include "protobuf/map_base.pb.h"
#include "protobuf/payload_store.pb.h"
#include "protobuf/payload_trade_progression.pb.h"
#include "protocol/ProtocolEnumConverters.h"
#include "shared/geometry/TWorldMapCoordinate.h"
#include "shared/platform/IClockService.h"

#include <stdexcept>

namespace zarno::game {

namespace {

const zarno::protocol::TEnumConversionTable& gameHandlerSpellModificationKinds()
{
    // Kinds keep their number, from MANA up to SECONDARY_GROUP_COOLDOWN_MILLISECONDS. The table is
    // built on the first call and shared by later ones, so the returned reference stays valid.
    static const zarno::protocol::TEnumConversionTable Table = zarno::protocol::TEnumConversionTable::identity(
        TSpellModification::MANA, TSpellModification::SECONDARY_GROUP_COOLDOWN_MILLISECONDS);
    return Table;
}

} // namespace

// The speed calculator has to exist, because setMovementParameters uses it unchecked. The
// appearance factory, the clock and the spell storage may be null; the methods that use them test
// first. The spell storage is a plain pointer, so it is not owned and has to outlive this handler.
TGameProtocolMessageHandler::TGameProtocolMessageHandler(
    std::shared_ptr<zarno::creatures::TCreatureMovementSpeedCalculator> pCreatureMovementSpeedCalculator,
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClockService, TSpellInfoStorage* pSpellInfoStorage)
    : m_pCreatureMovementSpeedCalculator(std::move(pCreatureMovementSpeedCalculator))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClockService(std::move(pClockService))
    , m_pSpellInfoStorage(pSpellInfoStorage)
    , m_pContextHelper(std::make_shared<zarno::protocol::TGameActionContextHelper>())
{
}

TGameProtocolMessageHandler::~TGameProtocolMessageHandler() = default;

bool TGameProtocolMessageHandler::isEnterWorldAllowed() const
{
    return m_EnterWorldAllowed;
}

void TGameProtocolMessageHandler::handleLoginSuccessMessage(
    zarno::protobuf::protocol::GameserverMessageLoginSuccess LoginSuccessMessage)
{
    // The constants come first, so whoever reacts to the signals below already finds the movement
    // speeds of this world.
    setMovementParameters(LoginSuccessMessage.beat_duration(), LoginSuccessMessage.speed_formula_a(),
        LoginSuccessMessage.speed_formula_b(), LoginSuccessMessage.speed_formula_c());
    // The PvP frame hint and the world type go out before loginSuccess. TGameSessionBase stores
    // both, so a receiver of its login signal can already read them there.
    Q_EMIT settingHintsFromServer(LoginSuccessMessage.can_change_pvp_frame_setting());
    // The raw number, so that a world type the record does not declare is refused, not taken for open PvP.
    const int WorldType = zarno::protobuf::protocol::rawEnumValue(LoginSuccessMessage,
        LoginSuccessMessage.has_world_type(), LoginSuccessMessage.world_type(),
        zarno::protobuf::protocol::GameserverMessageLoginSuccess::kWorldTypeFieldNumber);
    Q_EMIT worldTypeReceived(
        zarno::protocol::fromProtobuf(static_cast<zarno::protobuf::protocol::WORLD_TYPE>(WorldType)));
    Q_EMIT loginSuccess();
}

void TGameProtocolMessageHandler::handleSessionEndInformationMessage(
    zarno::protobuf::protocol::GameserverMessageSessionEndInformation SessionEndInformationMessage)
{
    // The raw number, so that an undeclared reason is refused rather than read as a confirmed quit.
    const int RawReason = zarno::protobuf::protocol::rawEnumValue(SessionEndInformationMessage,
        SessionEndInformationMessage.has_reason(), SessionEndInformationMessage.reason(),
        zarno::protobuf::protocol::GameserverMessageSessionEndInformation::kReasonFieldNumber);
    const auto Reason
        = static_cast<ESessionEndInformation>(zarno::protocol::sessionEndInformationTable().toInternal(RawReason));
    Q_EMIT sessionEndInformation(Reason);
}

void TGameProtocolMessageHandler::handleSessionDumpStartMessage(
    zarno::protobuf::protocol::GameserverMessageSessionDumpStart SessionDumpStartMessage)
{
    // A recording carries the same four movement values as a login, but none of the login signals
    // is emitted for it.
    setMovementParameters(SessionDumpStartMessage.beat_duration(), SessionDumpStartMessage.speed_formula_a(),
        SessionDumpStartMessage.speed_formula_b(), SessionDumpStartMessage.speed_formula_c());
}

void TGameProtocolMessageHandler::handlePendingStateEnteredMessage(
    zarno::protobuf::protocol::GameserverMessagePendingStateEntered)
{
    // A first login is answered at once, since the flag starts as true. After a death the pending
    // state stays unanswered here until emitSendEnterWorldMessage is called.
    if (m_EnterWorldAllowed)
        emitSendEnterWorldMessage();
}

void TGameProtocolMessageHandler::handleDeadMessage(zarno::protobuf::protocol::GameserverMessageDead DeadMessage)
{
    // Cleared before the signals below: a receiver that calls emitSendEnterWorldMessage at once
    // would otherwise have its permission overwritten.
    m_EnterWorldAllowed = false;
    EDeathType DeathType = DEATH_TYPE_REGULAR;
    TFairFightFactor FairFightFactor = 0;
    // The first matching case wins, and the factor is passed on only for an unfair fight. A plain
    // death with factor 60 becomes DEATH_TYPE_UNFAIR_FIGHT with 60; with 100, or without a factor,
    // it stays regular with 0. A blessed PvP death with factor 60 is reported as blessed with 0.
    if (DeadMessage.death_type() == zarno::protobuf::protocol::PVP_WITH_BLESSING) {
        DeathType = DEATH_TYPE_PVP_WITH_BLESSING;
    } else if (DeadMessage.death_type() == zarno::protobuf::protocol::NO_PENALTY_ZONE) {
        DeathType = DEATH_TYPE_NO_PENALTY_ZONE;
    } else if (DeadMessage.has_fair_fight_factor() && DeadMessage.fair_fight_factor() < 100) {
        DeathType = DEATH_TYPE_UNFAIR_FIGHT;
        FairFightFactor = static_cast<TFairFightFactor>(DeadMessage.fair_fight_factor());
    }
    Q_EMIT deadMessage();
    Q_EMIT requestOpenDeathDialog(DeathType, FairFightFactor, DeadMessage.applicable_for_subsequent_blessing());
}

void TGameProtocolMessageHandler::handleInspectionListMessage(
    zarno::protobuf::protocol::GameserverMessageInspectionList Message)
{
    std::vector<zarno::game::TInspectObjectData> List;
    for (const auto& Element : Message.objects()) {
        zarno::game::TInspectObjectData Data;
        Data.Name = QString::fromStdString(Element.name());
        // An undeclared position is kept apart by the reader and refused here, not dropped.
        if (zarno::protobuf::protocol::hasEnumValue(
                Element, Element.has_inventory_position(), Element.kInventoryPositionFieldNumber)) {
            const int Slot = zarno::protobuf::protocol::rawEnumValue(Element, Element.has_inventory_position(),
                Element.inventory_position(), Element.kInventoryPositionFieldNumber);
            // Positions 1 and 13 still pass. The exception leaves before anything is emitted, so
            // one bad position discards the whole list, including the objects read before it.
            if (Slot < 1 || Slot > 13) {
                throw std::runtime_error("unhandled enum value");
            }
            Data.Slot = Slot;
        }
        for (const auto& Detail : Element.details()) {
            Data.Details.emplace_back(QString::fromStdString(Detail.key()), QString::fromStdString(Detail.value()));
        }
        // Without a factory the entry keeps its name and details but no appearance. An entry with
        // both an object and an outfit is shown as the object.
        if (m_pAppearanceInstanceFactory) {
            if (Element.has_object()) {
                zarno::appearances::TAnimationInfo AnimationInfo;
                AnimationInfo.startTimestamp = m_pClockService ? m_pClockService->currentMilliseconds() : 0;
                Data.Appearance = m_pAppearanceInstanceFactory->createFromRecord(
                    Element.object(), zarno::worldmap::TWorldMapCoordinate(0, 0, 0), AnimationInfo);
            } else if (Element.has_outfit()) {
                Data.Appearance = m_pAppearanceInstanceFactory->createOutfitFromRecord(
                    Element.outfit(), zarno::creatures::ECreatureLookDirection::SOUTH);
            }
        }
        const auto* pCumulative
            = dynamic_cast<const zarno::appearances::TCumulativeObjectAppearanceInstance*>(Data.Appearance.get());
        // A stack of 5 gets the text "5"; a single piece gets none. The cast yields null for
        // outfits, for objects that do not stack and for an entry without appearance.
        if (pCumulative && pCumulative->count() > 1) {
            Data.TextOnSprite = QString::number(pCumulative->count());
        }
        for (const quint32 Icon : Element.imbuement_icon_ids()) {
            Data.ImbuementIconIds.push_back(static_cast<int>(Icon));
        }
        List.push_back(std::move(Data));
    }
    // An answer without objects opens no dialog and clears no list.
    if (List.empty()) {
        return;
    }
    // Both as sent: a kind the record lacks is a player's, and a player's list for a window the record lacks shows
    // nowhere, where their defaults would show an object or open the player's dialog.
    const int Window = zarno::protobuf::protocol::rawEnumValue(
        Message, Message.has_window(), Message.window(), Message.kWindowFieldNumber);
    if (zarno::protobuf::protocol::rawEnumValue(
            Message, Message.has_inspection_type(), Message.inspection_type(), Message.kInspectionTypeFieldNumber)
        == zarno::protobuf::protocol::INSPECT_OBJECT) {
        Q_EMIT inspectObjectDataReceived(List, Window);
    } else if (Window == zarno::protobuf::protocol::INSPECT_WINDOW_INSPECT) {
        // A list without a player id goes out with 0xFFFFFFFF, which keeps it apart from a list
        // sent for id 0.
        Q_EMIT requestOpenInspectPlayerDialog(List, Message.has_player_id() ? Message.player_id() : 0xFFFFFFFFU);
    }
}

void TGameProtocolMessageHandler::handleOutfitMemorialMessage(
    zarno::protobuf::protocol::GameserverMessageOutfitMemorial Message)
{
    // Keeps the order and the duplicates of the record; no names give an empty list.
    const auto texts = [](const google::protobuf::RepeatedPtrField<std::string>& Names) {
        QStringList List;
        for (const std::string& Name : Names)
            List.append(QString::fromStdString(Name));
        return List;
    };
    TOutfitMemorialData Data;
    Data.BaseGoldenOutfitCost = static_cast<qint32>(Message.base_golden_outfit_cost());
    Data.OneAddonGoldenOutfitCost = static_cast<qint32>(Message.one_addon_golden_outfit_cost());
    Data.FullGoldenOutfitCost = static_cast<qint32>(Message.full_golden_outfit_cost());
    Data.BaseGoldenOutfitOwners = texts(Message.base_golden_outfit_owners());
    Data.OneAddonGoldenOutfitOwners = texts(Message.one_addon_golden_outfit_owners());
    Data.FullGoldenOutfitOwners = texts(Message.full_golden_outfit_owners());
    Data.BaseTokenOutfitSilverToken = static_cast<qint32>(Message.base_token_outfit_silver_tokens());
    Data.BaseTokenOutfitGoldToken = static_cast<qint32>(Message.base_token_outfit_gold_tokens());
    Data.OneAddonTokenOutfitSilverToken = static_cast<qint32>(Message.one_addon_token_outfit_silver_tokens());
    Data.OneAddonTokenOutfitGoldToken = static_cast<qint32>(Message.one_addon_token_outfit_gold_tokens());
    Data.FullTokenOutfitSilverToken = static_cast<qint32>(Message.full_token_outfit_silver_tokens());
    Data.FullTokenOutfitGoldToken = static_cast<qint32>(Message.full_token_outfit_gold_tokens());
    Data.BaseTokenOutfitOwners = texts(Message.base_token_outfit_owners());
    Data.OneAddonTokenOutfitOwners = texts(Message.one_addon_token_outfit_owners());
    Data.FullTokenOutfitOwners = texts(Message.full_token_outfit_owners());
    Q_EMIT requestOpenOutfitMemorialDialog(Data);
}

void TGameProtocolMessageHandler::requestInspectObject(
    const std::shared_ptr<zarno::input::IGameActionContext>& pContext)
{
    zarno::protobuf::protocol::GameclientMessageInspectObject Message;
    // The helper writes into the message's own position record, so nothing has to be copied back
    // before sending.
    m_pContextHelper->fillObjectPosition(pContext, *Message.mutable_position());
    Q_EMIT sendInspectObject(Message);
}

void TGameProtocolMessageHandler::handleSpellDataModificationMessage(
    zarno::protobuf::protocol::GameserverMessageSpellDataModification SpellDataModificationMessage)
{
    // Built completely before it is handed over, so that an unknown kind leaves the storage as it was.
    TSpellModifications Modifications;
    // Several entries for one spell are collected under its id in the order sent. Entries for
    // spells 3, 5 and 3 give two modifications for 3 and one for 5. A message without entries
    // hands over an empty map.
    for (const auto& Entry : SpellDataModificationMessage.modifications()) {
        TSpellModification Modification;
        Modification.kind = gameHandlerSpellModificationKinds().toInternal(zarno::protobuf::protocol::rawEnumValue(
            Entry, Entry.has_modification_type(), Entry.modification_type(), Entry.kModificationTypeFieldNumber));
        Modification.value = Entry.value();
        Modifications[static_cast<ESpell>(Entry.spell_id())].push_back(Modification);
    }
    if (m_pSpellInfoStorage)
        m_pSpellInfoStorage->setSpellModifications(std::move(Modifications));
}

void TGameProtocolMessageHandler::emitSendEnterWorldMessage()
{
    // Set before sending, so a pending state that follows is answered again by
    // handlePendingStateEnteredMessage.
    m_EnterWorldAllowed = true;
    Q_EMIT sendEnterWorldMessage(zarno::protobuf::protocol::GameclientMessageEnterWorld());
}

void TGameProtocolMessageHandler::setMovementParameters(uint32_t BeatDuration, double A, double B, double C)
{
    m_pCreatureMovementSpeedCalculator->setSpeedConstants(A, B, C);
    // The calculator takes 16 bits: a beat of 50 arrives as 50, and values up to 65535 fit.
    m_pCreatureMovementSpeedCalculator->setStepGranularity(static_cast<uint16_t>(BeatDuration));
}

} // namespace zarno::game

// The generated meta-object code passes the records by value, so it is compiled here, where they are complete.
#include "moc_TGameProtocolMessageHandler.cpp"

/*
 * Turns session-wide server messages into signals and into settings of two collaborators, the
 * movement speed calculator and the spell table. Login and the start of a recording both feed the
 * calculator through one helper. A single flag links death to entering the world: death clears it,
 * a pending state is answered only while it is set, and an explicit enter-world request sets it
 * again.
 */
#include "game/TGameProtocolMessageHandler.h"

#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "enumconversion/TEnumConversionTable.h"
#include "game/TSpellInfoStorage.h"
#include "game/TSpellModification.h"
#include "protobuf/gameclient_session_metatypes.h"
#include "protobuf/gameserver_progression_metatypes.h"
#include "protobuf/gameserver_session_metatypes.h"
#include "protobuf/payload_trade_progression.pb.h"
#include "protocol/ProtocolEnumConverters.h"
#include "shared/IClockService.h"

namespace zarno::game {

namespace {

const zarno::protocol::TEnumConversionTable& gameHandlerSpellModificationKinds()
{
    // Built on the first call and shared by all later ones. The range runs from the first to the
    // last kind named here, so a kind added outside it needs new bounds.
    static const zarno::protocol::TEnumConversionTable Table = zarno::protocol::TEnumConversionTable::identity(
        TSpellModification::MANA, TSpellModification::SECONDARY_GROUP_COOLDOWN_MILLISECONDS);
    return Table;
}

} // namespace

TGameProtocolMessageHandler::TGameProtocolMessageHandler(
    std::shared_ptr<zarno::creatures::TCreatureMovementSpeedCalculator> pCreatureMovementSpeedCalculator,
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClockService, TSpellInfoStorage* pSpellInfoStorage)
    : m_pCreatureMovementSpeedCalculator(std::move(pCreatureMovementSpeedCalculator))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClockService(std::move(pClockService))
    , m_pSpellInfoStorage(pSpellInfoStorage)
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
    // The movement parameters come first and loginSuccess last, so a slot directly connected to
    // loginSuccess finds the speed constants, the PvP frame hint and the world type already
    // delivered.
    setMovementParameters(LoginSuccessMessage.beat_duration(), LoginSuccessMessage.speed_formula_a(),
        LoginSuccessMessage.speed_formula_b(), LoginSuccessMessage.speed_formula_c());
    Q_EMIT settingHintsFromServer(LoginSuccessMessage.can_change_pvp_frame_setting());
    Q_EMIT worldTypeReceived(zarno::protocol::fromProtobuf(LoginSuccessMessage.world_type()));
    Q_EMIT loginSuccess();
}

void TGameProtocolMessageHandler::handleSessionEndInformationMessage(
    zarno::protobuf::protocol::GameserverMessageSessionEndInformation SessionEndInformationMessage)
{
    const auto Reason = static_cast<ESessionEndInformation>(
        zarno::protocol::sessionEndInformationTable().toInternal(SessionEndInformationMessage.reason()));
    Q_EMIT sessionEndInformation(Reason);
}

void TGameProtocolMessageHandler::handleSessionDumpStartMessage(
    zarno::protobuf::protocol::GameserverMessageSessionDumpStart SessionDumpStartMessage)
{
    // A recording needs the same movement parameters as a login, but none of the login signals is
    // emitted for it.
    setMovementParameters(SessionDumpStartMessage.beat_duration(), SessionDumpStartMessage.speed_formula_a(),
        SessionDumpStartMessage.speed_formula_b(), SessionDumpStartMessage.speed_formula_c());
}

void TGameProtocolMessageHandler::handlePendingStateEnteredMessage(
    zarno::protobuf::protocol::GameserverMessagePendingStateEntered)
{
    // After a death this stays silent. The server gets its EnterWorld only once
    // emitSendEnterWorldMessage is called from elsewhere, which also sets the flag for later
    // pending states.
    if (m_EnterWorldAllowed)
        emitSendEnterWorldMessage();
}

void TGameProtocolMessageHandler::handleDeadMessage(zarno::protobuf::protocol::GameserverMessageDead)
{
    // Cleared before the signal, so that a slot which asks for entering the world at once sets the
    // flag again and is not overruled afterwards.
    m_EnterWorldAllowed = false;
    Q_EMIT deadMessage();
}

void TGameProtocolMessageHandler::handleSpellDataModificationMessage(
    zarno::protobuf::protocol::GameserverMessageSpellDataModification SpellDataModificationMessage)
{
    // Built completely before it is handed over, so that an unknown kind leaves the storage as it was.
    TSpellModifications Modifications;
    for (const auto& Entry : SpellDataModificationMessage.modifications()) {
        TSpellModification Modification;
        Modification.kind = gameHandlerSpellModificationKinds().toInternal(Entry.modification_type());
        Modification.value = Entry.value();
        // A spell named by several entries collects them all in message order: two entries for one
        // spell give one key with a list of two.
        Modifications[static_cast<ESpell>(Entry.spell_id())].push_back(Modification);
    }
    // The new set is handed over as a whole, even when the message had no entries. Without a spell
    // table it is dropped.
    if (m_pSpellInfoStorage)
        m_pSpellInfoStorage->setSpellModifications(std::move(Modifications));
}

void TGameProtocolMessageHandler::emitSendEnterWorldMessage()
{
    // Set before sending, so isEnterWorldAllowed already answers true in slots that run during the
    // signal.
    m_EnterWorldAllowed = true;
    Q_EMIT sendEnterWorldMessage(zarno::protobuf::protocol::GameclientMessageEnterWorld());
}

void TGameProtocolMessageHandler::setMovementParameters(uint32_t BeatDuration, double A, double B, double C)
{
    m_pCreatureMovementSpeedCalculator->setSpeedConstants(A, B, C);
    m_pCreatureMovementSpeedCalculator->setStepGranularity(static_cast<uint16_t>(BeatDuration));
}

} // namespace zarno::game

// The generated meta-object code passes the records by value, so it is compiled here, where they are complete.
#include "moc_TGameProtocolMessageHandler.cpp"

/*
 * Translates exiva options between protobuf messages and the client's own types, in both
 * directions. Incoming options go straight into the storage, while a suppressed exiva becomes a
 * game action. Outgoing updates are built from the flags and name lists the caller passes and
 * leave by signal; the storage is neither read nor changed on that path. In both directions the
 * flags are a complete state and the names are only changes to it.
 */
#include "exivaoptions/TExivaOptionsProtocolMessageHandler.h"

#include "exivaoptions/TExivaOptionsStorage.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameclient_features_metatypes.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/gameserver_features_metatypes.h"
#include "protobuf/payload_social.pb.h"

#include <string>
#include <utility>

namespace zarno::exivaoptions {

namespace {

// QString::fromStdString reads the bytes as UTF-8. A name that the message repeats ends up in the
// set once.
template <typename TRepeated> TExivaOptionsStorage::TNameSet exivaNameSetFromUtf8(const TRepeated& Names)
{
    TExivaOptionsStorage::TNameSet Set;
    for (const std::string& Name : Names)
        Set.insert(QString::fromStdString(Name));
    return Set;
}

// Appends to what the field already holds and keeps the order of Names; an empty list leaves the
// field as it was.
template <typename TRepeated> void exivaAppendUtf8Names(TRepeated* pTarget, const std::vector<QString>& Names)
{
    for (const QString& Name : Names)
        pTarget->Add(Name.toStdString());
}

} // namespace

TExivaOptionsProtocolMessageHandler::TExivaOptionsProtocolMessageHandler(std::shared_ptr<TExivaOptionsStorage> pStorage)
    : m_pStorage(std::move(pStorage))
{
}

TExivaOptionsProtocolMessageHandler::~TExivaOptionsProtocolMessageHandler() = default;

// The arrival of the message is all that counts, so its content is not read and the parameter
// stays unnamed.
void TExivaOptionsProtocolMessageHandler::handleExivaSuppressedMessage(
    zarno::protobuf::protocol::GameserverMessageExivaSuppressed /*ExivaSuppressedMessage*/)
{
    // The chat flashes its exiva button for this action.
    Q_EMIT publishGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(input::GAMEACTION_ExivaSuppressed));
}

void TExivaOptionsProtocolMessageHandler::handleUpdateExivaOptionsMessage(
    zarno::protobuf::protocol::GameserverMessageUpdateExivaOptions UpdateExivaOptionsMessage)
{
    if (!m_pStorage)
        return;
    // Without its record the message means "all off": the default record reads false everywhere.
    const auto& Options = UpdateExivaOptionsMessage.options();
    // The flags are overwritten as a whole, so one that the message leaves out is stored as false,
    // not kept.
    m_pStorage->setAllowEveryone(Options.allow_everyone());
    m_pStorage->setAllowedGroups(Options.allow_guild(), Options.allow_party(), Options.allow_vips(),
        Options.allow_character_whitelist(), Options.allow_guild_whitelist());
    // A change set: names it does not mention stay, and additions come before removals.
    const auto CharacterAdditions = exivaNameSetFromUtf8(Options.added_whitelist_characters());
    const auto CharacterRemovals = exivaNameSetFromUtf8(Options.removed_whitelist_characters());
    const auto GuildAdditions = exivaNameSetFromUtf8(Options.added_whitelist_guilds());
    const auto GuildRemovals = exivaNameSetFromUtf8(Options.removed_whitelist_guilds());
    // The order decides for a name found in both lists: it is added first and then removed, so it
    // ends up off the whitelist. Swapping the calls would leave it on.
    m_pStorage->addToCharacterWhitelist(CharacterAdditions);
    m_pStorage->removeFromCharacterWhitelist(CharacterRemovals);
    m_pStorage->addToGuildWhitelist(GuildAdditions);
    m_pStorage->removeFromGuildWhitelist(GuildRemovals);
}

void TExivaOptionsProtocolMessageHandler::sendExivaOptionsUpdate(
    const TExivaOptionFlags& Flags, const TExivaWhitelistChanges& Changes)
{
    zarno::protobuf::protocol::GameclientMessageUpdateExivaOptions Message;
    // mutable_options creates the record, so it is present in the message even when all six flags
    // are false and no names follow.
    auto* pOptions = Message.mutable_options();
    pOptions->set_allow_everyone(Flags.AllowEveryone);
    pOptions->set_allow_guild(Flags.AllowGuild);
    pOptions->set_allow_party(Flags.AllowParty);
    pOptions->set_allow_vips(Flags.AllowVIPs);
    pOptions->set_allow_character_whitelist(Flags.AllowCharacterWhitelist);
    pOptions->set_allow_guild_whitelist(Flags.AllowGuildWhitelist);
    // Each list goes to the field of its own kind and direction. Mixing up added and removed would
    // still compile, as all four have the same type.
    exivaAppendUtf8Names(pOptions->mutable_added_whitelist_characters(), Changes.CharacterAdditions);
    exivaAppendUtf8Names(pOptions->mutable_removed_whitelist_characters(), Changes.CharacterRemovals);
    exivaAppendUtf8Names(pOptions->mutable_added_whitelist_guilds(), Changes.GuildAdditions);
    exivaAppendUtf8Names(pOptions->mutable_removed_whitelist_guilds(), Changes.GuildRemovals);
    // The message is complete before it is emitted, since a directly connected slot runs within
    // this call.
    Q_EMIT sendSetExivaOptions(Message);
}

} // namespace zarno::exivaoptions

#include "moc_TExivaOptionsProtocolMessageHandler.cpp"

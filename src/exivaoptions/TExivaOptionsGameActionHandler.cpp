/*
 * Answers exiva game actions by sending an update request through the protocol message handler.
 * The storage is only read here, as the base for flipping a flag or working out whitelist
 * differences; it changes when the server's own options message arrives at the protocol message
 * handler. Each request carries all six flags but only the names to add or remove, so a path that
 * changes one thing has to send the stored flags along.
 */
#include "exivaoptions/TExivaOptionsGameActionHandler.h"

#include "exivaoptions/TExivaOptionsProtocolMessageHandler.h"
#include "exivaoptions/TExivaOptionsStorage.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionSetStatusLine.h"
#include "exivaoptions/TGameActionUpdateExivaOptions.h"
#include "gameactions/actions/social/TGameActionVip.h"

#include <QColor>

#include <algorithm>
#include <iterator>
#include <utility>

namespace zarno::exivaoptions {

namespace {

// The status line's ordinary colour.
const QColor ExivaStatusLineColor(240, 240, 240);

// Returns a separate copy, so a caller can alter one flag for a request without touching the
// storage.
TExivaOptionFlags exivaStoredFlags(const TExivaOptionsStorage& Storage)
{
    TExivaOptionFlags Flags;
    Flags.AllowEveryone = Storage.allowEveryone();
    Flags.AllowGuild = Storage.allowGuild();
    Flags.AllowParty = Storage.allowParty();
    Flags.AllowVIPs = Storage.allowVIPs();
    Flags.AllowCharacterWhitelist = Storage.allowCharacterWhitelist();
    Flags.AllowGuildWhitelist = Storage.allowGuildWhitelist();
    return Flags;
}

// The names of Left that Right lacks, in set order.
std::vector<QString> exivaSetDifference(const TExivaOptionsStorage::TNameSet& Left,
    const TExivaOptionsStorage::TNameSet& Right)
{
    // std::set_difference needs both ranges sorted in the same order, which two sets of one type
    // provide. Left with A, B, C and Right with B gives A, C.
    std::vector<QString> Difference;
    std::set_difference(Left.begin(), Left.end(), Right.begin(), Right.end(), std::back_inserter(Difference));
    return Difference;
}

} // namespace

TExivaOptionsGameActionHandler::TExivaOptionsGameActionHandler(
    std::shared_ptr<TExivaOptionsProtocolMessageHandler> pProtocolMessageHandler,
    std::shared_ptr<TExivaOptionsStorage> pStorage)
    : m_pProtocolMessageHandler(std::move(pProtocolMessageHandler))
    , m_pStorage(std::move(pStorage))
{
}

TExivaOptionsGameActionHandler::~TExivaOptionsGameActionHandler() = default;

void TExivaOptionsGameActionHandler::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // Without an action or either collaborator nothing is sent, so the methods called below can
    // use all three unchecked.
    if (!pGameAction || !m_pProtocolMessageHandler || !m_pStorage)
        return;
    switch (pGameAction->type()) {
    case input::GAMEACTION_ToggleExivaAllowAll:
        toggleAllowEveryone();
        break;
    case zarno::input::TGameActionUpdateExivaOptions::Type:
        applyDialogOptions(*pGameAction);
        break;
    case input::GAMEACTION_AddVipToExivaWhitelist:
        changeCharacterWhitelist(*pGameAction, true);
        break;
    case input::GAMEACTION_RemoveVipFromExivaWhitelist:
        changeCharacterWhitelist(*pGameAction, false);
        break;
    default:
        break;
    }
}

void TExivaOptionsGameActionHandler::toggleAllowEveryone()
{
    // Measured against the stored value: pressed twice before the server answers, the same value goes twice.
    TExivaOptionFlags Flags = exivaStoredFlags(*m_pStorage);
    Flags.AllowEveryone = !Flags.AllowEveryone;
    // The empty change set leaves both whitelists as they are; only the flags travel.
    m_pProtocolMessageHandler->sendExivaOptionsUpdate(Flags, TExivaWhitelistChanges {});
    // Flags already holds the flipped value, so the text names the state being requested, not the
    // one still stored.
    const char* pText = Flags.AllowEveryone ? "exivaoptions_toggle_allow_everyone_to_true"
                                            : "exivaoptions_toggle_allow_everyone_to_false";
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionSetStatusLine>(qtTrId(pText), ExivaStatusLineColor));
}

void TExivaOptionsGameActionHandler::applyDialogOptions(const zarno::input::IGameAction& GameAction)
{
    // The type number picked this path, but the cast decides: an action of another class is
    // dropped without a request.
    const auto* pUpdate = dynamic_cast<const zarno::input::TGameActionUpdateExivaOptions*>(&GameAction);
    if (!pUpdate)
        return;
    const auto StoredCharacters = m_pStorage->characterWhitelist();
    const auto StoredGuilds = m_pStorage->guildWhitelist();
    TExivaWhitelistChanges Changes;
    // Comparing both ways yields the smallest change set. If the dialog holds A, B and the storage
    // B, C, then A is added, C is removed and B is not mentioned.
    Changes.CharacterAdditions = exivaSetDifference(pUpdate->characterWhitelist(), StoredCharacters);
    Changes.CharacterRemovals = exivaSetDifference(StoredCharacters, pUpdate->characterWhitelist());
    Changes.GuildAdditions = exivaSetDifference(pUpdate->guildWhitelist(), StoredGuilds);
    Changes.GuildRemovals = exivaSetDifference(StoredGuilds, pUpdate->guildWhitelist());
    // Here the flags come from the dialog and replace the stored ones. The request goes out even
    // when no name changed.
    m_pProtocolMessageHandler->sendExivaOptionsUpdate(pUpdate->flags(), Changes);
}

// Add picks the list that receives the single name; the other three stay empty. The name is not
// compared with the stored whitelist, so adding one that is already there still sends a request.
void TExivaOptionsGameActionHandler::changeCharacterWhitelist(const zarno::input::IGameAction& GameAction, bool Add)
{
    const auto* pVip = dynamic_cast<const zarno::input::TGameActionVip*>(&GameAction);
    if (!pVip)
        return;
    TExivaWhitelistChanges Changes;
    (Add ? Changes.CharacterAdditions : Changes.CharacterRemovals).push_back(pVip->name());
    m_pProtocolMessageHandler->sendExivaOptionsUpdate(exivaStoredFlags(*m_pStorage), Changes);
}

} // namespace zarno::exivaoptions

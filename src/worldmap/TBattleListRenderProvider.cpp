/*
 * Turns the creatures of the drawn volume into battle-list records. Two pieces of state last from
 * one list to the next: the tutorial markers by creature ID, which the marker methods edit, and
 * the IDs listed last time. getDrawCommands compares the fresh result with those IDs, gives
 * newcomers a new sequence number, has drawCommandFor copy the creature's state into a record, and
 * then forgets the IDs that are gone. Marker changes therefore show up only when the next list is
 * built. While records are built, a scope object overrides the shared target-frame flag.
 */
#include "worldmap/TBattleListRenderProvider.h"

#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "creatures/CreatureMarkFlags.h"
#include "creatures/TCreatureStorage.h"
#include "qmlcomponents/services/TColorHelperQmlService.h"
#include "shared/net/ImageUrls.h"
#include "worldmap/TRenderVolumeProvider.h"
#include "worldmap/TWorldMapStorage.h"

#include <cstdlib>

namespace zarno::creatures {

namespace {

// Shows square marks as the battle list wants them for the length of one list and restores the switch the map
// drawing uses afterwards, also when building the list fails half-way.
class TBattleListSquareMarkScope
{
public:
    // The old value is saved in the initialiser list, before the body overwrites the flag, so the
    // destructor has the earlier setting to put back.
    explicit TBattleListSquareMarkScope(bool Shown)
        : m_Saved(creatureMarkFlags().showTargetFrame)
    {
        creatureMarkFlags().showTargetFrame = Shown ? 1 : 0;
    }
    ~TBattleListSquareMarkScope() { creatureMarkFlags().showTargetFrame = m_Saved; }
    // A copy would write its saved value back a second time when it dies, over whatever the flag
    // holds by then.
    TBattleListSquareMarkScope(const TBattleListSquareMarkScope&) = delete;
    TBattleListSquareMarkScope& operator=(const TBattleListSquareMarkScope&) = delete;

private:
    std::uint8_t m_Saved;
};

// Creature and player icons share one list and their numbers overlap, so the kind has to be
// checked before a number picks a picture from the creature strip.
bool battleListIsCreatureIcon(const TCreatureFurtherIcon& Icon)
{
    return Icon.kind == TCreatureFurtherIcon::CreatureIcon;
}

} // namespace

TBattleListRenderProvider::TBattleListRenderProvider(std::shared_ptr<TCreatureStorage> pCreatureStorage,
    std::shared_ptr<zarno::renderer::TRenderVolumeProvider> pRenderVolumeProvider,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions)
    : m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pRenderVolumeProvider(std::move(pRenderVolumeProvider))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TBattleListRenderProvider::~TBattleListRenderProvider() = default;

// Replaces a marker the creature already has. The creature need not be listed at the moment: the
// entry waits until a list contains it.
void TBattleListRenderProvider::setTutorialMarkerID(TCreatureID CreatureId, qint32 TutorialMarkerId)
{
    m_TutorialMarkers[CreatureId] = TutorialMarkerId;
}

void TBattleListRenderProvider::removeTutorialMarkerID(TCreatureID CreatureId)
{
    m_TutorialMarkers.erase(CreatureId);
}

void TBattleListRenderProvider::clearTutorialMarkerIDs()
{
    m_TutorialMarkers.clear();
}

std::vector<TBattleListDrawCommand> TBattleListRenderProvider::getDrawCommands()
{
    std::vector<TBattleListDrawCommand> Commands;
    // The own character is needed for the distance and for telling own summons from others.
    // Leaving here also keeps the known IDs untouched, so a gap without a player makes nobody new.
    const auto pPlayer = m_pCreatureStorage ? m_pCreatureStorage->getPlayer() : nullptr;
    if (!pPlayer || !m_pRenderVolumeProvider)
        return Commands;
    const zarno::worldmap::TWorldMapCuboid Volume = m_pRenderVolumeProvider->volume();
    const auto Creatures = m_pCreatureStorage->getCreaturesInVolume(Volume);
    // The first list after the start marks nobody as new.
    if (m_KnownCreatures.empty()) {
        // The set is empty again after a list without creatures, so the list that follows such a
        // one renews no numbers either.
        for (const auto& Entry : Creatures)
            m_KnownCreatures.insert(Entry.first);
    }

    {
        // Either option is enough to turn the square marks on; without an options object they stay
        // off.
        const bool SquareMarks = m_pClientOptions
            && (m_pClientOptions->getBoolOption(zarno::config::EClientOption::gameWindowShowTragetFrame)
                || m_pClientOptions->getBoolOption(zarno::config::EClientOption::gameWindowShowTargetHighlight));
        // Has to live until the last drawCommandFor call has read the marks; the inner block ends
        // it right after the loop.
        const TBattleListSquareMarkScope SquareMarkScope(SquareMarks);
        const TCreatureID Highlighted = m_pCreatureStorage->getHighlightedCreatureID();
        Commands.reserve(Creatures.size());
        for (const auto& [Id, pCreature] : Creatures) {
            // insert reports true only for an ID that was not in the set. With 5 and 7 known and 5
            // and 9 in the volume, only 9 is renewed. This must happen before drawCommandFor,
            // which copies the sequence number into the record.
            if (m_KnownCreatures.insert(Id).second)
                pCreature->renewSequenceNumber();
            Commands.push_back(drawCommandFor(*pCreature, *pPlayer, Volume, Highlighted));
        }
    }

    // A creature that comes back later counts as new again.
    for (auto It = m_KnownCreatures.begin(); It != m_KnownCreatures.end();) {
        // Continuing that example, 7 is dropped here. erase returns the next iterator, because the
        // erased one must not be advanced.
        if (Creatures.count(*It) == 0)
            It = m_KnownCreatures.erase(It);
        else
            ++It;
    }
    return Commands;
}

// Reads the provider's state without changing it, so the caller must already have renewed the
// sequence number and set the square-mark flag.
TBattleListDrawCommand TBattleListRenderProvider::drawCommandFor(const TCreature& Creature, const TCreature& Player,
    const zarno::worldmap::TWorldMapCuboid& Volume, TCreatureID Highlighted) const
{
    TBattleListDrawCommand Command;
    Command.creatureID = Creature.getID();
    Command.creatureName = Creature.getName();
    Command.healthProgressbarPercent = Creature.getHealthFraction();
    Command.healthProgressbarColor
        = zarno::qmlcomponents::TColorHelperQmlService::createColorForHealthPercent(Command.healthProgressbarPercent);
    Command.manaProgressbarPercent = Creature.getManaFraction();
    // The colours are stored twice in the same order, as QColor values and as names. QColor::name
    // gives the form #rrggbb, so the names carry no alpha.
    Command.frameColors = Creature.getMarks();
    for (const QColor& Color : Command.frameColors)
        Command.frameColorsOuterToInner.append(Color.name());

    auto& Icons = Command.creatureIcons;
    // 1 is a summon of the own character, 2 one of somebody else; for other creature types the
    // flag keeps its default.
    if (Creature.getType() == TCreature::CREATURE_TYPE_PLAYERSUMMON)
        Icons.summon = Creature.getSummonerID() == Player.getID() ? 1 : 2;
    Icons.guild = Creature.getGuildFlag();
    Icons.party = Creature.getPartyFlag();
    Icons.playerKiller = Creature.getPlayerKillerFlag();
    Icons.furtherIcons = Creature.getFurtherIcons();
    for (const TCreatureFurtherIcon& Icon : Icons.furtherIcons) {
        if (battleListIsCreatureIcon(Icon) && Icon.icon > 0)
            Command.statusIcons.append(
                zarno::shared::imageStripUrl(QStringLiteral("creaturestateflags-othercreatureicons"), Icon.icon));
    }
    // Unlike the creature icons above, these four are appended without a test for 0, so they close
    // the list in a fixed order: summon, guild, party, player killer.
    Command.statusIcons.append(
        zarno::shared::imageStripUrl(QStringLiteral("creaturestateflags-summon"), Icons.summon));
    Command.statusIcons.append(
        zarno::shared::imageStripUrl(QStringLiteral("creaturestateflags-guild"), Icons.guild));
    Command.statusIcons.append(
        zarno::shared::imageStripUrl(QStringLiteral("creaturestateflags-party"), Icons.party));
    Command.statusIcons.append(
        zarno::shared::imageStripUrl(QStringLiteral("creaturestateflags-playerkiller"), Icons.playerKiller));
    // Reads the collected icons, so it has to come after they are filled in.
    Command.isFiendishMonster = zarno::worldmap::hasFiendishMonsterIcon(Icons);

    Command.creatureOutfit = Creature.getOutfitInstance();
    const auto Marker = m_TutorialMarkers.find(Creature.getID());
    // 0 in the record stands for no marker.
    Command.tutorialMarkerID = Marker == m_TutorialMarkers.end() ? 0 : Marker->second;
    Command.creatureBecomesVisibleOrder = quint32(Creature.getSequenceNumber());
    const auto Position = Creature.getPosition();
    const auto PlayerPosition = Player.getPosition();
    // The larger of the two axis distances, so a diagonal step counts as one. From (100, 100) to
    // (103, 98) the differences are 3 and 2, which gives 3. The floor is not counted.
    Command.distanceToPlayer
        = quint32(std::max(std::abs(Position.x - PlayerPosition.x), std::abs(Position.y - PlayerPosition.y)));
    Command.isTemporarySelected = Creature.getID() == Highlighted;
    Command.showMana = Creature.hasPartySharedExperienceState() && Creature.isPlayerType();
    Command.isInSharedXPDistance = Creature.isInSharedExperienceDistance();
    // Being listed does not imply being visible: a party member can have a row while it is off the
    // map or outside the volume.
    Command.isInViewport = Creature.isOnMap() && zarno::worldmap::isInCuboid(Volume, Position);
    Command.playerVocation = Creature.getVocation();
    return Command;
}

} // namespace zarno::creatures

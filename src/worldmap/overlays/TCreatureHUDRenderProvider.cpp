/*
 * Builds the HUD records for the creatures around the player out of map, creature, light and
 * player data. The display switches are copied from the client options at construction and again
 * whenever the options report a change, so building records needs no option lookups. hudRecords
 * gathers the creatures, makes sure the own player is among them, filters them by the switches and
 * lets hudRecord work out anchor, cover, brightness, bars and icons for each. The own player
 * follows its own switches and takes its bar values from the player data, not from the creature.
 */
#include "worldmap/overlays/TCreatureHUDRenderProvider.h"

#include "appearances/TAppearanceType.h"
#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "player/TPlayerData.h"
#include "worldmap/TRenderVolumeProvider.h"
#include "worldmap/TWorldMapRenderProvider.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/TWorldMapViewport.h"

#include <algorithm>

namespace zarno::worldmap {

namespace {

using zarno::config::EClientOption;
using zarno::creatures::TCreature;

// Below this the own player's display would vanish in the dark.
constexpr quint8 HudMinimumOwnBrightness = 102;

// Outfits whose heads reach above the usual field; two of them also sit higher on a mount.
bool hudIsRaisedOutfit(quint16 Id)
{
    return Id == 1102 || Id == 1103 || Id == 1173 || Id == 1174;
}

// These IDs also appear in hudIsRaisedOutfit, so hudAnchor adds their extra offset to the usual
// mounted one.
bool hudIsRaisedWhenMounted(quint16 Id)
{
    return Id == 1173 || Id == 1174;
}

} // namespace

TCreatureHUDRenderProvider::TCreatureHUDRenderProvider(std::shared_ptr<TWorldMapStorage> pWorldMapStorage,
    std::shared_ptr<zarno::creatures::TCreatureStorage> pCreatureStorage, std::shared_ptr<TWorldMapViewport> pViewport,
    std::shared_ptr<TWorldMapRenderProvider> pRenderProvider, std::shared_ptr<zarno::game::TPlayerData> pPlayerData,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions)
    : m_pWorldMapStorage(std::move(pWorldMapStorage))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pViewport(std::move(pViewport))
    , m_pRenderProvider(std::move(pRenderProvider))
    , m_pPlayerData(std::move(pPlayerData))
    , m_pClientOptions(std::move(pClientOptions))
{
    // The connection ends with this object, because it is the receiver. Without options the
    // default values of the members stay in force.
    if (m_pClientOptions) {
        connect(m_pClientOptions.get(), &zarno::config::TClientOptions::creatureHUDRenderProviderOptionsChanged, this,
            &TCreatureHUDRenderProvider::readOptions);
    }
    // The signal reports later changes; the current values have to be read once here.
    readOptions();
}

TCreatureHUDRenderProvider::~TCreatureHUDRenderProvider() = default;

void TCreatureHUDRenderProvider::readOptions()
{
    if (!m_pClientOptions)
        return;
    const auto& Options = *m_pClientOptions;
    m_PlayerHudEnabled = Options.getBoolOption(EClientOption::playerHudEnabled);
    m_PlayerShowName = Options.getBoolOption(EClientOption::playerShowName);
    m_PlayerHudShowBars = Options.getBoolOption(EClientOption::playerHudShowBars);
    m_PlayerHudShowArcs = Options.getBoolOption(EClientOption::playerHudShowArcs);
    m_PlayerShowHealth = Options.getBoolOption(EClientOption::playerShowHealth);
    m_PlayerShowMana = Options.getBoolOption(EClientOption::playerShowMana);
    m_PlayerShowMarks = Options.getBoolOption(EClientOption::playerShowMarks);
    m_CreatureHudEnabled = Options.getBoolOption(EClientOption::creatureHudEnabled);
    m_CreatureShowName = Options.getBoolOption(EClientOption::creatureShowName);
    m_CreatureShowHealth = Options.getBoolOption(EClientOption::creatureShowHealth);
    m_CreatureShowMarks = Options.getBoolOption(EClientOption::creatureShowMarks);
    m_CreatureNpcShowIcon = Options.getBoolOption(EClientOption::creatueShowNpcIcon);
    m_PlayerHudArcOpacity = Options.getFloatOption(EClientOption::playerHudArcOpacity);
    m_PlayerHudArcDistance = Options.getFloatOption(EClientOption::playerHudArcDistance);
    m_PlayerHudArcHeight = Options.getFloatOption(EClientOption::playerHudArcHeight);
    m_PlayerHudArcWidth = Options.getIntOption(EClientOption::playerHudArcWidth);
}

std::vector<TCreatureHUDData> TCreatureHUDRenderProvider::hudRecords()
{
    // Without map storage or viewport the list starts empty, and the own player can still be added
    // below.
    std::vector<std::shared_ptr<TCreature>> Creatures;
    if (m_pWorldMapStorage && m_pViewport)
        Creatures = m_pWorldMapStorage->creaturesInCuboid(m_pViewport->playerArea());
    // Checked before the creature storage is asked, so that the own player doesn't end up in the
    // list twice.
    const bool HasPlayer = std::any_of(Creatures.begin(), Creatures.end(),
        [](const std::shared_ptr<TCreature>& pCreature) { return pCreature && pCreature->isPlayer(); });
    // The own player keeps its display also while it is outside the area, for example while changing floors.
    if (!HasPlayer && m_pCreatureStorage) {
        if (auto pPlayer = m_pCreatureStorage->getPlayer())
            Creatures.push_back(std::move(pPlayer));
    }

    std::vector<TCreatureHUDData> Records;
    Records.reserve(Creatures.size());
    // Worked out once per call, since it depends on the viewport's centre and not on the single
    // creature.
    const qint32 TopFloor = m_pWorldMapStorage && m_pViewport
        ? zarno::renderer::firstVisibleFloor(*m_pWorldMapStorage, m_pViewport->centerCoordinate())
        : 0;
    for (const auto& pCreature : Creatures) {
        if (pCreature && takesCreature(*pCreature))
            Records.push_back(hudRecord(*pCreature, TopFloor));
    }
    return Records;
}

// A creature needs its group's main switch and at least one detail switch. The test for other
// creatures does not look at their type: with just the NPC icon switched on, a monster still gets
// a record, but one without name, health bar or marks. For the own player the bars and arcs
// switches don't count as details.
bool TCreatureHUDRenderProvider::takesCreature(const TCreature& Creature) const
{
    if (Creature.isPlayer()) {
        return m_PlayerHudEnabled && (m_PlayerShowName || m_PlayerShowHealth || m_PlayerShowMana || m_PlayerShowMarks);
    }
    return m_CreatureHudEnabled
        && (m_CreatureShowName || m_CreatureShowHealth || m_CreatureShowMarks || m_CreatureNpcShowIcon);
}

TCreatureHUDData TCreatureHUDRenderProvider::hudRecord(const TCreature& Creature, qint32 TopFloor)
{
    TCreatureHUDData Record;
    Record.creatureID = Creature.getID();
    Record.name = Creature.getName();
    // The value for other creatures; fillOwnPlayer replaces it for the own player, so it has to be
    // set before that call.
    Record.showCreatureName = m_CreatureShowName;
    Record.ownPlayer = Creature.isPlayer();
    Record.position = hudAnchor(Creature);
    // Without map storage nothing counts as covered, and the creature keeps its colours.
    Record.greyed
        = m_pWorldMapStorage && !isNotCoveredByHigherFloors(*m_pWorldMapStorage, Creature.getPosition(), TopFloor);
    // Without a render provider the creature counts as fully lit. This too comes before
    // fillOwnPlayer, which raises the value found here.
    Record.brightness
        = m_pRenderProvider ? m_pRenderProvider->interpolatedLightnessAt(Creature.getSpriteSubfieldPosition()) : 255;

    bool ShowMarks = false;
    switch (Creature.getType()) {
    case TCreature::CREATURE_TYPE_PLAYER:
        // The own player and other players share a creature type but not their switches or their
        // source of health.
        if (Record.ownPlayer) {
            fillOwnPlayer(Record);
            ShowMarks = m_PlayerShowMarks;
        } else {
            Record.showHealthBar = m_CreatureShowHealth;
            Record.healthPercent = Creature.getHealthPercent();
            ShowMarks = m_CreatureShowMarks;
        }
        break;
    case TCreature::CREATURE_TYPE_MONSTER:
    case TCreature::CREATURE_TYPE_PLAYERSUMMON:
        Record.showHealthBar = m_CreatureShowHealth;
        Record.healthPercent = Creature.getHealthPercent();
        ShowMarks = m_CreatureShowMarks;
        break;
    // No health is read for an NPC, so its bar fields keep the record's defaults; its one switch
    // decides about the speech icon.
    case TCreature::CREATURE_TYPE_NPC:
        ShowMarks = m_CreatureNpcShowIcon;
        break;
    default:
        break;
    }
    if (ShowMarks)
        fillIcons(Creature, Record);
    return Record;
}

// Overrides parts of a record that already has its general fields: the name switch is replaced and
// the brightness raised, so it must run after those are set.
void TCreatureHUDRenderProvider::fillOwnPlayer(TCreatureHUDData& Record) const
{
    Record.showBars = m_PlayerHudShowBars;
    Record.showArcs = m_PlayerHudShowArcs;
    Record.arcDistance = m_PlayerHudArcDistance;
    Record.arcOpacity = m_PlayerHudArcOpacity;
    // The option is a signed 32-bit number, and the cast keeps its lower 16 bits, so values from 0
    // to 65535 come through unchanged.
    Record.arcWidth = static_cast<quint16>(m_PlayerHudArcWidth);
    Record.arcHeight = m_PlayerHudArcHeight;
    Record.showCreatureName = m_PlayerShowName;
    Record.showHealthBar = m_PlayerShowHealth;
    Record.showManaBar = m_PlayerShowMana;
    // Without player data the percentages and the mana shield switch keep the record's defaults,
    // while the bar switches set above still apply.
    if (m_pPlayerData) {
        Record.healthPercent = m_pPlayerData->getHitpointPercent();
        Record.manaPercent = m_pPlayerData->getManaPercent();
        Record.manaShieldPercent = m_pPlayerData->getMagicShieldPercent();
        Record.showManaShieldBar = m_pPlayerData->getShowMagicShield();
    }
    // Lifts dark values and leaves bright ones alone: 40 becomes 102, 180 stays 180.
    Record.brightness = std::max(Record.brightness, HudMinimumOwnBrightness);
}

// Each creature type fills just the icons that apply to it, and the others keep their defaults.
// hudRecord calls this when the marks switch for the creature is on, so the switches are not
// checked again.
void TCreatureHUDRenderProvider::fillIcons(const TCreature& Creature, TCreatureHUDData& Record) const
{
    TCreatureIcons& Icons = Record.icons;
    switch (Creature.getType()) {
    case TCreature::CREATURE_TYPE_PLAYER:
        Icons.guild = Creature.getGuildFlag();
        Icons.party = Creature.getPartyFlag();
        Icons.playerKiller = Creature.getPlayerKillerFlag();
        Icons.furtherIcons = Creature.getFurtherIcons();
        break;
    case TCreature::CREATURE_TYPE_MONSTER:
        Icons.furtherIcons = Creature.getFurtherIcons();
        break;
    case TCreature::CREATURE_TYPE_NPC:
        Icons.speech = Creature.getNpcSpeechFlag();
        break;
    case TCreature::CREATURE_TYPE_PLAYERSUMMON: {
        const bool OwnSummon = m_pCreatureStorage && Creature.getSummonerID() == m_pCreatureStorage->getPlayerID();
        // 1 marks a summon of the own player, 2 one of somebody else; without creature storage the
        // summoner can't be compared, and the result is 2.
        Icons.summon = OwnSummon ? 1 : 2;
        Icons.party = Creature.getPartyFlag();
        break;
    }
    default:
        break;
    }
}

// Smaller y values lie higher on the screen, so the offsets are subtracted. A creature without an
// outfit instance gets its plain sprite position.
TWorldMapSubfieldCoordinate TCreatureHUDRenderProvider::hudAnchor(const TCreature& Creature) const
{
    TWorldMapSubfieldCoordinate Anchor = Creature.getSpriteSubfieldPosition();
    const auto pOutfit = Creature.getOutfitInstance();
    if (!pOutfit)
        return Anchor;
    const auto& Type = pOutfit->appearanceType();
    // The ID lists are meant for outfits, so the kind is tested too; an appearance of another kind
    // with the same number is not moved.
    const bool IsOutfit = Type.kind == zarno::appearances::EAppearanceKind::OUTFIT;
    const bool Mounted = Creature.isMounted();
    if (IsOutfit && hudIsRaisedOutfit(Type.id)) {
        if (Mounted) {
            Anchor.x -= 5;
            Anchor.y -= 17;
        } else {
            Anchor.y -= 12;
        }
    }
    // Comes on top of the offset above: outfit 1173 on a mount moves up by 17 + 5 = 22 in all,
    // outfit 1102 by 17, and either of them on foot by 12.
    if (IsOutfit && Mounted && hudIsRaisedWhenMounted(Type.id))
        Anchor.y -= 5;
    return Anchor;
}

} // namespace zarno::worldmap

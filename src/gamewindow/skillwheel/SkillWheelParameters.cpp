/*
 * Turns a skill wheel into the objects its view draws, reading the wheel without changing it. The
 * tile builder walks the tiles from cheapest to dearest, and that order decides which vessel tile
 * shows which modifier of the socketed gem. The corner builder works per domain and combines the
 * large perk's stage and progress with the gem and the vessel level. Both fill a plain value set
 * first and hand it to a newly allocated object at the end of each pass.
 */
#include "gamewindow/skillwheel/SkillWheelParameters.h"

#include "skillwheel/GemQuality.h"
#include "gamewindow/skillwheel/SkillWheelPerkRows.h"
#include "gamewindow/skillwheel/TSkillWheelCornerQMLInfo.h"
#include "gamewindow/skillwheel/TSkillWheelTileQMLInfo.h"
#include "shared/net/ImageUrls.h"
#include "skillwheel/rules/TSkillWheel.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace zarno::gamewindow {

namespace {

// The perks of this range stand for the domains in order, so perk minus 37 is the domain: 39 gives
// domain 2. The bounds also size the per-domain counter in the tile builder.
constexpr int FirstVesselResonancePerk = 37;
constexpr int LastVesselResonancePerk = 40;
// The sockets of a gem that does not match its vessel level follow the matching ones.
constexpr int IncompleteSocketBezelOffset = 12;
constexpr int MaxRevelationStage = 3;

using ETileModType = TSkillWheelTileQMLInfo::EModType;

// The vessel marker of the k-th full vessel tile of a domain (k from 1, cheapest tile first): the first and second
// basic modifier and the supreme modifier of the socketed gem, as far as the gem has them.
void applyVesselMarker(TSkillWheelTileQMLInfo::TValues& Values, const ::skillwheel::gems::TInventoryGem& Gem, int K)
{
    // A modifier the gem lacks matches no branch, so the tile keeps the perk icon and modifier
    // type it already had.
    if (K == 1) {
        Values.largeImage = QUrl(zarno::shared::gemBasicModIconUrl(Gem.firstBasicModifier));
        Values.modType = ETileModType::GemModTypeBasic;
    } else if (K == 2 && Gem.secondBasicModifier) {
        Values.largeImage = QUrl(zarno::shared::gemBasicModIconUrl(*Gem.secondBasicModifier));
        Values.modType = ETileModType::GemModTypeBasic;
    } else if (K == 3 && Gem.supremeModifier) {
        Values.largeImage = QUrl(zarno::shared::gemSupremeModIconUrl(*Gem.supremeModifier));
        Values.modType = ETileModType::GemModTypeSupreme;
    }
}

// Progress from the threshold of the current stage to that of the next. With 300 points at stage 1
// it is (300 - 250) / (500 - 250) = 0.2.
double cornerFillPercent(int Points, int Level, int Next)
{
    // At the last stage the caller passes the same stage as Next; returning here avoids dividing
    // by a span of zero.
    if (Level >= Next) {
        return 1.0;
    }
    const int From = revelationThreshold(Level);
    const double Fill = static_cast<double>(Points - From) / static_cast<double>(revelationThreshold(Next) - From);
    return std::clamp(Fill, 0.0, 1.0);
}

} // namespace

QList<QObject*> buildSkillWheelTileParameters(const ::skillwheel::TSkillWheel& Wheel)
{
    const auto& Grid = Wheel.configuration();
    const unsigned Vocation = static_cast<unsigned>(Wheel.getVocation());
    std::array<unsigned, ::skillwheel::TileCount> Tiles {};
    std::iota(Tiles.begin(), Tiles.end(), 0U);
    // The stable sort keeps tiles of equal maximum in index order, so the numbering of vessel
    // tiles below is the same on each call.
    std::stable_sort(Tiles.begin(), Tiles.end(),
        [&Grid](unsigned Left, unsigned Right) { return Grid.getMaxPoints(Left) < Grid.getMaxPoints(Right); });
    std::array<int, LastVesselResonancePerk - FirstVesselResonancePerk + 1> VesselTilesSeen {};
    QList<QObject*> Parameters;
    Parameters.reserve(static_cast<int>(Tiles.size()));
    for (const unsigned Tile : Tiles) {
        TSkillWheelTileQMLInfo::TValues Values;
        const int Points = Wheel.getTilePoints(Tile);
        const int Maximum = Grid.getMaxPoints(Tile);
        Values.id = static_cast<TSkillWheelTileQMLInfo::ETile>(Tile);
        // A tile with a maximum of 0 shows as empty instead of dividing by zero.
        Values.fillPercent = Maximum > 0 ? std::clamp(static_cast<double>(Points) / Maximum, 0.0, 1.0) : 0.0;
        Values.unlocked = Points > 0 || Wheel.canIncreaseTile(Tile);
        Values.mediumPerkId = Grid.getMediumPerk(Tile, Vocation);
        Values.smallPerkId = static_cast<int>(Grid.getSmallPerk(Tile, Vocation));
        Values.largeImage = QUrl(zarno::shared::skillWheelMediumPerkIconUrl(Values.mediumPerkId));
        const int Perk = Values.mediumPerkId;
        if (Perk >= FirstVesselResonancePerk && Perk <= LastVesselResonancePerk && Points == Maximum) {
            const int Domain = Perk - FirstVesselResonancePerk;
            if (const auto Gem = Wheel.gems().getSlot(Domain)) {
                // Counts the full vessel tiles of the domain so far, also those beyond the vessel
                // level. With three full tiles and vessel level 2, the first two get markers and
                // the third keeps its perk icon. Without a gem nothing is counted.
                const int K = ++VesselTilesSeen[static_cast<std::size_t>(Domain)];
                if (Wheel.getVesselLevel(Domain) >= K) {
                    applyVesselMarker(Values, *Gem, K);
                }
            }
        }
        Parameters.append(new TSkillWheelTileQMLInfo(Values));
    }
    return Parameters;
}

QList<QObject*> buildSkillWheelCornerParameters(const ::skillwheel::TSkillWheel& Wheel)
{
    const auto& Grid = Wheel.configuration();
    const unsigned Vocation = static_cast<unsigned>(Wheel.getVocation());
    QList<QObject*> Parameters;
    for (int Domain = 0; Domain < 4; ++Domain) {
        TSkillWheelCornerQMLInfo::TValues Values;
        Values.domain = Domain;
        Values.largePerkId = Grid.getLargePerk(static_cast<unsigned>(Domain), Vocation);
        // The same bonus goes into the points and the stage, so that the fill is measured on the
        // scale the stage was chosen by.
        const int Bonus = Wheel.getRevelationMasteryBonus(Values.largePerkId);
        const int Points = Wheel.getLargePerkPoints(Domain, Bonus);
        // The stage of the first domain that carries the perk; getLargePerkStage answers 0 when none does.
        Values.level = Wheel.getLargePerkStage(Values.largePerkId, Bonus);
        // The next stage is capped because revelationThreshold answers 0 beyond stage 3.
        Values.fillPercent = cornerFillPercent(Points, Values.level, std::min(Values.level + 1, MaxRevelationStage));
        const auto Gem = Wheel.gems().getSlot(Domain);
        const int VesselLevel = Wheel.getVesselLevel(Domain);
        if (Gem) {
            Values.gemImageSource
                = QUrl(zarno::shared::gemVariantIconUrl(Wheel.getVocation(), qualityOfGem(*Gem), Domain));
        }
        if (VesselLevel > 0) {
            // Gem quality counts from one below the vessel level, so quality 1 completes level 2.
            // An empty vessel is never complete. Domain 2 at level 3 gives icon 3 * 2 + 3 = 9 when
            // complete and 21 otherwise.
            const bool Complete = Gem && VesselLevel == qualityOfGem(*Gem) + 1;
            Values.socketBezelSource = QUrl(zarno::shared::skillWheelSocketIconUrl(
                3 * Domain + VesselLevel + (Complete ? 0 : IncompleteSocketBezelOffset)));
        }
        Parameters.append(new TSkillWheelCornerQMLInfo(Values));
    }
    return Parameters;
}

} // namespace zarno::gamewindow

/*
 * Turns one tile of a wheel into the numbers and texts of an information panel.
 * fillTileInformation reads everything from the wheel it is given and keeps no reference to it, so
 * it has to be called again after each change of the wheel. clearTileInformation resets the same
 * fields, and both emit changed once, after the last field is written.
 */
#include "gamewindow/skillwheel/TTileInformation.h"

#include "gamewindow/skillwheel/SkillWheelPerkRows.h"
#include "skillwheel/rules/TSkillWheel.h"
#include "skillwheel/texts/PerkTexts.h"

namespace zarno::gamewindow {

TTileInformation::TTileInformation(QObject* pParent)
    : QObject(pParent)
{
}

TTileInformation::~TTileInformation() = default;

void TTileInformation::fillTileInformation(const ::skillwheel::TSkillWheel& Wheel, unsigned Tile)
{
    using namespace zarno::skillwheel;
    const auto& Grid = Wheel.configuration();
    const int Vocation = Wheel.getVocation();
    // The cast would turn a negative vocation into a huge index, so the wheel must have a real
    // vocation.
    const auto SmallPerk = Grid.getSmallPerk(Tile, static_cast<unsigned>(Vocation));
    const int MediumPerk = Grid.getMediumPerk(Tile, static_cast<unsigned>(Vocation));
    const auto Medium = static_cast<EMediumPerkType>(MediumPerk);
    const bool Augmentation = isSpellAugmentationPerk(MediumPerk);
    const QStringList Description = mediumPerkDescription(Medium);
    // A copy, because the states are prefixed to the hover texts only and Description stays plain
    // for the panel.
    QStringList Hover = Description;
    // Counted over the whole wheel, not for this tile. With two other full tiles of the same perk
    // and 40 of 50 points here, the count is 2 while m_MediumPerkUnlocked is false.
    const int FullTiles = Wheel.countFullTilesWithMediumPerk(MediumPerk);
    if (Augmentation) {
        prefixAugmentationStates(Hover, FullTiles);
    }
    const int Points = Wheel.getTilePoints(Tile);
    const int Maximum = Grid.getMaxPoints(Tile);
    m_CurrentSkillPoints = Points;
    m_MaximumSkillPoints = Maximum;
    m_CanBeDecreased = Wheel.canDecreaseTile(Tile);
    m_CanBeIncreased = Wheel.canIncreaseTile(Tile);
    m_SmallPerkSumInfo = smallPerkEffectText(SmallPerk, Points, Vocation);
    m_SmallPerkHover = smallPerkTileInfo(SmallPerk, Vocation);
    m_MediumPerkCount = FullTiles;
    m_MediumPerkUnlocked = Points == Maximum;
    m_MediumPerkInfo = mediumPerkNameWithEffect(Medium);
    m_MediumPerkHover = qtTrId("skill_wheel_dialog_unlock_medium_perk_info") + QStringLiteral("<br><br>")
        + (Augmentation ? qtTrId("skill_wheel_dialog_how_augmentatios_unlock_info")
                        : qtTrId("skill_wheel_dialog_medim_perk_more_than_once_info"));
    // The last tile may have been of the other kind, and only one branch below writes its texts.
    m_MediumPerkAdditional.clear();
    m_Aug1Info.clear();
    m_Aug2Info.clear();
    m_Aug1InfoHover.clear();
    m_Aug2InfoHover.clear();
    // Both lists are indexed at 0 and 1, hence the size tests; any other count falls back to the
    // first hover text, or to none.
    if (Augmentation && Description.size() == 2 && Hover.size() == 2) {
        m_Aug1Info = Description[0];
        m_Aug1InfoHover = Hover[0];
        m_Aug2Info = Description[1];
        m_Aug2InfoHover = Hover[1];
    } else if (!Hover.isEmpty()) {
        m_MediumPerkAdditional = Hover[0];
    }
    Q_EMIT changed();
}

void TTileInformation::clearTileInformation()
{
    m_CurrentSkillPoints = 0;
    m_MaximumSkillPoints = 0;
    m_CanBeDecreased = false;
    m_CanBeIncreased = false;
    m_MediumPerkCount = 0;
    m_MediumPerkUnlocked = false;
    // A text field added to the class belongs in this list too, or it would keep the last tile's
    // text.
    for (QString* pText : { &m_SmallPerkSumInfo, &m_SmallPerkHover, &m_MediumPerkInfo, &m_MediumPerkHover,
             &m_MediumPerkAdditional, &m_Aug1Info, &m_Aug2Info, &m_Aug1InfoHover, &m_Aug2InfoHover }) {
        pText->clear();
    }
    Q_EMIT changed();
}

} // namespace zarno::gamewindow

#include "moc_TTileInformation.cpp"

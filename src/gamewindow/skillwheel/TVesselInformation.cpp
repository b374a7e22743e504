/*
 * Rebuilds the texts of one wheel quarter's vessel from the wheel's current state. A fill starts
 * with a full clear, so lines the gem has nothing for stay empty; it then adds the gem's modifier
 * and bonus texts and, last, the texts that need no gem. The properties share one change signal,
 * sent after the clear and again after the fill.
 */
#include "gamewindow/skillwheel/TVesselInformation.h"

#include "skillwheel/GemQuality.h"
#include "skillwheel/rules/GemModifiers.h"
#include "skillwheel/rules/TSkillWheel.h"
#include "skillwheel/texts/GemTexts.h"

#include <QLocale>

namespace zarno::gamewindow {

TVesselInformation::TVesselInformation(QObject* pParent)
    : QObject(pParent)
{
}

TVesselInformation::~TVesselInformation() = default;

void TVesselInformation::fillVesselInformation(
    const ::skillwheel::TSkillWheel& Wheel, int Quarter, const zarno::skillwheel::TGemObjectTypes& GemObjects)
{
    using namespace zarno::skillwheel;
    clearVesselInformation();
    // A quarter outside 0 to 3 gives no gem, just like an empty slot.
    const auto Gem = (Quarter >= 0 && Quarter < 4) ? Wheel.gems().getSlot(Quarter) : std::nullopt;
    const int Level = Wheel.getVesselLevel(Quarter);
    const int Vocation = Wheel.getVocation();
    m_NumberOfActiveMods = Level;
    if (Gem) {
        const int Variant = qualityOfGem(*Gem);
        m_GemName = gemObjectName(GemObjects, Variant, Vocation);
        m_Mod1Info = gemBasicModifierText(Gem->firstBasicModifier, Vocation);
        if (Gem->secondBasicModifier) {
            m_Mod2Info = gemBasicModifierText(*Gem->secondBasicModifier, Vocation);
        }
        // The modifier numbers come from the server: one outside the table shows no text.
        const auto Supreme = Gem->supremeModifier;
        if (Supreme && *Supreme >= 0 && *Supreme < ::skillwheel::SupremeModifierCount) {
            // A supreme modifier without a name keeps the name emptied by the clear and shows its
            // effect alone.
            if (supremeModHasName(*Supreme)) {
                m_Mod3Name = supremeModName(*Supreme, true, false);
            }
            m_Mod3Info = supremeModEffectText(*Supreme);
        }
        // The level must match the gem's quality exactly: quality number 1 needs level 2, and
        // level 3 gives no match.
        m_HasVesselBonus = Level == Variant + 1;
        // The text shows +2 for a gem with both a second basic and a supreme modifier, otherwise
        // +1. It is set whether or not the level matches.
        const int Bonus = Gem->secondBasicModifier && Gem->supremeModifier ? 2 : 1;
        m_VesselBonus = QStringLiteral("%1 %2").arg(
            QStringLiteral("+%1").arg(QLocale(QLocale::English).toString(Bonus)), qtTrId("damage_and_healing"));
    }
    m_GemInfo = qtTrId("skill_wheel_dialog_gem_information")
                    .arg(qtTrId("skill_wheel_atelier_gem_quality_filter_lesser"),
                        qtTrId("skill_wheel_atelier_gem_quality_filter_regular"),
                        qtTrId("skill_wheel_atelier_gem_quality_filter_greater"));
    m_VesselActivation = vesselActivationText(Level, false);
    m_VesselBonusInfo = vesselMatchesGemBonusInformation();
    Q_EMIT changed();
}

void TVesselInformation::clearVesselInformation()
{
    m_NumberOfActiveMods = 0;
    m_HasVesselBonus = false;
    // A new text member belongs in this list, or the previous gem's text could stay visible.
    for (QString* pText : { &m_GemName, &m_GemInfo, &m_Mod1Info, &m_Mod2Info, &m_Mod3Name, &m_Mod3Info,
             &m_VesselActivation, &m_VesselBonus, &m_VesselBonusInfo }) {
        pText->clear();
    }
    Q_EMIT changed();
}

} // namespace zarno::gamewindow

#include "moc_TVesselInformation.cpp"

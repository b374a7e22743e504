/*
 * Turns one creature's HUD record into values that QML can bind to. An update stores the new
 * record, compares it with the previous one and signals the differences, after which the bindings
 * call the getters, which read the stored record. The name colour and the icon URLs are worked out
 * on each read, while the further icons sit in a list model that is refilled when the icon set
 * changes.
 */
#include "worldmap/overlays/TCreatureHUDQmlRenderInfo.h"

#include "qmlcomponents/services/TColorHelperQmlService.h"
#include "shared/net/ImageUrls.h"
#include "worldmap/overlays/TCreatureOtherIconModel.h"

#include <QQmlEngine>

namespace zarno::worldmap {

namespace {

constexpr int HudGreyChannel = 192;

// Integer scaling that rounds down: channel 192 at brightness 102 gives 192 * 102 / 255 = 76, and
// brightness 255 leaves a channel as it is.
int hudScaledChannel(int Channel, quint8 Brightness)
{
    return Channel * Brightness / 255;
}

// The switch and the four arc measures share one change signal, so a difference in any of them
// counts.
bool hudArcsDiffer(const TCreatureHUDData& First, const TCreatureHUDData& Second)
{
    return First.showArcs != Second.showArcs || First.arcDistance != Second.arcDistance
        || First.arcOpacity != Second.arcOpacity || First.arcWidth != Second.arcWidth
        || First.arcHeight != Second.arcHeight;
}

} // namespace

QColor creatureHUDHealthColor(const TCreatureHUDData& Data)
{
    QColor Base(HudGreyChannel, HudGreyChannel, HudGreyChannel);
    if (!Data.greyed) {
        // The colour helper takes a fraction, so 45 percent becomes 0.45. With the bar hidden the
        // fraction is 1, and the colour tells nothing about the creature's real health.
        const float Fraction = Data.showHealthBar ? static_cast<float>(Data.healthPercent / 100.0) : 1.0F;
        Base = zarno::qmlcomponents::TColorHelperQmlService::createColorForHealthPercent(Fraction);
    }
    return QColor(hudScaledChannel(Base.red(), Data.brightness), hudScaledChannel(Base.green(), Data.brightness),
        hudScaledChannel(Base.blue(), Data.brightness));
}

TCreatureHUDQmlRenderInfo::TCreatureHUDQmlRenderInfo()
    : m_pOtherIconModel(std::make_unique<TCreatureOtherIconModel>())
{
    // Both belong to the HUD's controller; the QML engine must never delete them.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    QQmlEngine::setObjectOwnership(m_pOtherIconModel.get(), QQmlEngine::CppOwnership);
}

TCreatureHUDQmlRenderInfo::~TCreatureHUDQmlRenderInfo() = default;

void TCreatureHUDQmlRenderInfo::update(const TCreatureHUDData& Data)
{
    // The old record is kept for the comparisons, and the new one is stored before the first
    // signal, because slots connected directly read the getters while the signal is being emitted.
    const TCreatureHUDData Old = m_Data;
    m_Data = Data;
    if (Old.name != Data.name)
        Q_EMIT nameChanged();
    if (Old.healthPercent != Data.healthPercent)
        Q_EMIT healthPercentChanged();
    if (Old.manaPercent != Data.manaPercent)
        Q_EMIT manaPercentChanged();
    if (Old.manaShieldPercent != Data.manaShieldPercent)
        Q_EMIT manaShieldPercentChanged();
    // The colour also depends on showHealthBar, which is handled below; when both change in one
    // update the signal goes out twice, and bindings simply read the same colour again.
    if (Old.healthPercent != Data.healthPercent || Old.greyed != Data.greyed || Old.brightness != Data.brightness)
        Q_EMIT healthColorChanged();
    if (Old.showCreatureName != Data.showCreatureName)
        Q_EMIT showCreatureNameChanged();
    // Switching the bar can change the colour although the percentage stays the same, since a
    // hidden bar counts as full health.
    if (Old.showHealthBar != Data.showHealthBar) {
        Q_EMIT healthPercentChanged();
        Q_EMIT healthColorChanged();
        Q_EMIT showHealthBarChanged();
    }
    if (Old.showManaBar != Data.showManaBar) {
        Q_EMIT manaPercentChanged();
        Q_EMIT showManaBarChanged();
    }
    if (Old.showManaShieldBar != Data.showManaShieldBar)
        Q_EMIT showManaShieldBarChanged();
    if (Old.showBars != Data.showBars)
        Q_EMIT showBarsChanged();
    if (hudArcsDiffer(Old, Data))
        Q_EMIT showArcsChanged();
    if (Old.scaleFactor != Data.scaleFactor)
        Q_EMIT scaleFactorChanged();
    // The model is refilled before the signals, so a slot that looks at the further icons already
    // finds the new rows. The three signals go out together because the comparison covers the icon
    // set as a whole.
    if (!creatureIconsEqual(Old.icons, Data.icons)) {
        rebuildOtherIcons(Data.icons);
        Q_EMIT horizontalCreatureIconsChanged();
        Q_EMIT verticalCreatureIconsChanged();
        Q_EMIT fiendishMonsterChanged();
    }
}

void TCreatureHUDQmlRenderInfo::rebuildOtherIcons(const TCreatureIcons& Icons)
{
    std::vector<TQmlCreatureOtherIconEntry> Entries;
    for (const auto& Icon : Icons.furtherIcons) {
        // Zero stands for no picture, so such an entry gets no row.
        if (Icon.icon == 0)
            continue;
        // Player icons show their number even when it is 0; other kinds show it from the first
        // non-zero amount on, so amount 0 gives a bare picture and amount 3 a picture with a 3.
        const bool IsPlayerIcon = Icon.kind == zarno::creatures::TCreatureFurtherIcon::PlayerIcon;
        Entries.push_back(
            TQmlCreatureOtherIconEntry { furtherIconImageUrl(Icon), Icon.amount, IsPlayerIcon || Icon.amount != 0 });
    }
    m_pOtherIconModel->setItems(Entries);
}

QString TCreatureHUDQmlRenderInfo::name() const
{
    return m_Data.name;
}

double TCreatureHUDQmlRenderInfo::healthPercent() const
{
    return m_Data.healthPercent / 100.0;
}

double TCreatureHUDQmlRenderInfo::manaPercent() const
{
    return m_Data.manaPercent / 100.0;
}

double TCreatureHUDQmlRenderInfo::manaShieldPercent() const
{
    return m_Data.manaShieldPercent / 100.0;
}

QColor TCreatureHUDQmlRenderInfo::healthColor() const
{
    return creatureHUDHealthColor(m_Data);
}

bool TCreatureHUDQmlRenderInfo::showCreatureName() const
{
    return m_Data.showCreatureName;
}

bool TCreatureHUDQmlRenderInfo::showHealthBar() const
{
    return m_Data.showHealthBar;
}

bool TCreatureHUDQmlRenderInfo::showManaBar() const
{
    return m_Data.showManaBar;
}

bool TCreatureHUDQmlRenderInfo::showManaShieldBar() const
{
    return m_Data.showManaShieldBar;
}

bool TCreatureHUDQmlRenderInfo::showBars() const
{
    return m_Data.showBars;
}

bool TCreatureHUDQmlRenderInfo::showArcs() const
{
    return m_Data.showArcs;
}

double TCreatureHUDQmlRenderInfo::arcDistance() const
{
    return m_Data.arcDistance;
}

double TCreatureHUDQmlRenderInfo::arcOpacity() const
{
    return m_Data.arcOpacity;
}

uint TCreatureHUDQmlRenderInfo::arcWidth() const
{
    return m_Data.arcWidth;
}

double TCreatureHUDQmlRenderInfo::arcHeight() const
{
    return m_Data.arcHeight;
}

float TCreatureHUDQmlRenderInfo::scaleFactor() const
{
    return m_Data.scaleFactor;
}

// A non-zero speech flag hides the party, player killer and summon icons. Otherwise the list
// follows that order and leaves out flags that are zero, so it can be empty.
QStringList TCreatureHUDQmlRenderInfo::horizontalCreatureIcons() const
{
    const TCreatureIcons& Icons = m_Data.icons;
    // An NPC's speech icon stands alone.
    if (Icons.speech != 0)
        return { zarno::shared::imageStripUrl(QStringLiteral("creaturestateflags-speech"), Icons.speech) };
    QStringList Urls;
    if (Icons.party != 0)
        Urls << zarno::shared::imageStripUrl(QStringLiteral("creaturestateflags-party"), Icons.party);
    if (Icons.playerKiller != 0)
        Urls << zarno::shared::imageStripUrl(QStringLiteral("creaturestateflags-playerkiller"), Icons.playerKiller);
    if (Icons.summon != 0)
        Urls << zarno::shared::imageStripUrl(QStringLiteral("creaturestateflags-summon"), Icons.summon);
    return Urls;
}

// A list with one URL, or an empty one when the guild flag is zero.
QStringList TCreatureHUDQmlRenderInfo::verticalCreatureIcons() const
{
    if (m_Data.icons.guild == 0)
        return {};
    return { zarno::shared::imageStripUrl(QStringLiteral("creaturestateflags-guild"), m_Data.icons.guild) };
}

// The pointer stays the same for the life of this object, which is what the CONSTANT property
// promises; changes reach QML through the model's own rows.
QObject* TCreatureHUDQmlRenderInfo::creatureOtherIcons() const
{
    return m_pOtherIconModel.get();
}

bool TCreatureHUDQmlRenderInfo::isFiendishMonster() const
{
    return hasFiendishMonsterIcon(m_Data.icons);
}

} // namespace zarno::worldmap

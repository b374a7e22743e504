/*
 * Answers the roles of a gem row from the gem itself and from three copies handed over by
 * setWheelData: the wheel being edited, the server's gem slots and the gem objects. The rows live
 * in the base class, and role values are computed on request instead of being stored, so a change
 * of those copies needs no more than a dataChanged over the rows. Pictures and texts come from the
 * gem presentation functions, the active flags and the affinity count from the private helpers.
 */
#include "skillwheel/TInventoryGemListModel.h"

#include "appearances/TAppearanceType.h"
#include "shared/net/ImageUrls.h"

namespace zarno::skillwheel {

TInventoryGemListModel::TInventoryGemListModel(QObject* pParent)
    : ::shared::TSimpleVectorAbstractListModel<::skillwheel::gems::TInventoryGem>(pParent)
{
}

TInventoryGemListModel::~TInventoryGemListModel() = default;

// These strings are also the keys of the map that rowData builds, so renaming one changes both.
QHash<int, QByteArray> TInventoryGemListModel::roleNames() const
{
    return {
        { GemImageSourceRole, "gemImageSource" },
        { DomainAffinitySourceRole, "domainAffinitySource" },
        { GemNameRole, "gemName" },
        { Mod1ImageSourceRole, "mod1ImageSource" },
        { Mod1EffectStringRole, "mod1EffectString" },
        { Mod1ActiveRole, "mod1Active" },
        { Mod2ImageSourceRole, "mod2ImageSource" },
        { Mod2EffectStringRole, "mod2EffectString" },
        { Mod2ActiveRole, "mod2Active" },
        { Mod3ImageSourceRole, "mod3ImageSource" },
        { Mod3EffectStringRole, "mod3EffectString" },
        { Mod3ActiveRole, "mod3Active" },
        { IsSocketedRole, "isSocketed" },
        { GemIdRole, "gemId" },
        { CanBeDestroyedRole, "canBeDestroyed" },
        { IsLastOfDomainAffinityRole, "isLastOfDomainAffinity" },
        { IsLockedRole, "isLocked" },
    };
}

QVariant TInventoryGemListModel::itemData(const ::skillwheel::gems::TInventoryGem& Gem, int Role) const
{
    if (!m_CurrentWheel) {
        return QVariant();
    }
    const int Vocation = m_CurrentWheel->getVocation();
    switch (Role) {
    case GemImageSourceRole:
        return gemPictureUrl(gemQualityOf(Gem), Gem.affinity, Vocation);
    case DomainAffinitySourceRole:
        return QUrl(zarno::shared::gemDomainAffinityIconUrl(Gem.affinity));
    case GemNameRole:
        return gemObjectName(m_GemObjectTypes, gemQualityOf(Gem), Vocation);
    case Mod1ImageSourceRole:
        return QUrl(zarno::shared::gemBasicModIconUrl(Gem.firstBasicModifier));
    case Mod1EffectStringRole:
        return gemBasicModifierText(Gem.firstBasicModifier, Vocation);
    case Mod1ActiveRole:
        // The vessel level of the gem's quarter activates the modifiers one after the other: at
        // level 2 the first and second are active, the third is not. The flag does not tell
        // whether the gem has that modifier.
        return vesselLevelOf(Gem.affinity) >= 1;
    case Mod2ImageSourceRole:
        return Gem.secondBasicModifier ? QUrl(zarno::shared::gemBasicModIconUrl(*Gem.secondBasicModifier)) : QUrl();
    case Mod2EffectStringRole:
        return Gem.secondBasicModifier ? gemBasicModifierText(*Gem.secondBasicModifier, Vocation) : QString();
    case Mod2ActiveRole:
        return vesselLevelOf(Gem.affinity) >= 2;
    case Mod3ImageSourceRole:
        return Gem.supremeModifier ? QUrl(zarno::shared::gemSupremeModIconUrl(*Gem.supremeModifier)) : QUrl();
    case Mod3EffectStringRole:
        return Gem.supremeModifier ? gemSupremeModifierText(*Gem.supremeModifier) : QString();
    case Mod3ActiveRole:
        return vesselLevelOf(Gem.affinity) >= 3;
    case IsSocketedRole:
        // Asks the wheel being edited. The id is wrapped in an optional because an empty optional
        // never equals it, not even for gem id 0.
        return m_CurrentWheel->gems().getSocketedGemId(Gem.affinity) == std::optional<uint8_t>(Gem.gemId);
    case GemIdRole:
        return static_cast<int>(Gem.gemId);
    case CanBeDestroyedRole:
        // Asks the server's slots instead: a gem taken out in the edited wheel but not yet applied
        // still counts as socketed here.
        return !m_ServerGemSlots.isGemSocketed(Gem.gemId);
    case IsLastOfDomainAffinityRole:
        // The count includes this gem, so 1 means that no other gem of its affinity is left.
        return countOfAffinity(Gem.affinity) < 2;
    case IsLockedRole:
        return Gem.isLocked;
    default:
        return QVariant();
    }
}

QVariantMap TInventoryGemListModel::rowData(const QModelIndex& Index) const
{
    QVariantMap Row;
    if (!Index.isValid()) {
        return Row;
    }
    const auto Names = roleNames();
    for (auto It = Names.cbegin(); It != Names.cend(); ++It) {
        Row.insert(QString::fromUtf8(It.value()), data(Index, It.key()));
    }
    return Row;
}

void TInventoryGemListModel::setWheelData(const ::skillwheel::TSkillWheel& Wheel,
    const ::skillwheel::gems::TGemSlots& ServerGemSlots, const TGemObjectTypes& GemObjectTypes)
{
    bool Changed = false;
    // Testing the optional first makes the first wheel count as a change and avoids reading an
    // empty one.
    if (!m_CurrentWheel || *m_CurrentWheel != Wheel) {
        m_CurrentWheel = Wheel;
        Changed = true;
    }
    if (m_ServerGemSlots != ServerGemSlots) {
        m_ServerGemSlots = ServerGemSlots;
        Changed = true;
    }
    if (!sameGemObjectTypes(m_GemObjectTypes, GemObjectTypes)) {
        m_GemObjectTypes = GemObjectTypes;
        Changed = true;
    }
    // An empty model has no last row to name: index(rowCount() - 1) would ask for row -1. The
    // signal carries no role list, which in Qt means that any role may have changed.
    if (Changed && rowCount() > 0) {
        Q_EMIT dataChanged(index(0), index(rowCount() - 1));
    }
}

int TInventoryGemListModel::currentVocation() const
{
    return m_CurrentWheel ? m_CurrentWheel->getVocation() : 0;
}

int TInventoryGemListModel::vesselLevelOf(int32_t Affinity) const
{
    // The whole && chain is the condition. No wheel, or an affinity such as -1 or 4, gives level
    // 0, which leaves the three active flags false.
    return m_CurrentWheel && Affinity >= 0 && Affinity < 4 ? m_CurrentWheel->getVesselLevel(Affinity) : 0;
}

int TInventoryGemListModel::countOfAffinity(int32_t Affinity) const
{
    int Count = 0;
    for (const auto& Gem : items()) {
        Count += Gem.affinity == Affinity ? 1 : 0;
    }
    return Count;
}

} // namespace zarno::skillwheel

#include "moc_TInventoryGemListModel.cpp"

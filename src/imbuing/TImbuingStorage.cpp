#include "imbuing/TImbuingStorage.h"

#include <algorithm>

namespace zarno::imbuing {

TImbuingStorage::TImbuingStorage() = default;

TImbuingStorage::~TImbuingStorage() = default;

void TImbuingStorage::setImbuingData(quint16 ImbuedItemTypeId, std::optional<quint8> ImbuedItemUpgradeTier,
                                     QList<TImbuementSlot> SlotData, QList<TImbuementData> AvailableImbuements,
                                     QList<TAstralSourceAmount> AstralSourceAmounts)
{
    m_ImbuedItemTypeId = ImbuedItemTypeId;
    m_ImbuedItemUpgradeTier = ImbuedItemUpgradeTier;
    m_SlotData = std::move(SlotData);
    m_AvailableImbuements = std::move(AvailableImbuements);
    m_AstralSourceAmounts = std::move(AstralSourceAmounts);
    Q_EMIT imbuingDataChanged();
}

QStringList TImbuingStorage::imbuementCategoryNames() const
{
    QStringList Categories;
    for (const TImbuementData& Imbuement : m_AvailableImbuements) {
        Categories.append(Imbuement.category);
    }
    std::sort(Categories.begin(), Categories.end());
    Categories.erase(std::unique(Categories.begin(), Categories.end()), Categories.end());
    return Categories;
}

QList<TImbuementData> TImbuingStorage::imbuementsOfCategory(const QString& Category) const
{
    QList<TImbuementData> Imbuements;
    for (const TImbuementData& Imbuement : m_AvailableImbuements) {
        if (Imbuement.category == Category) {
            Imbuements.append(Imbuement);
        }
    }
    return Imbuements;
}

QList<TAstralSourceAmount> TImbuingStorage::astralSourceAmountsFor(quint32 ImbuementId, bool& Enough) const
{
    const auto Imbuement = std::find_if(m_AvailableImbuements.cbegin(), m_AvailableImbuements.cend(),
                                        [ImbuementId](const TImbuementData& Data) { return Data.id == ImbuementId; });
    Enough = false;
    if (Imbuement == m_AvailableImbuements.cend()) {
        return {};
    }
    Enough = true;
    QList<TAstralSourceAmount> Owned;
    for (const TAstralSourceAmount& Required : Imbuement->astralSources) {
        const auto Entry = std::find_if(
            m_AstralSourceAmounts.cbegin(), m_AstralSourceAmounts.cend(),
            [&Required](const TAstralSourceAmount& Amount) { return Amount.typeId == Required.typeId; });
        if (Entry == m_AstralSourceAmounts.cend()) {
            Enough = false;
            continue;
        }
        Owned.append(*Entry);
        Enough = Enough && Entry->count >= Required.count;
    }
    return Owned;
}

} // namespace zarno::imbuing

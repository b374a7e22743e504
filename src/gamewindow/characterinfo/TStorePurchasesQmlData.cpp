/*
 * Hands the three purchase lists to their models once, in the constructor, and answers the plain
 * values from the shared storage at the moment they are read. Each getter works without a storage
 * as well and then gives zero, false or an empty list, while the two boost texts show the
 * formatted value of zero. The models get no later update from here.
 */
#include "gamewindow/characterinfo/TStorePurchasesQmlData.h"

#include "cyclopedia/characterinfo/TStorePurchasesStorage.h"
#include "shared/text/DurationFormatting.h"

namespace zarno::gamewindow {

TStorePurchasesQmlData::TStorePurchasesQmlData(std::shared_ptr<zarno::cyclopedia::TStorePurchasesStorage> pPurchases)
    : m_pPurchases(std::move(pPurchases))
{
    if (m_pPurchases) {
        m_StoreBlessings.setItems(m_pPurchases->storeBlessings);
        m_HirelingOutfits.setItems(m_pPurchases->hirelingOutfits);
        m_HouseItems.setItems(m_pPurchases->houseItems);
    }
}

TStorePurchasesQmlData::~TStorePurchasesQmlData() = default;

QString TStorePurchasesQmlData::remainingStoreXpBoost() const
{
    return zarno::shared::formatHoursMinutes(m_pPurchases ? m_pPurchases->remainingStoreXpBoost : 0);
}

QString TStorePurchasesQmlData::remainingDailyRewardXpBoost() const
{
    return zarno::shared::formatHoursMinutes(m_pPurchases ? m_pPurchases->remainingDailyRewardXpBoost : 0);
}

int TStorePurchasesQmlData::preySlots() const
{
    return m_pPurchases ? m_pPurchases->preySlots : 0;
}

int TStorePurchasesQmlData::preyWildcards() const
{
    return m_pPurchases ? m_pPurchases->preyWildcards : 0;
}

int TStorePurchasesQmlData::collectionTokens() const
{
    return m_pPurchases ? m_pPurchases->collectionTokens : 0;
}

bool TStorePurchasesQmlData::hasCharmExpansion() const
{
    return m_pPurchases && m_pPurchases->hasCharmExpansion;
}

int TStorePurchasesQmlData::hirelings() const
{
    return m_pPurchases ? m_pPurchases->hirelings : 0;
}

QStringList TStorePurchasesQmlData::hirelingJobs() const
{
    // The names are gathered one by one into a QStringList, which QML sees as an array of strings.
    QStringList Jobs;
    if (m_pPurchases) {
        for (const QString& Job : m_pPurchases->hirelingJobs) {
            Jobs.append(Job);
        }
    }
    return Jobs;
}

} // namespace zarno::gamewindow

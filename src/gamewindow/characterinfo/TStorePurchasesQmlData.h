/*
 * Offers the purchase summary to QML as read-only values and three list models that live inside
 * the object itself. Every property is CONSTANT and has no notify signal, so bindings do not
 * follow later changes of the storage; showing other purchases takes a new object.
 */
#pragma once

#include "gamewindow/characterinfo/THouseItemModel.h"
#include "gamewindow/characterinfo/TSimpleNameAndCountModel.h"

#include <QObject>
#include <QStringList>

#include <memory>

namespace zarno::cyclopedia {
class TStorePurchasesStorage;
}

namespace zarno::gamewindow {

// The store purchase summary page: boosts, prey, tokens, hirelings and the lists of blessings, hireling outfits
// and house objects.
class TStorePurchasesQmlData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString remainingStoreXpBoost READ remainingStoreXpBoost CONSTANT FINAL)
    Q_PROPERTY(QString remainingDailyRewardXpBoost READ remainingDailyRewardXpBoost CONSTANT FINAL)
    Q_PROPERTY(QObject* storeBlessings READ storeBlessings CONSTANT FINAL)
    Q_PROPERTY(int preySlots READ preySlots CONSTANT FINAL)
    Q_PROPERTY(int preyWildcards READ preyWildcards CONSTANT FINAL)
    Q_PROPERTY(int collectionTokens READ collectionTokens CONSTANT FINAL)
    Q_PROPERTY(bool hasCharmExpansion READ hasCharmExpansion CONSTANT FINAL)
    Q_PROPERTY(int hirelings READ hirelings CONSTANT FINAL)
    Q_PROPERTY(QStringList hirelingJobs READ hirelingJobs CONSTANT FINAL)
    Q_PROPERTY(QObject* hirelingOutfits READ hirelingOutfits CONSTANT FINAL)
    Q_PROPERTY(QObject* houseItems READ houseItems CONSTANT FINAL)

public:
    explicit TStorePurchasesQmlData(std::shared_ptr<zarno::cyclopedia::TStorePurchasesStorage> pPurchases);
    ~TStorePurchasesQmlData() override;

    // Hours and minutes, "00:59" for 3,599 seconds.
    QString remainingStoreXpBoost() const;
    QString remainingDailyRewardXpBoost() const;
    // The pointer leads to a member, so it is valid only as long as this object. It is read as a
    // property, which leaves ownership with C++; from an invokable method the QML engine could
    // claim the parentless model and try to delete it.
    QObject* storeBlessings() { return &m_StoreBlessings; }
    int preySlots() const;
    int preyWildcards() const;
    int collectionTokens() const;
    bool hasCharmExpansion() const;
    int hirelings() const;
    QStringList hirelingJobs() const;
    QObject* hirelingOutfits() { return &m_HirelingOutfits; }
    QObject* houseItems() { return &m_HouseItems; }

private:
    // May be null, which each reader has to check; otherwise it keeps the storage alive for the
    // getters.
    std::shared_ptr<zarno::cyclopedia::TStorePurchasesStorage> m_pPurchases;
    TSimpleNameAndCountModel m_StoreBlessings;
    TSimpleNameAndCountModel m_HirelingOutfits;
    THouseItemModel m_HouseItems;
};

} // namespace zarno::gamewindow

#include "gamewindow/market/UpgradeClassificationFilters.h"

#include "exaltation/TExaltationStorage.h"
#include "sessioninterface/IGameSession.h"

namespace zarno::market {

namespace {

using zarno::gamewindow::TAppearanceTypeFilterSelection;

std::shared_ptr<zarno::exaltation::TExaltationStorage> exaltationStorageOf(
    const std::shared_ptr<zarno::game::IGameSession>& pGameSession)
{
    return pGameSession ? pGameSession->getExaltationStorage() : nullptr;
}

TAppearanceTypeFilterSelection filterSelection(int Kind, int Value)
{
    TAppearanceTypeFilterSelection Selection;
    Selection.kind = Kind;
    Selection.value = Value;
    return Selection;
}

// The tiers a classification selector of kind "all" or "one" offers; empty for the other kinds.
std::vector<quint8> tiersOfSelector(
    const zarno::exaltation::TExaltationStorage& Storage, const TAppearanceTypeFilterSelection& ClassificationSelector)
{
    if (ClassificationSelector.kind == TAppearanceTypeFilterSelection::One) {
        return Storage.upgradeTiersOfClassification(quint8(ClassificationSelector.value));
    }
    if (ClassificationSelector.kind == TAppearanceTypeFilterSelection::All) {
        return Storage.allUpgradeTiers();
    }
    return {};
}

} // namespace

QStringList classificationFilterTexts(bool Enabled, const std::shared_ptr<zarno::game::IGameSession>& pGameSession)
{
    if (!Enabled) {
        return { QString() };
    }
    QStringList Texts { qtTrId("market_filter_class_all"), qtTrId("market_filter_class_none") };
    if (const auto pStorage = exaltationStorageOf(pGameSession)) {
        for (const quint8 Classification : pStorage->upgradeClassifications()) {
            Texts.append(qtTrId("market_filter_class").arg(Classification));
        }
    }
    return Texts;
}

TAppearanceTypeFilterSelection classificationFilterSelector(
    bool Enabled, const std::shared_ptr<zarno::game::IGameSession>& pGameSession, int SelectedIndex)
{
    if (!Enabled) {
        return filterSelection(TAppearanceTypeFilterSelection::Off, 0);
    }
    if (SelectedIndex == 0) {
        return filterSelection(TAppearanceTypeFilterSelection::All, 0);
    }
    if (SelectedIndex == 1) {
        return filterSelection(TAppearanceTypeFilterSelection::None, 0);
    }
    if (const auto pStorage = exaltationStorageOf(pGameSession); pStorage && SelectedIndex >= 2) {
        const auto Classifications = pStorage->upgradeClassifications();
        if (size_t(SelectedIndex - 2) < Classifications.size()) {
            return filterSelection(TAppearanceTypeFilterSelection::One, Classifications[size_t(SelectedIndex - 2)]);
        }
    }
    return filterSelection(TAppearanceTypeFilterSelection::Off, 0);
}

QStringList tierFilterTexts(bool Enabled, const std::shared_ptr<zarno::game::IGameSession>& pGameSession,
    const TAppearanceTypeFilterSelection& ClassificationSelector)
{
    const auto pStorage = exaltationStorageOf(pGameSession);
    if (!Enabled || !pStorage) {
        return { QString() };
    }
    QStringList Texts;
    for (const quint8 Tier : tiersOfSelector(*pStorage, ClassificationSelector)) {
        Texts.append(qtTrId("market_filter_tier").arg(Tier));
    }
    return Texts;
}

TAppearanceTypeFilterSelection tierFilterSelector(bool Enabled,
    const TAppearanceTypeFilterSelection& ClassificationSelector,
    const std::shared_ptr<zarno::game::IGameSession>& pGameSession, int SelectedIndex)
{
    const auto pStorage = exaltationStorageOf(pGameSession);
    if (!Enabled || !pStorage) {
        return filterSelection(TAppearanceTypeFilterSelection::Off, 0);
    }
    const auto Tiers = tiersOfSelector(*pStorage, ClassificationSelector);
    if (SelectedIndex < 0 || size_t(SelectedIndex) >= Tiers.size()) {
        return filterSelection(TAppearanceTypeFilterSelection::Off, 0);
    }
    return filterSelection(TAppearanceTypeFilterSelection::One, Tiers[size_t(SelectedIndex)]);
}

std::vector<zarno::appearances::TUpgradeableAppearanceType> expandUpgradeTiers(
    const std::vector<zarno::appearances::TAppearanceType>& Types,
    const std::shared_ptr<zarno::game::IGameSession>& pGameSession)
{
    const auto pStorage = exaltationStorageOf(pGameSession);
    std::vector<zarno::appearances::TUpgradeableAppearanceType> Entries;
    Entries.reserve(Types.size());
    for (const auto& Type : Types) {
        zarno::appearances::TUpgradeableAppearanceType Entry;
        static_cast<zarno::appearances::TAppearanceType&>(Entry) = Type;
        if (!Type.hasUpgradeClassification) {
            Entries.push_back(std::move(Entry));
            continue;
        }
        // Without a session no classification has tiers.
        const auto Tiers
            = pStorage ? pStorage->upgradeTiersOfClassification(Type.upgradeClassification) : std::vector<quint8>();
        for (const quint8 Tier : Tiers) {
            Entry.upgradeTier = Tier;
            Entries.push_back(Entry);
        }
    }
    return Entries;
}

} // namespace zarno::market

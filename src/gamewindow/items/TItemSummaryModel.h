#pragma once

#include "cyclopedia/characterinfo/TCharacterInfoRecords.h"
#include "shared/models/TSimpleVectorAbstractListModel.h"

#include <memory>

namespace zarno::config {
class TClientOptions;
}

namespace zarno::gamewindow {

// Every object the character owns, one row per type and tier, with its amounts per storage place.
class TItemSummaryModel : public ::shared::TSimpleVectorAbstractListModel<zarno::cyclopedia::TItemInformation>
{
public:
    enum ERole {
        AppearanceTypeIDRole = 257,
        UpgradeTierRole,
        NameRole,
        InventoryAmountRole,
        StashAmountRole,
        DepotAmountRole,
        InboxAmountRole,
        StoreInboxAmountRole,
        TotalAmountRole,
        LootValueSourceUnderRole,
        LootValueSourceOverRole,
    };

    explicit TItemSummaryModel(std::shared_ptr<zarno::config::TClientOptions> pClientOptions);
    ~TItemSummaryModel() override;

    QHash<int, QByteArray> roleNames() const override;
    QVariant itemData(const zarno::cyclopedia::TItemInformation& Item, int Role) const override;

private:
    // The loot value picture drawn in the given visualisation mode, empty in any other.
    QString lootValueSource(const zarno::cyclopedia::TItemInformation& Item, int Mode) const;

    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
};

} // namespace zarno::gamewindow

/*
 * Supplies the rows of an object-type list with counts, names, loot-value images and a tracking
 * mark, worked out on request from shared storages instead of being kept in the rows. Data flows
 * from the view through itemData, which picks a helper by role, and the helper asks whichever
 * storage is connected; a missing storage leads to a neutral answer such as 0 or an empty string.
 * Change signals run the other way: each slot announces the roles its source affects, for the
 * whole list. Client options are fixed at construction, while the three storages can be swapped or
 * released at run time, so their connections are kept in a separate set.
 */
#include "gamewindow/container/TAppearanceTypeListModel.h"

#include "config/TClientOptions.h"
#include "container/TObjectCountStorage.h"
#include "cyclopedia/analysers/TItemPriceStorage.h"
#include "cyclopedia/analysers/TItemTrackingStorage.h"
#include "shared/text/NumberSearchTexts.h"
#include "shared/net/ImageUrls.h"
#include "shared/text/NumberFormatting.h"

#include <algorithm>
#include <utility>

namespace zarno::gamewindow {

namespace {

constexpr quint32 AbbreviatedTooltipLimit = 65000;
constexpr quint32 MaximumStackCount = 255;
constexpr int TypeListGlowingBorderStyle = 1;
constexpr int TypeListColorEdgeStyle = 2;

} // namespace

TAppearanceTypeListModel::TAppearanceTypeListModel(bool AbbreviatedCountText, bool HighlightTrackedItems,
    bool CountByOwnTypeId, std::shared_ptr<zarno::config::TClientOptions> pClientOptions)
    : m_AbbreviatedCountText(AbbreviatedCountText)
    , m_HighlightTrackedItems(HighlightTrackedItems)
    , m_CountByOwnTypeId(CountByOwnTypeId)
    , m_pClientOptions(std::move(pClientOptions))
{
    // Options may be null; the model then works without loot-value images, since lootValueImage
    // returns an empty string in that case.
    if (m_pClientOptions) {
        m_OptionsConnections.add(
            connect(m_pClientOptions.get(), &zarno::config::TClientOptions::appearanceTypeListModelOptionsChanged, this,
                &TAppearanceTypeListModel::onItemPriceVisualizationChanged));
    }
}

TAppearanceTypeListModel::~TAppearanceTypeListModel()
{
    // Both sets are cut while the members are still alive. QObject drops leftover connections in
    // its own destructor, which runs after the members of this class are gone.
    m_StorageConnections.disconnectAll();
    m_OptionsConnections.disconnectAll();
}

QHash<int, QByteArray> TAppearanceTypeListModel::roleNames() const
{
    // Starts from the base names so that the standard Qt roles stay reachable. The strings are
    // what QML delegates bind to, so renaming one breaks those bindings without a compile error.
    QHash<int, QByteArray> Names = QAbstractListModel::roleNames();
    Names.insert(TypeIDRole, "typeID");
    Names.insert(DisplayTypeIDRole, "displayTypeID");
    Names.insert(CumulativeCountRole, "cumulativeCount");
    Names.insert(TypeCountRole, "typeCount");
    Names.insert(CountStringRole, "countString");
    Names.insert(CountAndNameTooltipRole, "countAndNameTooltip");
    Names.insert(TypeNameRole, "typeName");
    Names.insert(LootvalueImageSourceUnderItemRole, "lootvalueImageSourceUnderItem");
    Names.insert(LootvalueImageSourceOverItemRole, "lootvalueImageSourceOverItem");
    Names.insert(HighlightTextRole, "highlightText");
    Names.insert(ClassificationRole, "classification");
    Names.insert(UpgradeTierRole, "upgradeTier");
    Names.insert(MarketcategoryRole, "marketcategory");
    Names.insert(DecoItemObjectIDRole, "decoItemObjectID");
    return Names;
}

quint32 TAppearanceTypeListModel::countOf(const zarno::appearances::TUpgradeableAppearanceType& Entry) const
{
    if (!m_pObjectCountStorage) {
        return 0;
    }
    // The key decides what is added up: the entry's own id counts that id alone, while
    // cyclopediaType gives entries sharing that type the same count.
    const quint16 Key = m_CountByOwnTypeId ? Entry.id : Entry.cyclopediaType;
    // This tests whether a tier is present, not its value: an entry with tier 0 set still takes
    // the lookup by tier, and one without a tier takes the lookup by key alone.
    const qint32 Count = Entry.upgradeTier ? m_pObjectCountStorage->objectCount(Key, *Entry.upgradeTier)
                                           : m_pObjectCountStorage->objectCount(Key);
    // A negative count has to be raised to 0 before the cast, because -1 as quint32 would become
    // 4294967295.
    return quint32(std::max(0, Count));
}

int TAppearanceTypeListModel::displayTypeIdOf(const zarno::appearances::TAppearanceType& Type) const
{
    // Models counting by own id show the market's id when the type has market properties. In other
    // cases the cyclopedia type wins unless it is 0: id 500 with cyclopediaType 400 shows 400,
    // with cyclopediaType 0 it shows 500.
    if (m_CountByOwnTypeId && Type.marketProperties) {
        return Type.marketProperties->showAsObjectId;
    }
    return Type.cyclopediaType != 0 ? Type.cyclopediaType : Type.id;
}

// Serves both image roles, which differ in the Style they pass. As Style must equal the configured
// one, at most one of the two roles yields an image for a row: with style 2 configured, the
// under-item role is empty and the over-item role gives the color edge.
QString TAppearanceTypeListModel::lootValueImage(const zarno::appearances::TAppearanceType& Type, int Style) const
{
    if (!m_pItemPriceStorage || !m_pClientOptions) {
        return QString();
    }
    const int Level = m_pItemPriceStorage->getLootValueTier(Type.cyclopediaType);
    // Level 0 means no mark, whatever style is configured.
    if (Level == 0 || m_pClientOptions->getColorizeLootStyle() != Style) {
        return QString();
    }
    return Style == TypeListGlowingBorderStyle ? ::zarno::shared::containerSlotGlowingBorderUrl(Level)
                                               : ::zarno::shared::containerSlotColorEdgeUrl(Level);
}

QVariant TAppearanceTypeListModel::itemData(const zarno::appearances::TUpgradeableAppearanceType& Entry, int Role) const
{
    switch (Role) {
    case TypeIDRole:
        return int(Entry.id);
    case DisplayTypeIDRole:
        return displayTypeIdOf(Entry);
    case CumulativeCountRole:
        // Capped for display as a stack: a count of 300 gives 255 here, while TypeCountRole still
        // reports 300.
        return uint(std::min(countOf(Entry), MaximumStackCount));
    case TypeCountRole:
        return uint(countOf(Entry));
    case CountStringRole: {
        const quint32 Count = countOf(Entry);
        return m_AbbreviatedCountText ? ::zarno::shared::formatAbbreviatedCount(Count) : makeCountSearchText(Count);
    }
    case CountAndNameTooltipRole: {
        // Without a name there is no tooltip at all, whereas TypeNameRole falls back to a
        // translated placeholder.
        if (Entry.name.isEmpty()) {
            return QString();
        }
        // Without a count storage countOf would return 0, so the bare name is shown instead of
        // claiming that none are owned.
        if (!m_pObjectCountStorage) {
            return Entry.name;
        }
        const quint32 Count = countOf(Entry);
        // The limit itself is still written out: 65000 is formatted in full, 65001 becomes "65k+".
        // Models without abbreviated texts write out larger counts too.
        const QString CountText = m_AbbreviatedCountText && Count > AbbreviatedTooltipLimit
            ? QStringLiteral("65k+")
            : formatGroupedU32(Count);
        return QStringLiteral("%1x %2").arg(CountText, Entry.name);
    }
    case TypeNameRole:
        return Entry.name.isEmpty() ? qtTrId("dummy_unknown") : Entry.name;
    case LootvalueImageSourceUnderItemRole:
        return lootValueImage(Entry, TypeListGlowingBorderStyle);
    case LootvalueImageSourceOverItemRole:
        return lootValueImage(Entry, TypeListColorEdgeStyle);
    case HighlightTextRole:
        // Tracking is looked up by cyclopedia type, also in models that count by own type id.
        return m_HighlightTrackedItems && m_pItemTrackingStorage
            && m_pItemTrackingStorage->isTracked(Entry.cyclopediaType);
    case ClassificationRole:
        return Entry.hasUpgradeClassification ? int(Entry.upgradeClassification) : 0;
    case UpgradeTierRole:
        return Entry.upgradeTier ? int(*Entry.upgradeTier) : 0;
    case MarketcategoryRole:
        return static_cast<int>(Entry.objectCategory);
    default:
        return QVariant();
    }
}

bool TAppearanceTypeListModel::differsFrom(
    const std::vector<zarno::appearances::TUpgradeableAppearanceType>& Entries) const
{
    // Uses the entry type's own equality, not the looser same-row rule of the partial update, so a
    // differing length or order also counts as a difference.
    return !(Entries == items());
}

void TAppearanceTypeListModel::connectToStorages(std::shared_ptr<zarno::cyclopedia::TItemPriceStorage> pItemPriceStorage,
    std::shared_ptr<zarno::cyclopedia::TItemTrackingStorage> pItemTrackingStorage,
    std::shared_ptr<zarno::container::TObjectCountStorage> pObjectCountStorage)
{
    // The old connections go first, before the pointers that keep the previous storages alive are
    // overwritten. This also keeps a repeated call from connecting a slot twice.
    m_StorageConnections.disconnectAll();
    m_pItemPriceStorage = std::move(pItemPriceStorage);
    m_pItemTrackingStorage = std::move(pItemTrackingStorage);
    m_pObjectCountStorage = std::move(pObjectCountStorage);
    // Any of the three storages may be null; its signal is then left unconnected and the roles
    // that depend on it return their neutral values.
    if (m_pItemPriceStorage) {
        m_StorageConnections.add(connect(m_pItemPriceStorage.get(),
            &zarno::cyclopedia::TItemPriceStorage::configurationChangedFromUserInput, this,
            &TAppearanceTypeListModel::onItemPriceVisualizationChanged));
    }
    if (m_pItemTrackingStorage) {
        m_StorageConnections.add(connect(m_pItemTrackingStorage.get(),
            &zarno::cyclopedia::TItemTrackingStorage::configurationChangedFromUserInput, this,
            &TAppearanceTypeListModel::onItemTrackingChanged));
    }
    if (m_pObjectCountStorage) {
        m_StorageConnections.add(connect(m_pObjectCountStorage.get(),
            &zarno::container::TObjectCountStorage::objectCountsChanged, this,
            &TAppearanceTypeListModel::onObjectCountsChanged));
    }
}

void TAppearanceTypeListModel::disconnectFromStorages()
{
    // The options connection is left in place, so the model still reacts to option changes while
    // it has no storages.
    m_StorageConnections.disconnectAll();
    m_pItemPriceStorage.reset();
    m_pItemTrackingStorage.reset();
    m_pObjectCountStorage.reset();
}

void TAppearanceTypeListModel::onItemPriceVisualizationChanged()
{
    // Reached from price changes and from option changes alike; both can alter the level or the
    // style that lootValueImage works with.
    refreshAllRows({ LootvalueImageSourceUnderItemRole, LootvalueImageSourceOverItemRole });
}

void TAppearanceTypeListModel::onItemTrackingChanged()
{
    refreshAllRows({ HighlightTextRole });
}

void TAppearanceTypeListModel::onObjectCountsChanged()
{
    // These are the roles computed through countOf. A new role that uses it has to be added here,
    // or views keep showing its old value.
    refreshAllRows({ CumulativeCountRole, TypeCountRole, CountStringRole, CountAndNameTooltipRole });
}

void TAppearanceTypeListModel::refreshAllRows(const QVector<int>& Roles)
{
    // An empty list has no valid first or last index to put into the signal.
    if (rowCount() > 0) {
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), Roles);
    }
}

} // namespace zarno::gamewindow

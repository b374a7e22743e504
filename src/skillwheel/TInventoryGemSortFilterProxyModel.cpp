/*
 * Filters gem rows by reading the gem records of the source TInventoryGemListModel directly
 * instead of going through its roles. A gem must pass the text, affinity, quality and lock
 * criteria together, and each criterion has a neutral value that lets any gem through. The setters
 * store a changed value and call filterHasChanged, which notifies the bindings and then makes Qt
 * filter the rows again.
 */
#include "skillwheel/TInventoryGemSortFilterProxyModel.h"

#include "skillwheel/GemPresentation.h"
#include "skillwheel/TInventoryGemListModel.h"

#include <QStringList>

namespace zarno::skillwheel {

namespace {

// The joined texts carry spaces for the line breaks, so a search can span two lines of one description.
bool gemTextsContain(const std::vector<QString>& Texts, const QString& Search)
{
    QStringList Parts;
    for (const QString& Text : Texts) {
        Parts << Text;
    }
    // The texts "ab" and "c\nd" become "ab c d", so both "b c" and "c d" are found.
    QString Joined = Parts.join(QLatin1Char(' '));
    Joined.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (Joined.contains(Search, Qt::CaseInsensitive)) {
        return true;
    }
    // The joined text has lost its line breaks, so a search that itself contains one can match
    // only in the unchanged texts.
    for (const QString& Text : Texts) {
        if (Text.contains(Search, Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

} // namespace

TInventoryGemSortFilterProxyModel::TInventoryGemSortFilterProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
}

TInventoryGemSortFilterProxyModel::~TInventoryGemSortFilterProxyModel() = default;

void TInventoryGemSortFilterProxyModel::setFilterModName(const QString& Text)
{
    if (Text != m_FilterModName) {
        m_FilterModName = Text;
        filterHasChanged();
    }
}

void TInventoryGemSortFilterProxyModel::setFilterDomainAffinity(int Affinity)
{
    if (Affinity != m_FilterDomainAffinity) {
        m_FilterDomainAffinity = Affinity;
        filterHasChanged();
    }
}

void TInventoryGemSortFilterProxyModel::setFilterGemQuality(int Quality)
{
    if (Quality != m_FilterGemQuality) {
        m_FilterGemQuality = Quality;
        filterHasChanged();
    }
}

void TInventoryGemSortFilterProxyModel::setShowLockedOnly(bool LockedOnly)
{
    if (LockedOnly != m_ShowLockedOnly) {
        m_ShowLockedOnly = LockedOnly;
        filterHasChanged();
    }
}

void TInventoryGemSortFilterProxyModel::resetFilters()
{
    // Written straight to the members, since the setters would notify and filter again for each
    // value that differs. The signal goes out even if no filter was set.
    m_FilterModName.clear();
    m_FilterDomainAffinity = -1;
    m_FilterGemQuality = -1;
    m_ShowLockedOnly = false;
    filterHasChanged();
}

void TInventoryGemSortFilterProxyModel::filterHasChanged()
{
    // Directly connected slots run before the rows are filtered again: they read the new filter
    // values but still see the old rows.
    Q_EMIT filterChanged();
    invalidateFilter();
}

QVariantMap TInventoryGemSortFilterProxyModel::rowData(const QModelIndex& Index) const
{
    QVariantMap Row;
    if (!Index.isValid()) {
        return Row;
    }
    // Role names come from the source model, while Index must belong to this proxy, whose data()
    // maps it to the source.
    const auto Names = roleNames();
    for (auto It = Names.cbegin(); It != Names.cend(); ++It) {
        Row.insert(QString::fromUtf8(It.value()), data(Index, It.key()));
    }
    return Row;
}

bool TInventoryGemSortFilterProxyModel::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    const auto* pGems = qobject_cast<const TInventoryGemListModel*>(sourceModel());
    // The range check guards the direct access to items() below. A source of another class, or
    // none, shows no rows.
    if (!pGems || SourceParent.isValid() || SourceRow < 0
        || static_cast<std::size_t>(SourceRow) >= pGems->items().size()) {
        return false;
    }
    const auto& Gem = pGems->items()[static_cast<std::size_t>(SourceRow)];
    // Basic modifier texts depend on the vocation, so it is read from the source model for each
    // row tested.
    if (!m_FilterModName.isEmpty()
        && !gemTextsContain(gemSearchTexts(Gem, pGems->currentVocation()), m_FilterModName)) {
        return false;
    }
    if (m_FilterDomainAffinity != -1 && m_FilterDomainAffinity != Gem.affinity) {
        return false;
    }
    if (m_FilterGemQuality != -1 && m_FilterGemQuality != gemQualityOf(Gem)) {
        return false;
    }
    return !m_ShowLockedOnly || Gem.isLocked;
}

} // namespace zarno::skillwheel

#include "moc_TInventoryGemSortFilterProxyModel.cpp"

#pragma once

#include <QSortFilterProxyModel>
#include <QString>
#include <QVariantMap>

namespace zarno::skillwheel {

// The gem grid's filters: a text in the modifier descriptions, an affinity, a quality and locked gems only. The
// source order stays; nothing is sorted.
class TInventoryGemSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString filterModName READ filterModName WRITE setFilterModName NOTIFY filterChanged)
    Q_PROPERTY(int filterDomainAffinity READ filterDomainAffinity WRITE setFilterDomainAffinity NOTIFY filterChanged)
    Q_PROPERTY(int filterGemQuality READ filterGemQuality WRITE setFilterGemQuality NOTIFY filterChanged)
    Q_PROPERTY(bool showLockedOnly READ showLockedOnly WRITE setShowLockedOnly NOTIFY filterChanged)

public:
    explicit TInventoryGemSortFilterProxyModel(QObject* pParent = nullptr);
    ~TInventoryGemSortFilterProxyModel() override;

    QString filterModName() const { return m_FilterModName; }
    // Each setter acts only on a value different from the stored one.
    void setFilterModName(const QString& Text);
    // -1 for any affinity.
    int filterDomainAffinity() const { return m_FilterDomainAffinity; }
    void setFilterDomainAffinity(int Affinity);
    // -1 for any quality.
    int filterGemQuality() const { return m_FilterGemQuality; }
    void setFilterGemQuality(int Quality);
    bool showLockedOnly() const { return m_ShowLockedOnly; }
    void setShowLockedOnly(bool LockedOnly);
    // Back to "", -1, -1 and false with one filterChanged.
    void resetFilters();

    Q_INVOKABLE QVariantMap rowData(const QModelIndex& Index) const;

Q_SIGNALS:
    void filterChanged();

protected:
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;

private:
    void filterHasChanged();

    QString m_FilterModName;
    int m_FilterDomainAffinity = -1;
    int m_FilterGemQuality = -1;
    bool m_ShowLockedOnly = false;
};

} // namespace zarno::skillwheel

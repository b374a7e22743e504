#pragma once

#include "gamewindow/outfits/TOutfitsMountsSummonSkinsModel.h"

#include <QColor>
#include <QSortFilterProxyModel>

#include <array>

namespace zarno::gamewindow {

// Filters the outfits, mounts and summon skins of the character information by kind and source, and gives the
// colours the character wears them in. Keeps the source order. QML names the type and reads its enumerations.
class TOutfitMountSummonSkinsListDataModelSortFilterProxy : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(EQmlOutfitMountTypeFilter typeFilter READ typeFilter WRITE setTypeFilter NOTIFY typeFilterChanged)
    Q_PROPERTY(
        EQmlOutfitMountSourceFilter sourceFilter READ sourceFilter WRITE setSourceFilter NOTIFY sourceFilterChanged)
    Q_PROPERTY(QColor headColor READ headColor NOTIFY headColorIndexChanged)
    Q_PROPERTY(QColor torsoColor READ torsoColor NOTIFY torsoColorIndexChanged)
    Q_PROPERTY(QColor legsColor READ legsColor NOTIFY legsColorIndexChanged)
    Q_PROPERTY(QColor detailColor READ detailColor NOTIFY detailColorIndexChanged)

public:
    enum EQmlOutfitMountTypeFilter {
        Outfits = 0,
        Mounts = 1,
        SummonSkins = 2,
    };
    Q_ENUM(EQmlOutfitMountTypeFilter)

    enum EQmlOutfitMountSourceFilter {
        All = 0,
        Standard = 1,
        Quest = 2,
        Store = 3,
    };
    Q_ENUM(EQmlOutfitMountSourceFilter)

    // Head, torso, legs, detail.
    using TColorIndices = std::array<quint8, 4>;

    explicit TOutfitMountSummonSkinsListDataModelSortFilterProxy(QObject* pParent = nullptr);
    ~TOutfitMountSummonSkinsListDataModelSortFilterProxy() override;

    TOutfitsMountsSummonSkinsModel& outfitsModel() { return m_Model; }

    EQmlOutfitMountTypeFilter typeFilter() const { return m_TypeFilter; }
    void setTypeFilter(EQmlOutfitMountTypeFilter Filter);
    EQmlOutfitMountSourceFilter sourceFilter() const { return m_SourceFilter; }
    // A mount is never standard and a summon skin never from the store: such a choice is ignored.
    void setSourceFilter(EQmlOutfitMountSourceFilter Filter);

    // The colours of the shown kind: the outfit's, the mount's, black for summon skins.
    QColor headColor() const { return shownColor(0); }
    QColor torsoColor() const { return shownColor(1); }
    QColor legsColor() const { return shownColor(2); }
    QColor detailColor() const { return shownColor(3); }

    const TColorIndices& outfitColorIndices() const { return m_OutfitColors; }
    const TColorIndices& mountColorIndices() const { return m_MountColors; }
    // Each colour is announced right after it is set.
    void setOutfitColorIndices(const TColorIndices& Colors) { setColorIndices(m_OutfitColors, Colors); }
    void setMountColorIndices(const TColorIndices& Colors) { setColorIndices(m_MountColors, Colors); }

Q_SIGNALS:
    void typeFilterChanged();
    void sourceFilterChanged();
    void headColorIndexChanged();
    void torsoColorIndexChanged();
    void legsColorIndexChanged();
    void detailColorIndexChanged();

protected:
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;

private:
    QColor shownColor(std::size_t Part) const;
    void setColorIndices(TColorIndices& Target, const TColorIndices& Colors);

    TOutfitsMountsSummonSkinsModel m_Model;
    EQmlOutfitMountSourceFilter m_SourceFilter = All;
    EQmlOutfitMountTypeFilter m_TypeFilter = Outfits;
    TColorIndices m_OutfitColors {};
    TColorIndices m_MountColors {};
};

} // namespace zarno::gamewindow

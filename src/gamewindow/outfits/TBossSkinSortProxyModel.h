#pragma once

#include "gamewindow/outfits/TBossSkinModel.h"

#include <QSortFilterProxyModel>

namespace zarno::gamewindow {

// The podium's looks by name, filtered by a part of the name.
class TBossSkinSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString outfitNameFilter READ outfitNameFilter WRITE setOutfitNameFilter NOTIFY filterChanged)

public:
    explicit TBossSkinSortProxyModel(QObject* pParent = nullptr);
    ~TBossSkinSortProxyModel() override;

    TBossSkinModel& skinModel() { return m_Model; }
    const TBossSkinModel& skinModel() const { return m_Model; }

    QString outfitNameFilter() const { return m_OutfitNameFilter; }
    void setOutfitNameFilter(const QString& Filter);

    Q_INVOKABLE void resetFilter();

Q_SIGNALS:
    void filterChanged();

protected:
    // By character codes: a capital letter comes before every lower-case one.
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;

private:
    TBossSkinModel m_Model;
    QString m_OutfitNameFilter;
};

} // namespace zarno::gamewindow

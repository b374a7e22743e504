/*
 * Declares a proxy that brings its own source model along: the owner fills the list through
 * listModel(), while QML reads the sorted and filtered rows from the proxy itself.
 */
#pragma once

#include "gamewindow/outfits/TCustomiseCharacterModel.h"

#include <QSortFilterProxyModel>

namespace zarno::gamewindow {

// One list of the outfit dialog, owned entries first, filtered by name and to owned entries on request.
class TCustomizeCharacterSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(bool showOnlyOwnOutfits READ showOnlyOwnOutfits WRITE setShowOnlyOwnOutfits NOTIFY filterChanged)
    Q_PROPERTY(QString outfitNameFilter READ outfitNameFilter WRITE setOutfitNameFilter NOTIFY filterChanged)
    Q_PROPERTY(int numberOfOwnedOutfits READ numberOfOwnedOutfits)

public:
    explicit TCustomizeCharacterSortProxyModel(QObject* pParent = nullptr);
    ~TCustomizeCharacterSortProxyModel() override;

    // Gives the unfiltered source. Its row numbers differ from the proxy's as soon as sorting or a
    // filter moves or hides a row.
    TCustomiseCharacterModel& listModel() { return m_Model; }
    const TCustomiseCharacterModel& listModel() const { return m_Model; }

    bool showOnlyOwnOutfits() const { return m_ShowOnlyOwnOutfits; }
    void setShowOnlyOwnOutfits(bool ShowOnlyOwnOutfits);
    QString outfitNameFilter() const { return m_OutfitNameFilter; }
    void setOutfitNameFilter(const QString& Filter);
    // Over the whole list, whatever the filters hide.
    int numberOfOwnedOutfits() const;

    Q_INVOKABLE void resetFilter();

Q_SIGNALS:
    void filterChanged();

protected:
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;
    // Combines both conditions; a row must meet the two of them to be shown.
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;

private:
    // Held by value, so the list lives and dies with the proxy.
    TCustomiseCharacterModel m_Model;
    // Together with the empty name filter, this start value lets the whole list through.
    bool m_ShowOnlyOwnOutfits = false;
    QString m_OutfitNameFilter;
};

} // namespace zarno::gamewindow

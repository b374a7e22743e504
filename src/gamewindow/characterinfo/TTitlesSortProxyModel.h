#pragma once

#include "gamewindow/characterinfo/TTitlesModel.h"

#include <QSortFilterProxyModel>

namespace zarno::gamewindow {

// Sorts the character titles by name regardless of case and filters them by kind and a piece of the name. QML
// names the type and reads its enumerations.
class TTitlesSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString nameFilter READ nameFilter WRITE setNameFilter NOTIFY filterChanged)
    Q_PROPERTY(EQmlTitleFilter titleFilter READ titleFilter WRITE setTitleFilter NOTIFY filterChanged)

public:
    enum EQmlTitleFilter {
        ShowAllTitles = 0,
        ShowPermanentTitles = 1,
        ShowTemporaryTitles = 2,
        ShowUnlockedTitles = 3,
        ShowLockedTitles = 4,
    };
    Q_ENUM(EQmlTitleFilter)

    explicit TTitlesSortProxyModel(QObject* pParent = nullptr);
    ~TTitlesSortProxyModel() override;

    TTitlesModel& titlesModel() { return m_Model; }
    QString nameFilter() const { return m_NameFilter; }
    void setNameFilter(const QString& NameFilter);
    EQmlTitleFilter titleFilter() const { return m_TitleFilter; }
    void setTitleFilter(EQmlTitleFilter Filter);

Q_SIGNALS:
    void filterChanged();

protected:
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;

private:
    TTitlesModel m_Model;
    QString m_NameFilter;
    EQmlTitleFilter m_TitleFilter = ShowAllTitles;
};

} // namespace zarno::gamewindow

/*
 * Declares the list that a view binds to when a team leader picks an activity, together with its
 * filter settings as properties. The source rows live inside the object, so callers hand over
 * plain activities and need no model of their own.
 */
#pragma once

#include "gamewindow/teamfinder/TActivitiesModel.h"

#include <QSortFilterProxyModel>
#include <QString>

namespace zarno::gamewindow {

// The activity list sorted by type text and name, filtered by words and by activity type.
class TActivitiesSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString nameFilter READ nameFilter WRITE setNameFilter NOTIFY filterChanged)
    Q_PROPERTY(bool showBosses READ showBosses WRITE setShowBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showHunts READ showHunts WRITE setShowHunts NOTIFY filterChanged)
    Q_PROPERTY(bool showQuests READ showQuests WRITE setShowQuests NOTIFY filterChanged)
    Q_PROPERTY(bool showOther READ showOther WRITE setShowOther NOTIFY filterChanged)

public:
    explicit TActivitiesSortProxyModel(QObject* pParent = nullptr);
    ~TActivitiesSortProxyModel() override;

    // Rows in this model are source rows. A row taken from the sorted view must go through
    // mapToSource before it is used here.
    TActivitiesModel& activities() { return m_Activities; }
    // New rows; the filter is applied to them anew.
    void setActivities(const std::vector<TActivity>& Activities);

    QString nameFilter() const { return m_NameFilter; }
    void setNameFilter(const QString& Filter);
    bool showBosses() const { return m_ShowBosses; }
    void setShowBosses(bool Show);
    bool showHunts() const { return m_ShowHunts; }
    void setShowHunts(bool Show);
    bool showQuests() const { return m_ShowQuests; }
    void setShowQuests(bool Show);
    bool showOther() const { return m_ShowOther; }
    void setShowOther(bool Show);

Q_SIGNALS:
    // Shared by all five filter properties, so a change to one makes bindings to the others read
    // their values again.
    void filterChanged();

protected:
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;
    // A row must pass the name filter and the flag of its activity type.
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;

private:
    // Member is one of the four flags below, passed by reference so that their setters share the
    // comparison, the recomputation and the signal.
    void setFlag(bool& Member, bool Value);
    void refilter();

    TActivitiesModel m_Activities;
    QString m_NameFilter;
    // All four types are shown until a setter hides one.
    bool m_ShowBosses = true;
    bool m_ShowHunts = true;
    bool m_ShowQuests = true;
    bool m_ShowOther = true;
};

} // namespace zarno::gamewindow

/*
 * Holds the filter values beside the team rows and offers the rows that pass to a view, so one
 * object is both the list and its filter panel. The number fields travel as text through one pair
 * of conversion helpers, and the yes or no choices go through one flag setter, so the handling of
 * a change sits in few places. Qt itself calls lessThan and filterAcceptsRow while it maps source
 * rows to shown rows. The team model and the start time manager are members handed out by
 * reference, so they live exactly as long as the proxy.
 */
#pragma once

#include "gamewindow/teamfinder/TTeamsListModel.h"
#include "teamfinder/TTeamStartTimeManager.h"

#include <QSortFilterProxyModel>
#include <QString>

namespace zarno::gamewindow {

// The team list as the join page shows it: the teams the player is involved with first, filtered by words,
// level, vocations, team size, start time and activity type.
class TTeamsListSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int numberOfTeams READ numberOfTeams NOTIFY numberOfTeamsChagned)
    Q_PROPERTY(QString filterLevel READ filterLevel WRITE setFilterLevel NOTIFY filterChanged)
    Q_PROPERTY(QString minTeamSize READ minTeamSize WRITE setMinTeamSize NOTIFY filterChanged)
    Q_PROPERTY(QString maxTeamSize READ maxTeamSize WRITE setMaxTeamSize NOTIFY filterChanged)
    Q_PROPERTY(bool druidWanted READ druidWanted WRITE setDruidWanted NOTIFY filterChanged)
    Q_PROPERTY(bool knightWanted READ knightWanted WRITE setKnightWanted NOTIFY filterChanged)
    Q_PROPERTY(bool paladinWanted READ paladinWanted WRITE setPaladinWanted NOTIFY filterChanged)
    Q_PROPERTY(bool sorcererWanted READ sorcererWanted WRITE setSorcererWanted NOTIFY filterChanged)
    Q_PROPERTY(QString nameFilter READ nameFilter WRITE setNameFilter NOTIFY filterChanged)
    Q_PROPERTY(bool showBosses READ showBosses WRITE setShowBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showHunts READ showHunts WRITE setShowHunts NOTIFY filterChanged)
    Q_PROPERTY(bool showQuests READ showQuests WRITE setShowQuests NOTIFY filterChanged)
    Q_PROPERTY(bool showOther READ showOther WRITE setShowOther NOTIFY filterChanged)
    Q_PROPERTY(uint jitterTime READ jitterTime WRITE setJitterTime NOTIFY filterChanged)
    Q_PROPERTY(QObject* startTimeManager READ startTimeManagerObject CONSTANT)

public:
    explicit TTeamsListSortProxyModel(QObject* pParent = nullptr);
    ~TTeamsListSortProxyModel() override;

    // The reference is to a member: use it to change the source rows, and do not keep it beyond
    // the life of the proxy.
    TTeamsListModel& teams() { return m_Teams; }
    // No filter but the show flags, which are all on.
    void resetFilters();
    bool filterInitialised() const { return m_FilterInitialised; }
    // Presets the level and the own vocation (codes 1 to 4; 0 wants none) once per session.
    void initialiseFilters(quint32 Level, quint8 Vocation);
    // Applies the filter and the order anew and announces the new count.
    void teamsUpdated();

    // Counts the rows left after filtering, not those of the source: with 10 teams of which 3
    // pass, this is 3. Nothing is cached, so a binding rereads it only after numberOfTeamsChagned.
    int numberOfTeams() const { return rowCount(); }
    QString filterLevel() const { return getUIntFilterAsString(m_FilterLevel); }
    // The member is passed by reference, so one helper can serve level, minimum size and maximum
    // size.
    void setFilterLevel(const QString& Text) { setStringAsUIntFilter(Text, m_FilterLevel); }
    QString minTeamSize() const { return getUIntFilterAsString(m_MinTeamSize); }
    void setMinTeamSize(const QString& Text) { setStringAsUIntFilter(Text, m_MinTeamSize); }
    QString maxTeamSize() const { return getUIntFilterAsString(m_MaxTeamSize); }
    void setMaxTeamSize(const QString& Text) { setStringAsUIntFilter(Text, m_MaxTeamSize); }
    bool druidWanted() const { return m_DruidWanted; }
    // Like the other flag setters, this leaves comparing, storing and announcing to setFlag, so do
    // not write the member here directly.
    void setDruidWanted(bool Wanted) { setFlag(m_DruidWanted, Wanted); }
    bool knightWanted() const { return m_KnightWanted; }
    void setKnightWanted(bool Wanted) { setFlag(m_KnightWanted, Wanted); }
    bool paladinWanted() const { return m_PaladinWanted; }
    void setPaladinWanted(bool Wanted) { setFlag(m_PaladinWanted, Wanted); }
    bool sorcererWanted() const { return m_SorcererWanted; }
    void setSorcererWanted(bool Wanted) { setFlag(m_SorcererWanted, Wanted); }
    QString nameFilter() const { return m_NameFilter; }
    void setNameFilter(const QString& Filter);
    bool showBosses() const { return m_ShowBosses; }
    void setShowBosses(bool Show) { setFlag(m_ShowBosses, Show); }
    bool showHunts() const { return m_ShowHunts; }
    void setShowHunts(bool Show) { setFlag(m_ShowHunts, Show); }
    bool showQuests() const { return m_ShowQuests; }
    void setShowQuests(bool Show) { setFlag(m_ShowQuests, Show); }
    bool showOther() const { return m_ShowOther; }
    void setShowOther(bool Show) { setFlag(m_ShowOther, Show); }
    uint jitterTime() const { return m_JitterTime; }
    void setJitterTime(uint Minutes);
    zarno::teamfinder::TTeamStartTimeManager& startTimeManager() { return m_StartTimeFilter; }

Q_SIGNALS:
    void numberOfTeamsChagned();
    // One signal serves all the filter properties, so a change of one makes QML reread each bound
    // filter value.
    void filterChanged();

protected:
    // Qt passes indexes of the source model here, not of the proxy.
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;
    // Runs for each source row when the filter is applied anew, so it has to stay cheap and must
    // not change the model.
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;

private Q_SLOTS:
    void anouceFilterChanged();
    void anouceFilterChangedAndEmitfilterchanged();

private:
    // The property needs a plain QObject pointer. It points to a member, so it stays the same for
    // the life of the proxy, and nobody may delete it.
    QObject* startTimeManagerObject() { return &m_StartTimeFilter; }
    QString getUIntFilterAsString(uint UIntMember) const;
    void setStringAsUIntFilter(const QString& NumberText, quint32& UIntMember);
    void setFlag(bool& Member, bool Value);
    bool acceptsVocations(const QModelIndex& Index) const;
    bool acceptsTeamSize(const QModelIndex& Index) const;
    bool acceptsStartTime(const QModelIndex& Index) const;
    bool acceptsType(const QModelIndex& Index) const;

    TTeamsListModel m_Teams;
    bool m_FilterInitialised = false;
    quint32 m_FilterLevel = 0;
    quint32 m_MinTeamSize = 0;
    quint32 m_MaxTeamSize = 0;
    bool m_DruidWanted = false;
    bool m_KnightWanted = false;
    bool m_PaladinWanted = false;
    bool m_SorcererWanted = false;
    QString m_NameFilter;
    bool m_ShowBosses = true;
    bool m_ShowHunts = true;
    bool m_ShowQuests = true;
    bool m_ShowOther = true;
    quint32 m_JitterTime = 0;
    // Has an object of its own, so its changes do not pass through a setter of this class.
    zarno::teamfinder::TTeamStartTimeManager m_StartTimeFilter;
};

} // namespace zarno::gamewindow

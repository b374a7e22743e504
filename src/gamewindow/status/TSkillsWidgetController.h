#pragma once

#include "config/widgets/TSkillsWidgetOptions.h"
#include "gamewindow/sidebars/TSidebarWidgetControllerBase.h"
#include "gamewindow/status/TSkillsWidgetEntryUpdater.h"

#include <QList>

#include <map>
#include <memory>
#include <vector>

namespace zarno::game {
class TPremiumTimeStorage;
class TSkillsWidgetEntryData;
} // namespace zarno::game

namespace zarno::gamewindow {

// The skills widget: a fixed list of rows (level, experience, resources, skills and combat values) kept current
// from the player's data; the user may hide the progress bars of single rows, which is saved with the widget's
// size in the character's sidebar options.
class TSkillsWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> skillsModel READ skillsModel NOTIFY skillsModelChanged)

public:
    TSkillsWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TSkillsWidgetController() override;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;
    void setPremiumTimeStorage(std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage);

    QList<QObject*> skillsModel() const { return m_Rows; }
    const zarno::config::TSkillsWidgetOptions& widgetOptions() const { return m_WidgetOptions; }
    // Rows of the row types whose progress bar the user may hide.
    static bool isProgressBarRowType(int RowType);

Q_SIGNALS:
    void skillsModelChanged();

public Q_SLOTS:
    void saveWidgetOptions() override;

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;

private Q_SLOTS:
    void onPlayerDataChanged();
    void onBeforeTooltipShow();
    void onRequestContextMenu();
    void onStoreXpBoostButtonClicked();

private:
    void buildRows();
    void refreshRows();
    void setProgressBarVisibility(int RowType, bool Visible);
    bool allProgressBarsVisible() const;
    void fillContextMenu();

    ::shared::TQtConnectionManager m_OwnConnections;
    ::shared::TQtConnectionManager m_PremiumConnections;
    QList<QObject*> m_Rows;
    std::map<int, std::shared_ptr<zarno::game::TSkillsWidgetEntryData>> m_ValueRows;
    std::vector<std::shared_ptr<zarno::game::TSkillsWidgetEntryData>> m_OtherRows;
    zarno::config::TSkillsWidgetOptions m_WidgetOptions;
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    TSkillsWidgetEntryUpdater m_RowUpdater;
};

} // namespace zarno::gamewindow

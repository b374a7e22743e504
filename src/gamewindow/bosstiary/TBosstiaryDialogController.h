#pragma once

#include "bossbestiary/TBosstiaryRecords.h"
#include "gamewindow/cyclopedia/ICyclopediaDialogTab.h"
#include "gamewindow/bosstiary/TBossesModel.h"
#include "shared/TQtConnectionManager.h"

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

class TMessageDialogController;

// The bosstiary tab of the cyclopedia: the bosses the server reports, eight to a page, with their kills and unlock
// grades, filtered by rarity, kill progress and name, each with a switch to track it. The list and the filter live in
// the session's bosstiary storage; the tab keeps only the page.
class TBosstiaryDialogController : public ICyclopediaDialogTab
{
    Q_OBJECT
    Q_PROPERTY(int currentPage READ currentPage NOTIFY pagesChanged)
    Q_PROPERTY(int numberOfPages READ numberOfPages NOTIFY pagesChanged)
    Q_PROPERTY(QObject* bosses READ bosses CONSTANT)
    Q_PROPERTY(QString searchString READ searchString WRITE setSearchString NOTIFY filterChanged)
    Q_PROPERTY(bool showBaneBosses READ showBaneBosses WRITE setShowBaneBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showArchfoeBosses READ showArchfoeBosses WRITE setShowArchfoeBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showNemesisBosses READ showNemesisBosses WRITE setShowNemesisBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showNoKillBosses READ showNoKillBosses WRITE setShowNoKillBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showFewKillsBosses READ showFewKillsBosses WRITE setShowFewKillsBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showProwessBosses READ showProwessBosses WRITE setShowProwessBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showExpertiseBosses READ showExpertiseBosses WRITE setShowExpertiseBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showMasteryBosses READ showMasteryBosses WRITE setShowMasteryBosses NOTIFY filterChanged)
    Q_PROPERTY(QString baneTooltip READ baneTooltip CONSTANT)
    Q_PROPERTY(QString archfoeTooltip READ archfoeTooltip CONSTANT)
    Q_PROPERTY(QString nemesisTooltip READ nemesisTooltip CONSTANT)
    Q_PROPERTY(bool canTrackMoreBosses READ canTrackMoreBosses NOTIFY canTrackMoreBossesChanged)

public:
    // A 50th boss can still be tracked, a 51st cannot.
    static constexpr std::size_t MaximumTrackedBosses = 50;

    TBosstiaryDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TBosstiaryDialogController() override;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;
    TCyclopediaDialogContext captureContext() const override;

    int currentPage() const { return m_CurrentPage; }
    int numberOfPages() const;
    QObject* bosses() const { return m_pBossesModel; }
    TBossesModel& bossesModel() const { return *m_pBossesModel; }
    TMessageDialogController& messageDialog() const { return *m_pMessageDialog; }

    QString searchString() const;
    void setSearchString(const QString& SearchString);
    bool showBaneBosses() const;
    void setShowBaneBosses(bool Show);
    bool showArchfoeBosses() const;
    void setShowArchfoeBosses(bool Show);
    bool showNemesisBosses() const;
    void setShowNemesisBosses(bool Show);
    bool showNoKillBosses() const;
    void setShowNoKillBosses(bool Show);
    bool showFewKillsBosses() const;
    void setShowFewKillsBosses(bool Show);
    bool showProwessBosses() const;
    void setShowProwessBosses(bool Show);
    bool showExpertiseBosses() const;
    void setShowExpertiseBosses(bool Show);
    bool showMasteryBosses() const;
    void setShowMasteryBosses(bool Show);
    QString baneTooltip() const;
    QString archfoeTooltip() const;
    QString nemesisTooltip() const;
    bool canTrackMoreBosses() const;

    Q_INVOKABLE void requestPreviousPage();
    Q_INVOKABLE void requestNextPage();
    Q_INVOKABLE void requestToggleBosstiaryTracking(int RaceID, bool ShouldTrack);

Q_SIGNALS:
    void pagesChanged();
    void filterChanged();
    void canTrackMoreBossesChanged();

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void showDialogTab() override;
    void hideDialogTab() override;
    // Takes only a bosstiary context: another kind throws std::bad_variant_access.
    void restoreContext(zarno::gamewindow::TCyclopediaDialogContext CyclopediaContext) override;

private Q_SLOTS:
    void onBosstiaryEntriesChanged();
    void onUnlockKillRequirementsChanged();
    void onBossPointsGrantedChanged();

private:
    // The page and page size, each kept at least 1.
    void setPagination(int CurrentPage, int BossesPerPage);
    void updateBossesModel();
    bool filterFlag(bool zarno::bossbestiary::TBosstiaryFilter::*Flag) const;
    void setFilterFlag(bool zarno::bossbestiary::TBosstiaryFilter::*Flag, bool Show);
    QString rarityTooltip(zarno::bossbestiary::EBossRarity Rarity) const;

    std::shared_ptr<TMessageDialogController> m_pMessageDialog;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_Connections;
    // Child of the tab, so it goes with it.
    TBossesModel* m_pBossesModel;
    quint16 m_CurrentPage = 1;
    quint8 m_BossesPerPage = 8;
    bool m_IsRestoringContext = false;
};

} // namespace zarno::gamewindow

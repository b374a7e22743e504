/*
 * Gives QML its view of the tab: getters back the properties, public slots take the user's
 * requests, and change signals make QML read again. Private slots receive the storage's data and
 * pass it to the methods that swap views. A session has to be connected before requests can reach
 * the server; it is shared, while the cell objects belong to the controller alone. Current, total
 * and pending pages work as a set in which 0 means no page.
 */
#pragma once

#include "appearances/TAppearanceTypeID.h"
#include "cyclopedia/TMonsterRaceStorage.h"
#include "gamewindow/cyclopedia/ICyclopediaDialogTab.h"
#include "shared/TQtConnectionManager.h"

#include <QList>
#include <QString>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace zarno::config {
class TClientOptions;
}

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

// Both types are incomplete here, so code that deletes or converts them has to stay in the source
// file, which includes their definitions.
class TMessageDialogController;
class TQmlMonsterRace;

// The bestiary tab of the cyclopedia: the classification overview, the races of a classification or of a name search,
// and one race in detail, each paged fifteen cells at a time and asked of the server anew. The server's answers drive
// what is shown. QML names the type and reads its enumeration.
class TMonsterDialogController : public ICyclopediaDialogTab
{
    Q_OBJECT
    Q_PROPERTY(DialogState dialogState READ dialogState NOTIFY qmlDialogStateChanged)
    Q_PROPERTY(int monsterClassificationCurrentPage READ monsterClassificationCurrentPage NOTIFY
            qmlMonsterClassificationPageChanged)
    Q_PROPERTY(int monsterClassificationTotalPages READ monsterClassificationTotalPages NOTIFY
            qmlMonsterClassificationPageChanged)
    Q_PROPERTY(QList<QObject*> monsterClassificationSummary READ monsterClassificationSummary NOTIFY
            qmlMonsterClassificationSummaryChanged)
    Q_PROPERTY(int monsterRacesCurrentPage READ monsterRacesCurrentPage NOTIFY qmlMonsterRacesPageChanged)
    Q_PROPERTY(int monsterRacesTotalPages READ monsterRacesTotalPages NOTIFY qmlMonsterRacesPageChanged)
    Q_PROPERTY(QList<QObject*> monsterRaceSummary READ monsterRaceSummary NOTIFY qmlMonsterRaceSummaryChanged)
    Q_PROPERTY(QObject* singleMonster READ singleMonster NOTIFY qmlSingleMonsterChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ clientSettingSmoothFiltering CONSTANT)
    Q_PROPERTY(bool isMonsterTracked READ isMonsterTracked NOTIFY qmlIsMonsterTrackedChanged)
    Q_PROPERTY(bool canTrackMoreMonsters READ canTrackMoreMonsters NOTIFY qmlCanTrackMoreMonstersChanged)

public:
    // captureContext maps these to its own numbers instead of casting, so a saved context does not
    // depend on the values here.
    enum DialogState {
        MonsterClassification = 0,
        MonsterRaces = 1,
        SingleMonster = 2,
    };
    Q_ENUM(DialogState)

    // Both lists show three rows of five cells.
    static constexpr int EntriesPerPage = 15;
    // The bestiary tracker holds at most this many races.
    static constexpr int MaximumTrackedMonsters = 50;

    TMonsterDialogController(std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine,
        QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TMonsterDialogController() override;

    // May be called again for another session; null detaches the tab.
    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;
    TCyclopediaDialogContext captureContext() const override;

    DialogState dialogState() const { return m_DialogState; }
    int monsterClassificationCurrentPage() const { return m_ClassificationCurrentPage; }
    int monsterClassificationTotalPages() const { return m_ClassificationTotalPages; }
    // The objects live until the next page switch replaces them, so callers must not keep them.
    QList<QObject*> monsterClassificationSummary() const { return m_ClassificationSummary; }
    int monsterRacesCurrentPage() const { return m_MonsterRacesCurrentPage; }
    int monsterRacesTotalPages() const { return m_MonsterRacesTotalPages; }
    QList<QObject*> monsterRaceSummary() const { return m_MonsterRaceSummary; }
    // Null until details arrive. Defined in the source file because the conversion to QObject
    // needs the complete type.
    QObject* singleMonster() const;
    bool clientSettingSmoothFiltering() const;
    bool isMonsterTracked() const;
    bool canTrackMoreMonsters() const;

    // The reference stays valid for as long as the controller lives.
    TMessageDialogController& confirmationDialog() const { return *m_pConfirmationDialog; }

public Q_SLOTS:
    void showDialogTab() override;
    void hideDialogTab() override;
    void restoreContext(zarno::gamewindow::TCyclopediaDialogContext CyclopediaContext) override;
    void requestClassificationSelection(QString ClassificationID);
    void requestMonsterSearch(QString SearchString);
    // NewPage counts from 1, in both lists.
    void requestClassificationPageSwitch(int NewPage);
    void requestMonsterPageSwitch(int NewPage);
    void onMonsterRaceClicked(uint MonsterRaceID);
    void requestSwitchBackToClassificationSummary();
    void requestSwitchBackToRaceSummary();
    void requestSwitchToItemInfo(int AppearanceTypeID);
    void requestContextMenuForItem(int AppearanceTypeID);
    // The index is a position in the storage's list of unlocked, unassigned effects, not an effect
    // ID.
    void requestBonusEffectSwitch(int BonusEffectIndex);
    void requestAssignBonusEffect();
    void requestUnassignBonusEffect();
    void requestOpenBestiaryTrackerWidget();
    void requestToggleBestiaryTracking();

Q_SIGNALS:
    void itemInfoDialogRequested(zarno::appearances::TAppearanceTypeID AppearanceTypeID);
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void qmlDialogStateChanged();
    void qmlMonsterClassificationSummaryChanged();
    void qmlMonsterClassificationPageChanged();
    // Covers the current page and the page total together.
    void qmlMonsterRacesPageChanged();
    void qmlMonsterRaceSummaryChanged();
    void qmlSingleMonsterChanged();
    void qmlIsMonsterTrackedChanged();
    void qmlCanTrackMoreMonstersChanged();

private Q_SLOTS:
    // The four slots below do their work inside runBestiaryTabSlot, so a std::exception ends as a
    // log warning.
    void onMonsterClassificationSummaryChanged();
    void onMonsterRacesChanged(zarno::cyclopedia::TMonsterClassificationID MonsterClassificationID);
    void onMonsterRaceDetailsChanged(zarno::cyclopedia::TMonsterRace MonsterRace);
    void onConfirmDialogAccepted();

private:
    // What YES in the shared dialog will do; with None an answer has no effect.
    enum class EPendingBonusEffectAction { None, Assign, Unassign };

    void switchToClassificationSummary();
    void showMonsterRaces(const zarno::cyclopedia::TMonsterClassificationID& MonsterClassificationID);
    // Taken by value, so that the race can be moved into the displayed object.
    void showMonsterRaceDetails(zarno::cyclopedia::TMonsterRace MonsterRace);
    void setDialogState(DialogState State);
    void markLootValues(TQmlMonsterRace& Race) const;
    // The player's gold is 64-bit; a price is widened to it, never the gold narrowed.
    bool canAffordClearPrice(quint32 ClearPrice) const;
    // Null without a session, so each caller tests the result.
    std::shared_ptr<zarno::cyclopedia::TMonsterRaceStorage> monsterRaceStorage() const;

    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<TMessageDialogController> m_pConfirmationDialog;
    EPendingBonusEffectAction m_PendingBonusEffectAction = EPendingBonusEffectAction::None;
    // Doubles as the bookmark that finds the overview page on the way back; emptied by a search
    // and on hiding.
    zarno::cyclopedia::TMonsterClassificationID m_CurrentClassificationID;
    // Kept after leaving the race page, so that the list reopens where the race is; 0 after
    // hiding.
    zarno::cyclopedia::TMonsterRaceID m_CurrentMonsterRaceID = 0;
    // The assigned effect, or the one picked from the available list; 0 while there is neither.
    quint8 m_SelectedBonusEffectID = 0;
    QString m_SearchString;
    // Set by restoreContext and used once; 0 means that none is pending.
    int m_PendingClassificationPage = 0;
    int m_PendingMonsterRacesPage = 0;
    DialogState m_DialogState = MonsterClassification;
    // Counts from 1; setting it to 0 lets the next page switch rebuild the same page.
    int m_ClassificationCurrentPage = 0;
    int m_ClassificationTotalPages = 0;
    int m_MonsterRacesCurrentPage = 0;
    int m_MonsterRacesTotalPages = 0;
    // Owned here through plain pointers: deleted after a replacement and in the destructor.
    QList<QObject*> m_ClassificationSummary;
    QList<QObject*> m_MonsterRaceSummary;
    // Owned in the same way, and replaced as a whole with each set of details.
    TQmlMonsterRace* m_pSingleMonster = nullptr;
};

} // namespace zarno::gamewindow

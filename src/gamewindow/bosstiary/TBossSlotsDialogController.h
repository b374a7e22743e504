#pragma once

#include "gamewindow/cyclopedia/ICyclopediaDialogTab.h"
#include "gamewindow/bosstiary/TAssignableBossSortProxyModel.h"
#include "gamewindow/bosstiary/TBossSlotQMLInformation.h"
#include "shared/TQtConnectionManager.h"

#include <memory>

namespace zarno::gamewindow {

// The boss slots tab of the cyclopedia: the boss points with their loot bonus, the two slots with their bosses or
// the bosses to choose from, and the boosted boss. Choices leave as requests; the slots change only when the server
// answers with new slots data.
class TBossSlotsDialogController : public ICyclopediaDialogTab
{
    Q_OBJECT
    Q_PROPERTY(int maximumBosspoints READ maximumBosspoints NOTIFY dataChanged)
    Q_PROPERTY(int currentBosspoints READ currentBosspoints NOTIFY dataChanged)
    Q_PROPERTY(int currentLootBonus READ currentLootBonus NOTIFY dataChanged)
    Q_PROPERTY(int nextLootBonus READ nextLootBonus NOTIFY dataChanged)
    Q_PROPERTY(qlonglong playerGold READ playerGold NOTIFY goldBalanceChanged)
    Q_PROPERTY(QObject* firstSlot READ firstSlot NOTIFY dataChanged)
    Q_PROPERTY(QObject* secondSlot READ secondSlot NOTIFY dataChanged)
    Q_PROPERTY(QObject* boostedSlot READ boostedSlot NOTIFY dataChanged)
    Q_PROPERTY(QObject* firstSlotBossList READ firstSlotBossList CONSTANT)
    Q_PROPERTY(QObject* secondSlotBossList READ secondSlotBossList CONSTANT)

public:
    explicit TBossSlotsDialogController(QObject* pParent = nullptr);
    ~TBossSlotsDialogController() override;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;
    TCyclopediaDialogContext captureContext() const override;

    int maximumBosspoints() const;
    int currentBosspoints() const;
    int currentLootBonus() const;
    int nextLootBonus() const;
    qlonglong playerGold() const;
    QObject* firstSlot() const { return m_pFirstSlot; }
    QObject* secondSlot() const { return m_pSecondSlot; }
    QObject* boostedSlot() const { return m_pBoostedSlot; }
    QObject* firstSlotBossList() const { return m_pFirstSlotBossList; }
    QObject* secondSlotBossList() const { return m_pSecondSlotBossList; }
    TAssignableBossSortProxyModel& firstSlotBosses() const { return *m_pFirstSlotBossList; }
    TAssignableBossSortProxyModel& secondSlotBosses() const { return *m_pSecondSlotBossList; }

Q_SIGNALS:
    void dataChanged();
    void goldBalanceChanged();

public Q_SLOTS:
    void showDialogTab() override;
    void hideDialogTab() override;
    void restoreContext(zarno::gamewindow::TCyclopediaDialogContext CyclopediaContext) override;
    // Slot 1 is the first slot; any other number addresses the second.
    void onClearClicked(int SlotNumber);
    void onSelectClicked(int SlotNumber, int SelectedRaceID);

private Q_SLOTS:
    void onBossSlotsDataChanged();
    void onBossPointsGrantedChanged();

private:
    void sendEditBossSlot(int SlotNumber, int RaceID);

    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_Connections;
    // Children of the tab: they keep their identity for its whole life.
    TAssignableBossSortProxyModel* m_pFirstSlotBossList;
    TAssignableBossSortProxyModel* m_pSecondSlotBossList;
    TBossSlotQMLInformation* m_pFirstSlot;
    TBossSlotQMLInformation* m_pSecondSlot;
    TBossSlotQMLInformation* m_pBoostedSlot;
};

} // namespace zarno::gamewindow

#pragma once

#include "gamewindow/shell/IDialogTabPage.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "shared/TQtConnectionManager.h"
#include "shared/models/TPaginationProxyModel.h"
#include "skillwheel/GemPresentation.h"
#include "skillwheel/TInventoryGemListModel.h"
#include "skillwheel/TInventoryGemSortFilterProxyModel.h"

#include <QPersistentModelIndex>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QQmlEngine;
class QQuickItem;

namespace zarno::input {
class IGameAction;
}
namespace zarno::skillwheel {
class TQmlSocketedGem;
class TSkillWheelProtocolMessageHandler;
class TSkillWheelStorage;
} // namespace zarno::skillwheel

namespace zarno::gamewindow {

// The gem atelier tab of the skill-wheel dialog: the four vessel sockets of the wheel being edited, the selected
// gem, the unrevealed gems with their reveal buttons and a filtered, paged grid of the revealed gems. Sockets change
// the wheel being edited only; revealing, re-aligning, locking and destroying are asked of the server. Only a
// destruction waits for a YES; the rest goes at once, and the view disables what the player cannot do or pay for.
class TGemAtelierPageController : public IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(QObject* topLeftSocket READ topLeftSocket NOTIFY vesselChanged)
    Q_PROPERTY(QObject* topRightSocket READ topRightSocket NOTIFY vesselChanged)
    Q_PROPERTY(QObject* bottomLeftSocket READ bottomLeftSocket NOTIFY vesselChanged)
    Q_PROPERTY(QObject* bottomRightSocket READ bottomRightSocket NOTIFY vesselChanged)
    Q_PROPERTY(QObject* gemInventory READ gemInventory CONSTANT)
    Q_PROPERTY(int gemsInInventory READ gemsInInventory NOTIFY gemInventoryChanged)
    Q_PROPERTY(int maxRevealedGems READ maxRevealedGems CONSTANT)
    Q_PROPERTY(int unrevealedLesserGems READ unrevealedLesserGems NOTIFY unrevealedGemsChanged)
    Q_PROPERTY(int unrevealedRegularGems READ unrevealedRegularGems NOTIFY unrevealedGemsChanged)
    Q_PROPERTY(int unrevealedGreaterGems READ unrevealedGreaterGems NOTIFY unrevealedGemsChanged)
    Q_PROPERTY(int revealLesserGemCost READ revealLesserGemCost CONSTANT)
    Q_PROPERTY(int revealRegularGemCost READ revealRegularGemCost CONSTANT)
    Q_PROPERTY(int revealGreaterGemCost READ revealGreaterGemCost CONSTANT)
    Q_PROPERTY(QString unrevealedLesserGemName READ unrevealedLesserGemName NOTIFY vesselChanged)
    Q_PROPERTY(QString unrevealedRegularGemName READ unrevealedRegularGemName NOTIFY vesselChanged)
    Q_PROPERTY(QString unrevealedGreaterGemName READ unrevealedGreaterGemName NOTIFY vesselChanged)
    Q_PROPERTY(int unrevealedLesserGemAppearanceType READ unrevealedLesserGemAppearanceType NOTIFY vesselChanged)
    Q_PROPERTY(int unrevealedRegularGemAppearanceType READ unrevealedRegularGemAppearanceType NOTIFY vesselChanged)
    Q_PROPERTY(int unrevealedGreaterGemAppearanceType READ unrevealedGreaterGemAppearanceType NOTIFY vesselChanged)
    Q_PROPERTY(QPersistentModelIndex selectedGemIndex READ selectedGemIndex WRITE setSelectedGemIndex NOTIFY
            selectedGemIndexChanged)
    Q_PROPERTY(bool canBeChanged READ canBeChanged CONSTANT)
    Q_PROPERTY(int changeAffinityCost READ changeAffinityCost NOTIFY selectedGemIndexChanged)

public:
    static constexpr int MaxRevealedGems = 225;
    static constexpr int GemsPerPage = 15;

    TGemAtelierPageController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TGemAtelierPageController() override;

    // Drops the connections to the old session's storage; an empty session keeps the storage taken before.
    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;

    QObject* topLeftSocket() const;
    QObject* topRightSocket() const;
    QObject* bottomLeftSocket() const;
    QObject* bottomRightSocket() const;
    QObject* gemInventory() const;
    int gemsInInventory() const;
    int maxRevealedGems() const { return MaxRevealedGems; }
    int unrevealedLesserGems() const;
    int unrevealedRegularGems() const;
    int unrevealedGreaterGems() const;
    int revealLesserGemCost() const;
    int revealRegularGemCost() const;
    int revealGreaterGemCost() const;
    QString unrevealedLesserGemName() const;
    QString unrevealedRegularGemName() const;
    QString unrevealedGreaterGemName() const;
    int unrevealedLesserGemAppearanceType() const;
    int unrevealedRegularGemAppearanceType() const;
    int unrevealedGreaterGemAppearanceType() const;
    QPersistentModelIndex selectedGemIndex() const { return m_SelectedGemIndex; }
    void setSelectedGemIndex(const QPersistentModelIndex& Index);
    bool canBeChanged() const;
    // The re-alignment price of the selected gem by its quality; 0 without a selection or when the gem is gone.
    int changeAffinityCost() const;

    zarno::skillwheel::TInventoryGemListModel& gemListModel() { return m_GemListModel; }
    zarno::skillwheel::TInventoryGemSortFilterProxyModel& gemFilterModel() { return m_GemFilterModel; }
    ::shared::TPaginationProxyModel& gemPaginationModel() { return m_GemPaginationModel; }
    // Asks whether a gem is to be destroyed.
    TMessageDialogController& confirmationDialog() { return m_ConfirmationDialog; }

public Q_SLOTS:
    void showDialogTab() override;
    void hideDialogTab() override;
    void socketOrUnsocketGem(int GemId);
    void destroyGem(int GemId);
    void revealGem(int GemQuality);
    void selectGem(int GemId);
    void changeAffinityOfGem(int GemId);
    void toggleGemLock(int GemId);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void vesselChanged();
    void gemInventoryChanged();
    void unrevealedGemsChanged();
    void selectedGemIndexChanged();

private:
    // A destruction, a domain change or a lock acts only on a gem of the inventory; any other identifier, also one
    // beyond 8 bits, is ignored.
    bool isInventoryGem(int GemId) const;
    // A destruction asked about, with the session that asked: the answer goes there even after a session change.
    struct TPendingDestruction
    {
        std::shared_ptr<zarno::game::IGameSession> session;
        quint8 gemId = 0;
    };

    void refreshVessel();
    void reloadGemInventory();
    void onDestructionConfirmed();
    // Hands the step to the session's skill-wheel handler; without one nothing happens.
    static void sendThrough(const std::shared_ptr<zarno::game::IGameSession>& pSession, const char* pStep,
        const std::function<void(zarno::skillwheel::TSkillWheelProtocolMessageHandler&)>& Send);
    int unrevealedGems(int Quality) const;
    QString unrevealedGemName(int Quality) const;
    int unrevealedGemAppearanceType(int Quality) const;
    // The filtered row of the gem, -1 when the filters hide it.
    int filteredRowOfGem(quint8 GemId) const;

    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::skillwheel::TSkillWheelStorage> m_pSkillWheelStorage;
    TMessageDialogController m_ConfirmationDialog;
    std::optional<TPendingDestruction> m_PendingDestruction;
    std::array<zarno::skillwheel::TQmlSocketedGem*, 4> m_Sockets {};
    zarno::skillwheel::TInventoryGemListModel m_GemListModel;
    zarno::skillwheel::TInventoryGemSortFilterProxyModel m_GemFilterModel;
    ::shared::TPaginationProxyModel m_GemPaginationModel;
    QPersistentModelIndex m_SelectedGemIndex;
    zarno::skillwheel::TGemObjectTypes m_GemObjectTypes;
};

} // namespace zarno::gamewindow

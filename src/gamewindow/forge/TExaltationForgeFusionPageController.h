#pragma once

#include "exaltation/TExaltationStorage.h"
#include "gamewindow/shell/IDialogTabPage.h"
#include "shared/TQtConnectionManager.h"

#include <QVariant>

#include <memory>
#include <vector>

namespace zarno::appearances {
class TObjectAppearanceInstance;
}
namespace zarno::config {
class TClientOptions;
}
namespace zarno::container {
class TObjectCountStorage;
}
namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

class TUpgradeableObjectModel;

// The Fusion tab of the exaltation forge: the player picks an object and a resource object of the same group, sees
// chances and costs, and asks for a fusion or a convergence fusion. The view offers the button only when the player
// can pay; the request goes out at once.
class TExaltationForgeFusionPageController : public IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(uchar sucessChance READ sucessChance CONSTANT)
    Q_PROPERTY(uchar sucessChanceBonus READ sucessChanceBonus CONSTANT)
    Q_PROPERTY(uchar baseTierLoss READ baseTierLoss CONSTANT)
    Q_PROPERTY(uchar improvedTierLoss READ improvedTierLoss CONSTANT)
    Q_PROPERTY(QVariant fusionObjectsModel READ fusionObjectsModel CONSTANT)
    Q_PROPERTY(QVariant resourceObjectsModel READ resourceObjectsModel CONSTANT)
    Q_PROPERTY(uchar dustCostForFusion READ dustCostForFusion NOTIFY fusionObjectChanged)
    // 0 when the forge sent no cost for the object: the view shows "???" and keeps the button disabled.
    Q_PROPERTY(qulonglong fusionGoldCost READ fusionGoldCost NOTIFY fusionObjectChanged)
    Q_PROPERTY(QString fusionGoldCostText READ fusionGoldCostText NOTIFY fusionObjectChanged)
    // Compared in 64 bits with the player's gold, which a QML number could not hold exactly.
    Q_PROPERTY(bool fusionGoldAffordable READ fusionGoldAffordable NOTIFY fusionObjectChanged)
    Q_PROPERTY(ushort fusionObjectTypeId READ fusionObjectTypeId NOTIFY fusionObjectChanged)
    Q_PROPERTY(uchar fusionObjectUpgradeTier READ fusionObjectUpgradeTier NOTIFY fusionObjectChanged)
    Q_PROPERTY(ushort resourceObjectTypeId READ resourceObjectTypeId NOTIFY resourceObjectChanged)
    Q_PROPERTY(uint resourceObjectCount READ resourceObjectCount NOTIFY resourceObjectChanged)
    Q_PROPERTY(bool convergenceFusionEnabled READ convergenceFusionEnabled WRITE setConvergenceFusionEnabled NOTIFY
            convergenceFusionEnabledChanged)

public:
    explicit TExaltationForgeFusionPageController(std::shared_ptr<zarno::config::TClientOptions> pClientOptions);
    ~TExaltationForgeFusionPageController() override;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;

    uchar sucessChance() const;
    uchar sucessChanceBonus() const;
    uchar baseTierLoss() const;
    uchar improvedTierLoss() const;
    QVariant fusionObjectsModel() const;
    QVariant resourceObjectsModel() const;
    uchar dustCostForFusion() const;
    qulonglong fusionGoldCost() const;
    QString fusionGoldCostText() const;
    bool fusionGoldAffordable() const;
    ushort fusionObjectTypeId() const { return m_FusionObjectTypeId; }
    uchar fusionObjectUpgradeTier() const { return m_FusionObjectUpgradeTier; }
    ushort resourceObjectTypeId() const { return m_ResourceObjectTypeId; }
    uint resourceObjectCount() const;
    bool convergenceFusionEnabled() const { return m_ConvergenceFusionEnabled; }
    void setConvergenceFusionEnabled(bool Enabled);

    TUpgradeableObjectModel& fusionObjects() const { return *m_pFusionObjects; }
    TUpgradeableObjectModel& resourceObjects() const { return *m_pResourceObjects; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void fusionObjectChanged();
    void resourceObjectChanged();
    void convergenceFusionEnabledChanged();

public Q_SLOTS:
    void showDialogTab() override;
    void hideDialogTab() override;
    // Every opening of the forge starts without convergence.
    void prepareOpenDialog();
    void fusionObjectSelected(int TypeID, int UpgradeTier);
    void resourceObjectSelected(int TypeID);
    // Published at once; the chosen objects are cleared.
    void requestFusion(bool SuccessChanceIncreased, bool TierLossImproved);
    void requestConvergenceFusion();
    void onFusionGroupsChanged();
    void setResourceModel();

private:
    void clearSelection();
    void refreshFusionObjects();
    const std::vector<zarno::exaltation::TExaltationStorage::TFusionGroup>* shownGroups() const;
    void clearChosenObjects();

    ::shared::TQtConnectionManager m_Connections;
    quint16 m_FusionObjectTypeId = 0;
    quint8 m_FusionObjectUpgradeTier = 0;
    quint16 m_ResourceObjectTypeId = 0;
    std::unique_ptr<TUpgradeableObjectModel> m_pFusionObjects;
    std::unique_ptr<TUpgradeableObjectModel> m_pResourceObjects;
    std::shared_ptr<zarno::container::TObjectCountStorage> m_pObjectCounts;
    bool m_ConvergenceFusionEnabled = false;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::exaltation::TExaltationStorage> m_pExaltationStorage;
};

} // namespace zarno::gamewindow

#pragma once

#include "exaltation/TExaltationStorage.h"
#include "gamewindow/shell/IDialogTabPage.h"
#include "shared/TQtConnectionManager.h"

#include <QVariant>

#include <memory>
#include <vector>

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

// The Transfer tab of the exaltation forge: the player picks a source object and a target of the same group and
// asks to move the source's tier onto the target (one tier less, or the same with convergence). The view offers the
// button only when the player can pay; the request goes out at once.
class TExaltationForgeTransferPageController : public IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(QVariant sourceObjectsModel READ sourceObjectsModel CONSTANT)
    Q_PROPERTY(QVariant targetObjectsModel READ targetObjectsModel CONSTANT)
    Q_PROPERTY(uchar dustCostForTransfer READ dustCostForTransfer NOTIFY sourceObjectChanged)
    // 0 when the forge sent no cost: the view shows "???" and keeps the button disabled.
    Q_PROPERTY(qulonglong transferGoldCost READ transferGoldCost NOTIFY sourceObjectChanged)
    Q_PROPERTY(QString transferGoldCostText READ transferGoldCostText NOTIFY sourceObjectChanged)
    // Compared in 64 bits with the player's gold.
    Q_PROPERTY(bool transferGoldAffordable READ transferGoldAffordable NOTIFY sourceObjectChanged)
    Q_PROPERTY(ushort transferCoreCost READ transferCoreCost NOTIFY sourceObjectChanged)
    Q_PROPERTY(ushort sourceObjectTypeId READ sourceObjectTypeId NOTIFY sourceObjectChanged)
    Q_PROPERTY(uchar sourceObjectUpgradeTier READ sourceObjectUpgradeTier NOTIFY sourceObjectChanged)
    Q_PROPERTY(uint sourceObjectCount READ sourceObjectCount NOTIFY sourceObjectChanged)
    Q_PROPERTY(QString sourceObjectName READ sourceObjectName NOTIFY sourceObjectChanged)
    Q_PROPERTY(ushort targetObjectTypeId READ targetObjectTypeId NOTIFY targetObjectChanged)
    Q_PROPERTY(uchar targetObjectUpgradeTier READ targetObjectUpgradeTier NOTIFY targetObjectChanged)
    Q_PROPERTY(bool convergenceTransferEnabled READ convergenceTransferEnabled WRITE setConvergenceTransferEnabled
            NOTIFY convergenceTransferEnabledChanged)

public:
    explicit TExaltationForgeTransferPageController(std::shared_ptr<zarno::config::TClientOptions> pClientOptions);
    ~TExaltationForgeTransferPageController() override;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;

    QVariant sourceObjectsModel() const;
    QVariant targetObjectsModel() const;
    uchar dustCostForTransfer() const;
    qulonglong transferGoldCost() const;
    QString transferGoldCostText() const;
    bool transferGoldAffordable() const;
    ushort transferCoreCost() const;
    ushort sourceObjectTypeId() const { return m_SourceObjectTypeId; }
    uchar sourceObjectUpgradeTier() const { return m_SourceObjectUpgradeTier; }
    uint sourceObjectCount() const;
    QString sourceObjectName() const;
    ushort targetObjectTypeId() const { return m_TargetObjectTypeId; }
    uchar targetObjectUpgradeTier() const { return m_TargetObjectUpgradeTier; }
    bool convergenceTransferEnabled() const { return m_ConvergenceTransferEnabled; }
    void setConvergenceTransferEnabled(bool Enabled);

    TUpgradeableObjectModel& sourceObjects() const { return *m_pSourceObjects; }
    TUpgradeableObjectModel& targetObjects() const { return *m_pTargetObjects; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void sourceObjectChanged();
    void targetObjectChanged();
    void convergenceTransferEnabledChanged();

public Q_SLOTS:
    void showDialogTab() override;
    void hideDialogTab() override;
    // Every opening of the forge starts without convergence.
    void prepareOpenDialog();
    void sourceSelected(int TypeID, int UpgradeTier);
    void targetSelected(int TypeID);
    // Published at once; the selection stays.
    void requestTransfer();
    void onTransferGroupsChanged();

private:
    const std::vector<zarno::exaltation::TExaltationStorage::TTransferGroup>* shownGroups() const;
    void clearSelection();
    void refreshSourceObjects();
    void refreshTargetObjects();

    ::shared::TQtConnectionManager m_Connections;
    quint16 m_SourceObjectTypeId = 0;
    quint8 m_SourceObjectUpgradeTier = 0;
    std::unique_ptr<TUpgradeableObjectModel> m_pSourceObjects;
    std::shared_ptr<zarno::container::TObjectCountStorage> m_pSourceCounts;
    quint16 m_TargetObjectTypeId = 0;
    quint8 m_TargetObjectUpgradeTier = 0;
    std::unique_ptr<TUpgradeableObjectModel> m_pTargetObjects;
    std::shared_ptr<zarno::container::TObjectCountStorage> m_pTargetCounts;
    bool m_ConvergenceTransferEnabled = false;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::exaltation::TExaltationStorage> m_pExaltationStorage;
};

} // namespace zarno::gamewindow

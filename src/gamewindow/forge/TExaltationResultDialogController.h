#pragma once

#include "exaltation/TExaltationResultInfo.h"
#include "gamewindow/shell/TDialogControllerBase.h"

#include <memory>

namespace zarno::config {
class TClientOptions;
}
namespace zarno::game {
class IGameSession;
}

namespace zarno::gamewindow {

// The outcome of a fusion or transfer: an animation from the input object to the result, the result text and,
// after a fusion with a bonus effect, a second stage naming the bonus. The item is rebuilt for every result, so the
// properties have no change signals.
class TExaltationResultDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool smoothTextureFiltering READ smoothTextureFiltering CONSTANT)
    Q_PROPERTY(bool isFusion READ isFusion CONSTANT)
    Q_PROPERTY(bool isConvergence READ isConvergence CONSTANT)
    Q_PROPERTY(bool wasSuccessful READ wasSuccessful CONSTANT)
    Q_PROPERTY(ushort inputObjectTypeId READ inputObjectTypeId CONSTANT)
    Q_PROPERTY(ushort resultObjectTypeId READ resultObjectTypeId CONSTANT)
    Q_PROPERTY(ushort bonusObjectTypeId READ bonusObjectTypeId CONSTANT)
    Q_PROPERTY(uchar inputObjectUpgradeTier READ inputObjectUpgradeTier CONSTANT)
    Q_PROPERTY(uchar resultObjectUpgradeTier READ resultObjectUpgradeTier CONSTANT)
    Q_PROPERTY(uchar bonusObjectUpgradeTier READ bonusObjectUpgradeTier CONSTANT)
    Q_PROPERTY(zarno::qmlcomponents::TZarnoEnumsQmlType::EFusionBonusEffect fusionBonus READ fusionBonus CONSTANT)
    Q_PROPERTY(ushort coreCount READ coreCount CONSTANT)
    Q_PROPERTY(uchar dustCost READ dustCost CONSTANT)
    Q_PROPERTY(qulonglong goldCost READ goldCost CONSTANT)

public:
    TExaltationResultDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions);
    ~TExaltationResultDialogController() override;

    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    const zarno::exaltation::TExaltationResultInfo& resultInfo() const { return m_ResultInfo; }

    bool smoothTextureFiltering() const;
    bool isFusion() const { return m_ResultInfo.isFusion; }
    bool isConvergence() const { return m_ResultInfo.isConvergence; }
    bool wasSuccessful() const { return m_ResultInfo.wasSuccessful; }
    ushort inputObjectTypeId() const { return m_ResultInfo.inputObjectTypeId; }
    ushort resultObjectTypeId() const { return m_ResultInfo.resultObjectTypeId; }
    ushort bonusObjectTypeId() const { return m_ResultInfo.bonusObjectTypeId; }
    uchar inputObjectUpgradeTier() const { return m_ResultInfo.inputObjectUpgradeTier; }
    uchar resultObjectUpgradeTier() const { return m_ResultInfo.resultObjectUpgradeTier; }
    uchar bonusObjectUpgradeTier() const { return m_ResultInfo.bonusObjectUpgradeTier; }
    zarno::qmlcomponents::TZarnoEnumsQmlType::EFusionBonusEffect fusionBonus() const
    {
        return m_ResultInfo.fusionBonus;
    }
    ushort coreCount() const { return m_ResultInfo.coreCount; }
    using TDialogControllerBase::showDialog;
    // The normal fusion's dust cost, also after a convergence fusion; 255 without a session.
    uchar dustCost() const;
    // The fusion gold cost of the input object; 0 without a session, classification or cost.
    qulonglong goldCost() const;

public Q_SLOTS:
    // Closes the dialog and forgets the result.
    void requestClose();
    // Replaces a shown result: the animation starts again with the new one.
    void showDialog(zarno::exaltation::TExaltationResultInfo ResultInfo);

protected:
    void createDialogItem() override;

private:
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    zarno::exaltation::TExaltationResultInfo m_ResultInfo;
};

} // namespace zarno::gamewindow

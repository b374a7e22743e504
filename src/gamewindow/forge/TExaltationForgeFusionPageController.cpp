/*
 * Turns the fusion groups of the exaltation storage into a list of objects to fuse and a list of
 * resources for the chosen one, and publishes the player's request as a game action. A new
 * session, new groups and setConvergenceFusionEnabled all end in refreshFusionObjects, which drops
 * the selection and refills the first list and the counts. Choosing an object then fills the
 * second list through setResourceModel, which needs those counts. A type ID of 0 means that
 * nothing is chosen.
 */
#include "gamewindow/forge/TExaltationForgeFusionPageController.h"

#include "appearances/instances/TObjectAppearanceInstance.h"
#include "container/TObjectCountStorage.h"
#include "gamewindow/container/AppearanceInstanceRoleData.h"
#include "gamewindow/forge/ExaltationForgeObjects.h"
#include "gamewindow/forge/TUpgradeableObjectModel.h"
#include "gameactions/actions/features/TGameActionExaltationForgeConvergenceFusion.h"
#include "gameactions/actions/features/TGameActionExaltationForgeFusion.h"
#include "player/TPlayerData.h"
#include "sessioninterface/IGameSession.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace zarno::gamewindow {

TExaltationForgeFusionPageController::TExaltationForgeFusionPageController(
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions)
    : m_pFusionObjects(std::make_unique<TUpgradeableObjectModel>(pClientOptions))
    , m_pResourceObjects(std::make_unique<TUpgradeableObjectModel>(pClientOptions))
    , m_pObjectCounts(std::make_shared<zarno::container::TObjectCountStorage>())
{
}

// Defined here, where TUpgradeableObjectModel is a complete type: the header only declares it, and
// unique_ptr cannot delete an incomplete type.
TExaltationForgeFusionPageController::~TExaltationForgeFusionPageController() = default;

// May be called again with another session or with null. Old connections and storages go first, so
// that nothing from the former session reaches the page while it is rebuilt; with null the lists
// end up empty.
void TExaltationForgeFusionPageController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_pExaltationStorage.reset();
    m_pFusionObjects->releaseStorages();
    m_pResourceObjects->releaseStorages();
    clearSelection();
    if (m_pGameSession) {
        m_pExaltationStorage = m_pGameSession->getExaltationStorage();
        if (m_pExaltationStorage) {
            m_Connections.add(connect(m_pExaltationStorage.get(), &zarno::exaltation::TExaltationStorage::fusionGroupsChanged,
                this, &TExaltationForgeFusionPageController::onFusionGroupsChanged));
        }
        // The gold the player has decides whether the fusion is affordable.
        if (const auto pPlayerData = m_pGameSession->getPlayerData()) {
            // A signal connected to a signal: bound cost and affordability properties are read
            // again, while the selection stays.
            m_Connections.add(connect(pPlayerData.get(), &zarno::game::TPlayerData::playerDataChanged, this,
                &TExaltationForgeFusionPageController::fusionObjectChanged));
        }
        for (TUpgradeableObjectModel* pModel : { m_pFusionObjects.get(), m_pResourceObjects.get() }) {
            pModel->setStorages(m_pGameSession->getItemPriceStorage(), m_pObjectCounts,
                m_pGameSession->getAppearanceInstanceFactory());
        }
    }
    refreshFusionObjects();
}

uchar TExaltationForgeFusionPageController::sucessChance() const
{
    return m_pExaltationStorage ? m_pExaltationStorage->fusionSuccessChance() : 255;
}

uchar TExaltationForgeFusionPageController::sucessChanceBonus() const
{
    return m_pExaltationStorage ? m_pExaltationStorage->fusionSuccessChanceBonus() : 0;
}

uchar TExaltationForgeFusionPageController::baseTierLoss() const
{
    return m_pExaltationStorage ? m_pExaltationStorage->baseTierLoss() : 255;
}

uchar TExaltationForgeFusionPageController::improvedTierLoss() const
{
    return m_pExaltationStorage ? m_pExaltationStorage->improvedTierLoss() : 255;
}

QVariant TExaltationForgeFusionPageController::fusionObjectsModel() const
{
    return QVariant::fromValue<QObject*>(m_pFusionObjects.get());
}

QVariant TExaltationForgeFusionPageController::resourceObjectsModel() const
{
    return QVariant::fromValue<QObject*>(m_pResourceObjects.get());
}

uchar TExaltationForgeFusionPageController::dustCostForFusion() const
{
    if (!m_pExaltationStorage) {
        return 255;
    }
    return m_ConvergenceFusionEnabled ? m_pExaltationStorage->convergenceFusionDustCost()
                                      : m_pExaltationStorage->fusionDustCost();
}

// An ordinary fusion is priced by classification and tier, a convergence fusion by tier alone.
// Classification 0 gives 0 in both modes, before any price is looked up.
qulonglong TExaltationForgeFusionPageController::fusionGoldCost() const
{
    const quint8 Classification = forge::upgradeClassificationOf(m_pGameSession.get(), m_FusionObjectTypeId);
    if (!m_pExaltationStorage || Classification == 0) {
        return 0;
    }
    // A cost the forge did not send shows as unavailable and keeps the fusion button disabled.
    try {
        return m_ConvergenceFusionEnabled
            ? m_pExaltationStorage->convergenceFusionGoldCost(m_FusionObjectUpgradeTier)
            : m_pExaltationStorage->fusionGoldCost(Classification, m_FusionObjectUpgradeTier);
    } catch (const std::out_of_range&) {
        return 0;
    }
}

QString TExaltationForgeFusionPageController::fusionGoldCostText() const
{
    return forge::goldCostText(fusionGoldCost());
}

bool TExaltationForgeFusionPageController::fusionGoldAffordable() const
{
    const quint64 Cost = fusionGoldCost();
    // 0 stands for a missing cost, so it is refused first and not compared with the gold as if the
    // fusion were free.
    return Cost != 0 && forge::goldCovers(m_pGameSession.get(), Cost);
}

uint TExaltationForgeFusionPageController::resourceObjectCount() const
{
    // The resource has no tier field of its own; its count is looked up under the fusion object's
    // tier.
    return uint(m_pObjectCounts->objectCount(m_ResourceObjectTypeId, m_FusionObjectUpgradeTier));
}

// The flag must change before the refresh, because shownGroups picks the groups by it. The signals
// are repeated afterwards, since those from clearSelection went out while lists and counts were
// still empty.
void TExaltationForgeFusionPageController::setConvergenceFusionEnabled(bool Enabled)
{
    if (Enabled == m_ConvergenceFusionEnabled) {
        return;
    }
    m_ConvergenceFusionEnabled = Enabled;
    refreshFusionObjects();
    Q_EMIT convergenceFusionEnabledChanged();
    Q_EMIT fusionObjectChanged();
    Q_EMIT resourceObjectChanged();
}

void TExaltationForgeFusionPageController::showDialogTab()
{
    refreshFusionObjects();
}

void TExaltationForgeFusionPageController::hideDialogTab()
{
    clearSelection();
}

// Sets the flag alone, with no signal and no rebuild; the lists follow at the next refresh, such
// as the one in showDialogTab.
void TExaltationForgeFusionPageController::prepareOpenDialog()
{
    m_ConvergenceFusionEnabled = false;
}

// Choosing the same object again returns early and so keeps the chosen resource. Type and tier are
// stored before setResourceModel runs, as it reads them to find the matching groups.
void TExaltationForgeFusionPageController::fusionObjectSelected(int TypeID, int UpgradeTier)
{
    if (quint16(TypeID) == m_FusionObjectTypeId && quint8(UpgradeTier) == m_FusionObjectUpgradeTier) {
        return;
    }
    m_FusionObjectTypeId = quint16(TypeID);
    m_FusionObjectUpgradeTier = quint8(UpgradeTier);
    Q_EMIT fusionObjectChanged();
    setResourceModel();

    // In an ordinary fusion a single possible resource is chosen for the player. If type 500 is
    // alone in its group and its count is 2, the list has one row and 500 becomes its own
    // resource; with a count of 1 the list is empty and the resource is 0. A convergence fusion
    // starts without a resource.
    quint16 Resource = 0;
    if (!m_ConvergenceFusionEnabled && m_pResourceObjects->rowCount() == 1) {
        Resource = quint16(m_pResourceObjects->index(0, 0)
                               .data(roleNumberOf(EAppearanceInstanceListModelRole::TypeID))
                               .toUInt());
    }
    if (Resource != m_ResourceObjectTypeId) {
        m_ResourceObjectTypeId = Resource;
        Q_EMIT resourceObjectChanged();
    }
}

void TExaltationForgeFusionPageController::resourceObjectSelected(int TypeID)
{
    if (quint16(TypeID) == m_ResourceObjectTypeId) {
        return;
    }
    m_ResourceObjectTypeId = quint16(TypeID);
    Q_EMIT resourceObjectChanged();
}

// Publishing comes before clearing, since the action is built from the fields. Once they are 0,
// another call before a new choice returns at the guard.
void TExaltationForgeFusionPageController::requestFusion(bool SuccessChanceIncreased, bool TierLossImproved)
{
    if (m_FusionObjectTypeId == 0 || m_ResourceObjectTypeId == 0) {
        return;
    }
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionExaltationForgeFusion>(m_FusionObjectTypeId,
        m_FusionObjectUpgradeTier, m_ResourceObjectTypeId, SuccessChanceIncreased, TierLossImproved));
    clearChosenObjects();
}

void TExaltationForgeFusionPageController::requestConvergenceFusion()
{
    if (m_FusionObjectTypeId == 0 || m_ResourceObjectTypeId == 0) {
        return;
    }
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionExaltationForgeConvergenceFusion>(
        m_FusionObjectTypeId, m_FusionObjectUpgradeTier, m_ResourceObjectTypeId));
    clearChosenObjects();
}

// Unlike clearSelection this keeps the counts too. With the IDs at 0, picking the same object
// again passes the early return in fusionObjectSelected and rebuilds the resources.
void TExaltationForgeFusionPageController::clearChosenObjects()
{
    // The lists stay: the server's answer refreshes the groups.
    m_FusionObjectTypeId = 0;
    m_FusionObjectUpgradeTier = 0;
    m_ResourceObjectTypeId = 0;
    Q_EMIT fusionObjectChanged();
    Q_EMIT resourceObjectChanged();
}

void TExaltationForgeFusionPageController::onFusionGroupsChanged()
{
    refreshFusionObjects();
}

// Points to a vector that is not copied, so use it at once. Null means no session or no storage,
// and callers then show an empty list.
const std::vector<zarno::exaltation::TExaltationStorage::TFusionGroup>*
TExaltationForgeFusionPageController::shownGroups() const
{
    if (!m_pGameSession || !m_pExaltationStorage) {
        return nullptr;
    }
    return m_ConvergenceFusionEnabled ? &m_pExaltationStorage->convergenceFusionGroups()
                                      : &m_pExaltationStorage->fusionGroups();
}

void TExaltationForgeFusionPageController::setResourceModel()
{
    std::vector<std::shared_ptr<zarno::appearances::TObjectAppearanceInstance>> Resources;
    const auto* pGroups = shownGroups();
    if (!pGroups) {
        m_pResourceObjects->setAppearanceInstances(Resources);
        return;
    }
    const int OwnCount = m_pObjectCounts->objectCount(m_FusionObjectTypeId, m_FusionObjectUpgradeTier);
    for (const auto& Group : *pGroups) {
        const bool HasFusionObject = std::any_of(Group.entries.begin(), Group.entries.end(), [this](const auto& Entry) {
            return Entry.typeId == m_FusionObjectTypeId && Entry.upgradeTier == m_FusionObjectUpgradeTier;
        });
        if (!HasFusionObject) {
            continue;
        }
        for (const auto& Entry : Group.entries) {
            // Take a fusion object of type 100 and tier 3, owned once, in a group with 100 at tier
            // 3, 200 at tier 3 and 200 at tier 4. A convergence fusion keeps only 200 at tier 3;
            // an ordinary one keeps both entries of 200, as it does not compare tiers. Owned
            // twice, 100 at tier 3 is kept in both modes.
            const bool SameType = Entry.typeId == m_FusionObjectTypeId;
            // The fusion object itself is a resource only when the player has a second one.
            const bool Kept = m_ConvergenceFusionEnabled
                ? Entry.upgradeTier == m_FusionObjectUpgradeTier && (!SameType || OwnCount > 1)
                : !(SameType && OwnCount < 2);
            if (!Kept) {
                continue;
            }
            if (auto pObject = forge::upgradeableObjectOf(m_pGameSession.get(), Entry.typeId, Entry.upgradeTier)) {
                Resources.push_back(std::move(pObject));
            }
        }
    }
    m_pResourceObjects->setAppearanceInstances(Resources);
}

// Fields, lists and counts are reset before the signals, so a slot that reads the page back finds
// it empty.
void TExaltationForgeFusionPageController::clearSelection()
{
    m_FusionObjectTypeId = 0;
    m_FusionObjectUpgradeTier = 0;
    m_ResourceObjectTypeId = 0;
    m_pFusionObjects->setAppearanceInstances({});
    m_pResourceObjects->setAppearanceInstances({});
    m_pObjectCounts->clearObjectCounts();
    Q_EMIT fusionObjectChanged();
    Q_EMIT resourceObjectChanged();
}

// Also drops the player's choice, and the resource list stays empty until an object is selected.
// An entry without an object instance gets no row, though its group still went into the counts.
void TExaltationForgeFusionPageController::refreshFusionObjects()
{
    clearSelection();
    std::vector<std::shared_ptr<zarno::appearances::TObjectAppearanceInstance>> Objects;
    zarno::container::TObjectCountStorage::TObjectCounts Counts;
    if (const auto* pGroups = shownGroups()) {
        for (const auto& Group : *pGroups) {
            forge::collectGroupCounts(Group.entries, Counts);
            for (const auto& Entry : Group.entries) {
                if (auto pObject = forge::upgradeableObjectOf(m_pGameSession.get(), Entry.typeId, Entry.upgradeTier)) {
                    Objects.push_back(std::move(pObject));
                }
            }
        }
    }
    m_pFusionObjects->setAppearanceInstances(Objects);
    m_pObjectCounts->setObjectCounts(Counts);
}

} // namespace zarno::gamewindow

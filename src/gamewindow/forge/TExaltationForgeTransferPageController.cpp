/*
 * Lets the player move a tier from a source object to a target object, using the transfer groups
 * of the exaltation storage. refreshSourceObjects clears everything and lists the sources of all
 * shown groups; sourceSelected then derives the target tier and lists the targets of the groups
 * that hold this source. requestTransfer publishes the pair as a game action. Sources and targets
 * each have their own model and counts, and a type ID of 0 means that nothing is chosen.
 */
#include "gamewindow/forge/TExaltationForgeTransferPageController.h"

#include "appearances/EAppearanceKind.h"
#include "appearances/TAppearanceType.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "container/TObjectCountStorage.h"
#include "gamewindow/forge/ExaltationForgeObjects.h"
#include "gamewindow/forge/TUpgradeableObjectModel.h"
#include "gameactions/actions/features/TGameActionExaltationForgeTransfer.h"
#include "player/TPlayerData.h"
#include "sessioninterface/IGameSession.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace zarno::gamewindow {

// Two count storages, because a type and tier may be listed as source and as target, and one set
// of counts would overwrite the other.
TExaltationForgeTransferPageController::TExaltationForgeTransferPageController(
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions)
    : m_pSourceObjects(std::make_unique<TUpgradeableObjectModel>(pClientOptions))
    , m_pSourceCounts(std::make_shared<zarno::container::TObjectCountStorage>())
    , m_pTargetObjects(std::make_unique<TUpgradeableObjectModel>(pClientOptions))
    , m_pTargetCounts(std::make_shared<zarno::container::TObjectCountStorage>())
{
}

TExaltationForgeTransferPageController::~TExaltationForgeTransferPageController() = default;

void TExaltationForgeTransferPageController::connectToGameSession(
    std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // Everything tied to the former session is let go before the new one is used. A null session
    // is allowed and leaves both lists empty.
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_pExaltationStorage.reset();
    m_pSourceObjects->releaseStorages();
    m_pTargetObjects->releaseStorages();
    clearSelection();
    if (m_pGameSession) {
        m_pExaltationStorage = m_pGameSession->getExaltationStorage();
        if (m_pExaltationStorage) {
            m_Connections.add(connect(m_pExaltationStorage.get(),
                &zarno::exaltation::TExaltationStorage::transferGroupsChanged, this,
                &TExaltationForgeTransferPageController::onTransferGroupsChanged));
        }
        if (const auto pPlayerData = m_pGameSession->getPlayerData()) {
            // Passed on as sourceObjectChanged, so that listeners can ask for
            // transferGoldAffordable again; the selection is not touched.
            m_Connections.add(connect(pPlayerData.get(), &zarno::game::TPlayerData::playerDataChanged, this,
                &TExaltationForgeTransferPageController::sourceObjectChanged));
        }
        m_pSourceObjects->setStorages(
            m_pGameSession->getItemPriceStorage(), m_pSourceCounts, m_pGameSession->getAppearanceInstanceFactory());
        m_pTargetObjects->setStorages(
            m_pGameSession->getItemPriceStorage(), m_pTargetCounts, m_pGameSession->getAppearanceInstanceFactory());
    }
    refreshSourceObjects();
}

QVariant TExaltationForgeTransferPageController::sourceObjectsModel() const
{
    return QVariant::fromValue<QObject*>(m_pSourceObjects.get());
}

QVariant TExaltationForgeTransferPageController::targetObjectsModel() const
{
    return QVariant::fromValue<QObject*>(m_pTargetObjects.get());
}

uchar TExaltationForgeTransferPageController::dustCostForTransfer() const
{
    if (!m_pExaltationStorage) {
        return 255;
    }
    return m_ConvergenceTransferEnabled ? m_pExaltationStorage->convergenceTransferDustCost()
                                        : m_pExaltationStorage->transferDustCost();
}

// The price follows the source, not the target: classification and source tier for an ordinary
// transfer, the source tier alone for a convergence transfer. Classification 0 gives 0 in both
// modes.
qulonglong TExaltationForgeTransferPageController::transferGoldCost() const
{
    const quint8 Classification = forge::upgradeClassificationOf(m_pGameSession.get(), m_SourceObjectTypeId);
    if (!m_pExaltationStorage || Classification == 0) {
        return 0;
    }
    // A cost the forge did not send (a tier-0 source among them) shows as unavailable.
    try {
        return m_ConvergenceTransferEnabled
            ? m_pExaltationStorage->convergenceTransferGoldCost(m_SourceObjectUpgradeTier)
            : m_pExaltationStorage->transferGoldCost(Classification, m_SourceObjectUpgradeTier);
    } catch (const std::out_of_range&) {
        return 0;
    }
}

QString TExaltationForgeTransferPageController::transferGoldCostText() const
{
    return forge::goldCostText(transferGoldCost());
}

bool TExaltationForgeTransferPageController::transferGoldAffordable() const
{
    const quint64 Cost = transferGoldCost();
    // A cost of 0 means that no price is known, so it must not count as affordable.
    return Cost != 0 && forge::goldCovers(m_pGameSession.get(), Cost);
}

// Looked up by the tier the target will get, so a source is enough and no target needs to be
// chosen. An ordinary transfer from tier 3 asks for the cost of tier 2, a convergence transfer for
// that of tier 3. From tier 1 an ordinary transfer has target tier 0 and returns 0 without a
// lookup.
ushort TExaltationForgeTransferPageController::transferCoreCost() const
{
    if (!m_pExaltationStorage || m_SourceObjectTypeId == 0 || m_TargetObjectUpgradeTier == 0) {
        return 0;
    }
    try {
        return m_pExaltationStorage->transferCoreCost(m_TargetObjectUpgradeTier);
    } catch (const std::out_of_range&) {
        return 0;
    }
}

uint TExaltationForgeTransferPageController::sourceObjectCount() const
{
    return uint(m_pSourceCounts->objectCount(m_SourceObjectTypeId, m_SourceObjectUpgradeTier));
}

// Without a factory or a chosen source the translated placeholder is returned, so type 0 is never
// looked up.
QString TExaltationForgeTransferPageController::sourceObjectName() const
{
    const auto pFactory = m_pGameSession ? m_pGameSession->getAppearanceInstanceFactory() : nullptr;
    if (!pFactory || m_SourceObjectTypeId == 0) {
        return qtTrId("dummy_unknown");
    }
    return pFactory->appearanceType(zarno::appearances::EAppearanceKind::OBJECT, m_SourceObjectTypeId).name;
}

// The flag is set first because shownGroups reads it during the refresh. The refresh also drops
// source and target, since they were picked from the other mode's groups.
void TExaltationForgeTransferPageController::setConvergenceTransferEnabled(bool Enabled)
{
    if (Enabled == m_ConvergenceTransferEnabled) {
        return;
    }
    m_ConvergenceTransferEnabled = Enabled;
    refreshSourceObjects();
    Q_EMIT convergenceTransferEnabledChanged();
    Q_EMIT sourceObjectChanged();
    Q_EMIT targetObjectChanged();
}

void TExaltationForgeTransferPageController::showDialogTab()
{
    refreshSourceObjects();
}

void TExaltationForgeTransferPageController::hideDialogTab()
{
    clearSelection();
}

// Changes only the flag; the lists take it up at the next refresh, for example in showDialogTab.
void TExaltationForgeTransferPageController::prepareOpenDialog()
{
    m_ConvergenceTransferEnabled = false;
}

// Choosing the same source again changes nothing and keeps the target. For a new source the fields
// are set before refreshTargetObjects, which searches the groups by them.
void TExaltationForgeTransferPageController::sourceSelected(int TypeID, int UpgradeTier)
{
    if (quint16(TypeID) == m_SourceObjectTypeId && quint8(UpgradeTier) == m_SourceObjectUpgradeTier) {
        return;
    }
    m_SourceObjectTypeId = quint16(TypeID);
    m_SourceObjectUpgradeTier = quint8(UpgradeTier);
    // An ordinary transfer costs one tier, so a source of tier 3 gives a target of tier 2; a
    // convergence transfer keeps tier 3.
    m_TargetObjectUpgradeTier = m_ConvergenceTransferEnabled ? quint8(UpgradeTier) : quint8(UpgradeTier - 1);
    Q_EMIT sourceObjectChanged();
    // The source's own type never receives its tier.
    m_pTargetObjects->setExcludedTypeIds(
        m_SourceObjectTypeId == 0 ? std::set<quint16>() : std::set<quint16> { m_SourceObjectTypeId });
    refreshTargetObjects();
    // The old target was chosen for another source, so it is dropped even if its type is in the
    // new list as well. The signal is sent only if there was a target.
    if (m_TargetObjectTypeId != 0) {
        m_TargetObjectTypeId = 0;
        Q_EMIT targetObjectChanged();
    }
}

// Sets the type alone: the target tier already follows from the source.
void TExaltationForgeTransferPageController::targetSelected(int TypeID)
{
    if (quint16(TypeID) == m_TargetObjectTypeId) {
        return;
    }
    m_TargetObjectTypeId = quint16(TypeID);
    Q_EMIT targetObjectChanged();
}

// One action serves both modes and carries the flag. The selection stays after publishing and is
// cleared when the storage reports changed groups.
void TExaltationForgeTransferPageController::requestTransfer()
{
    if (m_SourceObjectTypeId == 0 || m_TargetObjectTypeId == 0) {
        return;
    }
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionExaltationForgeTransfer>(
        m_SourceObjectTypeId, m_SourceObjectUpgradeTier, m_TargetObjectTypeId, m_ConvergenceTransferEnabled));
}

void TExaltationForgeTransferPageController::onTransferGroupsChanged()
{
    refreshSourceObjects();
}

// The vector is not copied, so the pointer is for use at once; null means no session or no
// storage.
const std::vector<zarno::exaltation::TExaltationStorage::TTransferGroup>*
TExaltationForgeTransferPageController::shownGroups() const
{
    if (!m_pGameSession || !m_pExaltationStorage) {
        return nullptr;
    }
    return m_ConvergenceTransferEnabled ? &m_pExaltationStorage->convergenceTransferGroups()
                                        : &m_pExaltationStorage->transferGroups();
}

// The excluded type is reset along with the lists, or the former source's type would stay excluded
// with no source chosen. The signals come last, when all fields and counts are already empty.
void TExaltationForgeTransferPageController::clearSelection()
{
    m_SourceObjectTypeId = 0;
    m_SourceObjectUpgradeTier = 0;
    m_pSourceObjects->setAppearanceInstances({});
    m_pSourceCounts->clearObjectCounts();
    m_TargetObjectTypeId = 0;
    m_TargetObjectUpgradeTier = 0;
    m_pTargetObjects->setAppearanceInstances({});
    m_pTargetObjects->setExcludedTypeIds({});
    m_pTargetCounts->clearObjectCounts();
    Q_EMIT sourceObjectChanged();
    Q_EMIT targetObjectChanged();
}

// Fills only the source side; the target list stays empty until sourceSelected runs. The counts of
// all groups are gathered first and handed over once.
void TExaltationForgeTransferPageController::refreshSourceObjects()
{
    clearSelection();
    std::vector<std::shared_ptr<zarno::appearances::TObjectAppearanceInstance>> Sources;
    zarno::container::TObjectCountStorage::TObjectCounts Counts;
    if (const auto* pGroups = shownGroups()) {
        for (const auto& Group : *pGroups) {
            forge::collectGroupCounts(Group.sources, Counts);
            for (const auto& Entry : Group.sources) {
                if (auto pObject = forge::upgradeableObjectOf(m_pGameSession.get(), Entry.typeId, Entry.upgradeTier)) {
                    Sources.push_back(std::move(pObject));
                }
            }
        }
    }
    m_pSourceObjects->setAppearanceInstances(Sources);
    m_pSourceCounts->setObjectCounts(Counts);
}

void TExaltationForgeTransferPageController::refreshTargetObjects()
{
    std::vector<std::shared_ptr<zarno::appearances::TObjectAppearanceInstance>> Targets;
    zarno::container::TObjectCountStorage::TObjectCounts Counts;
    if (const auto* pGroups = shownGroups()) {
        for (const auto& Group : *pGroups) {
            // Type and tier must both match. With type 10 at tier 2 as source, a group that lists
            // 10 only at tier 1 adds no targets.
            const bool HasSource = std::any_of(Group.sources.begin(), Group.sources.end(), [this](const auto& Entry) {
                return Entry.typeId == m_SourceObjectTypeId && Entry.upgradeTier == m_SourceObjectUpgradeTier;
            });
            if (!HasSource) {
                continue;
            }
            // Only matching groups are counted. The source's own type is not filtered out here;
            // sourceSelected has given it to the model as excluded.
            forge::collectGroupCounts(Group.targets, Counts);
            for (const auto& Entry : Group.targets) {
                if (auto pObject = forge::upgradeableObjectOf(m_pGameSession.get(), Entry.typeId, Entry.upgradeTier)) {
                    Targets.push_back(std::move(pObject));
                }
            }
        }
    }
    // Set even when no group matched, so that the targets of the previous source do not remain.
    m_pTargetObjects->setAppearanceInstances(Targets);
    m_pTargetCounts->setObjectCounts(Counts);
}

} // namespace zarno::gamewindow

/*
 * Orders the passive abilities by name and adds one computed role that depends on the player's
 * vocation. connectToGameSession subscribes to the player data, whose changes arrive in
 * onPlayerDataChanged; that caches vocation and level and invalidates the proxy when either
 * differs. data answers the usability role from the cached vocation and the ability table, and
 * passes other roles on to the source.
 */
#include "gamewindow/status/TPassiveAbilityListDataModelSortFilterProxy.h"

#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/status/TPassiveAbilityListDataModel.h"
#include "player/TPassiveAbilityInfoStorage.h"
#include "player/TPlayerData.h"
#include "sessioninterface/IGameSession.h"

namespace zarno::gamewindow {

TPassiveAbilityListDataModelSortFilterProxy::TPassiveAbilityListDataModelSortFilterProxy(
    std::shared_ptr<TPassiveAbilityListDataModel> pSourceModel)
    : m_pSourceModel(std::move(pSourceModel))
{
    setSourceModel(m_pSourceModel.get());
}

TPassiveAbilityListDataModelSortFilterProxy::~TPassiveAbilityListDataModelSortFilterProxy()
{
    m_Connections.disconnectAll();
    // The source goes with this object's members, before the proxy's own base would let go of it.
    setSourceModel(nullptr);
}

void TPassiveAbilityListDataModelSortFilterProxy::connectToGameSession(
    std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // Old connections go first, so the previous session's player can no longer reach this proxy.
    // An empty session leaves no player data, which the call at the end turns into vocation 0 and
    // level 0.
    m_Connections.disconnectAll();
    m_pPlayerData.reset();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        m_pPlayerData = m_pGameSession->getPlayerData();
        if (m_pPlayerData) {
            m_Connections.add(connect(m_pPlayerData.get(), &zarno::game::TPlayerData::playerDataChanged, this,
                &TPassiveAbilityListDataModelSortFilterProxy::onPlayerDataChanged));
        }
    }
    onPlayerDataChanged();
}

QVariant TPassiveAbilityListDataModelSortFilterProxy::data(const QModelIndex& Index, int Role) const
{
    if (Role == TPassiveAbilityListDataModel::UsableByCurrentVocationRole) {
        return isUsableByCurrentVocation(Index);
    }
    return QSortFilterProxyModel::data(Index, Role);
}

QVariant TPassiveAbilityListDataModelSortFilterProxy::getDataWithRoleName(int RowIndex, QByteArray RoleName)
{
    try {
        // An unknown role name becomes role 0, which the source answers with an empty value and so
        // with empty text.
        const int Role = m_pSourceModel->roleNames().key(RoleName, 0);
        const QModelIndex ProxyIndex = index(RowIndex, 0);
        if (!ProxyIndex.isValid()) {
            return QString();
        }
        // Sorting moves rows, so the proxy row is mapped back before the source is read.
        return m_pSourceModel->data(mapToSource(ProxyIndex), Role).toString();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Passive ability list: reading a row failed:" << Error.what();
        return QString();
    }
}

void TPassiveAbilityListDataModelSortFilterProxy::onPlayerDataChanged()
{
    try {
        if (!m_pPlayerData) {
            m_CurrentVocation = 0;
            m_CurrentLevel = 0;
            invalidate();
            return;
        }
        const quint8 Vocation = m_pPlayerData->getVocation();
        const quint16 Level = m_pPlayerData->getLevel();
        // The signal does not say what changed; comparing first keeps other player data from
        // sorting the list again.
        if (Vocation != m_CurrentVocation || Level != m_CurrentLevel) {
            m_CurrentVocation = Vocation;
            m_CurrentLevel = Level;
            invalidate();
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Passive ability list: following the player's data failed:" << Error.what();
    }
}

bool TPassiveAbilityListDataModelSortFilterProxy::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    // Lower case makes the order ignore capitals: otherwise "Zeal" would come before "aim", as
    // capitals have lower character codes.
    const QString LeftName = sourceModel()->data(Left, TPassiveAbilityListDataModel::NameRole).toString().toLower();
    const QString RightName = sourceModel()->data(Right, TPassiveAbilityListDataModel::NameRole).toString().toLower();
    return LeftName < RightName;
}

bool TPassiveAbilityListDataModelSortFilterProxy::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    // Abilities the vocation cannot use stay in the list and are only marked by the usability
    // role.
    return sourceModel()->index(SourceRow, 0, SourceParent).isValid();
}

bool TPassiveAbilityListDataModelSortFilterProxy::isUsableByCurrentVocation(const QModelIndex& ProxyIndex) const
{
    const auto* pStorage = m_pSourceModel->passiveAbilityInfoStorage();
    if (!ProxyIndex.isValid() || !pStorage) {
        return false;
    }
    const QVariant EnumId = QSortFilterProxyModel::data(ProxyIndex, TPassiveAbilityListDataModel::EnumIdRole);
    const auto Info = pStorage->findPassiveAbilityInfo(static_cast<zarno::game::EPassiveAbility>(EnumId.toUInt()));
    // An identifier that the table does not know counts as unusable.
    return Info && Info->allowedVocations.count(m_CurrentVocation) > 0;
}

} // namespace zarno::gamewindow

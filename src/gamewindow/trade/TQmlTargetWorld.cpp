/*
 * Holds the facts about one transfer target and builds its display line on request from translated
 * texts. Nothing is cached, so each read of the detailed name translates again.
 */
#include "gamewindow/trade/TQmlTargetWorld.h"

#include "shared/text/DisplayNames.h"

namespace zarno::gamewindow {

TQmlTargetWorld::TQmlTargetWorld(
    const QString& WorldName, bool PremiumOnly, bool LockedForTransfer, qint32 PvpType, QObject* pParent)
    : QObject(pParent)
    , m_WorldName(WorldName)
    , m_PremiumOnly(PremiumOnly)
    , m_LockedForTransfer(LockedForTransfer)
    , m_PvpType(PvpType)
{
}

QString TQmlTargetWorld::detailedWorldName() const
{
    const QString PvpText = zarno::shared::worldPvpTypeDisplayName(static_cast<quint32>(m_PvpType));
    if (!m_PremiumOnly && !m_LockedForTransfer) {
        return qtTrId("characterworldtransfer_world_name").arg(m_WorldName, PvpText);
    }
    // Reached only with at least one flag set, so the last branch means locked and not premium
    // only.
    const char* pDetail = m_PremiumOnly && m_LockedForTransfer ? "characterworldtransfer_world_premium_and_locked"
        : m_PremiumOnly                                        ? "characterworldtransfer_world_premium"
                                                               : "characterworldtransfer_world_locked";
    // One arg call fills all places in a single pass, so a percent sign in a world name is not
    // taken for a place marker.
    return qtTrId("characterworldtransfer_world_name_detail").arg(m_WorldName, PvpText, qtTrId(pDetail));
}

} // namespace zarno::gamewindow

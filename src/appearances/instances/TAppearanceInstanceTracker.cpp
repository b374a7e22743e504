/*
 * Keeps two levels of reference counts: instances per appearance type, and live types per
 * spritesheet. Only a type's change between 0 and 1 instances reaches the sheet counts, so further
 * instances cost one map update. The first instance also emits a load request for each of the
 * type's sheets; nothing is emitted when the last one goes. Each map has its own mutex, and the
 * two are never held together.
 */
#include "appearances/instances/TAppearanceInstanceTracker.h"

#include "appearances/AppearancesLogging.h"
#include "appearances/TAppearanceTypeSpritesheetMapping.h"

#include <QDebug>
#include <QMetaType>

namespace zarno::appearances {

TAppearanceInstanceTracker::TAppearanceInstanceTracker(
    std::shared_ptr<zarno::sprites::TAppearanceTypeSpritesheetMapping> pMapping)
    : m_pMapping(std::move(pMapping))
{
    // Creates the inner map of each of these kinds up front, still empty; the counts themselves
    // appear on first access.
    for (const EAppearanceKind Kind :
        {EAppearanceKind::EFFECT, EAppearanceKind::MISSILE, EAppearanceKind::OBJECT, EAppearanceKind::OUTFIT}) {
        m_InstanceCounts[Kind];
    }
    // Registered under the fully qualified name used in the signal's signature, so that queued
    // connections can carry the argument.
    qRegisterMetaType<zarno::sprites::TSpritesheetID>("zarno::sprites::TSpritesheetID");
}

TAppearanceInstanceTracker::~TAppearanceInstanceTracker() = default;

void TAppearanceInstanceTracker::increaseInstanceCount(const TAppearanceType::ID& Type)
{
    qint32 Previous = 0;
    {
        // The lock ends with this block, so the slots connected to the signal below run without
        // it.
        const std::lock_guard<std::recursive_mutex> Lock(m_InstanceCountsMutex);
        qint32& Count = m_InstanceCounts[Type.kind][Type.id];
        Previous = Count;
        ++Count;
    }
    // A later instance finds its type's sheets already requested and counted.
    if (Previous != 0) {
        return;
    }
    const std::set<QString> Sheets = m_pMapping->spritesheetIDsForAppearanceType(Type);
    for (const QString& SpritesheetID : Sheets) {
        Q_EMIT loadSpritesheetWithID(SpritesheetID);
    }
    const std::lock_guard<std::recursive_mutex> Lock(m_SpritesheetCountsMutex);
    for (const QString& SpritesheetID : Sheets) {
        ++m_SpritesheetCounts[SpritesheetID];
    }
}

void TAppearanceInstanceTracker::requestSpritesheets(const std::set<TAppearanceType::ID>& Types)
{
    // Merging into one set first is what keeps a sheet shared by several types from being
    // requested more than once.
    std::set<QString> Sheets;
    for (const TAppearanceType::ID& Type : Types) {
        const std::set<QString>& TypeSheets = m_pMapping->spritesheetIDsForAppearanceType(Type);
        Sheets.insert(TypeSheets.begin(), TypeSheets.end());
    }
    for (const QString& SpritesheetID : Sheets) {
        Q_EMIT loadSpritesheetWithID(SpritesheetID);
    }
}

void TAppearanceInstanceTracker::decreaseInstanceCount(const TAppearanceType::ID& Type)
{
    qint32 Previous = 0;
    {
        const std::lock_guard<std::recursive_mutex> Lock(m_InstanceCountsMutex);
        qint32& Count = m_InstanceCounts[Type.kind][Type.id];
        Previous = Count;
        // Checked before the decrement so the count never turns negative; a negative count would
        // keep the next first instance from being seen as one.
        if (Previous == 0) {
            qCWarning(lcAppearances) << "Tried to decrease instance count of " << static_cast<qint32>(Type.kind)
                                     << Type.id << " below zero.";
            return;
        }
        --Count;
    }
    if (Previous != 1) {
        return;
    }
    const std::set<QString>& Sheets = m_pMapping->spritesheetIDsForAppearanceType(Type);
    const std::lock_guard<std::recursive_mutex> Lock(m_SpritesheetCountsMutex);
    for (const QString& SpritesheetID : Sheets) {
        const auto Found = m_SpritesheetCounts.find(SpritesheetID);
        // If two live types share a sheet its count is 2; the end of one leaves 1, the end of both
        // removes the entry, which spritesheetCount then reports as 0.
        if (Found != m_SpritesheetCounts.end() && --Found->second <= 0) {
            m_SpritesheetCounts.erase(Found);
        }
    }
}

qint32 TAppearanceInstanceTracker::instanceCount(const TAppearanceType::ID& Type)
{
    const std::lock_guard<std::recursive_mutex> Lock(m_InstanceCountsMutex);
    // Indexing inserts a zero for an unknown type, so even this query writes to the map and needs
    // the lock.
    return m_InstanceCounts[Type.kind][Type.id];
}

qint32 TAppearanceInstanceTracker::spritesheetCount(const zarno::sprites::TSpritesheetID& SpritesheetID)
{
    const std::lock_guard<std::recursive_mutex> Lock(m_SpritesheetCountsMutex);
    const auto Found = m_SpritesheetCounts.find(SpritesheetID);
    return Found == m_SpritesheetCounts.end() ? 0 : Found->second;
}

} // namespace zarno::appearances

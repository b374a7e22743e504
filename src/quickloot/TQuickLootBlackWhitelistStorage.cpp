/*
 * Holds two sets of object type ids and a mode that picks the active one; add, remove, contains
 * and clearActiveList work on that set alone. toJson writes the mode and both sets, and fromJson
 * reads them back. add and remove emit the change signal only when the set really changed, and the
 * protocol handler answers it by sending the active list. setListMode and clearActiveList emit
 * nothing, so their caller must signal once finished.
 */
#include "quickloot/TQuickLootBlackWhitelistStorage.h"

#include <QJsonArray>
#include <QJsonValue>

#include <stdexcept>

namespace zarno::quickloot {

namespace {

// These keys and names are the saved format: after a rename, fromJson would no longer find what
// earlier saves hold.
const QString ListTypeKey = QStringLiteral("listType");
const QString BlacklistTypesKey = QStringLiteral("blacklistTypes");
const QString WhitelistTypesKey = QStringLiteral("whitelistTypes");
const QString BlacklistName = QStringLiteral("blacklist");
const QString WhitelistName = QStringLiteral("whitelist");

QJsonArray lootListToJson(const TQuickLootBlackWhitelistStorage::TObjectTypeIds& List)
{
    QJsonArray Array;
    for (const auto ObjectTypeId : List) {
        Array.append(static_cast<int>(ObjectTypeId));
    }
    return Array;
}

// Numbers only, in order, until the list is full; a number is cut to its low 16 bits like the server's ids.
void readLootList(const QJsonValue& Value, TQuickLootBlackWhitelistStorage::TObjectTypeIds& List)
{
    if (!Value.isArray()) {
        return;
    }
    for (const auto& Element : Value.toArray()) {
        // The size counts ids already in the set, not just those read now: with 499 present, one
        // new id still fits. Duplicates take no room.
        if (List.size() >= TQuickLootBlackWhitelistStorage::MaximumListSize) {
            break;
        }
        if (Element.isDouble()) {
            // The fraction is dropped first, then the high bits: 3.7 becomes 3, and 65539 becomes
            // 3 as well.
            List.insert(static_cast<quint16>(static_cast<qint64>(Element.toDouble())));
        }
    }
}

} // namespace

std::size_t TQuickLootBlackWhitelistStorage::TObjectTypeIdHash::operator()(quint16 ObjectTypeId) const
{
    constexpr quint32 OffsetBasis = 2166136261u;
    constexpr quint32 Prime = 16777619u;
    quint32 Hash = OffsetBasis;
    // For id 0x0BD7 the byte 0xD7 is mixed in first, then 0x0B. The 32-bit product wraps around,
    // as the hash intends.
    Hash = (Hash ^ static_cast<quint8>(ObjectTypeId & 0xFF)) * Prime;
    Hash = (Hash ^ static_cast<quint8>(ObjectTypeId >> 8)) * Prime;
    return Hash;
}

QString TQuickLootBlackWhitelistStorage::getConfigurationName() const
{
    return QStringLiteral("lootBlackWhitelist");
}

QJsonObject TQuickLootBlackWhitelistStorage::toJson() const
{
    QJsonObject Object;
    switch (m_ListMode) {
    case Blacklist:
        Object.insert(ListTypeKey, BlacklistName);
        break;
    case Whitelist:
        Object.insert(ListTypeKey, WhitelistName);
        break;
    default:
        throw std::runtime_error("Unhandled enum value");
    }
    Object.insert(BlacklistTypesKey, lootListToJson(m_Blacklist));
    Object.insert(WhitelistTypesKey, lootListToJson(m_Whitelist));
    return Object;
}

void TQuickLootBlackWhitelistStorage::fromJson(const QJsonObject& Object)
{
    const auto ListType = Object.value(ListTypeKey);
    // A missing key leaves the mode as it is.
    if (!ListType.isUndefined()) {
        // Only the exact lower-case names count; any other text reads as the blacklist.
        m_ListMode = ListType.toString() == WhitelistName ? Whitelist : Blacklist;
    }
    // Only the list of the mode just read starts empty; the other one keeps what it held.
    activeListForChange().clear();
    Q_EMIT configurationChangedFromUserInput();
    readLootList(Object.value(BlacklistTypesKey), m_Blacklist);
    readLootList(Object.value(WhitelistTypesKey), m_Whitelist);
}

bool TQuickLootBlackWhitelistStorage::add(quint16 ObjectTypeId)
{
    auto& List = activeListForChange();
    if (List.size() >= MaximumListSize || List.count(ObjectTypeId) != 0) {
        return false;
    }
    List.insert(ObjectTypeId);
    Q_EMIT configurationChangedFromUserInput();
    return true;
}

bool TQuickLootBlackWhitelistStorage::contains(quint16 ObjectTypeId) const
{
    return activeList().count(ObjectTypeId) != 0;
}

void TQuickLootBlackWhitelistStorage::remove(quint16 ObjectTypeId)
{
    // erase returns the number of removed ids, so removing an absent type sends no signal.
    if (activeListForChange().erase(ObjectTypeId) != 0) {
        Q_EMIT configurationChangedFromUserInput();
    }
}

qint32 TQuickLootBlackWhitelistStorage::listMode() const
{
    return m_ListMode;
}

void TQuickLootBlackWhitelistStorage::setListMode(qint32 Mode)
{
    // The number is stored unchecked; pass only Blacklist or Whitelist, because toJson throws for
    // others.
    m_ListMode = Mode;
}

const TQuickLootBlackWhitelistStorage::TObjectTypeIds& TQuickLootBlackWhitelistStorage::activeList() const
{
    return m_ListMode == Whitelist ? m_Whitelist : m_Blacklist;
}

void TQuickLootBlackWhitelistStorage::clearActiveList()
{
    activeListForChange().clear();
}

TQuickLootBlackWhitelistStorage::TObjectTypeIds& TQuickLootBlackWhitelistStorage::activeListForChange()
{
    return m_ListMode == Whitelist ? m_Whitelist : m_Blacklist;
}

} // namespace zarno::quickloot

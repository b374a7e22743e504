/*
 * Collects count, name, value and weight per object identity in one map, each set on its own and
 * read back as 0 or an empty text when unknown. The setters share setMember, which stores the new
 * value at once and leaves the signal to a zero-interval timer. Readers therefore see a change
 * before objectInfosChanged tells of it.
 */
#include "container/TObjectAppearanceInstanceInfoStorage.h"

namespace zarno::container {

TObjectAppearanceInstanceInfoStorage::TObjectAppearanceInstanceInfoStorage()
{
    // A single-shot timer of 0 ms fires when control is back in the event loop. Starting it again
    // while it waits only restarts it, so a hundred changes in one turn end in one signal.
    m_ChangeTimer.setInterval(0);
    m_ChangeTimer.setSingleShot(true);
    connect(&m_ChangeTimer, &QTimer::timeout, this, &TObjectAppearanceInstanceInfoStorage::objectInfosChanged);
}

TObjectAppearanceInstanceInfoStorage::~TObjectAppearanceInstanceInfoStorage() = default;

void TObjectAppearanceInstanceInfoStorage::resetCounts()
{
    for (auto It = m_Entries.begin(); It != m_Entries.end();) {
        It->second.Count = 0;
        if (It->second.Name.isEmpty() && It->second.Value == 0 && It->second.Weight == 0) {
            // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
            It = m_Entries.erase(It);
        } else {
            ++It;
        }
    }
}

void TObjectAppearanceInstanceInfoStorage::setCount(const TIdentity& Identity, quint16 Count)
{
    setMember(Identity, &TEntry::Count, Count);
}

quint16 TObjectAppearanceInstanceInfoStorage::count(const TIdentity& Identity) const
{
    const TEntry* pEntry = find(Identity);
    return pEntry ? pEntry->Count : 0;
}

void TObjectAppearanceInstanceInfoStorage::setName(const TIdentity& Identity, const QString& Name)
{
    setMember(Identity, &TEntry::Name, Name);
}

QString TObjectAppearanceInstanceInfoStorage::name(const TIdentity& Identity) const
{
    const TEntry* pEntry = find(Identity);
    return pEntry ? pEntry->Name : QString();
}

void TObjectAppearanceInstanceInfoStorage::setValue(const TIdentity& Identity, qint32 Value)
{
    setMember(Identity, &TEntry::Value, Value);
}

qint32 TObjectAppearanceInstanceInfoStorage::value(const TIdentity& Identity) const
{
    const TEntry* pEntry = find(Identity);
    return pEntry ? pEntry->Value : 0;
}

void TObjectAppearanceInstanceInfoStorage::setWeight(const TIdentity& Identity, qint32 Weight)
{
    setMember(Identity, &TEntry::Weight, Weight);
}

qint32 TObjectAppearanceInstanceInfoStorage::weight(const TIdentity& Identity) const
{
    const TEntry* pEntry = find(Identity);
    return pEntry ? pEntry->Weight : 0;
}

template <typename TValue>
void TObjectAppearanceInstanceInfoStorage::setMember(
    const TIdentity& Identity, TValue TEntry::*pMember, const TValue& Value)
{
    // A new entry starts with zeros and an empty name, so setting a count of 0 for an unknown
    // identity adds an entry but starts no timer.
    TEntry& Entry = m_Entries[Identity];
    if (Entry.*pMember == Value) {
        return;
    }
    Entry.*pMember = Value;
    m_ChangeTimer.start();
}

const TObjectAppearanceInstanceInfoStorage::TEntry* TObjectAppearanceInstanceInfoStorage::find(
    const TIdentity& Identity) const
{
    const auto Found = m_Entries.find(Identity);
    // The pointer leads into the map and holds until resetCounts erases that entry; the getters
    // copy the member out at once.
    return Found != m_Entries.end() ? &Found->second : nullptr;
}

} // namespace zarno::container

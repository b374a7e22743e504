#include "creatures/TVipStorage.h"

#include "creatures/EmptyVipEntry.h"

namespace zarno::creatures {

TVipStorage::TVipStorage() = default;

TVipStorage::~TVipStorage() = default;

TVipData TVipStorage::vipEntry(const QString& Name) const
{
    const auto Found = m_Entries.find(Name);
    return Found == m_Entries.end() ? emptyVipEntry() : Found->second;
}

void TVipStorage::setVipEntry(const TVipData& Entry)
{
    m_Entries[Entry.Name] = Entry;
}

void TVipStorage::removeVipEntry(const QString& Name)
{
    m_Entries.erase(Name);
}

} // namespace zarno::creatures

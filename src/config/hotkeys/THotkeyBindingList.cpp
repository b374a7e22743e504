/*
 * Keeps the bindings in a list and a hash of iterators into it. Each change has to update both,
 * because an index entry is followed without a check.
 */
#include "config/hotkeys/THotkeyBindingList.h"

namespace zarno::config {

THotkeyBindingList::THotkeyBindingList(const THotkeyBindingList& Other)
    : m_Bindings(Other.m_Bindings)
{
    // Copied iterators would still point into Other's list, so the index is built anew from this
    // one's nodes. The same holds for assignment.
    rebuildIndex();
}

THotkeyBindingList& THotkeyBindingList::operator=(const THotkeyBindingList& Other)
{
    if (this != &Other) {
        m_Bindings = Other.m_Bindings;
        rebuildIndex();
    }
    return *this;
}

void THotkeyBindingList::bind(const QKeySequence& KeySequence, const TZarnoHotkeyActionSetting& ActionSetting)
{
    erase(KeySequence);
    m_Bindings.push_back(THotkeyBinding { KeySequence, ActionSetting });
    m_Index.insert(KeySequence, std::prev(m_Bindings.end()));
}

size_t THotkeyBindingList::erase(const QKeySequence& KeySequence)
{
    const auto Found = m_Index.find(KeySequence);
    if (Found == m_Index.end()) {
        return 0;
    }
    // The list node goes first, as its position is read from the index entry that the next line
    // removes.
    m_Bindings.erase(*Found);
    m_Index.erase(Found);
    return 1;
}

const THotkeyBinding* THotkeyBindingList::find(const QKeySequence& KeySequence) const
{
    const auto Found = m_Index.find(KeySequence);
    return Found == m_Index.end() ? nullptr : &**Found;
}

void THotkeyBindingList::rebuildIndex()
{
    m_Index.clear();
    m_Index.reserve(static_cast<int>(m_Bindings.size()));
    for (auto It = m_Bindings.begin(); It != m_Bindings.end(); ++It) {
        m_Index[It->keySequence] = It;
    }
}

} // namespace zarno::config

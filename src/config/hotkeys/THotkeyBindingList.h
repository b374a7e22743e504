#pragma once

#include "config/hotkeys/THotkeyBinding.h"

#include <QHash>

#include <list>

namespace zarno::config {

// The bindings of one hotkey set in one chat mode: kept in insertion order (the order of the file) and unique
// by key sequence. The index by key sequence keeps binding and unbinding one key free of a scan over the list,
// which matters for presets with hundreds of bindings; it is hashed, as ordering key sequences is costly and
// the list keeps the order.
class THotkeyBindingList
{
public:
    using const_iterator = std::list<THotkeyBinding>::const_iterator;

    THotkeyBindingList() = default;
    THotkeyBindingList(const THotkeyBindingList& Other);
    THotkeyBindingList(THotkeyBindingList&& Other) noexcept = default;
    THotkeyBindingList& operator=(const THotkeyBindingList& Other);
    THotkeyBindingList& operator=(THotkeyBindingList&& Other) noexcept = default;

    // Drops an earlier binding of the same key sequence and appends the new one at the end.
    void bind(const QKeySequence& KeySequence, const TZarnoHotkeyActionSetting& ActionSetting);
    // Returns how many bindings were erased (0 or 1).
    size_t erase(const QKeySequence& KeySequence);
    const THotkeyBinding* find(const QKeySequence& KeySequence) const;

    size_t size() const { return m_Bindings.size(); }
    bool empty() const { return m_Bindings.empty(); }
    const_iterator begin() const { return m_Bindings.begin(); }
    const_iterator end() const { return m_Bindings.end(); }

    bool operator==(const THotkeyBindingList& Other) const { return m_Bindings == Other.m_Bindings; }
    bool operator!=(const THotkeyBindingList& Other) const { return !(*this == Other); }

private:
    void rebuildIndex();

    std::list<THotkeyBinding> m_Bindings;
    QHash<QKeySequence, std::list<THotkeyBinding>::iterator> m_Index;
};

} // namespace zarno::config

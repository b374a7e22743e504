#pragma once

#include <string>

namespace shared {

// Marks an operation as running so that it does not start again nested inside itself on the same thread.
// A plain bool on purpose: it guards against re-entry, not against other threads. Taken and released
// through TBusyFlagGuard.
class TBusyFlag
{
public:
    explicit TBusyFlag(std::string Name);

    bool isBusy() const { return m_Busy; }
    void setBusy(bool Busy) { m_Busy = Busy; }
    // Names the guarded operation for whoever inspects the flag; nothing depends on it.
    const std::string& name() const { return m_Name; }

private:
    bool m_Busy = false;
    std::string m_Name;
};

} // namespace shared

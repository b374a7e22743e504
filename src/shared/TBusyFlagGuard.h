#pragma once

namespace shared {

class TBusyFlag;

// Takes a busy flag for the lifetime of a scope if nobody holds it yet, and gives it back on the way out,
// also when an exception unwinds the scope. A guard that found the flag busy leaves it alone.
class TBusyFlagGuard
{
public:
    explicit TBusyFlagGuard(TBusyFlag& Flag);
    ~TBusyFlagGuard();

    TBusyFlagGuard(const TBusyFlagGuard&) = delete;
    TBusyFlagGuard& operator=(const TBusyFlagGuard&) = delete;

    // False when the guarded operation is already running further up the stack.
    bool acquired() const { return m_Acquired; }

private:
    TBusyFlag* m_pFlag;
    bool m_Acquired;
};

} // namespace shared

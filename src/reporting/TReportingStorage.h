#pragma once

namespace zarno::reporting {

// Whether the server lets the player send bug reports: -1 until it said so, then 0 allowed, 1 blacklisted,
// 2 not enough loyalty, 3 too many reports. The bug-report handler writes it, the bug report dialog reads it.
class TReportingStorage
{
public:
    static constexpr int Unknown = -1;

    int bugReportState() const { return m_BugReportState; }
    void setBugReportState(int State) { m_BugReportState = State; }

private:
    int m_BugReportState = Unknown;
};

} // namespace zarno::reporting

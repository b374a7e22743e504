#pragma once

#include <QString>

namespace testsupport {

// Puts logging rules in force while it lives and then the rules that were in force before it (as far as they were
// set through this class; the program starts without rules), also when a failed assertion leaves the test early.
class TScopedLoggingRules
{
public:
    explicit TScopedLoggingRules(const QString& Rules);
    ~TScopedLoggingRules();
    TScopedLoggingRules(const TScopedLoggingRules&) = delete;
    TScopedLoggingRules& operator=(const TScopedLoggingRules&) = delete;

private:
    QString m_PreviousRules;
};

} // namespace testsupport

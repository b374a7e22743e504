#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

namespace testsupport {

// Sets an environment variable, or removes it, while it lives; the earlier state comes back, also when a failed
// assertion leaves the test early, so that no later test of the program sees the test's value.
class TScopedEnvironmentVariable
{
public:
    TScopedEnvironmentVariable(const char* pName, const std::optional<QByteArray>& Value)
        : m_pName(pName)
        , m_WasSet(qEnvironmentVariableIsSet(pName))
        , m_Earlier(qgetenv(pName))
    {
        if (Value) {
            qputenv(pName, *Value);
        } else {
            qunsetenv(pName);
        }
    }
    ~TScopedEnvironmentVariable()
    {
        if (m_WasSet) {
            qputenv(m_pName, m_Earlier);
        } else {
            qunsetenv(m_pName);
        }
    }
    TScopedEnvironmentVariable(const TScopedEnvironmentVariable&) = delete;
    TScopedEnvironmentVariable& operator=(const TScopedEnvironmentVariable&) = delete;

private:
    const char* m_pName;
    bool m_WasSet;
    QByteArray m_Earlier;
};

} // namespace testsupport

#pragma once

#include <QLocale>

namespace testsupport {

// The process's default locale while it lives; the one in force before comes back, also when a failed assertion or a
// thrown exception leaves the test early, so that no later test of the program reads numbers in it.
class TScopedDefaultLocale
{
public:
    explicit TScopedDefaultLocale(const QLocale& Locale) { QLocale::setDefault(Locale); }
    ~TScopedDefaultLocale() { QLocale::setDefault(m_Previous); }
    TScopedDefaultLocale(const TScopedDefaultLocale&) = delete;
    TScopedDefaultLocale& operator=(const TScopedDefaultLocale&) = delete;

private:
    QLocale m_Previous;
};

} // namespace testsupport

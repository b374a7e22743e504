#pragma once

#include "shared/text/ClientLocale.h"

#include <QByteArray>
#include <QLocale>

#include <time.h>

namespace testsupport {

// The local time zone of a machine and the default locale the client's start-up sets (English, United Kingdom)
// while it lives; what was there before comes back, also when a failed assertion leaves the test early.
class TScopedClientLocale
{
public:
    explicit TScopedClientLocale(const QByteArray& TimeZone)
        : m_HadTimeZone(qEnvironmentVariableIsSet("TZ"))
        , m_PreviousTimeZone(qgetenv("TZ"))
    {
        qputenv("TZ", TimeZone);
        tzset();
        zarno::shared::applyClientLocale();
    }
    ~TScopedClientLocale()
    {
        if (m_HadTimeZone) {
            qputenv("TZ", m_PreviousTimeZone);
        } else {
            qunsetenv("TZ");
        }
        tzset();
        QLocale::setDefault(m_PreviousLocale);
    }
    TScopedClientLocale(const TScopedClientLocale&) = delete;
    TScopedClientLocale& operator=(const TScopedClientLocale&) = delete;

private:
    bool m_HadTimeZone;
    QByteArray m_PreviousTimeZone;
    QLocale m_PreviousLocale;
};

} // namespace testsupport

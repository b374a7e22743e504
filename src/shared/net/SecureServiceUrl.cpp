/*
 * Judges scheme and host alone: https passes with any host, http only with three exact loopback
 * spellings, whatever the port.
 */
#include "shared/net/SecureServiceUrl.h"

#include <QUrl>

namespace zarno::shared {

bool isSecureServiceUrl(const QUrl& Url)
{
    if (Url.scheme() == QLatin1String("https")) {
        return true;
    }
    const QString Host = Url.host();
    return Url.scheme() == QLatin1String("http")
        && (Host == QLatin1String("127.0.0.1") || Host == QLatin1String("localhost") || Host == QLatin1String("::1"));
}

} // namespace zarno::shared

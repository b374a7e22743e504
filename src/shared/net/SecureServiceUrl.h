#pragma once

class QUrl;

namespace zarno::shared {

// Whether a web service may be sent passwords, tokens or session keys at this address: https, or plain http to
// the loopback address that local services (and the test services) use.
bool isSecureServiceUrl(const QUrl& Url);

} // namespace zarno::shared

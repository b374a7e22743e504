/*
 * Creates a new manager on each call, owned by the given parent, with no clock passed.
 */
#include "client/TLocalOnlyNetworkAccessManagerFactory.h"

#include "client/TLocalOnlyNetworkAccessManager.h"

namespace zarno::client {

QNetworkAccessManager* TLocalOnlyNetworkAccessManagerFactory::create(QObject* pParent)
{
    return new TLocalOnlyNetworkAccessManager(pParent);
}

} // namespace zarno::client

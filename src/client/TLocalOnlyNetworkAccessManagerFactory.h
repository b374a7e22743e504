#pragma once

#include <QQmlNetworkAccessManagerFactory>

namespace zarno::client {

// Gives the QML engine managers that reach local files and resources only (TLocalOnlyNetworkAccessManager).
class TLocalOnlyNetworkAccessManagerFactory : public QQmlNetworkAccessManagerFactory
{
public:
    QNetworkAccessManager* create(QObject* pParent) override;
};

} // namespace zarno::client

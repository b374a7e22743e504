/*
 * Collects connection handles and breaks them on request or at destruction, whichever comes first.
 */
#include "shared/TQtConnectionManager.h"

#include <QObject>

namespace shared {

TQtConnectionManager::TQtConnectionManager() = default;

TQtConnectionManager::~TQtConnectionManager()
{
    disconnectAll();
}

void TQtConnectionManager::add(const QMetaObject::Connection& Connection)
{
    m_Connections.push_back(Connection);
}

void TQtConnectionManager::disconnectAll()
{
    for (const QMetaObject::Connection& Connection : m_Connections) {
        QObject::disconnect(Connection);
    }
    // Dropping the handles makes a second call do nothing and lets the manager be filled again.
    m_Connections.clear();
}

} // namespace shared

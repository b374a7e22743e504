#pragma once

#include <QMetaObject>

#include <vector>

namespace shared {

// Keeps the connections an object made to objects it does not own and breaks them all at once.
class TQtConnectionManager
{
public:
    TQtConnectionManager();
    virtual ~TQtConnectionManager();
    TQtConnectionManager(const TQtConnectionManager&) = delete;
    TQtConnectionManager& operator=(const TQtConnectionManager&) = delete;

    void add(const QMetaObject::Connection& Connection);
    // Disconnects in the order added; handles already broken (or whose ends are gone) are no-ops.
    void disconnectAll();

private:
    std::vector<QMetaObject::Connection> m_Connections;
};

} // namespace shared

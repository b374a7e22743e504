#pragma once

#include <QString>
#include <QtGlobal>

namespace zarno::store {

// One offer the store shows; the order of a list depends on the name, the popularity and the newness.
struct TStoreOffer
{
    QString name;
    // Larger is more popular, larger is newer; both as the server sends them.
    quint32 popularity = 0;
    quint32 newness = 0;
};

} // namespace zarno::store

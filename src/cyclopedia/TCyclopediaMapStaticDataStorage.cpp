#include "cyclopedia/TCyclopediaMapStaticDataStorage.h"

namespace zarno::cyclopedia {

TCyclopediaMapStaticDataStorage::TCyclopediaMapStaticDataStorage(QObject* pParent)
    : QObject(pParent)
{
}

TCyclopediaMapStaticDataStorage::~TCyclopediaMapStaticDataStorage() = default;

void TCyclopediaMapStaticDataStorage::loadMapData(const QByteArray& MapData)
{
    Q_UNUSED(MapData)
}

} // namespace zarno::cyclopedia

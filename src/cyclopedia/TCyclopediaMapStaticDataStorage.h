#pragma once

#include "assets/TAsset.h"

#include <QByteArray>
#include <QObject>

namespace zarno::cyclopedia {

// The cyclopedia's map: its areas and map files, read from the map asset. Asks for the map's pictures
// through newAssetDataToLoad while it reads the file.
class TCyclopediaMapStaticDataStorage : public QObject
{
    Q_OBJECT

public:
    explicit TCyclopediaMapStaticDataStorage(QObject* pParent = nullptr);
    ~TCyclopediaMapStaticDataStorage() override;

    // Reading the map record and its areas belongs to the static map; until then the bytes are not kept.
    virtual void loadMapData(const QByteArray& MapData);

Q_SIGNALS:
    void newAssetDataToLoad(zarno::assets::TAsset AssetToLoad, bool Prioritized);
};

} // namespace zarno::cyclopedia

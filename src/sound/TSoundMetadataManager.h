#pragma once

#include "assets/TAsset.h"

#include <QByteArray>
#include <QObject>

namespace zarno::sound {

// The sound catalogue's lookup tables. Asks for the sound files that must be in memory in advance.
class TSoundMetadataManager : public QObject
{
    Q_OBJECT

public:
    explicit TSoundMetadataManager(QObject* pParent = nullptr);
    ~TSoundMetadataManager() override;

    // Reading the metadata file belongs to the sound system; until it exists nothing is kept.
    virtual void load(const QByteArray& MetadataFile, const zarno::assets::TAsset& Asset);

Q_SIGNALS:
    void metadataChanged();
    void newAssetDataToLoad(zarno::assets::TAsset AssetToLoad, bool Prioritized);
};

} // namespace zarno::sound

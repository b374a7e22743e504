/*
 * Constructs the object and accepts a load call without reading its arguments, storing anything or
 * emitting a signal.
 */
#include "sound/TSoundMetadataManager.h"

namespace zarno::sound {

TSoundMetadataManager::TSoundMetadataManager(QObject* pParent)
    : QObject(pParent)
{
}

TSoundMetadataManager::~TSoundMetadataManager() = default;

void TSoundMetadataManager::load(const QByteArray& MetadataFile, const zarno::assets::TAsset& Asset)
{
    Q_UNUSED(MetadataFile)
    Q_UNUSED(Asset)
}

} // namespace zarno::sound

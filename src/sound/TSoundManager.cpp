#include "sound/TSoundManager.h"

#include "shared/io/TReadOnlyMemoryBlob.h"

namespace zarno::sound {

TSoundManager::TSoundManager(QObject* pParent)
    : QObject(pParent)
{
}

TSoundManager::~TSoundManager() = default;

void TSoundManager::soundFileArrived(const QString& FileName, std::shared_ptr<::shared::TReadOnlyMemoryBlob> pData)
{
    m_SoundFiles.insert(FileName, std::move(pData));
}

std::shared_ptr<::shared::TReadOnlyMemoryBlob> TSoundManager::soundFile(const QString& FileName) const
{
    return m_SoundFiles.value(FileName);
}

void TSoundManager::onSoundMetadataChanged()
{
    // The playable sounds follow the metadata once the sound system is built.
}

} // namespace zarno::sound

#pragma once

#include "shared/geometry/TWorldMapExtent.h"
#include "gameactions/sound/TSoundEffectID.h"

#include <QObject>

#include <cstddef>
#include <map>
#include <memory>
#include <utility>

namespace zarno::worldmap {
class TWorldMapRenderProvider;
}

namespace zarno::sound {

class TSoundMetadataManager;

// Counts, once per prepared frame, the objects of every ambience object stream near the player and the distance of
// the nearest; reports a stream only when either value changed.
class TObjectSoundController : public QObject
{
    Q_OBJECT

public:
    TObjectSoundController(std::shared_ptr<zarno::worldmap::TWorldMapRenderProvider> pRenderProvider,
        std::shared_ptr<TSoundMetadataManager> pMetadataManager);
    ~TObjectSoundController() override;

    // After the render provider has prepared a frame.
    void update();

    // Stream to the count and nearest distance reported last.
    const std::map<TSoundEffectID, std::pair<size_t, zarno::worldmap::TWorldMapExtentX>>& reported() const
    {
        return m_Reported;
    }

Q_SIGNALS:
    void ambienceObjectStreamCountChanged(
        zarno::sound::TSoundEffectID SoundEffectID, size_t Count, zarno::worldmap::TWorldMapExtentX NearestDistance);

private:
    std::shared_ptr<zarno::worldmap::TWorldMapRenderProvider> m_pRenderProvider;
    std::shared_ptr<TSoundMetadataManager> m_pMetadataManager;
    std::map<TSoundEffectID, std::pair<size_t, zarno::worldmap::TWorldMapExtentX>> m_Reported;
};

} // namespace zarno::sound

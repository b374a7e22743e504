/*
 * Turns the render provider's per-type distance counts into one count and nearest distance for
 * each ambience stream of the catalogue. Each update() recomputes both from the current histogram
 * and compares them with what was last reported for that stream id. The signal goes out only when
 * either value differs, so repeated calls over an unchanged scene stay silent.
 */
#include "sound/TObjectSoundController.h"

#include "sound/catalogue/TSoundMetadataManager.h"
#include "worldmap/TWorldMapRenderProvider.h"

#include <algorithm>

namespace zarno::sound {

namespace {

// The render provider counts objects at distances 0 to 9; 10 stands for none near.
constexpr zarno::worldmap::TWorldMapExtentX ObjectSoundNoneNear = 10;

} // namespace

TObjectSoundController::TObjectSoundController(
    std::shared_ptr<zarno::worldmap::TWorldMapRenderProvider> pRenderProvider,
    std::shared_ptr<TSoundMetadataManager> pMetadataManager)
    : m_pRenderProvider(std::move(pRenderProvider))
    , m_pMetadataManager(std::move(pMetadataManager))
{
}

TObjectSoundController::~TObjectSoundController() = default;

void TObjectSoundController::update()
{
    if (!m_pRenderProvider || !m_pMetadataManager) {
        return;
    }
    const auto& Histogram = m_pRenderProvider->objectSoundHistogram();
    const auto& Streams = m_pMetadataManager->ambienceObjectStreams();
    for (auto Stream = Streams.cbegin(); Stream != Streams.cend(); ++Stream) {
        size_t Count = 0;
        zarno::worldmap::TWorldMapExtentX Nearest = ObjectSoundNoneNear;
        for (const quint16 Type : Stream->countedAppearanceTypes) {
            if (Type >= Histogram.size()) {
                continue;
            }
            const auto& Counters = Histogram[Type];
            // The limit is inclusive. With 2 objects at distance 3 and 1 of another type at
            // distance 1, a maximum of 3 gives count 3, nearest 1; a maximum of 2 gives 1 and 1.
            for (quint32 Distance = 0; Distance < Counters.size() && Distance <= Stream->maxSoundDistance; ++Distance) {
                if (Counters[Distance] <= 0) {
                    continue;
                }
                Count += size_t(Counters[Distance]);
                Nearest = std::min(Nearest, zarno::worldmap::TWorldMapExtentX(Distance));
            }
        }
        auto& Reported = m_Reported[Stream->id];
        if (Reported.first != Count || Reported.second != Nearest) {
            // Stored before emitting, so a directly connected slot that calls update() again does
            // not report the same change twice.
            Reported = { Count, Nearest };
            Q_EMIT ambienceObjectStreamCountChanged(Stream->id, Count, Nearest);
        }
    }
}

} // namespace zarno::sound

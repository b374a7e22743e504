/*
 * Plays a batch of positioned effect sounds in two passes. The first resolves each entry, weakens
 * it by its distance from the stored player position and keeps the loudest request per sound id;
 * the second plays the survivors while the pool has free players. setPlayerPosition has to be
 * called before a batch, as the distances are reckoned from that position.
 */
#include "sound/TSoundControllerCombatSound.h"

#include "shared/SoundLogCategories.h"
#include "sound/TSoundConfiguration.h"
#include "gameactions/sound/TNumericSound.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace zarno::sound {

namespace {

// Failures of one batch listed in its summary; beyond that each is reported on its own.
constexpr int CombatSoundFailureSummaryLimit = 20;

} // namespace

// The larger of the x and y distances counts, so a diagonal step costs as much as a straight one,
// and floors are added with their own weight. With a base of 105, 5 per step and a z weight of 2,
// offsets of 3, 1 and 1 give 3 + 2 = 5 and a modifier of 105 - 25 = 80.
quint8 TSoundControllerCombatSound::distanceModifier(const zarno::worldmap::TWorldMapCoordinate& Position) const
{
    const auto& Settings = configuration()->settings();
    // Widened before subtracting, so that coordinates far apart cannot overflow.
    const qint64 DeltaX = std::llabs(qint64(m_PlayerPosition.x) - Position.x);
    const qint64 DeltaY = std::llabs(qint64(m_PlayerPosition.y) - Position.y);
    const qint64 DeltaZ = std::llabs(qint64(m_PlayerPosition.z) - Position.z);
    const qint64 Distance = std::max(DeltaX, DeltaY) + qint64(Settings.distanceModifierForZ) * DeltaZ;
    const qint64 Modifier = qint64(Settings.distanceFadeBase) - qint64(Settings.distanceFadePerStep) * Distance;
    return quint8(std::clamp<qint64>(Modifier, 0, 100));
}

void TSoundControllerCombatSound::playEffectSounds(const std::vector<TEffectSoundEntry>& Entries)
{
    std::map<TSoundEffectID, TEffectRequest> Requests;
    for (const TEffectSoundEntry& Entry : Entries) {
        TEffectRequest Request = resolveNumericSound(TNumericSound { Entry.soundEffectId, nullptr, Entry.source });
        Request.modifiers.distance = distanceModifier(Entry.position);
        const auto Found = Requests.find(Request.soundId);
        if (Found == Requests.end()) {
            Requests.emplace(Request.soundId, Request);
        } else if (Request.modifiers.sourceVolume() > Found->second.modifiers.sourceVolume()) {
            // The whole request is replaced, so pitch and random volume stay with the entry they
            // were drawn for. On equal loudness the earlier entry stays.
            Found->second = Request;
        }
    }

    QStringList Failures;
    // The map runs in ascending sound id, so when players are scarce the lower ids get them,
    // whatever their loudness.
    for (const auto& [SoundId, Request] : Requests) {
        const auto pPool = lockPool();
        // Counted anew for each sound, because every successful play takes a player.
        const int FreePlayers = pPool ? pPool->countFreePlayers() : 0;
        // Once 20 failures are collected, further sounds go to playSingleShotEffect even without a
        // free player, and it logs each of them itself.
        if (FreePlayers > 0 || Failures.size() >= CombatSoundFailureSummaryLimit) {
            if (SoundId == 0) {
                continue;
            }
            if (auto Token = playSingleShotEffect(SoundId, Request.modifiers, Request.pitch)) {
                singleShotPlayers().push_back(std::move(*Token));
            }
        } else {
            Failures.append(QString::number(SoundId));
        }
    }
    if (!Failures.isEmpty()) {
        qCDebug(logCategorySound).noquote()
            << "Could not play" << Failures.size() << "numeric sound effects because no player was available"
            << QStringLiteral("(%1)").arg(Failures.join(QStringLiteral(", ")));
    }
}

} // namespace zarno::sound

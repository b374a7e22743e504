/*
 * Checks that the frame updater passes one timestamp to its twelve collaborators, in a fixed
 * order, and skips those that are null. The collaborators are real storages wrapped in recording
 * subclasses, which append a name and the time received to a log and then run the base update. The
 * wrappers refer to a log owned by the test, so comparing that log with an expected list checks
 * the order, the times and the number of calls at once.
 */
#include "support/TManualClock.h"

#include "chat/overlaytexts/TTextStorage.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "cyclopedia/analysers/TDamageInputStorage.h"
#include "cyclopedia/analysers/TGainWasteStorage.h"
#include "cyclopedia/analysers/THuntingSessionStorage.h"
#include "cyclopedia/analysers/TImpactStorage.h"
#include "cyclopedia/analysers/TItemTrackingStorage.h"
#include "cyclopedia/analysers/TProgressStorage.h"
#include "effects/TEffectStorage.h"
#include "effects/TSoundStorage.h"
#include "game/session/TNextFrameUpdater.h"
#include "player/TCooldownStorage.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/overlays/TAmbientLightStorage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TUpdateLog = std::vector<std::pair<std::string, qint64>>;

// Each collaborator notes its name and the time it was given, then does its own update.
template <typename TBase> class TRecording : public TBase
{
public:
    // The log and the name are for the wrapper; everything after them is forwarded to the
    // constructor of TBase in the same order. A nullptr keeps its type on the way, so it still
    // converts to a smart pointer there.
    template <typename... TArguments>
    TRecording(TUpdateLog& Log, std::string Name, TArguments&&... Arguments)
        : TBase(std::forward<TArguments>(Arguments)...)
        , m_Log(Log)
        , m_Name(std::move(Name))
    {
    }
    void update(const qint64& Now) override
    {
        // The entry is written before the base update runs, so the log shows the order of the
        // calls themselves, whatever the base update does.
        m_Log.emplace_back(m_Name, Now);
        TBase::update(Now);
    }

private:
    // A reference, not a copy: the log must outlive the storage. The tests declare the log before
    // the updater, so it is destroyed after it.
    TUpdateLog& m_Log;
    std::string m_Name;
};

// The world map needs a wrapper of its own because the method to override is updateAnimations, not
// update. It gets a fresh speed calculator and a manual clock, so it shares nothing with the other
// storages.
class TRecordingWorldMapStorage : public zarno::worldmap::TWorldMapStorage
{
public:
    explicit TRecordingWorldMapStorage(TUpdateLog& Log)
        : TWorldMapStorage(std::make_shared<zarno::creatures::TCreatureMovementSpeedCalculator>(),
            std::make_shared<testsupport::TManualClock>())
        , m_Log(Log)
    {
    }
    void updateAnimations(qint64 Timestamp) override
    {
        m_Log.emplace_back("world map", Timestamp);
        TWorldMapStorage::updateAnimations(Timestamp);
    }

private:
    TUpdateLog& m_Log;
};

// The template does not fit here: this update takes its time by value, while the template
// overrides one that takes a const reference, and an override must match the signature.
class TRecordingEffectStorage : public zarno::effects::TEffectStorage
{
public:
    explicit TRecordingEffectStorage(TUpdateLog& Log)
        : TEffectStorage(10)
        , m_Log(Log)
    {
    }
    void update(qint64 Now) override
    {
        m_Log.emplace_back("effects", Now);
        TEffectStorage::update(Now);
    }

private:
    TUpdateLog& m_Log;
};

// Written out for the same reason as the effect wrapper, an update that takes its time by value.
class TRecordingAmbientLightStorage : public zarno::worldmap::TAmbientLightStorage
{
public:
    explicit TRecordingAmbientLightStorage(TUpdateLog& Log)
        : TAmbientLightStorage(0)
        , m_Log(Log)
    {
    }
    void update(qint64 Now) override
    {
        m_Log.emplace_back("ambient light", Now);
        TAmbientLightStorage::update(Now);
    }

private:
    TUpdateLog& m_Log;
};

} // namespace

TEST(NextFrameUpdater, EveryCollaboratorGetsThePredictedTimeOnceInTheFixedOrder)
{
    TUpdateLog Log;
    // The arguments stand in the same order as the expected calls. The test keeps no pointers to
    // the wrappers and sees them through the log alone. The null arguments stand for dependencies
    // that this update is run without.
    zarno::renderer::TNextFrameUpdater Updater(std::make_shared<TRecordingWorldMapStorage>(Log),
        std::make_shared<TRecordingEffectStorage>(Log),
        std::make_shared<TRecording<zarno::chat::TTextStorage>>(
            Log, "texts", std::make_shared<testsupport::TManualClock>(), 10, 9),
        std::make_shared<TRecording<zarno::game::TCooldownStorage>>(Log, "cooldowns", nullptr, nullptr),
        std::make_shared<TRecordingAmbientLightStorage>(Log),
        std::make_shared<TRecording<zarno::cyclopedia::TItemTrackingStorage>>(
            Log, "item tracking", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
        std::make_shared<TRecording<zarno::cyclopedia::TGainWasteStorage>>(Log, "gain and waste", nullptr, nullptr),
        std::make_shared<TRecording<zarno::cyclopedia::TImpactStorage>>(Log, "impact"),
        std::make_shared<TRecording<zarno::cyclopedia::TDamageInputStorage>>(Log, "damage input"),
        std::make_shared<TRecording<zarno::cyclopedia::TProgressStorage>>(Log, "progress"),
        std::make_shared<TRecording<zarno::cyclopedia::THuntingSessionStorage>>(Log, "hunting session", nullptr),
        std::make_shared<TRecording<zarno::sound::TSoundStorage>>(Log, "sounds", 100));
    Updater.update(5017);
    const TUpdateLog Expected { { "world map", 5017 }, { "effects", 5017 }, { "texts", 5017 }, { "cooldowns", 5017 },
        { "ambient light", 5017 }, { "item tracking", 5017 }, { "gain and waste", 5017 }, { "impact", 5017 },
        { "damage input", 5017 }, { "progress", 5017 }, { "hunting session", 5017 }, { "sounds", 5017 } };
    // The vectors must match entry by entry, so a missing, repeated or swapped call fails, as does
    // a wrong time.
    EXPECT_EQ(Log, Expected);
}

TEST(NextFrameUpdater, MissingCollaboratorsAreSkipped)
{
    TUpdateLog Log;
    // Just the second and the fifth place are filled, so the updater has to step over nulls
    // before, between and after the two.
    zarno::renderer::TNextFrameUpdater Updater(nullptr, std::make_shared<TRecordingEffectStorage>(Log), nullptr,
        nullptr, std::make_shared<TRecordingAmbientLightStorage>(Log), nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr);
    // Two frames show that the order starts again with each call: both entries for 20 come before
    // those for 36.
    Updater.update(20);
    Updater.update(36);
    const TUpdateLog Expected { { "effects", 20 }, { "ambient light", 20 }, { "effects", 36 },
        { "ambient light", 36 } };
    EXPECT_EQ(Log, Expected);
}

/*
 * Builds a working sound controller for a test out of real parts: metadata loaded from generated
 * catalogue bytes, a cache that follows the metadata, options read through a configuration, and a
 * pool of players. The constructor prepares everything but the controller, which the first call of
 * controller() makes. Sound files enter through arrive(), and waitForStoredSounds() then runs the
 * event loop until none is still being prepared. The global audio device flag is forced on while
 * the fixture lives and put back by the destructor.
 */
#pragma once

#include "SoundTestFixtures.h"

#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "sound/playback/AudioDevice.h"
#include "sound/TSoundConfiguration.h"
#include "sound/TSoundController.h"
#include "sound/playback/TSoundPlayerManager.h"
#include "support/EventLoop.h"
#include "support/sound/TSoundFileGenerator.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace soundtest {

// A sound controller over a generated catalogue, a pool on OpenAL's null device, every sound option on at full
// volume, a scripted random generator and the controller's own clock driven by the test.
class SoundControllerFixture : public ::testing::Test
{
protected:
    explicit SoundControllerFixture(const QByteArray& Catalogue, float DelayMultiplier = 1.0F)
        : m_pMetadata(std::make_shared<zarno::sound::TSoundMetadataManager>(DelayMultiplier))
    {
        m_pCache = std::make_shared<zarno::sound::TSoundManager>(m_pMetadata, m_Cache.pFileSystem, 60);
        // Connected before load(), because load() emits metadataChanged while it runs and a later
        // connection would miss it.
        QObject::connect(m_pMetadata.get(), &zarno::sound::TSoundMetadataManager::metadataChanged, m_pCache.get(),
            &zarno::sound::TSoundManager::onSoundMetadataChanged);
        m_pMetadata->load(Catalogue, {});
        m_SavedDevice = zarno::sound::isAudioDeviceAvailable();
        zarno::sound::setAudioDeviceAvailable(true);
        using namespace zarno::config;
        for (const EClientOption Volume : { soundAmbienceVolume, soundBattleCreaturesVolume, soundBattleOthersVolume,
                 soundBattleOwnVolume, soundEventsVolume, soundItemsVolume, soundMasterVolume, soundMusicVolume,
                 soundUiVolume }) {
            m_pOptions->setIntOption(Volume, 100);
        }
        // Uses getIntOption() as a probe for the option's type: a value that throws
        // std::out_of_range is taken for a switch and turned on, while one that reads as an
        // integer is left as it is. The volumes were set just above, so the probe finds them. The
        // loop relies on the enumerators lying between these two ends.
        for (int Option = soundAmbienceVolume; Option <= soundVipEnabled; ++Option) {
            try {
                m_pOptions->getIntOption(EClientOption(Option));
            } catch (const std::out_of_range&) {
                m_pOptions->setBoolOption(EClientOption(Option), true);
            }
        }
        // setOption() and setSwitch() emit through this object, so it must exist before
        // controller() is first called.
        m_pConfiguration = std::make_shared<zarno::sound::TSoundConfiguration>(m_Defaults, m_pOptions);
    }
    ~SoundControllerFixture() override { zarno::sound::setAudioDeviceAvailable(m_SavedDevice); }

    // The controller is made once the test has set the settings it wants.
    zarno::sound::TSoundController& controller()
    {
        if (!m_pController) {
            // Replaces the constructor's configuration by one built from the options as the test
            // left them. A pointer to the earlier configuration is not the one this controller
            // uses.
            m_pConfiguration = std::make_shared<zarno::sound::TSoundConfiguration>(m_Defaults, m_pOptions);
            m_pController = std::make_shared<zarno::sound::TSoundController>(
                m_pMetadata, m_pCache, m_pPool, m_pConfiguration);
            m_pController->setRandomNumberGenerator(m_pRandom);
        }
        return *m_pController;
    }

    // A sound file of the catalogue arrives with a tone of Milliseconds.
    void arrive(const QString& FileName, int Milliseconds = 10000)
    {
        // One channel at 8000 samples a second is 8 samples per millisecond, so the default of
        // 10000 ms makes 80000 samples.
        m_pCache->soundFileArrived(FileName,
            std::make_shared<::shared::TReadOnlyMemoryBlob>(testsupport::TSoundFileGenerator::wav(
                { 8000, 1, quint32(8 * Milliseconds) })));
    }

    // Runs the event loop until every arrived sound is stored as its memory priority asks, so that it can play.
    void waitForStoredSounds()
    {
        const bool Stored = testsupport::waitUntil([this] {
            // Only BeingPrepared holds up the wait. A record without a cache entry, or with
            // another state, counts as done.
            for (const auto& Record : m_pMetadata->sounds()) {
                const auto pEntry = m_pCache->entry(Record.id);
                if (pEntry && std::holds_alternative<zarno::sound::ESoundDataState>(pEntry->storedData)
                    && std::get<zarno::sound::ESoundDataState>(pEntry->storedData)
                        == zarno::sound::ESoundDataState::BeingPrepared) {
                    return false;
                }
            }
            return true;
        });
        ASSERT_TRUE(Stored);
    }

    void setOption(zarno::config::EClientOption Option, int Value)
    {
        // The value is written before the signal goes out, so that a listener reading the options
        // in answer to it sees the new one.
        m_pOptions->setIntOption(Option, Value);
        Q_EMIT m_pConfiguration->soundConfigurationChanged();
    }
    void setSwitch(zarno::config::EClientOption Option, bool Value)
    {
        m_pOptions->setBoolOption(Option, Value);
        Q_EMIT m_pConfiguration->soundConfigurationChanged();
    }

    // Members are built in this order and released in reverse, so the fixture gives up the
    // controller before the parts it was made from, and the cache's file system last.
    TSoundCacheFixture m_Cache { QByteArray() };
    std::shared_ptr<zarno::sound::TSoundMetadataManager> m_pMetadata;
    std::shared_ptr<zarno::sound::TSoundManager> m_pCache;
    std::shared_ptr<zarno::sound::TSoundPlayerManager> m_pPool = std::make_shared<zarno::sound::TSoundPlayerManager>(64);
    std::shared_ptr<zarno::config::TClientOptions> m_pOptions = std::make_shared<zarno::config::TClientOptions>();
    zarno::config::TSoundSettings m_Defaults;
    std::shared_ptr<zarno::sound::TSoundConfiguration> m_pConfiguration;
    std::shared_ptr<TScriptedRandom> m_pRandom = std::make_shared<TScriptedRandom>();
    std::shared_ptr<zarno::sound::TSoundController> m_pController;
    bool m_SavedDevice = false;
};

} // namespace soundtest

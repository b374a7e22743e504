#pragma once

#include "config/TZarnoConfig.h"

#include <QObject>
#include <QtGlobal>

#include <memory>
#include <utility>

namespace zarno::config {
class TClientOptions;
}

namespace zarno::game {
class IGameSession;
}

namespace zarno::chat {
class TChatChannelIdentifierBase;
}

namespace zarno::sound {

// Whether a sound may play, and how loud (0 to 100).
using TSoundPlaybackDecision = std::pair<bool, int>;

// The sound settings in force and the player's sound options turned into volumes and on/off decisions per kind of
// sound and per source. Exists with or without a device; every sound class asks it.
class TSoundConfiguration : public QObject
{
    Q_OBJECT

public:
    // Sources of a sound, as the triggers carry them.
    enum ESoundSource { SourceNone = 0, SourceOwn = 1, SourceOthers = 2, SourceCreatures = 3 };

    TSoundConfiguration(const zarno::config::TSoundSettings& Settings,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions);
    ~TSoundConfiguration() override;

    const zarno::config::TSoundSettings& settings() const { return m_Settings; }
    const std::shared_ptr<zarno::config::TClientOptions>& clientOptions() const { return m_pClientOptions; }

    // The primary session, or empty while there is none; its chat channels decide whether a channel is muted.
    void setGameSession(const std::shared_ptr<zarno::game::IGameSession>& pGameSession);
    const std::shared_ptr<zarno::game::IGameSession>& gameSession() const { return m_pGameSession; }

    // Volumes, 0 to 100: the master volume times the category's option.
    int masterVolume() const;
    int ambienceVolume() const;
    int musicVolume() const;
    int itemsVolume() const;
    int eventsVolume() const;
    int interfaceVolume() const;
    int ownBattleVolume() const;
    int othersBattleVolume() const;
    int creaturesBattleVolume() const;

    bool ownAttackSpellsEnabled() const;
    bool ownHealingSpellsEnabled() const;
    bool ownSupportSpellsEnabled() const;
    bool othersAttackSpellsEnabled() const;
    bool othersHealingSpellsEnabled() const;
    bool othersSupportSpellsEnabled() const;
    bool creatureAttacksEnabled() const;
    bool whisperWithoutOpenChatEnabled() const;
    bool privateMessagesEnabled() const;
    bool anthemAllowed() const;

    // Whether and how loud a numeric sound of the catalogue plays: its ENumericSoundType, its source and, for chat
    // messages, the channel the message arrived in.
    TSoundPlaybackDecision playbackDecision(int NumericSoundType, int Source,
        const std::shared_ptr<zarno::chat::TChatChannelIdentifierBase>& pChannel = nullptr) const;

    // The category volume rule on its own: (Master / 100 × Category / 100) × 100 in single precision, truncated.
    static int categoryVolume(quint8 Master, quint32 Category);

    // How much one floor of difference counts in the distance of a sounding object on the map: the settings'
    // distanceModifierForZ of the configuration built last, 1 before any.
    static qint32 floorWeight();

Q_SIGNALS:
    void soundConfigurationChanged();

private Q_SLOTS:
    void onSoundOptionsChanged();

private:
    bool option(int Option) const;
    int volumeOption(int Option) const;
    bool chatMessageEnabled(const std::shared_ptr<zarno::chat::TChatChannelIdentifierBase>& pChannel) const;
    bool channelMuted(const std::shared_ptr<zarno::chat::TChatChannelIdentifierBase>& pChannel) const;
    TSoundPlaybackDecision battleDecision(int Source, bool Own, bool Others) const;

    zarno::config::TSoundSettings m_Settings;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
};

} // namespace zarno::sound

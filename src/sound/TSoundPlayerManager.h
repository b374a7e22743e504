#pragma once

#include <QObject>

#include <cstdint>

namespace zarno::sound {

// Owns the streams sounds play on; their number is fixed at start.
class TSoundPlayerManager : public QObject
{
    Q_OBJECT

public:
    explicit TSoundPlayerManager(uint32_t NumberOfSoundStreams);
    ~TSoundPlayerManager() override;

    uint32_t numberOfSoundStreams() const { return m_NumberOfSoundStreams; }

public Q_SLOTS:
    void onSoundManagerPlayableSoundsChanged();

private:
    uint32_t m_NumberOfSoundStreams = 0;
};

} // namespace zarno::sound

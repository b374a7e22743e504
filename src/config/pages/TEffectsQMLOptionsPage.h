/*
 * Lets QML edit light settings as whole numbers while the members stay in the units of the
 * options. Two levels share percentOf and setPercent; the indoor cloud value has a scale of its
 * own, which runs backwards. All properties share the signal changed.
 */
#pragma once

#include "config/pages/TOptionPageQMLWrapperBase.h"

namespace zarno::config {

// The effects page: light effects and the three light levels as percentage sliders. The levels are computed in
// single precision, as the options hold them.
class TEffectsQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool lightEffects READ lightEffects WRITE setLightEffects NOTIFY changed)
    Q_PROPERTY(uint ambientLightLevel READ ambientLightLevel WRITE setAmbientLightLevel NOTIFY changed)
    Q_PROPERTY(uint levelSeparatorLevel READ levelSeparatorLevel WRITE setLevelSeparatorLevel NOTIFY changed)
    Q_PROPERTY(uint lightAttenuationCloudsIndoor READ lightAttenuationCloudsIndoor WRITE setLightAttenuationCloudsIndoor
            NOTIFY changed)
    Q_PROPERTY(bool rendererLimitationsActive READ rendererLimitationsActive NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void readFromClientOptions(const TClientOptions& Options) override;
    void writeToClientOptions(TClientOptions& Options) override;

    // The effective state, not the stored one: false while renderer limitations are active, even
    // if m_LightEffectsEnabled is true.
    bool lightEffects() const;
    void setLightEffects(bool Enabled);
    uint ambientLightLevel() const { return percentOf(m_AmbientLevel); }
    void setAmbientLightLevel(uint Percent) { setPercent(m_AmbientLevel, Percent); }
    uint levelSeparatorLevel() const { return percentOf(m_LevelSeparatorLevel); }
    void setLevelSeparatorLevel(uint Percent) { setPercent(m_LevelSeparatorLevel, Percent); }
    uint lightAttenuationCloudsIndoor() const;
    void setLightAttenuationCloudsIndoor(uint Value);
    bool rendererLimitationsActive() const;

Q_SIGNALS:
    void changed();

private:
    static uint percentOf(float Level);
    // Takes the member by reference so that one routine serves both percentage levels; it is not
    // static because it emits changed.
    void setPercent(float& Level, uint Percent);

    bool m_LightEffectsEnabled = false;
    float m_AmbientLevel = 0;
    float m_LevelSeparatorLevel = 0;
    // Because of the inverted scale, this initial 0 reads as 200 on the slider until the options
    // are loaded.
    float m_AttenuationCloudsIndoor = 0;
};

} // namespace zarno::config

/*
 * Converts the stored light levels to whole slider numbers and back, and hides light effects while
 * the software renderer is active. The members keep the exact floats from the options; rounding
 * happens only in what QML sees, and a setter replaces a float only when the slider number
 * differs.
 */
#include "config/pages/TEffectsQMLOptionsPage.h"

#include "config/QtRenderer.h"
#include "config/TClientOptions.h"

#include <algorithm>

namespace zarno::config {

void TEffectsQMLOptionsPage::readFromClientOptions(const TClientOptions& Options)
{
    m_LightEffectsEnabled = Options.getBoolOption(lightEffectsEnabled);
    m_AmbientLevel = Options.getFloatOption(lightAmbientLevel);
    m_LevelSeparatorLevel = Options.getFloatOption(lightLevelSeparatorLevel);
    // Qualified because the bare name would find this class's getter instead of the option.
    m_AttenuationCloudsIndoor = Options.getFloatOption(zarno::config::lightAttenuationCloudsIndoor);
    Q_EMIT changed();
}

void TEffectsQMLOptionsPage::writeToClientOptions(TClientOptions& Options)
{
    // Written as held, so that a value stored while the software renderer runs survives an Apply.
    Options.setBoolOption(lightEffectsEnabled, m_LightEffectsEnabled);
    Options.setFloatOption(lightAmbientLevel, m_AmbientLevel);
    Options.setFloatOption(lightLevelSeparatorLevel, m_LevelSeparatorLevel);
    Options.setFloatOption(zarno::config::lightAttenuationCloudsIndoor, m_AttenuationCloudsIndoor);
}

bool TEffectsQMLOptionsPage::rendererLimitationsActive() const
{
    return activeRenderer == static_cast<int32_t>(EQtRenderer::SoftwareSceneGraph);
}

bool TEffectsQMLOptionsPage::lightEffects() const
{
    return m_LightEffectsEnabled && !rendererLimitationsActive();
}

void TEffectsQMLOptionsPage::setLightEffects(bool Enabled)
{
    // Under the software renderer the getter reports false whatever is stored, so writes are
    // refused to keep that false from replacing the user's choice.
    if (rendererLimitationsActive() || Enabled == m_LightEffectsEnabled) {
        return;
    }
    m_LightEffectsEnabled = Enabled;
    Q_EMIT changed();
}

uint TEffectsQMLOptionsPage::percentOf(float Level)
{
    // Truncated toward zero; a level below 0 (only a setter could store one) reads as 0.
    return static_cast<uint>(std::max(0.0f, Level * 100.0f));
}

void TEffectsQMLOptionsPage::setPercent(float& Level, uint Percent)
{
    // Compares whole percents, so a stored 0.505, shown as 50, is not flattened to 0.5 when the
    // slider writes 50 back.
    if (Percent == percentOf(Level)) {
        return;
    }
    Level = static_cast<float>(Percent) * 0.01f;
    Q_EMIT changed();
}

uint TEffectsQMLOptionsPage::lightAttenuationCloudsIndoor() const
{
    // An inverted scale with 0.005 to a step: 1.0 reads as 0, 0.5 as 100 and 0.0 as 200. A level
    // above 1 would turn negative, which must not be cast to an unsigned type, so it is held at 0.
    return static_cast<uint>(std::max(0.0f, (1.0f - m_AttenuationCloudsIndoor) / 0.005f));
}

void TEffectsQMLOptionsPage::setLightAttenuationCloudsIndoor(uint Value)
{
    if (Value == lightAttenuationCloudsIndoor()) {
        return;
    }
    m_AttenuationCloudsIndoor = 1.0f - static_cast<float>(Value) * 0.005f;
    Q_EMIT changed();
}

} // namespace zarno::config

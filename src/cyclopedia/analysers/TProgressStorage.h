#pragma once

#include "config/ICharacterConfigurationBase.h"
#include "player/TExperiencePoints.h"
#include "shared/TMilliseconds.h"

#include <QVariantList>

#include <memory>

namespace zarno::cyclopedia {

class IExperiencePerHourProvider;
class TExperienceChangeTracker;

// Per-character store "xpanalyser": the experience analyser's two trackers (actual and base experience) and its
// settings. Keys this client does not know are kept, so that saving never empties a file written by a client that
// knows more.
class TProgressStorage : public zarno::config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    static constexpr double DefaultGaugeTarget = 100.0;

    TProgressStorage();
    ~TProgressStorage() override;

    QString getConfigurationName() const override;
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& Object) override;

    // Empties both trackers (their clocks stay); the hunting-session reset calls it too.
    virtual void reset();

    virtual bool isDesiredExperienceGaugeVisible() const { return m_DesiredExperienceGaugeVisible; }
    virtual void setDesiredExperienceGaugeVisible(bool Visible);
    // Experience per second.
    virtual double getExperienceGaugeTargetValue() const { return m_ExperienceGaugeTargetValue; }
    virtual void setExperienceGaugeTargetValue(double Value);
    virtual bool isDesiredXpGraphVisible() const { return m_DesiredXpGraphVisible; }
    virtual void setDesiredXpGraphVisible(bool Visible);
    virtual bool isShowBaseXp() const { return m_ShowBaseXp; }
    virtual void setShowBaseXp(bool Show);

    // Point i of n gets x = the first point's x + i and as y the hourly rate as it stood n - 1 - i minutes ago
    // (never below 0); the y axis bound then grows at once and shrinks only when the curve fell well below it.
    virtual void computeExperienceGraph(QVariantList& Points, double& MaxY) const;
    // The graph's y axis bound after a curve whose largest value is Largest (the shared scale rule).
    static double graphMaxY(double MaxY, double Largest);

    std::shared_ptr<TExperienceChangeTracker> actualExperienceTracker() const { return m_pActualExperienceTracker; }
    std::shared_ptr<TExperienceChangeTracker> baseExperienceTracker() const { return m_pBaseExperienceTracker; }
    // The actual tracker, as the skills rows read it.
    std::shared_ptr<IExperiencePerHourProvider> experiencePerHourProvider() const;

Q_SIGNALS:
    void experienceDataChanged();
    void experienceDataReset();

public Q_SLOTS:
    void onExperienceGained(zarno::game::TExperiencePoints BaseExperiencePoints,
        zarno::game::TExperiencePoints ActualExperiencePoints, const ::shared::TMilliseconds& CurrentTimestamp);

public:
    // Once per frame with the predicted time of the frame; the trackers move on to it.
    virtual void update(const ::shared::TMilliseconds& Now);
    qint64 lastFrameTime() const { return m_LastFrameTime; }

private:
    qint64 m_LastFrameTime = 0;
    QJsonObject m_Configuration;
    std::shared_ptr<TExperienceChangeTracker> m_pActualExperienceTracker;
    std::shared_ptr<TExperienceChangeTracker> m_pBaseExperienceTracker;
    bool m_DesiredExperienceGaugeVisible = true;
    // A character without saved settings aims at the saved settings' default: 0 would leave the gauge meaningless.
    double m_ExperienceGaugeTargetValue = DefaultGaugeTarget;
    bool m_DesiredXpGraphVisible = true;
    bool m_ShowBaseXp = false;
};

} // namespace zarno::cyclopedia

#pragma once

#include "config/pages/TOptionPageQMLWrapperBase.h"

namespace zarno::config {

// The graphics page: renderer, antialiasing, borderless window, integer scaling, vertical sync and the frame-rate
// limit. Under the software scene graph vertical sync cannot work: it reads false and ignores writes, while the
// stored value is written back as held.
class TGraphicsQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool borderlessWindow MEMBER m_BorderlessWindow NOTIFY changed)
    Q_PROPERTY(uint antialiasingModeIndex READ antialiasingModeIndex WRITE setAntialiasingModeIndex NOTIFY changed)
    Q_PROPERTY(QStringList antialiasingModeListModel READ antialiasingModeListModel NOTIFY changed)
    Q_PROPERTY(bool scaleOnlyByEvenMultiples MEMBER m_ScaleOnlyByEvenMultiples NOTIFY changed)
    Q_PROPERTY(uint fpsLimit MEMBER m_FpsLimit NOTIFY changed)
    Q_PROPERTY(bool vSync READ vSync WRITE setVSync NOTIFY changed)
    Q_PROPERTY(bool noFpsLimitEnabled READ noFpsLimitEnabled WRITE setNoFpsLimitEnabled NOTIFY changed)
    Q_PROPERTY(uint rendererIndex READ rendererIndexInList WRITE setRendererIndexInList NOTIFY changed)
    Q_PROPERTY(QStringList rendererListModel READ rendererListModel NOTIFY changed)
    Q_PROPERTY(QString tooltipTextDisabledRenderers READ tooltipTextDisabledRenderers NOTIFY changed)
    Q_PROPERTY(bool rendererLimitationsActive READ rendererLimitationsActive NOTIFY changed)
    Q_PROPERTY(bool canChangeFpsLimitCheckbox READ canChangeFpsLimitCheckbox CONSTANT)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void readFromClientOptions(const TClientOptions& Options) override;
    void writeToClientOptions(TClientOptions& Options) override;

    uint antialiasingModeIndex() const;
    void setAntialiasingModeIndex(uint Index);
    QStringList antialiasingModeListModel() const;
    bool vSync() const;
    void setVSync(bool Enabled);
    bool noFpsLimitEnabled() const { return !m_FrameRateLimitEnabled; }
    void setNoFpsLimitEnabled(bool NoLimit);
    uint rendererIndexInList() const;
    void setRendererIndexInList(uint Index);
    QStringList rendererListModel() const;
    QString tooltipTextDisabledRenderers() const;
    bool rendererLimitationsActive() const;
    bool canChangeFpsLimitCheckbox() const { return true; }

    // The renderer and vertical-sync choice the dialog compares with the stored ones before it applies.
    int renderer() const { return m_Renderer; }
    bool vSyncMember() const { return m_VSyncEnabled; }

Q_SIGNALS:
    void changed();

private:
    bool m_BorderlessWindow = false;
    int m_AntialiasingMode = 0;
    bool m_ScaleOnlyByEvenMultiples = false;
    uint m_FpsLimit = 0;
    bool m_VSyncEnabled = false;
    bool m_FrameRateLimitEnabled = false;
    int m_Renderer = 0;
};

} // namespace zarno::config

/*
 * Copies the graphics options into the page, lets QML edit the copy and writes it back on request.
 * Antialiasing mode and renderer are held as plain values while QML works with positions in lists
 * of display texts, so their getters and setters translate through those texts with the list
 * helpers of the base class. supportedRendererMask decides which renderers are listed, and
 * activeRenderer decides whether vertical sync can be edited. The setters here emit changed() only
 * when the held value really changes.
 */
#include "config/pages/TGraphicsQMLOptionsPage.h"

#include "config/QtRenderer.h"
#include "config/TClientOptions.h"

namespace zarno::config {

namespace {

bool graphicsPageHasDesktopOpenGL()
{
    return (supportedRendererMask & 0x1u) != 0;
}

// True when bit 1 or bit 2 is set: a mask of 0x2 gives 0x2 & 0x6 = 2, a mask of 0x1 gives 0. The
// one answer covers both ANGLE entries, which are listed or withheld together.
bool graphicsPageHasAngle()
{
    return (supportedRendererMask & 0x6u) != 0;
}

} // namespace

void TGraphicsQMLOptionsPage::readFromClientOptions(const TClientOptions& Options)
{
    m_BorderlessWindow = Options.getClientWindowOptions().isBorderless;
    m_ScaleOnlyByEvenMultiples = Options.getBoolOption(gameWindowScaleOnlyByEvenMultiples);
    m_VSyncEnabled = Options.getBoolOption(vSyncEnabled);
    m_FrameRateLimitEnabled = Options.getBoolOption(frameRateLimitEnabled);
    // The option is a signed int and the page holds it unsigned; no range is checked here, and
    // writing casts it back.
    m_FpsLimit = static_cast<uint>(Options.getIntOption(frameRateLimit));
    m_Renderer = Options.getRendererIndex();
    m_AntialiasingMode = Options.getAntialiasingMode();
    // Emitted once after the last field, because plain assignments notify nobody and bindings
    // should re-read a complete set.
    Q_EMIT changed();
}

void TGraphicsQMLOptionsPage::writeToClientOptions(TClientOptions& Options)
{
    // Starts from the stored window options so that changing isBorderless leaves their other
    // fields as they were.
    TClientWindowOptions WindowOptions = Options.getClientWindowOptions();
    WindowOptions.isBorderless = m_BorderlessWindow;
    Options.setClientWindowOptions(WindowOptions);
    Options.setBoolOption(gameWindowScaleOnlyByEvenMultiples, m_ScaleOnlyByEvenMultiples);
    Options.setAntialiasingMode(m_AntialiasingMode);
    Options.setBoolOption(vSyncEnabled, m_VSyncEnabled);
    Options.setBoolOption(frameRateLimitEnabled, m_FrameRateLimitEnabled);
    Options.setIntOption(frameRateLimit, static_cast<int>(m_FpsLimit));
    Options.setRendererIndex(m_Renderer);
}

QStringList TGraphicsQMLOptionsPage::antialiasingModeListModel() const
{
    return { antialiasingModeDisplayName(0), antialiasingModeDisplayName(1), antialiasingModeDisplayName(2) };
}

uint TGraphicsQMLOptionsPage::antialiasingModeIndex() const
{
    return listIndexOfValue(antialiasingModeListModel(), antialiasingModeDisplayName(m_AntialiasingMode));
}

void TGraphicsQMLOptionsPage::setAntialiasingModeIndex(uint Index)
{
    const int Mode = valueOfListIndex(
        antialiasingModeListModel(), static_cast<int>(Index), { 0, 1, 2 }, &antialiasingModeDisplayName);
    if (Mode != m_AntialiasingMode) {
        m_AntialiasingMode = Mode;
        Q_EMIT changed();
    }
}

bool TGraphicsQMLOptionsPage::rendererLimitationsActive() const
{
    // Looks at the renderer in use, not at m_Renderer, so picking another one in the list does not
    // lift the limits by itself.
    return activeRenderer == static_cast<int32_t>(EQtRenderer::SoftwareSceneGraph);
}

bool TGraphicsQMLOptionsPage::vSync() const
{
    return m_VSyncEnabled && !rendererLimitationsActive();
}

void TGraphicsQMLOptionsPage::setVSync(bool Enabled)
{
    if (rendererLimitationsActive() || Enabled == m_VSyncEnabled) {
        return;
    }
    m_VSyncEnabled = Enabled;
    Q_EMIT changed();
}

void TGraphicsQMLOptionsPage::setNoFpsLimitEnabled(bool NoLimit)
{
    if (NoLimit == noFpsLimitEnabled()) {
        return;
    }
    // m_FpsLimit is left alone, so the number survives switching the limit off and on again.
    m_FrameRateLimitEnabled = !NoLimit;
    Q_EMIT changed();
}

// Positions depend on the mask: with 0x1 the software scene graph sits at index 2, with 0x7 at
// index 4. An index has meaning only against this list and must not be taken for an EQtRenderer
// value.
QStringList TGraphicsQMLOptionsPage::rendererListModel() const
{
    QStringList List { qtRendererDisplayName(static_cast<int>(EQtRenderer::Automatic)) };
    if (graphicsPageHasDesktopOpenGL()) {
        List << qtRendererDisplayName(static_cast<int>(EQtRenderer::DesktopOpenGL));
    }
    if (graphicsPageHasAngle()) {
        List << qtRendererDisplayName(static_cast<int>(EQtRenderer::AngleCurrent))
             << qtRendererDisplayName(static_cast<int>(EQtRenderer::AngleV1));
    }
    List << qtRendererDisplayName(static_cast<int>(EQtRenderer::SoftwareSceneGraph));
    return List;
}

uint TGraphicsQMLOptionsPage::rendererIndexInList() const
{
    return listIndexOfValue(rendererListModel(), qtRendererDisplayName(m_Renderer));
}

void TGraphicsQMLOptionsPage::setRendererIndexInList(uint Index)
{
    const int Renderer
        = valueOfListIndex(rendererListModel(), static_cast<int>(Index), { 0, 1, 2, 3, 4, 5 }, &qtRendererDisplayName);
    if (Renderer != m_Renderer) {
        m_Renderer = Renderer;
        Q_EMIT changed();
    }
}

QString TGraphicsQMLOptionsPage::tooltipTextDisabledRenderers() const
{
    QString Unavailable;
    if (!graphicsPageHasDesktopOpenGL()) {
        Unavailable += QLatin1Char('\n') + qtRendererDisplayName(static_cast<int>(EQtRenderer::DesktopOpenGL));
    }
    if (!graphicsPageHasAngle()) {
        Unavailable += QLatin1Char('\n') + qtRendererDisplayName(static_cast<int>(EQtRenderer::AngleCurrent));
        Unavailable += QLatin1Char('\n') + qtRendererDisplayName(static_cast<int>(EQtRenderer::AngleV1));
    }
    QString Text;
    // The active renderer is named only when it differs from the choice held by the page.
    if (m_Renderer != activeRenderer) {
        Text = qtTrId("optionsmenu_engine_tooltip_auto").arg(qtRendererDisplayName(activeRenderer));
    }
    const auto appendParagraph = [&Text](const QString& Paragraph) {
        if (!Text.isEmpty()) {
            Text += QStringLiteral("\n\n");
        }
        Text += Paragraph;
    };
    appendParagraph(qtTrId("optionsmenu_engine_tooltip_help"));
    if (!Unavailable.isEmpty()) {
        appendParagraph(qtTrId("optionsmenu_engine_tooltip_disabled") + QLatin1Char('\n') + Unavailable);
    }
    return Text;
}

} // namespace zarno::config

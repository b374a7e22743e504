/*
 * Stores the renderer state and answers questions about renderer and antialiasing numbers: whether
 * the mask allows a renderer, and which translated name to show. An unknown number is treated
 * differently by the two kinds of function, since the check throws while the names fall back to a
 * placeholder text.
 */
#include "config/QtRenderer.h"

#include <stdexcept>

namespace zarno::config {

uint32_t supportedRendererMask = 0;
int32_t activeRenderer = 0;

bool isRendererAvailable(int Renderer)
{
    // The enumeration has int as its fixed type, so the cast is defined for every number and an
    // unknown one reaches the default branch.
    switch (static_cast<EQtRenderer>(Renderer)) {
    case EQtRenderer::Automatic:
    case EQtRenderer::SoftwareSceneGraph:
        return true;
    case EQtRenderer::DesktopOpenGL:
        return (supportedRendererMask & 0x01u) != 0;
    case EQtRenderer::SoftwareOpenGL:
        return (supportedRendererMask & 0x20u) != 0;
    case EQtRenderer::AngleV1:
    case EQtRenderer::AngleCurrent:
        // One of the two flags is enough: a mask of 0x04 gives 0x04 & 0x06 = 0x04, which is not
        // zero.
        return (supportedRendererMask & 0x06u) != 0;
    default:
        throw std::invalid_argument("illegal value for EQtRenderer");
    }
}

QString qtRendererDisplayName(int Renderer)
{
    switch (static_cast<EQtRenderer>(Renderer)) {
    case EQtRenderer::Automatic:
        return qtTrId("renderer_auto");
    case EQtRenderer::DesktopOpenGL:
        return qtTrId("renderer_opengl");
    case EQtRenderer::SoftwareOpenGL:
        return qtTrId("renderer_opengl_emulator");
    case EQtRenderer::SoftwareSceneGraph:
        return qtTrId("renderer_software");
    case EQtRenderer::AngleV1:
        return qtTrId("renderer_anglev1");
    case EQtRenderer::AngleCurrent:
        return qtTrId("renderer_anglev2");
    default:
        return qtTrId("dummy_unknown");
    }
}

QString antialiasingModeDisplayName(int Mode)
{
    switch (Mode) {
    case 0:
        return qtTrId("antialiasingmode_none");
    case 1:
        return qtTrId("antialiasingmode_antialiasing");
    case 2:
        return qtTrId("antialiasingmode_retro");
    default:
        return qtTrId("dummy_unknown");
    }
}

} // namespace zarno::config

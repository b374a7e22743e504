#pragma once

#include <QString>

#include <cstdint>

namespace zarno::config {

// The renderer that the option "rendererIndex" stores.
enum class EQtRenderer : int {
    Automatic = 0,
    DesktopOpenGL = 1,
    SoftwareOpenGL = 2,
    SoftwareSceneGraph = 3,
    AngleV1 = 4,
    AngleCurrent = 5,
};

// Process-wide renderer state, written once by start-up before any window exists and only read afterwards.
// The mask holds the platform's renderer flags: 1 desktop OpenGL, 2 and 4 ANGLE over Direct3D 11 and 9,
// 0x20 the software rasteriser.
extern uint32_t supportedRendererMask;
// The renderer the client actually runs with (never Automatic once start-up has decided).
extern int32_t activeRenderer;

// Whether the machine supports a renderer, by supportedRendererMask; the automatic choice and the software
// scene graph are always available. Throws std::invalid_argument for a value that is no EQtRenderer.
bool isRendererAvailable(int Renderer);

QString qtRendererDisplayName(int Renderer);
QString antialiasingModeDisplayName(int Mode);

} // namespace zarno::config

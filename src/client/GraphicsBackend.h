#pragma once

#include <cstdint>
#include <functional>

namespace zarno::config {
class TZarnoConfig;
}

namespace zarno::client {

// Reports the renderer flags the machine supports (1 = desktop OpenGL).
using TSupportedRendererProbe = std::function<uint32_t()>;

// Flag 1 when an OpenGL context can be created on the current platform, else 0.
uint32_t probeSupportedRenderers();

// The renderer to apply for a requested one: an explicit choice as it is, the automatic choice (0) from the
// supported flags (desktop OpenGL, else first-generation ANGLE, else the software scene graph).
int chooseRenderer(int RequestedRenderer, uint32_t SupportedRendererMask);

// Applies a renderer number to Qt (scene-graph back-end, attributes, environment) and records it as the
// active renderer. Numbers above 5 apply nothing.
void applyRenderer(int Renderer);

// The scene graph's environment (render loop, atlas size, file reads of XMLHttpRequest) and 96 dpi.
void setSceneGraphEnvironment(const zarno::config::TZarnoConfig& Config);

// Swap interval 1 with vertical sync, else 0, for every surface created from now on.
void setDefaultSurfaceFormat(bool VSyncEnabled);

// The whole decision, once per process before the QML engine exists: probe, choose, apply, environment.
void chooseGraphicsBackend(int RequestedRenderer, bool VSyncEnabled, const zarno::config::TZarnoConfig& Config,
    const TSupportedRendererProbe& Probe = probeSupportedRenderers);

} // namespace zarno::client

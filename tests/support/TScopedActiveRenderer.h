#pragma once

#include "config/QtRenderer.h"

#include <cstdint>

namespace testsupport {

// Puts a renderer in force as the one the client runs with while it lives, and then the one in force before it, also
// when a failed assertion leaves the test early: a failure leaves the later tests of the program their renderer.
class TScopedActiveRenderer
{
public:
    explicit TScopedActiveRenderer(zarno::config::EQtRenderer Renderer)
        : m_PreviousRenderer(zarno::config::activeRenderer)
    {
        choose(Renderer);
    }
    ~TScopedActiveRenderer() { zarno::config::activeRenderer = m_PreviousRenderer; }
    TScopedActiveRenderer(const TScopedActiveRenderer&) = delete;
    TScopedActiveRenderer& operator=(const TScopedActiveRenderer&) = delete;

    // Another renderer within the same scope; the one before the scope still comes back at its end.
    void choose(zarno::config::EQtRenderer Renderer) { zarno::config::activeRenderer = static_cast<int32_t>(Renderer); }

private:
    int32_t m_PreviousRenderer;
};

} // namespace testsupport

#include "support/TScopedActiveRenderer.h"

#include <gtest/gtest.h>

namespace {

using zarno::config::activeRenderer;
using zarno::config::EQtRenderer;

// A test that chooses a renderer and ends early, as a failed ASSERT ends it, leaves the next test the renderer it
// found; scopes within scopes give back the renderer of the scope around them.
TEST(ScopedActiveRenderer, AnEarlyEndGivesBackTheRendererInForceBefore)
{
    const int32_t Before = activeRenderer;
    const auto valueOf = [](EQtRenderer Renderer) { return static_cast<int32_t>(Renderer); };
    const auto endEarly = [&valueOf](bool Early) {
        testsupport::TScopedActiveRenderer Chosen(EQtRenderer::SoftwareSceneGraph);
        EXPECT_EQ(activeRenderer, valueOf(EQtRenderer::SoftwareSceneGraph));
        if (Early) {
            return;
        }
        {
            const testsupport::TScopedActiveRenderer Inner(EQtRenderer::AngleV1);
            EXPECT_EQ(activeRenderer, valueOf(EQtRenderer::AngleV1));
        }
        EXPECT_EQ(activeRenderer, valueOf(EQtRenderer::SoftwareSceneGraph)) << "the scope around it";
        Chosen.choose(EQtRenderer::DesktopOpenGL);
        EXPECT_EQ(activeRenderer, valueOf(EQtRenderer::DesktopOpenGL));
    };
    for (const bool Early : { true, false }) {
        endEarly(Early);
        EXPECT_EQ(activeRenderer, Before) << Early;
    }
}

} // namespace

#pragma once

namespace zarno::renderer {

// Any value but None draws the sprite through the highlight shader.
enum class ESpriteHighlight : int {
    None = 0,
    // The object under the pointer.
    Selected = 1,
    AttackTarget = 2,
    FollowTarget = 3,
};

} // namespace zarno::renderer

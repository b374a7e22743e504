#pragma once

#include <vector>

namespace zarno::input {

// One entry of a mouse control scheme: where the click happens, which button, which modifier keys, and the
// game-action type ids the click means, in order of preference.
struct TMouseActionBinding
{
    // 0: the world map, and in an entry any view.
    int view = 0;
    // Qt::MouseButton value.
    int button = 0;
    // Qt::KeyboardModifiers value; MOUSE_BINDING_ANY_MODIFIERS in an entry means any.
    int modifiers = 0;
    std::vector<int> actions;

    bool operator==(const TMouseActionBinding& Other) const
    {
        return view == Other.view && button == Other.button && modifiers == Other.modifiers && actions == Other.actions;
    }
};

// Shift, Ctrl and Alt together stand for "any modifiers" in an entry.
constexpr int MOUSE_BINDING_ANY_MODIFIERS = 0x0E000000;

} // namespace zarno::input

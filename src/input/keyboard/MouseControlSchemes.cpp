#include "input/keyboard/MouseControlSchemes.h"

namespace zarno::input {

namespace {

constexpr int MOUSE_SCHEME_LEFT = 1;
constexpr int MOUSE_SCHEME_RIGHT = 2;
constexpr int MOUSE_SCHEME_MIDDLE = 4;
constexpr int MOUSE_SCHEME_NONE = 0;
constexpr int MOUSE_SCHEME_SHIFT = 0x02000000;
constexpr int MOUSE_SCHEME_CTRL = 0x04000000;
constexpr int MOUSE_SCHEME_ALT = 0x08000000;
constexpr int MOUSE_SCHEME_ANY = MOUSE_BINDING_ANY_MODIFIERS;

// Entries 18 to 30 of the classic scheme; the legacy scheme ends with the same ones.
std::vector<TMouseActionBinding> mouseSchemeCommonTail()
{
    return {
        { 4, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_ANY, { 2 } },
        { 5, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_ANY, { 2 } },
        { 6, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_ANY, { 2 } },
        { 6, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_SHIFT | MOUSE_SCHEME_CTRL, { 24 } },
        { 6, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_ANY, { 41 } },
        { 7, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_ANY, { 2 } },
        { 8, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_NONE, { 269 } },
        { 8, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_NONE, { 2 } },
        { 9, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_NONE, { 275 } },
        { 9, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_ANY, { 2 } },
        { 9, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_SHIFT | MOUSE_SCHEME_CTRL, { 24 } },
        { 9, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_SHIFT, { 41 } },
        { 10, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_NONE, { 2 } },
    };
}

std::vector<TMouseActionBinding> joinMouseSchemeParts(
    std::vector<TMouseActionBinding> Head, const std::vector<TMouseActionBinding>& Tail)
{
    Head.insert(Head.end(), Tail.begin(), Tail.end());
    return Head;
}

std::vector<int> withMessageFallback(std::vector<int> Actions)
{
    Actions.push_back(157);
    return Actions;
}

} // namespace

const std::vector<int>& mouseUseActions()
{
    static const std::vector<int> Actions = { 3, 5, 4, 26, 27 };
    return Actions;
}

const std::vector<int>& mouseUseActionsWithMessage()
{
    static const std::vector<int> Actions = withMessageFallback(mouseUseActions());
    return Actions;
}

const std::vector<int>& mouseAttackActions()
{
    static const std::vector<int> Actions = { 33, 34 };
    return Actions;
}

const std::vector<int>& mouseAttackActionsWithMessage()
{
    static const std::vector<int> Actions = withMessageFallback(mouseAttackActions());
    return Actions;
}

const std::vector<int>& mouseAttackOrUseActions()
{
    static const std::vector<int> Actions = [] {
        std::vector<int> List = mouseAttackActions();
        List.insert(List.end(), mouseUseActions().begin(), mouseUseActions().end());
        return withMessageFallback(List);
    }();
    return Actions;
}

const std::vector<int>& mouseLookActions()
{
    static const std::vector<int> Actions = { 9, 10, 157 };
    return Actions;
}

const std::vector<TMouseActionBinding>& classicMouseControlScheme()
{
    static const std::vector<TMouseActionBinding> Scheme = joinMouseSchemeParts(
        {
            { 0, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_NONE, { 41 } },
            { 0, MOUSE_SCHEME_MIDDLE, MOUSE_SCHEME_NONE, mouseLookActions() },
            { 0, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_SHIFT, mouseLookActions() },
            { 0, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_CTRL, { 2, 157 } },
            { 0, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_ALT, { 33, 157 } },
            { 0, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_CTRL | MOUSE_SCHEME_ALT, { 33, 157 } },
            { 0, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_NONE, mouseAttackOrUseActions() },
            { 0, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_CTRL, { 2, 157 } },
            { 0, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_SHIFT, { 12 } },
            { 1, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_NONE, mouseAttackActions() },
            { 1, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_NONE, { 2 } },
            { 2, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_NONE, mouseLookActions() },
            { 2, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_NONE, { 2 } },
            { 3, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_NONE, { 12 } },
            { 3, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_ALT, mouseUseActions() },
            { 3, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_CTRL | MOUSE_SCHEME_ALT, mouseUseActions() },
            { 3, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_SHIFT, { 157 } },
        },
        mouseSchemeCommonTail());
    return Scheme;
}

const std::vector<TMouseActionBinding>& legacyMouseControlScheme()
{
    static const std::vector<TMouseActionBinding> Scheme = joinMouseSchemeParts(
        {
            { 0, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_NONE, { 41 } },
            { 0, MOUSE_SCHEME_MIDDLE, MOUSE_SCHEME_NONE, { 41 } },
            { 0, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_SHIFT, mouseLookActions() },
            { 0, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_CTRL, mouseUseActionsWithMessage() },
            { 0, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_ALT, mouseAttackActionsWithMessage() },
            { 0, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_CTRL | MOUSE_SCHEME_ALT, mouseAttackActionsWithMessage() },
            { 0, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_ANY, { 157 } },
            { 0, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_CTRL, mouseUseActionsWithMessage() },
            { 0, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_NONE, { 2, 157 } },
            { 0, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_SHIFT, { 12 } },
            { 1, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_NONE, mouseAttackActions() },
            { 1, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_CTRL, { 2 } },
            { 2, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_NONE, mouseLookActions() },
            { 2, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_CTRL, { 2 } },
            { 3, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_ALT, { 2 } },
            { 3, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_CTRL | MOUSE_SCHEME_ALT, { 2 } },
            { 3, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_SHIFT, { 12 } },
        },
        mouseSchemeCommonTail());
    return Scheme;
}

const std::vector<TMouseActionBinding>& leftSmartClickMouseControlScheme()
{
    static const std::vector<TMouseActionBinding> Scheme = {
        { 0, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_NONE, { 194 } },
        { 0, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_SHIFT, mouseLookActions() },
        { 0, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_CTRL, { 41, 157 } },
        { 0, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_ALT, { 12, 157 } },
        { 0, MOUSE_SCHEME_MIDDLE, MOUSE_SCHEME_NONE, { 41, 157 } },
        { 0, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_NONE, { 2, 157 } },
        { 3, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_CTRL, { 27 } },
        { 3, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_ALT, { 12 } },
        { 6, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_SHIFT | MOUSE_SCHEME_CTRL, { 24 } },
        { 4, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_ANY, { 2 } },
        { 5, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_ANY, { 2 } },
        { 7, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_ANY, { 2 } },
        { 8, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_NONE, { 269 } },
        { 8, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_NONE, { 2 } },
        { 9, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_NONE, { 275 } },
        { 9, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_ANY, { 2 } },
        { 9, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_SHIFT | MOUSE_SCHEME_CTRL, { 24 } },
        { 9, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_SHIFT, { 41 } },
        { 10, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_NONE, { 2 } },
    };
    return Scheme;
}

} // namespace zarno::input

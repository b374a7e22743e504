/*
 * Defines three mouse control schemes as tables of bindings, each made of a leading number, a
 * button, a modifier mask and a list of action types. The classic and legacy schemes join a head
 * of their own with a shared tail, while the left smart click scheme is written out in full. Many
 * bindings take their action list from small functions that build on one another. Lists and
 * schemes are function-local statics, built on first use, so a list is ready whenever a scheme or
 * another list asks for it.
 */
#include "input/keyboard/MouseControlSchemes.h"
#include "gameactions/EGameActionType.h"

namespace zarno::input {

namespace {

// The buttons are single bits, and so are the modifiers below, with the same values as Qt's own
// flags. Modifiers can therefore be joined with |: shift and ctrl give 0x02000000 | 0x04000000 =
// 0x06000000.
constexpr int MOUSE_SCHEME_LEFT = 1;
constexpr int MOUSE_SCHEME_RIGHT = 2;
constexpr int MOUSE_SCHEME_MIDDLE = 4;
// Belongs to the modifier position, where it is the empty mask: the button without shift, ctrl or
// alt. It differs in meaning from the any-modifiers value below.
constexpr int MOUSE_SCHEME_NONE = 0;
constexpr int MOUSE_SCHEME_SHIFT = 0x02000000;
constexpr int MOUSE_SCHEME_CTRL = 0x04000000;
constexpr int MOUSE_SCHEME_ALT = 0x08000000;
constexpr int MOUSE_SCHEME_ANY = MOUSE_BINDING_ANY_MODIFIERS;

// Entries 18 to 30 of the classic scheme; the legacy scheme ends with the same ones.
std::vector<TMouseActionBinding> mouseSchemeCommonTail()
{
    // The places 18 to 30 count from 1 and hold because the classic head has 17 entries, which
    // these 13 follow. The legacy head has 17 as well, so the tail takes the same places there. An
    // entry added to a head shifts them.
    return {
        { 4, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_ANY, { GAMEACTION_ContextMenu } },
        { 5, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_ANY, { GAMEACTION_ContextMenu } },
        { 6, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_ANY, { GAMEACTION_ContextMenu } },
        { 6, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_SHIFT | MOUSE_SCHEME_CTRL, { GAMEACTION_TeleportToCoordinate } },
        { 6, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_ANY, { GAMEACTION_PlayerMovementIntent } },
        { 7, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_ANY, { GAMEACTION_ContextMenu } },
        { 8, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_NONE, { GAMEACTION_StashOpenRetrieveDialog } },
        { 8, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_NONE, { GAMEACTION_ContextMenu } },
        { 9, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_NONE, { GAMEACTION_CyclopediaMapSelectionItem } },
        { 9, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_ANY, { GAMEACTION_ContextMenu } },
        { 9, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_SHIFT | MOUSE_SCHEME_CTRL, { GAMEACTION_TeleportToCoordinate } },
        { 9, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_SHIFT, { GAMEACTION_PlayerMovementIntent } },
        { 10, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_NONE, { GAMEACTION_ContextMenu } },
    };
}

// Head is taken by value, so the append works on the function's own copy and the result is moved
// out. Head entries keep their positions, and an empty tail returns the head as it was.
std::vector<TMouseActionBinding> joinMouseSchemeParts(
    std::vector<TMouseActionBinding> Head, const std::vector<TMouseActionBinding>& Tail)
{
    Head.insert(Head.end(), Tail.begin(), Tail.end());
    return Head;
}

// Works on a copy, so passing in one of the shared static lists leaves that list unchanged. The
// message goes last, behind the other candidates: { Attack, StopAttack } becomes { Attack,
// StopAttack, AddMapWindowTextMessage }.
std::vector<int> withMessageFallback(std::vector<int> Actions)
{
    Actions.push_back(GAMEACTION_AddMapWindowTextMessage);
    return Actions;
}

} // namespace

// Every call returns the same list by reference. The functions below that extend it copy it first.
const std::vector<int>& mouseUseActions()
{
    static const std::vector<int> Actions
        = { GAMEACTION_Use, GAMEACTION_UseOnCreature, GAMEACTION_UseWith, GAMEACTION_Open, GAMEACTION_OpenInNewWindow };
    return Actions;
}

const std::vector<int>& mouseUseActionsWithMessage()
{
    static const std::vector<int> Actions = withMessageFallback(mouseUseActions());
    return Actions;
}

const std::vector<int>& mouseAttackActions()
{
    static const std::vector<int> Actions = { GAMEACTION_Attack, GAMEACTION_StopAttack };
    return Actions;
}

const std::vector<int>& mouseAttackActionsWithMessage()
{
    static const std::vector<int> Actions = withMessageFallback(mouseAttackActions());
    return Actions;
}

const std::vector<int>& mouseAttackOrUseActions()
{
    // Joins the two plain lists rather than the ones with a message, which would put the message
    // in the middle as well as at the end. The result has 2 attack actions, 5 use actions and 1
    // message, 8 entries with attack first.
    static const std::vector<int> Actions = [] {
        std::vector<int> List = mouseAttackActions();
        List.insert(List.end(), mouseUseActions().begin(), mouseUseActions().end());
        return withMessageFallback(List);
    }();
    return Actions;
}

// The message is already part of this list, so passing it through withMessageFallback would add it
// a second time.
const std::vector<int>& mouseLookActions()
{
    static const std::vector<int> Actions
        = { GAMEACTION_Look, GAMEACTION_LookAtCreature, GAMEACTION_AddMapWindowTextMessage };
    return Actions;
}

// For number 0, the left button without modifiers has just the movement intent, while the right
// button without modifiers carries the joined attack and use list.
const std::vector<TMouseActionBinding>& classicMouseControlScheme()
{
    static const std::vector<TMouseActionBinding> Scheme = joinMouseSchemeParts(
        {
            { 0, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_NONE, { GAMEACTION_PlayerMovementIntent } },
            { 0, MOUSE_SCHEME_MIDDLE, MOUSE_SCHEME_NONE, mouseLookActions() },
            { 0, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_SHIFT, mouseLookActions() },
            { 0, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_CTRL, { GAMEACTION_ContextMenu, GAMEACTION_AddMapWindowTextMessage } },
            { 0, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_ALT, { GAMEACTION_Attack, GAMEACTION_AddMapWindowTextMessage } },
            { 0, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_CTRL | MOUSE_SCHEME_ALT,
                { GAMEACTION_Attack, GAMEACTION_AddMapWindowTextMessage } },
            { 0, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_NONE, mouseAttackOrUseActions() },
            { 0, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_CTRL,
                { GAMEACTION_ContextMenu, GAMEACTION_AddMapWindowTextMessage } },
            { 0, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_SHIFT, { GAMEACTION_QuickLoot } },
            { 1, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_NONE, mouseAttackActions() },
            { 1, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_NONE, { GAMEACTION_ContextMenu } },
            { 2, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_NONE, mouseLookActions() },
            { 2, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_NONE, { GAMEACTION_ContextMenu } },
            { 3, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_NONE, { GAMEACTION_QuickLoot } },
            { 3, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_ALT, mouseUseActions() },
            { 3, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_CTRL | MOUSE_SCHEME_ALT, mouseUseActions() },
            { 3, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_SHIFT, { GAMEACTION_AddMapWindowTextMessage } },
        },
        mouseSchemeCommonTail());
    return Scheme;
}

// For number 0 this swaps two roles of the classic scheme: ctrl with the left button uses, and the
// right button alone opens the context menu. The any-modifiers entry of the right button stands
// before its exact ones here, whereas in the tail the exact entry for number 6 comes first, so
// position doesn't tell which entry is the more specific.
const std::vector<TMouseActionBinding>& legacyMouseControlScheme()
{
    static const std::vector<TMouseActionBinding> Scheme = joinMouseSchemeParts(
        {
            { 0, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_NONE, { GAMEACTION_PlayerMovementIntent } },
            { 0, MOUSE_SCHEME_MIDDLE, MOUSE_SCHEME_NONE, { GAMEACTION_PlayerMovementIntent } },
            { 0, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_SHIFT, mouseLookActions() },
            { 0, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_CTRL, mouseUseActionsWithMessage() },
            { 0, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_ALT, mouseAttackActionsWithMessage() },
            { 0, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_CTRL | MOUSE_SCHEME_ALT, mouseAttackActionsWithMessage() },
            { 0, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_ANY, { GAMEACTION_AddMapWindowTextMessage } },
            { 0, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_CTRL, mouseUseActionsWithMessage() },
            { 0, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_NONE,
                { GAMEACTION_ContextMenu, GAMEACTION_AddMapWindowTextMessage } },
            { 0, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_SHIFT, { GAMEACTION_QuickLoot } },
            { 1, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_NONE, mouseAttackActions() },
            { 1, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_CTRL, { GAMEACTION_ContextMenu } },
            { 2, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_NONE, mouseLookActions() },
            { 2, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_CTRL, { GAMEACTION_ContextMenu } },
            { 3, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_ALT, { GAMEACTION_ContextMenu } },
            { 3, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_CTRL | MOUSE_SCHEME_ALT, { GAMEACTION_ContextMenu } },
            { 3, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_SHIFT, { GAMEACTION_QuickLoot } },
        },
        mouseSchemeCommonTail());
    return Scheme;
}

const std::vector<TMouseActionBinding>& leftSmartClickMouseControlScheme()
{
    // The shared tail can't simply be appended here: for number 6 it also holds a context menu on
    // the right button and a movement intent for any modifiers, and this scheme has neither. A
    // change to the tail that should apply to all three schemes has to be repeated in this list.
    static const std::vector<TMouseActionBinding> Scheme = {
        { 0, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_NONE, { GAMEACTION_SmartClick } },
        { 0, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_SHIFT, mouseLookActions() },
        { 0, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_CTRL,
            { GAMEACTION_PlayerMovementIntent, GAMEACTION_AddMapWindowTextMessage } },
        { 0, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_ALT, { GAMEACTION_QuickLoot, GAMEACTION_AddMapWindowTextMessage } },
        { 0, MOUSE_SCHEME_MIDDLE, MOUSE_SCHEME_NONE,
            { GAMEACTION_PlayerMovementIntent, GAMEACTION_AddMapWindowTextMessage } },
        { 0, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_NONE, { GAMEACTION_ContextMenu, GAMEACTION_AddMapWindowTextMessage } },
        { 3, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_CTRL, { GAMEACTION_OpenInNewWindow } },
        { 3, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_ALT, { GAMEACTION_QuickLoot } },
        { 6, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_SHIFT | MOUSE_SCHEME_CTRL, { GAMEACTION_TeleportToCoordinate } },
        { 4, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_ANY, { GAMEACTION_ContextMenu } },
        { 5, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_ANY, { GAMEACTION_ContextMenu } },
        { 7, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_ANY, { GAMEACTION_ContextMenu } },
        { 8, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_NONE, { GAMEACTION_StashOpenRetrieveDialog } },
        { 8, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_NONE, { GAMEACTION_ContextMenu } },
        { 9, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_NONE, { GAMEACTION_CyclopediaMapSelectionItem } },
        { 9, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_ANY, { GAMEACTION_ContextMenu } },
        { 9, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_SHIFT | MOUSE_SCHEME_CTRL, { GAMEACTION_TeleportToCoordinate } },
        { 9, MOUSE_SCHEME_LEFT, MOUSE_SCHEME_SHIFT, { GAMEACTION_PlayerMovementIntent } },
        { 10, MOUSE_SCHEME_RIGHT, MOUSE_SCHEME_NONE, { GAMEACTION_ContextMenu } },
    };
    return Scheme;
}

} // namespace zarno::input

/*
 * Compares overlay entries field by field, so that the render provider can report a screen text
 * again only when its entry has changed.
 */
#include "chat/overlaytexts/TTextOverlayEntry.h"

namespace zarno::chat {

bool operator==(const TTextOverlayEntry& First, const TTextOverlayEntry& Second)
{
    return First.kind == Second.kind && First.visible == Second.visible && First.text == Second.text
           && First.color == Second.color && First.position == Second.position;
}

bool operator!=(const TTextOverlayEntry& First, const TTextOverlayEntry& Second)
{
    return !(First == Second);
}

} // namespace zarno::chat

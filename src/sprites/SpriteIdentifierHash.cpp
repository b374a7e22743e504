/*
 * Checks the class before calling equals(), because implementations cast Other to their own class
 * unchecked.
 */
#include "sprites/SpriteIdentifierHash.h"

#include <typeinfo>

namespace zarno::sprites {

bool isSameSpriteKey(const ISpriteIdentifier& A, const ISpriteIdentifier& B)
{
    return typeid(A) == typeid(B) && A.kind() == B.kind() && A.equals(B);
}

} // namespace zarno::sprites

#pragma once

#include <memory>

namespace zarno::input {

// Where an action applies (a map field, an inventory or container slot, an action button ...) or what it
// applies to (an object type, a creature). Immutable, held by std::shared_ptr; the context type tells which
// class a context is.
class IGameActionContext
{
public:
    virtual ~IGameActionContext() = default;
    virtual int contextType() const = 0;

    // Member-wise equality of two contexts of the same type; empty pointers are never equal.
    static bool equals(
        const std::shared_ptr<IGameActionContext>& pFirst, const std::shared_ptr<IGameActionContext>& pSecond);
    // The comparison callers use: a field with a stack position matches the same field without one, and two
    // object contexts of one object type match whatever their liquid, tier or kit.
    static bool matches(
        const std::shared_ptr<IGameActionContext>& pFirst, const std::shared_ptr<IGameActionContext>& pSecond);
};

} // namespace zarno::input

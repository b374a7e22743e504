#pragma once

#include <QMetaType>

#include <memory>

namespace zarno::input {

// An intention of the player (walk, use, open a dialog ...), passed around immutable as
// std::shared_ptr<IGameAction>; handlers decide by type() whether an action is theirs.
class IGameAction
{
public:
    virtual int type() const = 0;
    virtual ~IGameAction() = default;
    // Only a manual screenshot may be published while keyboard shortcuts are suspended.
    virtual bool bypassesShortcutSuspension() const { return false; }
};

} // namespace zarno::input

Q_DECLARE_METATYPE(std::shared_ptr<zarno::input::IGameAction>)

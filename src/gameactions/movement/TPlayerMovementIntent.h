#pragma once

namespace zarno::input {

// What the player wants his own character to do next: walk to a field (0), walk in a direction while the key
// is held (1), turn on the spot (2) or stop (3). Immutable, held by std::shared_ptr.
class TPlayerMovementIntent
{
public:
    enum EKind {
        TargetCoordinate = 0,
        Direction = 1,
        Rotate = 2,
        Stop = 3,
    };

    virtual ~TPlayerMovementIntent() = default;
    virtual int kind() const = 0;
    virtual bool operator==(const TPlayerMovementIntent& Other) const = 0;
    virtual bool operator!=(const TPlayerMovementIntent& Other) const { return !(*this == Other); }
};

} // namespace zarno::input

#pragma once

#include <QtGlobal>

namespace zarno::creatures {

// One further icon the server lists for a creature: a player icon (kind 0, values 0 to 24) or a creature icon
// (kind 1, values 0 to 5) with an amount.
class TCreatureFurtherIcon
{
public:
    static constexpr qint32 PlayerIcon = 0;
    static constexpr qint32 CreatureIcon = 1;

    qint32 kind = PlayerIcon;
    quint8 icon = 0;
    quint16 amount = 0;
};

inline bool operator==(const TCreatureFurtherIcon& A, const TCreatureFurtherIcon& B)
{
    return A.kind == B.kind && A.icon == B.icon && A.amount == B.amount;
}

} // namespace zarno::creatures

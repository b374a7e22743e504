/*
 * Plain record that carries a badge's id, texts and two independent flags, filled in one go or
 * field by field.
 */
#pragma once

#include <QString>
#include <QtGlobal>

namespace zarno::friends {

// One badge of an account.
struct TAccountBadge
{
    // A badge made this way has id 0, empty texts, and counts as locked and hidden.
    TAccountBadge() = default;
    TAccountBadge(
        quint32 BadgeID, const QString& BadgeName, const QString& BadgeDescription, bool IsUnlocked, bool IsVisible)
        : badgeID(BadgeID)
        , badgeName(BadgeName)
        , badgeDescription(BadgeDescription)
        , isBadgeUnlocked(IsUnlocked)
        , isBadgeVisible(IsVisible)
    {
    }

    quint32 badgeID = 0;
    QString badgeName;
    QString badgeDescription;
    bool isBadgeUnlocked = false;
    // Shown to other players.
    bool isBadgeVisible = false;
};

} // namespace zarno::friends

/*
 * Carries the account name to search for, set once at construction.
 */
#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QString>

namespace zarno::input {

// Search an account in the friends dialog.
class TGameActionFriendsDialogSearchAccount : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 279;

    explicit TGameActionFriendsDialogSearchAccount(const QString& AccountName)
        : gameactions::TGameActionSimple(Type)
        , m_AccountName(AccountName)
    {
    }

    const QString& accountName() const { return m_AccountName; }

private:
    // The action's own QString, so it stays valid after the caller's string is gone; an empty name
    // is stored as it is.
    QString m_AccountName;
};

} // namespace zarno::input

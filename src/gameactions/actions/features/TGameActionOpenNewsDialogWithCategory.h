#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Open the news at a category (the news category's number).
class TGameActionOpenNewsDialogWithCategory : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 223;

    explicit TGameActionOpenNewsDialogWithCategory(qint32 Category)
        : gameactions::TGameActionSimple(Type)
        , m_Category(Category)
    {
    }

    qint32 category() const { return m_Category; }

private:
    qint32 m_Category;
};

} // namespace zarno::input

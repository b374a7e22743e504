#pragma once

#include "input/TGameActionSimple.h"

#include <QString>

namespace zarno::input {

// Open the store, optionally at a category.
class TGameActionOpenStore : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 219;

    explicit TGameActionOpenStore(const QString& Category)
        : gameactions::TGameActionSimple(Type)
        , m_Category(Category)
    {
    }

    const QString& category() const { return m_Category; }

private:
    QString m_Category;
};

} // namespace zarno::input

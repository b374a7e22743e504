/*
 * Opens the store in one of two ways under the same id 219; the constructor used decides which of
 * the two members is filled.
 */
#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"
#include "protocol/types/TStoreOpenParameters.h"

#include <QString>

namespace zarno::input {

// Open the store, optionally at a category, or at the target the parameters describe.
class TGameActionOpenStore : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 219;

    explicit TGameActionOpenStore(const QString& Category)
        : gameactions::TGameActionSimple(Type)
        , m_Category(Category)
    {
    }

    // Leaves the category empty, so a handler has to look at the parameters too before it takes an
    // empty category() for no target.
    explicit TGameActionOpenStore(const zarno::store::TStoreOpenParameters& Parameters)
        : gameactions::TGameActionSimple(Type)
        , m_Parameters(Parameters)
    {
    }

    const QString& category() const { return m_Category; }
    const zarno::store::TStoreOpenParameters& parameters() const { return m_Parameters; }

private:
    QString m_Category;
    zarno::store::TStoreOpenParameters m_Parameters;
};

} // namespace zarno::input

/*
 * Pairs a shared location context with an amount under type number 270.
 */
#pragma once

#include "input/contexts/IGameActionContext.h"
#include "input/actions/client/TGameActionSimple.h"

#include <QtGlobal>
#include <memory>

namespace zarno::input {

// Take a thing found by the depot search.
class TGameActionDepotSearchRetrieve : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 270;

    TGameActionDepotSearchRetrieve(const std::shared_ptr<IGameActionContext>& LocationContext, qint32 Amount)
        : gameactions::TGameActionSimple(Type)
        , m_LocationContext(LocationContext)
        , m_Amount(Amount)
    {
    }

    const std::shared_ptr<IGameActionContext>& locationContext() const { return m_LocationContext; }
    qint32 amount() const { return m_Amount; }

private:
    // Shared ownership keeps the context alive at least as long as the action. The constructor
    // doesn't check for null, so a null pointer is stored and handed out unchanged.
    std::shared_ptr<IGameActionContext> m_LocationContext;
    qint32 m_Amount;
};

} // namespace zarno::input

/*
 * Carries a use that involves two things, each described by a location context and an object
 * context. The source pair is fixed at construction, while the target pair can be given there too
 * or filled in later through the two setters. A handler reads all four through the getters, after
 * the target has been set.
 */
#pragma once

#include "gameactions/IGameAction.h"
#include "gameactions/contexts/IGameActionContext.h"

#include <memory>

namespace zarno::input {

// Use a thing on another; the target is chosen after the action was made and stays empty until then.
class TGameActionUseWith : public IGameAction
{
public:
    static constexpr int Type = 4;

    // Both target pointers start out null here, so test them before dereferencing.
    TGameActionUseWith(const std::shared_ptr<IGameActionContext>& LocationContext,
        const std::shared_ptr<IGameActionContext>& ObjectContext)
        : m_LocationContext(LocationContext)
        , m_ObjectContext(ObjectContext)
    {
    }

    // A use-with whose target is already chosen.
    TGameActionUseWith(const std::shared_ptr<IGameActionContext>& LocationContext,
        const std::shared_ptr<IGameActionContext>& ObjectContext,
        const std::shared_ptr<IGameActionContext>& TargetLocationContext,
        const std::shared_ptr<IGameActionContext>& TargetObjectContext)
        : m_LocationContext(LocationContext)
        , m_ObjectContext(ObjectContext)
        , m_TargetLocationContext(TargetLocationContext)
        , m_TargetObjectContext(TargetObjectContext)
    {
    }

    int type() const override { return Type; }
    const std::shared_ptr<IGameActionContext>& locationContext() const { return m_LocationContext; }
    const std::shared_ptr<IGameActionContext>& objectContext() const { return m_ObjectContext; }
    const std::shared_ptr<IGameActionContext>& targetLocationContext() const { return m_TargetLocationContext; }
    const std::shared_ptr<IGameActionContext>& targetObjectContext() const { return m_TargetObjectContext; }
    // The target's halves are set by separate calls; until setTargetObjectContext has run as well,
    // the action holds half a target.
    void setTargetLocationContext(const std::shared_ptr<IGameActionContext>& TargetLocationContext)
    {
        m_TargetLocationContext = TargetLocationContext;
    }
    void setTargetObjectContext(const std::shared_ptr<IGameActionContext>& TargetObjectContext)
    {
        m_TargetObjectContext = TargetObjectContext;
    }

private:
    std::shared_ptr<IGameActionContext> m_LocationContext;
    std::shared_ptr<IGameActionContext> m_ObjectContext;
    // The getters return references to these members, so a reference taken earlier shows the new
    // target after a setter call.
    std::shared_ptr<IGameActionContext> m_TargetLocationContext;
    std::shared_ptr<IGameActionContext> m_TargetObjectContext;
};

} // namespace zarno::input

#pragma once

#include "input/IGameActionContext.h"
#include "input/TGameActionSimple.h"

#include <QtGlobal>
#include <memory>

namespace zarno::input {

// Open a container in a given sidebar.
class TGameActionOpenContainerInSpecificSidebar : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 73;

    TGameActionOpenContainerInSpecificSidebar(const std::shared_ptr<IGameActionContext>& LocationContext,
        const std::shared_ptr<IGameActionContext>& ObjectContext, qint32 SidebarId)
        : gameactions::TGameActionSimple(Type)
        , m_LocationContext(LocationContext)
        , m_ObjectContext(ObjectContext)
        , m_SidebarId(SidebarId)
    {
    }

    const std::shared_ptr<IGameActionContext>& locationContext() const { return m_LocationContext; }
    const std::shared_ptr<IGameActionContext>& objectContext() const { return m_ObjectContext; }
    qint32 sidebarId() const { return m_SidebarId; }

private:
    std::shared_ptr<IGameActionContext> m_LocationContext;
    std::shared_ptr<IGameActionContext> m_ObjectContext;
    qint32 m_SidebarId;
};

} // namespace zarno::input

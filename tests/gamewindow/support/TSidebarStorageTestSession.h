/*
 * Extends the widget session with one container storage and a render provider built on it, both
 * handed out through the session's getters and open to the test as public members.
 */
#pragma once

#include "TWidgetTestSession.h"

#include "container/TContainerRenderProvider.h"
#include "container/TContainerStorage.h"

#include <memory>

namespace gamewindowtest {

// The widget test session with a container storage and a login ramp-up the test ends.
class TSidebarStorageTestSession : public TWidgetTestSession
{
public:
    using TWidgetTestSession::TWidgetTestSession;

    std::shared_ptr<zarno::container::TContainerStorage> getContainerStorage() const override
    {
        return pContainerStorage;
    }
    std::shared_ptr<zarno::container::TContainerRenderProvider> getContainerRenderProvider() const override
    {
        return pRenderProvider;
    }
    // Calls the session's own end-of-ramp-up handler directly, so no message has to be fed in.
    void finishLoginRampUp() { onMessageAtEndOfLoginRampUpReceived(); }

    std::shared_ptr<zarno::container::TContainerStorage> pContainerStorage
        = std::make_shared<zarno::container::TContainerStorage>();
    // Must stay declared below pContainerStorage: members are initialised in declaration order,
    // and this one reads it.
    std::shared_ptr<zarno::container::TContainerRenderProvider> pRenderProvider
        = std::make_shared<zarno::container::TContainerRenderProvider>(pContainerStorage, nullptr);
};

} // namespace gamewindowtest

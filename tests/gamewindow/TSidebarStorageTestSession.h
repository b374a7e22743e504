#pragma once

#include "TWidgetTestSession.h"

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
    void finishLoginRampUp() { onMessageAtEndOfLoginRampUpReceived(); }

    std::shared_ptr<zarno::container::TContainerStorage> pContainerStorage
        = std::make_shared<zarno::container::TContainerStorage>();
};

} // namespace gamewindowtest

/*
 * Hands out marker numbers from one atomic counter, so concurrent calls get different numbers.
 */
#include "gameactions/tutorial/TutorialMarkerIDCounter.h"

#include <atomic>

namespace zarno::input {

zarno::tutorial::TTutorialMarkerID nextUniqueTutorialMarkerID()
{
    static std::atomic<zarno::tutorial::TTutorialMarkerID> NextID { 1 };
    // Post-increment returns the old value: the first call gives 1 and leaves 2.
    return NextID++;
}

} // namespace zarno::input

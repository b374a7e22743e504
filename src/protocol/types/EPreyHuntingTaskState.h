#pragma once

namespace zarno::prey {

// The state of a hunting-task slot, numbered as the server numbers it.
enum class EPreyHuntingTaskState {
    Locked = 0,
    Exhausted = 1,
    SelectionGrid = 2,
    SelectionAll = 3,
    Running = 4,
    Finished = 5,
};

} // namespace zarno::prey

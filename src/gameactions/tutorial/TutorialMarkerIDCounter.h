#pragma once

#include "gameactions/tutorial/TTutorialMarkerID.h"

namespace zarno::input {

// The next number of the run's one marker counter: 1 first, never the same number twice, never reset, so markers
// of a second tutorial in the same run cannot be mistaken for those of the first.
zarno::tutorial::TTutorialMarkerID nextUniqueTutorialMarkerID();

} // namespace zarno::input

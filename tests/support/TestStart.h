#pragma once

namespace testsupport {

// Every test of the program starts with the pointer off every window. A virtual X server keeps the pointer where
// the last test left it (at first in the middle of the screen, where a new window opens), so a test that took it
// as it found it would inherit another's hover and, where a control reads the pointer when it starts to watch it,
// a different answer from one order of the tests to the next. The mains call this once, before the tests run.
void startEveryTestWithThePointerOffEveryWindow();

} // namespace testsupport

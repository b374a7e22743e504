#pragma once

#include <QString>

namespace shared {

// 40 lower-case hexadecimal characters identifying this machine; the same for every call and run.
QString clientIdentifier();

// 1 Windows, 2 macOS, 3 Linux, 0 anything else.
int currentOperatingSystem();

} // namespace shared

#pragma once

#include <QtGlobal>

namespace zarno::tutorial {

// The number under which a spot of the interface or a map field is marked for the tutorial.
using TTutorialMarkerID = qint32;

} // namespace zarno::tutorial

#pragma once

#include <QString>

namespace zarno::game {

// The localised name of a blessing identifier; "dummy_unknown" for identifiers the client does not know.
QString getBlessingName(int BlessingId);
// The blessing's icon in the "blessings-icons" image strip; 0 for identifiers the client does not know.
int getBlessingIconIndex(int BlessingId);

} // namespace zarno::game

#pragma once

#include "shared/TZarnoEnumsQmlType.h"

#include <QString>

namespace zarno::gamewindow {

// The remaining time of an imbuement as two length variants joined by U+009C: the long duration text, then the
// compact one (2h05, 45m, 5m07, 42s).
QString formatRemainingTimeText(qint64 RemainingMilliseconds);
// Under one hour almost gone, one to under three hours used, three hours and more almost new.
zarno::qmlcomponents::TZarnoEnumsQmlType::EVisualizationType visualizationOfRemainingTime(qint64 RemainingMilliseconds);

} // namespace zarno::gamewindow

#pragma once

#include <QMetaType>

namespace zarno::news {

// The feed's categories; the news dialog shows them as tabs in this order.
enum ENewsCategory { ClientFeatures = 0, UsefulInfo = 1, GameContents = 2, MajorUpdates = 3, Support = 4 };

} // namespace zarno::news

Q_DECLARE_METATYPE(zarno::news::ENewsCategory)

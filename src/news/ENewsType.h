#pragma once

#include <QMetaType>

namespace zarno::news {

// Whom an entry is written for.
enum ENewsType { Regular = 0, Tutorial = 1, NewCustomer = 2, Returner = 3 };

} // namespace zarno::news

Q_DECLARE_METATYPE(zarno::news::ENewsType)

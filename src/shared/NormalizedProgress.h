#pragma once

#include <QMetaType>
#include <QtGlobal>

namespace shared {

// How much of a job is done, as a count of the total; done may run past the total.
struct NormalizedProgress
{
    qint32 done = 0;
    qint32 total = 0;
};

} // namespace shared

Q_DECLARE_METATYPE(shared::NormalizedProgress)

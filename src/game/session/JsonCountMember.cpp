#include "game/session/JsonCountMember.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zarno::game {

void readCountMember(const QJsonObject& Object, const QString& Key, qint32& Field)
{
    const QJsonValue Value = Object.value(Key);
    if (!Value.isDouble()) {
        return;
    }
    const double Number = Value.toDouble();
    // Checked before converting, since casting an out-of-range double is undefined; NaN fails both tests.
    if (!(Number >= std::numeric_limits<qint32>::min() && Number <= std::numeric_limits<qint32>::max())
        || std::trunc(Number) != Number) {
        return;
    }
    Field = std::max<qint32>(0, static_cast<qint32>(Number));
}

} // namespace zarno::game

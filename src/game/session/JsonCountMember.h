#pragma once

#include <QtGlobal>

class QJsonObject;
class QString;

namespace zarno::game {

// Reads a count of a web-service document into Field: only a whole JSON number within the signed 32-bit range
// counts, and it is clamped to 0 or more. Anything else (missing, fractional, out of range, not a number)
// leaves Field as it was, so a reply without a member keeps the value known before.
void readCountMember(const QJsonObject& Object, const QString& Key, qint32& Field);

} // namespace zarno::game

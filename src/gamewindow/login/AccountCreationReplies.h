#pragma once

#include <QString>

class QJsonObject;

namespace zarno::gamewindow {

// The error fields every reply of the account-creation service may carry.

// "errorCode", 0 when missing; a number no 64-bit integer holds (or not a number at all) reads as -1, an error.
qint64 accountCreationErrorCode(const QJsonObject& Reply);
// "errorMessage" as a text, or its texts joined with ", " when it is an array; anything else is empty.
QString accountCreationErrorMessage(const QJsonObject& Reply);

} // namespace zarno::gamewindow

#pragma once

#include <QString>

namespace zarno::gamewindow {

// The "LogMessages" field of a crash report holds the text of a JSON array of {"Timestamp", "Message"} objects;
// each becomes a line of the local time and the message. A field that is no such array gives no lines; a time
// outside the unsigned 32-bit seconds reads as second 0.
QString crashReportLogLines(const QString& LogMessagesField);

} // namespace zarno::gamewindow

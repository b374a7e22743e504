#pragma once

#include <QString>

namespace zarno::shared {

// How many characters of a network error's text a log line quotes.
constexpr int LoggedNetworkErrorLength = 120;

// A network error's text as every failure log quotes it: Qt's own words for the failure (or ours, where the client
// ended the transfer), which may name the address and quote the server's reason phrase, so they go in quoted and
// escaped on one line and cut to LoggedNetworkErrorLength characters, saying how long they were when cut. A reply's
// body, or the words of a service's refusal inside it, never comes here: their lengths are logged in their place.
QString networkErrorTextForLog(const QString& ErrorText);

} // namespace zarno::shared

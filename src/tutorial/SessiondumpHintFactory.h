#pragma once

#include <QtGlobal>

#include <memory>

class QJsonObject;

namespace zarno::tutorial {

class TSessiondumpHintBase;

// The hint that one hint object of a recording describes, due at Timestamp (milliseconds of the recording); empty
// for a kind of hint this client does not know. Throws std::invalid_argument "Invalid sessiondump hint json object"
// when "type" is missing or no string, and passes on what a hint throws while it reads its own keys.
std::shared_ptr<TSessiondumpHintBase> createSessiondumpHint(const QJsonObject& HintObject, qint64 Timestamp);

} // namespace zarno::tutorial

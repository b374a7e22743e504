#pragma once

#include "support/TFakeHttpResponse.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace testsupport {

class TFakeGameServer;

// One character of the reply below, on its one world.
QJsonObject fakeLoginCharacter(const QString& Name, int Level);

// The login web service's JSON answer to a login: the session, and one world (id 1) whose protected and unprotected
// addresses are the fake game server's, with these characters.
TFakeHttpResponse fakeLoginReply(const QString& SessionKey, bool Premium, const QString& WorldName,
    const TFakeGameServer& World, const QJsonArray& Characters);

} // namespace testsupport

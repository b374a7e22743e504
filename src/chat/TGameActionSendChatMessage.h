#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QString>

namespace zarno::input {

// Send a chat message (a gamemaster broadcast is 196); making one plays the send sound, so the user hears the
// message leave whichever view sent it.
class TGameActionSendChatMessage : public gameactions::TGameActionSimple
{
public:
    TGameActionSendChatMessage(int Type, const QString& Message);

    const QString& message() const { return m_Message; }

private:
    QString m_Message;
};

} // namespace zarno::input

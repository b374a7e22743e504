#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QString>

namespace zarno::input {

// Show a message of the server in a dialog: reward wall (236), exaltation forge (295), bosstiary (297).
class TGameActionShowMessageDialog : public gameactions::TGameActionSimple
{
public:
    TGameActionShowMessageDialog(int Type, const QString& Message)
        : gameactions::TGameActionSimple(Type)
        , m_Message(Message)
    {
    }

    const QString& message() const { return m_Message; }

private:
    QString m_Message;
};

} // namespace zarno::input

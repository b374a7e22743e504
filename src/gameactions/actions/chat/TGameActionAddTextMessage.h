#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QColor>
#include <QString>

namespace zarno::input {

// Show a text: a system message in the chat (156) or beneath the middle of the world map (157).
class TGameActionAddTextMessage : public gameactions::TGameActionSimple
{
public:
    TGameActionAddTextMessage(int Type, const QString& Text, const QColor& Color = QColor(248, 96, 96))
        : gameactions::TGameActionSimple(Type)
        , m_Text(Text)
        , m_Color(Color)
    {
    }

    const QString& text() const { return m_Text; }
    const QColor& color() const { return m_Color; }

private:
    QString m_Text;
    QColor m_Color;
};

} // namespace zarno::input

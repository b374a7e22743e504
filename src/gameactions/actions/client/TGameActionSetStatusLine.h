/*
 * Pairs a text with a colour under the fixed id 99; it derives straight from IGameAction and so
 * answers type() itself instead of storing an id in TGameActionSimple.
 */
#pragma once

#include "gameactions/IGameAction.h"

#include <QColor>
#include <QString>

namespace zarno::input {

// Show a text in the status line.
class TGameActionSetStatusLine : public IGameAction
{
public:
    static constexpr int Type = 99;

    TGameActionSetStatusLine(const QString& Text, const QColor& Color)
        : m_Text(Text)
        , m_Color(Color)
    {
    }

    int type() const override { return Type; }
    const QString& text() const { return m_Text; }
    const QColor& color() const { return m_Color; }

private:
    QString m_Text;
    QColor m_Color;
};

} // namespace zarno::input

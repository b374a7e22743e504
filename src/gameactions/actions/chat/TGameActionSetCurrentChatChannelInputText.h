#pragma once

#include "gameactions/IGameAction.h"

#include <QString>

namespace zarno::input {

// Put a text into the chat input; the spell mark says the text is the words of a known spell.
class TGameActionSetCurrentChatChannelInputText : public IGameAction
{
public:
    static constexpr int Type = 69;

    TGameActionSetCurrentChatChannelInputText(const QString& Text, bool SendAutomatically, bool Spell)
        : m_Text(Text)
        , m_SendAutomatically(SendAutomatically)
        , m_Spell(Spell)
    {
    }

    int type() const override { return Type; }
    const QString& text() const { return m_Text; }
    bool sendAutomatically() const { return m_SendAutomatically; }
    bool spell() const { return m_Spell; }

private:
    QString m_Text;
    bool m_SendAutomatically;
    bool m_Spell;
};

} // namespace zarno::input

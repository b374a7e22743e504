#pragma once

#include "gameactions/IGameAction.h"

#include <QString>

namespace zarno::input {

// Put a text on the clipboard.
class TGameActionCopyTextToClipboard : public IGameAction
{
public:
    TGameActionCopyTextToClipboard(int Type, const QString& Text)
        : m_Type(Type)
        , m_Text(Text)
    {
    }

    int type() const override { return m_Type; }
    const QString& text() const { return m_Text; }

private:
    qint32 m_Type;
    QString m_Text;
};

} // namespace zarno::input

#pragma once

#include "gameactions/IGameAction.h"

#include <QString>

namespace zarno::input {

// Report a character: its name (149) or as a bot (150).
class TGameActionReportCharacter : public IGameAction
{
public:
    TGameActionReportCharacter(int Type, const QString& CharacterName)
        : m_Type(Type)
        , m_CharacterName(CharacterName)
    {
    }

    int type() const override { return m_Type; }
    const QString& characterName() const { return m_CharacterName; }

private:
    qint32 m_Type;
    QString m_CharacterName;
};

} // namespace zarno::input

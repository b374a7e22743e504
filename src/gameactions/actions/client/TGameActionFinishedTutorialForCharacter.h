#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QString>

namespace zarno::input {

// The character finished the tutorial.
class TGameActionFinishedTutorialForCharacter : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 215;

    explicit TGameActionFinishedTutorialForCharacter(const QString& CharacterName = QString())
        : gameactions::TGameActionSimple(Type)
        , m_CharacterName(CharacterName)
    {
    }

    const QString& characterName() const { return m_CharacterName; }

private:
    QString m_CharacterName;
};

} // namespace zarno::input

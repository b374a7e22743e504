/*
 * Takes its strings by value and moves them into the members, so a caller that passes temporaries
 * pays for no string copy.
 */
#include "gamewindow/trade/TQmlPossibleMainChar.h"

namespace zarno::gamewindow {

TQmlPossibleMainChar::TQmlPossibleMainChar(QString CharacterName, QString WorldName, QString Vocation, int Level)
    : m_CharacterName(std::move(CharacterName))
    , m_WorldName(std::move(WorldName))
    , m_Vocation(std::move(Vocation))
    , m_Level(Level)
{
}

TQmlPossibleMainChar::~TQmlPossibleMainChar() = default;

} // namespace zarno::gamewindow

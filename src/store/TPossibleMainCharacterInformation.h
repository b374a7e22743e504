#pragma once

#include <QMetaType>
#include <QString>

#include <vector>

namespace zarno::store {

// A character of the account that may become its main character.
struct TPossibleMainCharacterInformation
{
    QString CharacterName;
    QString WorldName;
    // Already a display text.
    QString Vocation;
    int Level = 0;
};

} // namespace zarno::store

Q_DECLARE_METATYPE(std::vector<zarno::store::TPossibleMainCharacterInformation>)

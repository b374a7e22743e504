#pragma once

#include <QString>
#include <QtGlobal>

namespace zarno::gamewindow {

// One race a prey slot offers for a wildcard choice.
struct TBestiarySelectionInfo
{
    quint16 id = 0;
    // As shown: every word capitalised.
    QString name;
    // The race is chosen in one of the player's hunting tasks.
    bool isHuntingTaskSelected = false;
};

} // namespace zarno::gamewindow

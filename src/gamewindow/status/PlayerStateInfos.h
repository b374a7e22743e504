#pragma once

#include <QList>
#include <QString>

#include <vector>

class QObject;

// The player's states as the ordered row of state icons with their tooltips.
namespace zarno::gamewindow {

struct TPlayerStateInputs
{
    // In the player data's order.
    std::vector<int> States;
    bool InRestingArea = false;
    bool RestingAreaHasBonus = false;
    bool GuildWar = false;
    bool Hungry = false;
    // 0 none, 1 to 6 the marks.
    int PlayerKillerMark = 0;
    QString RestingAreaBonusText;
};

// Deletes what the list still holds, then fills it with new TStateQMLInfo objects (no QObject parent; the list's
// owner deletes them), sorted by their order key.
void buildPlayerStateInfos(QList<QObject*>& StateInfos, const TPlayerStateInputs& Inputs);
QString playerStateTextId(int State);
// Unknown states sort last.
int stateOrderKey(int State);

} // namespace zarno::gamewindow

#pragma once

class QQmlIncubator;
class QQuickItem;

namespace zarno::worldmap {

// Lets go of what an overlay controller made from its document: an incubated object nobody took is deleted (it
// would leak otherwise), the incubator is cleared, and the item in the scene is hidden at once and deleted later,
// as QML may still be reading it in this turn.
void releaseIncubatedItem(QQmlIncubator* pIncubator, QQuickItem* pItem);

} // namespace zarno::worldmap

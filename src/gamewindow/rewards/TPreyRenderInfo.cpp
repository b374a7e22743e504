/*
 * Passes the parent to QObject, which deletes its children with itself.
 */
#include "gamewindow/rewards/TPreyRenderInfo.h"

namespace zarno::gamewindow {

TPreyRenderInfo::TPreyRenderInfo(QObject* pParent)
    : QObject(pParent)
{
}

TPreyRenderInfo::~TPreyRenderInfo() = default;

} // namespace zarno::gamewindow

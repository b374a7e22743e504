/*
 * Holds one group's entry; setting the selection to its present value emits nothing, so a binding
 * that writes the value back cannot loop.
 */
#include "gamewindow/vip/TVipGroupInfo.h"

namespace zarno::gamewindow {

TVipGroupInfo::TVipGroupInfo(signed char GroupID, const QString& GroupName, bool Selected)
    : m_GroupID(GroupID)
    , m_GroupName(GroupName)
    , m_Selected(Selected)
{
}

TVipGroupInfo::~TVipGroupInfo() = default;

void TVipGroupInfo::setSelected(bool Selected)
{
    if (m_Selected == Selected)
        return;
    m_Selected = Selected;
    Q_EMIT selectedChanged();
}

} // namespace zarno::gamewindow

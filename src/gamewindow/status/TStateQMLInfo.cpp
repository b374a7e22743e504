/*
 * Stores picture, tooltip and sort key once; without setters, the properties can be declared
 * CONSTANT.
 */
#include "gamewindow/status/TStateQMLInfo.h"

namespace zarno::gamewindow {

TStateQMLInfo::TStateQMLInfo(QString ImageSource, QString Tooltip, int OrderKey)
    : m_ImageSource(std::move(ImageSource))
    , m_Tooltip(std::move(Tooltip))
    , m_OrderKey(OrderKey)
{
}

TStateQMLInfo::~TStateQMLInfo() = default;

} // namespace zarno::gamewindow

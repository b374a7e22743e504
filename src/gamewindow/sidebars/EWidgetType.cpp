/*
 * Registers EWidgetType under its qualified and its bare name, since string-based queued
 * connections look argument types up by name.
 */
#include "gamewindow/sidebars/EWidgetType.h"

namespace zarno::gamewindow {

void registerWidgetTypeMetaType()
{
    qRegisterMetaType<EWidgetType>("zarno::gamewindow::EWidgetType");
    qRegisterMetaType<EWidgetType>("EWidgetType");
}

} // namespace zarno::gamewindow

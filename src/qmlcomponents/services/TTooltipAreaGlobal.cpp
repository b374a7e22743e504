/*
 * Builds the shared object on the first instance() call and hands out references to it.
 */
#include "qmlcomponents/services/TTooltipAreaGlobal.h"

namespace zarno::qmlcomponents {

TTooltipAreaGlobal& TTooltipAreaGlobal::instance()
{
    static TTooltipAreaGlobal Instance;
    return Instance;
}

} // namespace zarno::qmlcomponents

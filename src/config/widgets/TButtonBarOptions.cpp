/*
 * Completes a button layout: missing types are appended in ascending order, listed ones keep their
 * place, and a second call adds nothing.
 */
#include "config/widgets/TButtonBarOptions.h"

#include <algorithm>

namespace zarno::config {

void TButtonBarOptions::complete()
{
    for (int Type = 0; Type < ButtonTypeCount; ++Type) {
        const bool Enabled = std::find(enabledButtons.begin(), enabledButtons.end(), Type) != enabledButtons.end();
        const bool Disabled = std::find(disabledButtons.begin(), disabledButtons.end(), Type) != disabledButtons.end();
        // With 2 enabled and 0 disabled, the enabled list becomes 2, 1, 3 to 23.
        if (!Enabled && !Disabled) {
            enabledButtons.push_back(Type);
        }
    }
}

} // namespace zarno::config

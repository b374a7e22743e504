/*
 * Maps by subtracting one, so creature vocation 4 becomes wheel vocation 3; only 0 and 5 throw,
 * while 6 and above give 0.
 */
#include "skillwheel/texts/SkillWheelVocation.h"

#include <stdexcept>
#include <string>

namespace zarno::skillwheel {

int TransformCreatureToSkillWheelVocation(quint8 Vocation)
{
    switch (Vocation) {
    case 1:
    case 2:
    case 3:
    case 4:
        return Vocation - 1;
    case 0:
    case 5:
        throw std::invalid_argument(
            "TransformCreatureToSkillWheelVocation: invalid vocation " + std::to_string(Vocation));
    default:
        return 0;
    }
}

} // namespace zarno::skillwheel

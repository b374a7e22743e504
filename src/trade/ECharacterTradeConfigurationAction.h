#pragma once

#include <QtGlobal>

namespace zarno::trade {

// The step of the auction preparation a configuration action asks the server for, numbered as on the wire.
enum class ECharacterTradeConfigurationAction : quint8 {
    RequestConditions = 0,
    RequestConfigurationData = 1,
    CheckConfiguration = 2,
    ConfirmConfiguration = 3,
};

} // namespace zarno::trade

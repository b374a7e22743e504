#pragma once

#include <QMetaType>

namespace zarno::game {

// Why the server ended a session; the values are the protocol's.
enum class ESessionEndInformation : int {
    ConfirmQuitGame = 0,
    OfflineTraining = 1,
    Takeover = 2,
    CharacterDeadTimeout = 3,
    CharacterTrade = 4,
    Other = 99,
    RejectQuitGame = 100,
};

} // namespace zarno::game

Q_DECLARE_METATYPE(zarno::game::ESessionEndInformation)

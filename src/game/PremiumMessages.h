#pragma once

#include <QtGlobal>

#include <map>
#include <memory>

namespace zarno::game {

class TPremiumMessage;

// The premium features a context advertises, by feature identifier. The character selection (context 1) knows
// areas (0), offline training (1), spells (2), travel by boat (3), outfits (5), experience boost (6), refined quick
// loot (32) and the stash (34); other contexts advertise nothing yet.
std::map<quint8, std::shared_ptr<TPremiumMessage>> createPremiumMessages(int Context);

} // namespace zarno::game

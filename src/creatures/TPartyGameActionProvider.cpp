#include "creatures/TPartyGameActionProvider.h"

namespace zarno::creatures {

TPartyGameActionProvider::TPartyGameActionProvider() = default;

TPartyGameActionProvider::~TPartyGameActionProvider() = default;

void TPartyGameActionProvider::addGameActions(std::vector<std::shared_ptr<zarno::input::IGameAction>>&, qint32) const { }

} // namespace zarno::creatures

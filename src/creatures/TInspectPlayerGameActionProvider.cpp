#include "creatures/TInspectPlayerGameActionProvider.h"

namespace zarno::creatures {

TInspectPlayerGameActionProvider::TInspectPlayerGameActionProvider() = default;

TInspectPlayerGameActionProvider::~TInspectPlayerGameActionProvider() = default;

void TInspectPlayerGameActionProvider::addGameActions(std::vector<std::shared_ptr<zarno::input::IGameAction>>&, qint32) const { }

} // namespace zarno::creatures

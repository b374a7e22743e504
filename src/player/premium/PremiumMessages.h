#pragma once

#include <QtGlobal>

#include <map>
#include <memory>

namespace zarno::game {

class TPremiumMessage;

// One message for every premium feature except renew premium (14), whose text the premium panel keeps up to date
// itself: 39 entries, all with the chosen icon size.
std::map<quint8, std::shared_ptr<TPremiumMessage>> createPremiumMessages(bool LargeIcons);

} // namespace zarno::game

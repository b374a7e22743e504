#pragma once

#include "cyclopedia/characterinfo/TAccountBadge.h"
#include "protobuf/ProtocolForward.h"

#include <QString>

#include <vector>

namespace zarno::cyclopedia {

// The account side of a character: what may be shown, its state, loyalty title and badges.
class TAccountInfosStorage
{
public:
    explicit TAccountInfosStorage(const zarno::protobuf::protocol::CharacterInfoAccountInfos& Record);

    bool canShowAccountInfos = false;
    bool isOnline = false;
    bool isPremium = false;
    QString loyaltyTitle;
    std::vector<zarno::friends::TAccountBadge> badges;
};

} // namespace zarno::cyclopedia

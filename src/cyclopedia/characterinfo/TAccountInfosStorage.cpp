/*
 * Copies the account part of a character information record into Qt types once, at construction,
 * so the object does not depend on the message afterwards.
 */
#include "cyclopedia/characterinfo/TAccountInfosStorage.h"

#include "protobuf/payload_character_info.pb.h"
#include "protobuf/payload_social.pb.h"

namespace zarno::cyclopedia {

TAccountInfosStorage::TAccountInfosStorage(const zarno::protobuf::protocol::CharacterInfoAccountInfos& Record)
    : canShowAccountInfos(Record.can_show_account_infos())
    , isOnline(Record.is_online())
    , isPremium(Record.is_premium())
    , loyaltyTitle(QString::fromStdString(Record.loyalty_title()))
{
    // Badges keep the order of the record; their description is left empty.
    for (const auto& Badge : Record.badges()) {
        // A badge the character shows is unlocked and visible by definition.
        badges.emplace_back(Badge.badge_id(), QString::fromStdString(Badge.badge_name()), QString(), true, true);
    }
}

} // namespace zarno::cyclopedia

/*
 * Copies a character's titles out of the protocol record in record order, converting the texts
 * from UTF-8 and narrowing title ids to 8 bits, so ids have to stay within 0 to 255.
 */
#include "cyclopedia/characterinfo/TCharacterTitlesInfoStorage.h"

#include "protobuf/payload_character_info.pb.h"

namespace zarno::cyclopedia {

TCharacterTitlesInfoStorage::TCharacterTitlesInfoStorage(const zarno::protobuf::protocol::CharacterInfoTitles& Record)
    : currentTitleId(static_cast<quint8>(Record.current_title_id()))
{
    for (const auto& Title : Record.titles()) {
        titles.push_back({ static_cast<quint8>(Title.title_id()), QString::fromStdString(Title.name()),
            QString::fromStdString(Title.description()), Title.is_permanent(), Title.is_unlocked() });
    }
}

} // namespace zarno::cyclopedia

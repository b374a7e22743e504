#pragma once

#include "cyclopedia/characterinfo/TCharacterInfoRecords.h"
#include "protobuf/ProtocolForward.h"

#include <vector>

namespace zarno::cyclopedia {

// A character's titles and the one it currently holds (0 for none).
class TCharacterTitlesInfoStorage
{
public:
    explicit TCharacterTitlesInfoStorage(const zarno::protobuf::protocol::CharacterInfoTitles& Record);

    quint8 currentTitleId = 0;
    std::vector<TCharacterTitle> titles;
};

} // namespace zarno::cyclopedia

/*
 * Stores the latest account search result, puts its main character first and then signals it.
 */
#include "friends/TFriendsAccountSearchStorage.h"

#include <algorithm>
#include <utility>

namespace zarno::friends {

TFriendsAccountSearchStorage::TFriendsAccountSearchStorage() = default;

TFriendsAccountSearchStorage::~TFriendsAccountSearchStorage() = default;

void TFriendsAccountSearchStorage::setSearchResult(TAccountSearchResult Result)
{
    m_SearchResult = std::move(Result);
    auto& Characters = m_SearchResult.characters;
    if (!Characters.empty()) {
        // The stable variant keeps the given order within both groups: A, B (main), C becomes B,
        // A, C. The check for an empty list above also guards front() below.
        std::stable_partition(Characters.begin(), Characters.end(),
            [](const TAccountCharacterListEntry& Character) { return Character.isMainCharacter; });
        if (Characters.front().isMainCharacter) {
            // Set to true only; without a main character the field keeps the value it came with,
            // which is false in a fresh result.
            m_SearchResult.hasMainCharacter = true;
        }
    }
    Q_EMIT receivedAccountSearchResults();
}

} // namespace zarno::friends

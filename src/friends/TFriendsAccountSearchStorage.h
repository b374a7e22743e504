#pragma once

#include "friends/TAccountSearchResult.h"

#include <QObject>

namespace zarno::friends {

// The session's copy of the last account search's answer.
class TFriendsAccountSearchStorage : public QObject
{
    Q_OBJECT

public:
    TFriendsAccountSearchStorage();
    ~TFriendsAccountSearchStorage() override;

    const TAccountSearchResult& searchResult() const { return m_SearchResult; }
    // Keeps the result with the main character first and announces it; also the empty result of a search
    // without hits.
    void setSearchResult(TAccountSearchResult Result);

Q_SIGNALS:
    void receivedAccountSearchResults();
    // After a search without hits, once its empty result is stored; emitted by the friends handler.
    void receivedNoResultsFound();

private:
    TAccountSearchResult m_SearchResult;
};

} // namespace zarno::friends

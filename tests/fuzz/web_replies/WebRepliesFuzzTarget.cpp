// A web service's reply as a fuzzer writes it, read as the boosted-creature and the live-figure documents. Nothing
// may crash; every count is 0 or more; the cache document written from the records reads back the same records
// (on disk too); a document just stamped is never older than the last server save.

#include "TLeakCheckPause.h"
#include "game/session/TBoostedCreatureInformation.h"
#include "game/session/TLiveInformation.h"
#include "shared/net/CachedDocumentTimestamps.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using zarno::game::TBoostedCreatureInformation;
using zarno::game::TLiveInformation;

bool operator==(const TBoostedCreatureInformation& Left, const TBoostedCreatureInformation& Right)
{
    return Left.CreatureRaceId == Right.CreatureRaceId && Left.BossRaceId == Right.BossRaceId;
}

bool operator==(const TLiveInformation& Left, const TLiveInformation& Right)
{
    return Left.PlayersOnline == Right.PlayersOnline && Left.TwitchStreams == Right.TwitchStreams
        && Left.TwitchViewers == Right.TwitchViewers && Left.GamingYoutubeStreams == Right.GamingYoutubeStreams
        && Left.GamingYoutubeViewers == Right.GamingYoutubeViewers;
}

// The records as the cache file holds them, written out and read in again the way the cache is.
template <typename TRecord> TRecord throughCacheFile(const TRecord& Record)
{
    QJsonDocument Cache(Record.toJson());
    zarno::shared::setLastUpdateTimestamp(Cache, QDateTime::fromSecsSinceEpoch(1767261600, Qt::UTC));
    TRecord Read;
    Read.fromJson(QJsonDocument::fromJson(Cache.toJson(QJsonDocument::Compact)));
    return Read;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t Size)
{
    QJsonDocument Reply;
    {
        const fuzz::TLeakCheckPause Pause;
        Reply = QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char*>(pData), static_cast<int>(Size)));
    }

    TBoostedCreatureInformation Boosted;
    Boosted.fromJson(Reply);
    if (Boosted.CreatureRaceId < 0 || Boosted.BossRaceId < 0 || !(throughCacheFile(Boosted) == Boosted)) {
        std::abort();
    }
    TLiveInformation Live;
    Live.fromJson(Reply);
    if (Live.PlayersOnline < 0 || Live.TwitchStreams < 0 || Live.TwitchViewers < 0 || Live.GamingYoutubeStreams < 0
        || Live.GamingYoutubeViewers < 0 || !(throughCacheFile(Live) == Live)) {
        std::abort();
    }

    // The same document as a cache file: its own stamp may say anything, a fresh stamp is never stale.
    const QDateTime Now = QDateTime::fromSecsSinceEpoch(1767261600, Qt::UTC);
    zarno::shared::isOlderThanLastServerSave(Reply, Now);
    QJsonDocument Stamped = Reply;
    zarno::shared::setLastUpdateTimestamp(Stamped, Now);
    if (zarno::shared::isOlderThanLastServerSave(Stamped, Now)) {
        std::abort();
    }
    return 0;
}

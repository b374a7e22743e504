// A news document as a fuzzer writes it, through the reader. Nothing may crash; no more entries come out than the
// list holds, and what the client keeps on disk reads back as the same data.

#include "TLeakCheckPause.h"
#include "news/NewsJson.h"
#include "news/TNewsData.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

bool sameEntry(const zarno::news::TNewsEntry& Left, const zarno::news::TNewsEntry& Right)
{
    return Left.id() == Right.id() && Left.index() == Right.index() && Left.category() == Right.category()
        && Left.type() == Right.type() && Left.headline() == Right.headline() && Left.text() == Right.text()
        && Left.displayFrom() == Right.displayFrom() && Left.campaignId() == Right.campaignId();
}

bool sameData(const zarno::news::TNewsData& Left, const zarno::news::TNewsData& Right)
{
    if (Left.maxEditDate != Right.maxEditDate || Left.idOfNewestReadEntry != Right.idOfNewestReadEntry
        || Left.isReturner != Right.isReturner || Left.showRewardNews != Right.showRewardNews
        || Left.categoryCounts != Right.categoryCounts || Left.gameNews.size() != Right.gameNews.size()) {
        return false;
    }
    for (std::size_t Index = 0; Index < Left.gameNews.size(); ++Index) {
        if (!sameEntry(*Left.gameNews[Index], *Right.gameNews[Index])) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t Size)
{
    // The reader keeps nothing of the document but value copies, so pausing the leak checks over it hides only
    // Qt's own leak of repeated members.
    const fuzz::TLeakCheckPause Pause;
    const QJsonDocument Document
        = QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char*>(pData), static_cast<int>(Size)));
    const auto pNews = zarno::news::newsDataFromJson(Document);

    const QJsonValue List = Document.object().value(QStringLiteral("gamenews"));
    const std::size_t Listed = List.isArray() ? static_cast<std::size_t>(List.toArray().size()) : 0;
    if (pNews->gameNews.size() > Listed) {
        std::abort();
    }
    const auto pCopy = zarno::news::newsDataFromJson(zarno::news::newsDataToJson(*pNews));
    const auto pCopyOfCopy = zarno::news::newsDataFromJson(zarno::news::newsDataToJson(*pCopy));
    if (!sameData(*pCopy, *pCopyOfCopy)) {
        std::abort();
    }
    return 0;
}

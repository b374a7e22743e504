#include "news/NewsJson.h"

#include "news/TNewsData.h"
#include "news/TNewsQueryParameters.h"
#include "shared/text/DisplayNames.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <climits>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace zarno::news {

namespace {

// A value that is no number, not integral or outside the 32-bit range reads as 0.
qint32 newsJsonInt32(const QJsonValue& Value)
{
    if (!Value.isDouble()) {
        return 0;
    }
    const double Number = Value.toDouble();
    if (!std::isfinite(Number) || std::trunc(Number) != Number || Number < double(INT_MIN)
        || Number > double(INT_MAX)) {
        return 0;
    }
    return static_cast<qint32>(Number);
}

const std::pair<const char*, ENewsCategory> NewsCategoryReadOrder[] = {
    { "MAJOR UPDATES", MajorUpdates },
    { "GAME CONTENTS", GameContents },
    { "CLIENT FEATURES", ClientFeatures },
    { "USEFUL INFO", UsefulInfo },
    { "SUPPORT", Support },
};

const std::pair<const char*, ENewsType> NewsTypeReadOrder[] = {
    { "NEW CUSTOMER", NewCustomer },
    { "REGULAR", Regular },
    { "RETURNER", Returner },
    { "TUTORIAL", Tutorial },
};

} // namespace

ENewsCategory newsCategoryFromString(const QString& Name)
{
    for (const auto& [Text, Category] : NewsCategoryReadOrder) {
        if (Name.compare(QLatin1String(Text), Qt::CaseInsensitive) == 0) {
            return Category;
        }
    }
    return UsefulInfo;
}

QString newsCategoryToString(ENewsCategory Category)
{
    return zarno::shared::newsCategoryName(static_cast<quint32>(Category));
}

ENewsType newsTypeFromString(const QString& Name)
{
    for (const auto& [Text, Type] : NewsTypeReadOrder) {
        if (Name.compare(QLatin1String(Text), Qt::CaseInsensitive) == 0) {
            return Type;
        }
    }
    return Regular;
}

QString newsTypeToString(ENewsType Type)
{
    switch (Type) {
    case Regular:
        return QStringLiteral("REGULAR");
    case Tutorial:
        return QStringLiteral("TUTORIAL");
    case NewCustomer:
        return QStringLiteral("NEW CUSTOMER");
    case Returner:
        return QStringLiteral("RETURNER");
    }
    throw std::invalid_argument("Implement me: missing case statement!");
}

std::shared_ptr<TNewsEntry> newsEntryFromJson(const QJsonObject& Object)
{
    if (!Object.contains(QStringLiteral("id"))) {
        return nullptr;
    }
    const qint32 CampaignId = newsJsonInt32(Object.value(QStringLiteral("campaignid")));
    const qint32 PublishDate = newsJsonInt32(Object.value(QStringLiteral("publishdate")));
    const QString Message = Object.value(QStringLiteral("message")).toString();
    const QString Headline = Object.value(QStringLiteral("headline")).toString();
    const ENewsType Type = newsTypeFromString(Object.value(QStringLiteral("type")).toString());
    const ENewsCategory Category = newsCategoryFromString(Object.value(QStringLiteral("category")).toString());
    const qint32 Index = newsJsonInt32(Object.value(QStringLiteral("index")));
    const qint32 Id = newsJsonInt32(Object.value(QStringLiteral("id")));
    return std::make_shared<TNewsEntry>(static_cast<TNewsEntryID>(Id), static_cast<quint32>(Index), Category, Type,
        Headline, Message, QDateTime::fromSecsSinceEpoch(PublishDate, Qt::UTC), CampaignId);
}

QJsonObject newsEntryToJson(const TNewsEntry& Entry)
{
    return QJsonObject {
        { QStringLiteral("id"), static_cast<qint32>(Entry.id()) },
        { QStringLiteral("index"), static_cast<qint32>(Entry.index()) },
        { QStringLiteral("category"), newsCategoryToString(Entry.category()) },
        { QStringLiteral("type"), newsTypeToString(Entry.type()) },
        { QStringLiteral("headline"), Entry.headline() },
        { QStringLiteral("message"), Entry.text() },
        { QStringLiteral("publishdate"), static_cast<qint32>(Entry.displayFrom().toSecsSinceEpoch()) },
        { QStringLiteral("campaignid"), Entry.campaignId() },
    };
}

std::shared_ptr<TNewsData> newsDataFromJson(const QJsonDocument& Document)
{
    auto pData = std::make_shared<TNewsData>();
    const QJsonObject Object = Document.object();
    pData->maxEditDate = static_cast<quint32>(newsJsonInt32(Object.value(QStringLiteral("maxeditdate"))));
    pData->idOfNewestReadEntry
        = static_cast<TNewsEntryID>(newsJsonInt32(Object.value(QStringLiteral("idOfNewestReadEntry"))));
    pData->lastUpdateTimestamp = newsJsonInt32(Object.value(QStringLiteral("lastupdatetimestamp")));
    pData->isReturner = Object.value(QStringLiteral("isreturner")).toBool();
    pData->showRewardNews = Object.value(QStringLiteral("showrewardnews")).toBool();
    // Keys come in ascending order; where several name one category the first one wins.
    const QJsonObject Counts = Object.value(QStringLiteral("categorycounts")).toObject();
    for (auto It = Counts.begin(); It != Counts.end(); ++It) {
        pData->categoryCounts.emplace(newsCategoryFromString(It.key()), It.value().toInt());
    }
    for (const QJsonValue& Element : Object.value(QStringLiteral("gamenews")).toArray()) {
        if (auto pEntry = newsEntryFromJson(Element.toObject())) {
            pData->gameNews.push_back(std::move(pEntry));
        }
    }
    return pData;
}

QJsonDocument newsDataToJson(const TNewsData& Data)
{
    QJsonObject Counts;
    for (const auto& [Category, Count] : Data.categoryCounts) {
        Counts.insert(newsCategoryToString(Category), Count);
    }
    QJsonArray News;
    for (const auto& pEntry : Data.gameNews) {
        if (pEntry) {
            News.append(newsEntryToJson(*pEntry));
        }
    }
    return QJsonDocument(QJsonObject {
        { QStringLiteral("categorycounts"), Counts },
        { QStringLiteral("gamenews"), News },
        { QStringLiteral("maxeditdate"), static_cast<qint32>(Data.maxEditDate) },
        { QStringLiteral("idOfNewestReadEntry"), static_cast<qint32>(Data.idOfNewestReadEntry) },
        { QStringLiteral("isreturner"), Data.isReturner },
        { QStringLiteral("showrewardnews"), Data.showRewardNews },
        { QStringLiteral("lastupdatetimestamp"), Data.lastUpdateTimestamp },
    });
}

QJsonDocument createNewsQueryJson(const TNewsQueryParameters& Parameters)
{
    return QJsonDocument(QJsonObject {
        { QStringLiteral("type"), QStringLiteral("news") },
        { QStringLiteral("offset"), static_cast<qint32>(Parameters.offset) },
        { QStringLiteral("count"), static_cast<qint32>(Parameters.count) },
        { QStringLiteral("isreturner"), Parameters.isReturner },
        { QStringLiteral("showrewardnews"), Parameters.showRewardNews },
    });
}

QJsonDocument createViewedNewsJson(TNewsEntryID Id)
{
    return QJsonDocument(QJsonObject {
        { QStringLiteral("type"), QStringLiteral("newsviewed") },
        { QStringLiteral("viewedid"), static_cast<qint64>(Id) },
    });
}

} // namespace zarno::news

/*
 * Checks how news objects are turned into JSON documents and back: names are read into
 * enumerations, entries and whole deliveries are built even from malformed input, and requests are
 * compared with the expected documents. The ordering of query parameters and event entries and the
 * texts of the category objects are covered beside them. Reading is lenient and falls back to
 * defaults, while writing refuses values that have no name. The tests share no objects, but the
 * last one registers a resource file from the staging directory, so that file must be in place
 * before it runs.
 */
#include "ClientStageDir.h"
#include "news/NewsJson.h"
#include "news/TNewsEntry.h"
#include "news/TEventQMLEntry.h"
#include "news/TNewsData.h"
#include "news/TNewsQueryParameters.h"
#include "news/TQmlNewsCategory.h"
#include "starterdata/TStarterResourceWriter.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QResource>

#include <stdexcept>

namespace {

using namespace zarno::news;

TEST(NewsDocuments, CategoryAndTypeNamesAreReadWithoutCaseAndUnknownOnesFallBack)
{
    // Matching ignores case, and a text that names no category, the empty one included, still
    // gives a usable value: UsefulInfo.
    const std::pair<const char*, ENewsCategory> Categories[] = {
        { "support", Support },
        { "Game Contents", GameContents },
        { "MAJOR UPDATES", MajorUpdates },
        { "client features", ClientFeatures },
        { "Events", UsefulInfo },
        { "", UsefulInfo },
    };
    for (const auto& [Name, Expected] : Categories) {
        EXPECT_EQ(newsCategoryFromString(QString::fromLatin1(Name)), Expected) << Name;
    }
    // Types follow the same rule with Regular as the fallback, so "SOMETHING" is not an error.
    const std::pair<const char*, ENewsType> Types[] = {
        { "returner", Returner },
        { "New Customer", NewCustomer },
        { "tutorial", Tutorial },
        { "SOMETHING", Regular },
    };
    for (const auto& [Name, Expected] : Types) {
        EXPECT_EQ(newsTypeFromString(QString::fromLatin1(Name)), Expected) << Name;
    }
    // Writing is stricter than reading. Names come out in upper case, and a value without a name
    // throws instead of falling back to another category, which would store a wrong one unnoticed.
    EXPECT_EQ(newsCategoryToString(UsefulInfo), QStringLiteral("USEFUL INFO"));
    EXPECT_THROW(newsCategoryToString(static_cast<ENewsCategory>(7)), std::invalid_argument);
}

TEST(NewsDocuments, EntryObjectsAreReadWithDefaults)
{
    // Only the identifier and the category are given. The missing type becomes Regular and the
    // missing date becomes the epoch, a valid date rather than a null one.
    const auto pSupport = newsEntryFromJson(QJsonDocument::fromJson(R"({"id": 4, "category": "support"})").object());
    ASSERT_TRUE(pSupport);
    EXPECT_EQ(pSupport->category(), Support);
    EXPECT_EQ(pSupport->type(), Regular);
    EXPECT_EQ(pSupport->displayFrom(), QDateTime::fromSecsSinceEpoch(0, Qt::UTC));

    // Without "id" there is no entry; "id": 0 is one.
    EXPECT_FALSE(newsEntryFromJson(QJsonDocument::fromJson(R"({"headline": "Bells of Mossfen"})").object()));
    const auto pZero = newsEntryFromJson(QJsonDocument::fromJson(R"({"id": 0, "type": "returner"})").object());
    ASSERT_TRUE(pZero);
    EXPECT_EQ(pZero->id(), 0u);
    EXPECT_EQ(pZero->type(), Returner);

    // Numbers that are no 32-bit integers read as 0.
    const auto pOdd = newsEntryFromJson(
        QJsonDocument::fromJson(R"({"id": 9, "index": 2.5, "campaignid": "3", "publishdate": 5000000000})").object());
    ASSERT_TRUE(pOdd);
    EXPECT_EQ(pOdd->index(), 0u);
    EXPECT_EQ(pOdd->campaignId(), 0);
    EXPECT_EQ(pOdd->displayFrom().toSecsSinceEpoch(), 0);
}

TEST(NewsDocuments, CategoryCountsTakeTheFirstKeyOfACategoryAndEntriesWithoutIdAreSkipped)
{
    // "FOO" is unknown and counts as UsefulInfo, the same category as "USEFUL INFO". It comes
    // first, in the text as in the sorted keys of a QJsonObject, so its 5 stays and the later 3 is
    // ignored.
    const auto pData = newsDataFromJson(QJsonDocument::fromJson(R"({
        "maxeditdate": 77, "idOfNewestReadEntry": 12, "isreturner": true, "lastupdatetimestamp": 1797206400,
        "categorycounts": {"FOO": 5, "USEFUL INFO": 3, "support": 2},
        "gamenews": [{"id": 1}, {"headline": "no id"}, 17, {"id": 0}]})"));
    EXPECT_EQ(pData->maxEditDate, 77u);
    EXPECT_EQ(pData->idOfNewestReadEntry, 12u);
    EXPECT_TRUE(pData->isReturner);
    EXPECT_FALSE(pData->showRewardNews);
    EXPECT_EQ(pData->lastUpdateTimestamp, 1797206400);
    EXPECT_EQ(pData->categoryCounts, (std::map<ENewsCategory, int> { { UsefulInfo, 5 }, { Support, 2 } }));
    // Of the four array elements, the object without an id and the bare number 17 drop out. The
    // others keep their array order and are not sorted by identifier, so 1 stands before 0.
    ASSERT_EQ(pData->gameNews.size(), 2u);
    EXPECT_EQ(pData->gameNews[0]->id(), 1u);
    EXPECT_EQ(pData->gameNews[1]->id(), 0u);

    // Anything at all gives data of defaults.
    const auto pNothing = newsDataFromJson(QJsonDocument::fromJson("[1, 2]"));
    ASSERT_TRUE(pNothing);
    EXPECT_TRUE(pNothing->gameNews.empty());
    EXPECT_EQ(pNothing->maxEditDate, 0u);
}

TEST(NewsDocuments, RequestsAreExactlyTheDocumentsOfTheService)
{
    // Comparing objects ignores the order of the keys. The parameters start with the offset, then
    // the count.
    EXPECT_EQ(createNewsQueryJson(TNewsQueryParameters { 0, 0, true, false }).object(),
        QJsonDocument::fromJson(R"({"type":"news","offset":0,"count":0,"isreturner":true,"showrewardnews":false})")
            .object());
    // Here the exact bytes are compared. QJsonObject keeps its keys sorted, so "count" leads
    // whatever order they were inserted in.
    EXPECT_EQ(createNewsQueryJson(TNewsQueryParameters { 20, 10, false, true }).toJson(QJsonDocument::Compact),
        QByteArray(R"({"count":10,"isreturner":false,"offset":20,"showrewardnews":true,"type":"news"})"));
    // 4000000000 is above the signed 32-bit limit of 2147483647. Squeezed through an int it would
    // be written as -294967296.
    EXPECT_EQ(createViewedNewsJson(4000000000u).object(),
        QJsonDocument::fromJson(R"({"type":"newsviewed","viewedid":4000000000})").object());
}

TEST(NewsDocuments, AnEntryWrittenAndReadBackKeepsEveryFieldButTheReadMark)
{
    TNewsEntry Entry(31, 4, MajorUpdates, NewCustomer, QStringLiteral("The Amberfall bridge"),
        QStringLiteral("<p>Open <b>again</b></p>"), QDateTime::fromSecsSinceEpoch(1797206400, Qt::UTC), 6);
    // The mark is set for the check that newsEntryToJson leaves it out. The entry placed in Data
    // below is built anew from the field values, and the mark is not one of them.
    Entry.setIsRead(true);

    TNewsData Data;
    Data.maxEditDate = 5;
    Data.idOfNewestReadEntry = 30;
    Data.showRewardNews = true;
    Data.categoryCounts = { { MajorUpdates, 9 }, { ClientFeatures, 1 } };
    Data.gameNews = { std::make_shared<TNewsEntry>(Entry.id(), Entry.index(), Entry.category(), Entry.type(),
        Entry.headline(), Entry.text(), Entry.displayFrom(), Entry.campaignId()) };
    Data.lastUpdateTimestamp = 5000000000LL;

    // The document goes through its text form and is parsed again, so the escaping of the markup
    // and the formatting of numbers are part of the round trip.
    const auto pBack = newsDataFromJson(QJsonDocument::fromJson(newsDataToJson(Data).toJson()));
    EXPECT_EQ(pBack->maxEditDate, 5u);
    EXPECT_EQ(pBack->idOfNewestReadEntry, 30u);
    EXPECT_TRUE(pBack->showRewardNews);
    EXPECT_EQ(pBack->categoryCounts, Data.categoryCounts);
    ASSERT_EQ(pBack->gameNews.size(), 1u);
    const TNewsEntry& Back = *pBack->gameNews[0];
    EXPECT_EQ(Back.id(), Entry.id());
    EXPECT_EQ(Back.index(), Entry.index());
    EXPECT_EQ(Back.category(), Entry.category());
    EXPECT_EQ(Back.type(), Entry.type());
    EXPECT_EQ(Back.headline(), Entry.headline());
    EXPECT_EQ(Back.text(), Entry.text());
    EXPECT_EQ(Back.displayFrom(), Entry.displayFrom());
    EXPECT_EQ(Back.campaignId(), Entry.campaignId());
    EXPECT_FALSE(Back.isRead());
    EXPECT_FALSE(newsEntryToJson(Entry).contains(QStringLiteral("isRead")));

    // 7 lies within the enumeration's range (its values fit in three bits) but names no category.
    TNewsEntry Broken(1, 0, static_cast<ENewsCategory>(7), Regular, {}, {}, {}, 0);
    EXPECT_THROW(newsEntryToJson(Broken), std::invalid_argument);
}

TEST(NewsDocuments, QueryParametersAreOrderedByCountThenOffset)
{
    // The count outweighs the offset: 1 is less than 2 although offset 50 is greater than 0.
    EXPECT_LT((TNewsQueryParameters { 50, 1, false, false }), (TNewsQueryParameters { 0, 2, false, false }));
    // With equal counts the offset decides, 0 before 10, even though the returner flag alone would
    // order the two the other way.
    EXPECT_LT((TNewsQueryParameters { 0, 2, true, false }), (TNewsQueryParameters { 10, 2, false, false }));
    // The flags break the remaining ties, isReturner before showRewardNews. Leaving them out of
    // the order would make requests for different kinds of players compare as equivalent.
    EXPECT_LT((TNewsQueryParameters { 0, 0, false, true }), (TNewsQueryParameters { 0, 0, true, false }));
    EXPECT_EQ((TNewsQueryParameters { 3, 4, true, true }), (TNewsQueryParameters { 3, 4, true, true }));
}

TEST(NewsCategoryObjects, CarryTheirTextsAndIconsAndRefuseUnknownCategories)
{
    const TQmlNewsCategory Category(Support);
    // qtTrId returns the identifier itself when no translation is installed, so the comparison
    // holds with or without a loaded language file.
    EXPECT_EQ(Category.name(), qtTrId("news_category_support"));
    EXPECT_EQ(Category.description(), qtTrId("news_category_support_tooltip"));
    EXPECT_EQ(Category.imageUrl(), QStringLiteral("/images/news/icon-news-support.png"));
    EXPECT_FALSE(Category.highlight());
    EXPECT_EQ(TQmlNewsCategory(GameContents).imageUrl(), QStringLiteral("/images/news/icon-news-game-content.png"));
    // The constructor throws for a value that is no category, unlike the name parser, which falls
    // back to UsefulInfo.
    EXPECT_THROW(TQmlNewsCategory(static_cast<ENewsCategory>(5)), std::invalid_argument);
}

TEST(EventDayOrder, LowerPriorityFirstThenTitle)
{
    // The titles would sort the other way round, "Amber Fair" before "Zephyr Games", so Low can
    // come first only through its priority of 1 against 5.
    TEventInformation Low;
    Low.name = QStringLiteral("Zephyr Games");
    Low.displayPriority = 1;
    TEventInformation High = Low;
    High.name = QStringLiteral("Amber Fair");
    High.displayPriority = 5;
    TEventInformation SameAsHigh = High;
    SameAsHigh.name = QStringLiteral("Bell Week");
    const TEventQMLEntry A(Low, false), B(High, false), C(SameAsHigh, false);
    EXPECT_TRUE(eventEntryLess(A, B));
    EXPECT_FALSE(eventEntryLess(B, A));
    EXPECT_TRUE(eventEntryLess(B, C));
    // An entry is never less than itself. Sorting algorithms of the standard library require such
    // a strict order.
    EXPECT_FALSE(eventEntryLess(C, C));
}

} // namespace

// An entry of the feed shows with the style sheet of the staged resource file, as the news view reads it.
TEST(NewsDocuments, AnEntryOfTheFeedCarriesTheStagedStyleSheet)
{
    const QString StagedResourceFile = QStringLiteral(CLIENT_STAGE_DIR "/bin/graphics_resources.rcc");
    ASSERT_TRUE(QResource::registerResource(StagedResourceFile)) << "the staged resource file is missing";
    const auto pEntry = newsEntryFromJson(
        QJsonDocument::fromJson(R"({"id": 12, "category": "useful info", "headline": "Lanterns of Brackenmoor"})")
            .object());
    ASSERT_TRUE(pEntry);
    // The entry is created and its property read while the resource file is registered. The text
    // is then held in a QString, so the file can be released before the checks below, and a
    // failure there leaves no registration behind.
    const QString Stylesheet = pEntry->property("stylesheet").toString();
    QResource::unregisterResource(StagedResourceFile);
    const QString Css = QString::fromUtf8(starterdata::TStarterResourceWriter::newsStyleSheet()).trimmed();
    // An empty sheet must stop the test here, because contains() is true for an empty text and the
    // last check would then prove nothing.
    ASSERT_FALSE(Css.isEmpty());
    EXPECT_TRUE(Stylesheet.startsWith(QStringLiteral("<style type=\"text/css\">"))) << qPrintable(Stylesheet);
    EXPECT_TRUE(Stylesheet.contains(Css)) << "the entry's style sheet is not the staged one: " << qPrintable(Stylesheet);
}

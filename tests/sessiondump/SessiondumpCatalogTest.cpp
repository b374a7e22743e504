#include "sessiondump/TSessiondumpCatalog.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

namespace {

zarno::sessiondump::TSessiondumpCatalog parsed(const char* Json)
{
    zarno::sessiondump::TSessiondumpCatalog Catalog;
    zarno::sessiondump::parseSessiondumpCatalog(Catalog, QJsonDocument::fromJson(Json));
    return Catalog;
}

TEST(SessiondumpCatalog, EntriesInOrderWithTheirHints)
{
    const auto Catalog = parsed(R"({"sessiondumps": [
        {"url": "https://replays.example/first.dump", "filesize": 4096, "durationMilliseconds": 90000,
         "hints": "https://replays.example/first-hints.json"},
        {"url": "https://replays.example/second.dump", "hints": ""},
        7
    ], "autoplayIndex": 1})");

    ASSERT_EQ(Catalog.entries.size(), 3u);
    const auto& First = Catalog.entries[0];
    EXPECT_EQ(First.url, QUrl("https://replays.example/first.dump"));
    EXPECT_EQ(First.hintsUrl, QUrl("https://replays.example/first-hints.json"));
    EXPECT_EQ(First.fileSize, 4096);
    EXPECT_EQ(First.durationMilliseconds, 90000);
    EXPECT_TRUE(First.hasHints);
    // An empty hints text is no hints document.
    EXPECT_FALSE(Catalog.entries[1].hasHints);
    EXPECT_EQ(Catalog.entries[1].fileSize, 0);
    // A non-object is an entry of defaults.
    EXPECT_TRUE(Catalog.entries[2].url.isEmpty());
    EXPECT_EQ(Catalog.autoplayIndex, 1);
}

TEST(SessiondumpCatalog, NumbersOutsideThirtyTwoBitsOrOfTheWrongTypeReadAsZero)
{
    struct Case
    {
        const char* value;
        qint64 expected;
    };
    const std::vector<Case> Cases = {
        { "2147483647", 2147483647 },
        { "2147483648", 0 },
        { "-2147483648", -2147483648LL },
        { "12.5", 0 },
        { "\"300\"", 0 },
        { "true", 0 },
    };
    for (const Case& Row : Cases) {
        SCOPED_TRACE(Row.value);
        const QByteArray Json = QByteArray(R"({"sessiondumps": [{"filesize": )") + Row.value
            + R"(, "durationMilliseconds": )" + Row.value + "}]}";
        const auto Catalog = parsed(Json.constData());
        ASSERT_EQ(Catalog.entries.size(), 1u);
        EXPECT_EQ(Catalog.entries[0].fileSize, Row.expected);
        EXPECT_EQ(Catalog.entries[0].durationMilliseconds, Row.expected);
    }
}

TEST(SessiondumpCatalog, AutoplayIndexOnlyFromANumber)
{
    EXPECT_EQ(parsed(R"({"sessiondumps": []})").autoplayIndex, -1);
    EXPECT_EQ(parsed(R"({"sessiondumps": [], "autoplayIndex": "2"})").autoplayIndex, -1);
    EXPECT_EQ(parsed(R"({"autoplayIndex": 0})").autoplayIndex, 0);
    EXPECT_TRUE(parsed("not json").entries.empty());
}

} // namespace

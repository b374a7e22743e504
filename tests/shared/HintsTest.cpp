/*
 * Feeds JSON text to the hint parser and hands the result, with a fixed time, to the chooser. The
 * parsing tests look at which entries survive and how missing or mistyped fields read. The
 * choosing tests go through one helper that reduces the outcome to a title, so a table can cover
 * priority, time bounds and the clock-based pick. No test reads the real clock, which keeps the
 * results repeatable.
 */
#include "shared/THint.h"
#include "support/TLogCapture.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>

namespace {

// The parser puts this in front of the rich text, and the tests compare it character for
// character, so a change to the style there has to be repeated here.
const QString STYLE = QStringLiteral("<style>a { color: #c0c0c0; }</style>");

// The inputs end in Z and so give UTC times; the format with milliseconds is needed because the
// clock cases differ by a single one.
QDateTime utc(const char* Iso)
{
    return QDateTime::fromString(QString::fromLatin1(Iso), Qt::ISODateWithMs);
}

QString chosenTitle(const QByteArray& Document, const char* Now)
{
    const std::unique_ptr<shared::THint> pHint = shared::chooseHint(shared::parseHints(Document), utc(Now));
    return pHint ? pHint->title : QStringLiteral("<none>");
}

TEST(Hints, ParsesArrayOfObjects)
{
    // Six entries go in and three come out: the empty text, the missing text and the plain string
    // are dropped, so index 1 is "untitled" and index 2 is "flag".
    const QByteArray Document = R"([
        {"title": "Runes", "richText": "Use <a href='x'>runes</a>", "displayAfter": "2026-01-02T03:04:05Z",
         "displayUntil": "not a date", "emergency": true},
        {"title": 5, "richText": "untitled"},
        {"title": "Empty", "richText": "", "emergency": true},
        {"title": "Missing"},
        "not an object",
        {"richText": "flag", "emergency": "yes"}
    ])";
    const std::vector<shared::THint> Hints = shared::parseHints(Document);
    ASSERT_EQ(Hints.size(), 3u) << "hints without rich text are dropped";

    EXPECT_EQ(Hints[0].title, "Runes");
    EXPECT_EQ(Hints[0].richText, STYLE + "Use <a href='x'>runes</a>");
    EXPECT_EQ(Hints[0].displayAfter, utc("2026-01-02T03:04:05Z"));
    // An unreadable date costs the hint only that bound, not its place in the list.
    EXPECT_FALSE(Hints[0].displayUntil.isValid());
    EXPECT_TRUE(Hints[0].hasEmergency);
    EXPECT_TRUE(Hints[0].emergency);

    // The title was the number 5, which reads as an empty string.
    EXPECT_EQ(Hints[1].title, "");
    EXPECT_FALSE(Hints[1].hasEmergency);

    // Presence of the key is kept apart from its value.
    EXPECT_TRUE(Hints[2].hasEmergency);
    EXPECT_FALSE(Hints[2].emergency) << "a non-boolean value reads as false";
}

TEST(Hints, DocumentsWithoutHints)
{
    {
        // The inner scope ends this capture before the second one starts.
        testsupport::TLogCapture Log;
        EXPECT_TRUE(shared::parseHints(R"({"title": "a", "richText": "b"})").empty());
        EXPECT_FALSE(Log.contains("Could not parse hints file")) << "an object is no array, but no error";
    }
    testsupport::TLogCapture Log;
    // The closing brace and bracket are missing, so this is a syntax error rather than a wrong
    // type.
    EXPECT_TRUE(shared::parseHints(R"([{"richText": "secret server text")").empty());
    ASSERT_EQ(Log.messages().size(), 1);
    EXPECT_TRUE(Log.contains("Could not parse hints file at offset"));
    // The log may name the offset but must not quote the document.
    EXPECT_FALSE(Log.contains("secret server text"));
}

TEST(Hints, ChoosesEmergencyThenDatedThenByTheClock)
{
    struct TCase
    {
        const char* name;
        QByteArray document;
        const char* now;
        const char* expected;
    };
    // For undated hints the milliseconds since 1970 modulo the number of hints give the index: 3
    // mod 2 is 1, hence B, and 4 mod 2 is 0, hence A.
    const std::vector<TCase> Cases = {
        { "emergency wins over a dated hint, even past its end",
            R"([{"title": "A", "richText": "a", "displayAfter": "2020-01-01T00:00:00Z"},
                {"title": "B", "richText": "b", "displayUntil": "2021-01-01T00:00:00Z", "emergency": true}])",
            "2024-01-01T00:00:00Z", "B" },
        { "emergency false is never chosen", R"([{"title": "A", "richText": "a", "emergency": false}])",
            "2024-01-01T00:00:00Z", "<none>" },
        { "dated beats undated",
            R"([{"title": "A", "richText": "a"},
                {"title": "B", "richText": "b", "displayAfter": "2020-01-01T00:00:00Z"}])",
            "2024-01-01T00:00:00.001Z", "B" },
        { "undated by the clock, 3 mod 2", R"([{"title": "A", "richText": "a"}, {"title": "B", "richText": "b"}])",
            "1970-01-01T00:00:00.003Z", "B" },
        { "undated by the clock, 4 mod 2", R"([{"title": "A", "richText": "a"}, {"title": "B", "richText": "b"}])",
            "1970-01-01T00:00:00.004Z", "A" },
        { "expired and future hints are never chosen",
            R"([{"title": "A", "richText": "a", "displayUntil": "2023-12-31T23:59:59Z"},
                {"title": "B", "richText": "b", "displayAfter": "2024-01-01T00:00:01Z"}])",
            "2024-01-01T00:00:00Z", "<none>" },
        { "bounds are inclusive",
            R"([{"title": "A", "richText": "a", "displayAfter": "2024-01-01T00:00:00Z",
                 "displayUntil": "2024-01-01T00:00:00Z"}])",
            "2024-01-01T00:00:00Z", "A" },
        { "no hints", "[]", "2024-01-01T00:00:00Z", "<none>" },
    };
    for (const TCase& Case : Cases) {
        EXPECT_EQ(chosenTitle(Case.document, Case.now), Case.expected) << Case.name;
    }
}

TEST(Hints, ChosenTextKeepsTheLinkStyle)
{
    const auto pHint = shared::chooseHint(
        shared::parseHints(R"([{"title": "A", "richText": "see <a href='x'>here</a>"}])"), utc("2024-01-01T00:00:00Z"));
    ASSERT_TRUE(pHint);
    EXPECT_TRUE(pHint->richText.startsWith(STYLE));
}

} // namespace

/*
 * Checks how TSessiondumpHints reads a whole JSON document and how its hints are then finished by
 * time. The helpers paste fragments into one document text, so a test spells out just the part it
 * is about, and the constructor either accepts the result or throws std::invalid_argument with a
 * message that names the stage that failed. Accepted documents are examined through hints(),
 * getNextUnfinishedHint() and the actions the hints publish, while outfit values are read through
 * the static readOutfit.
 */
#include "gameactions/actions/client/TGameActionTutorialProgress.h"
#include "tutorial/TSessiondumpHintBase.h"
#include "tutorial/TSessiondumpHints.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>
#include <string>

namespace {

using zarno::tutorial::TSessiondumpHints;

// Complete and within all limits, so a refusal in a test that uses it must come from another part
// of the document.
const char* const HintsDocumentPlainOutfit = R"({"id": 128, "head": 1, "torso": 2, "legs": 3, "detail": 4, "addons": 0})";

// Both arguments are pasted in as they stand and must be complete JSON values; a broken one spoils
// the whole document, which is then refused as a document fault. The female outfit stays plain, so
// outfit faults come from the male one.
QJsonDocument hintsDocument(const QByteArray& Actions, const QByteArray& Male = HintsDocumentPlainOutfit)
{
    return QJsonDocument::fromJson(R"({"outfit": {"male": )" + Male + R"(, "female": )" + HintsDocumentPlainOutfit
        + R"(}, "actions": )" + Actions + "}");
}

// Text is not escaped, so it must hold no quotes or backslashes.
QByteArray progressHint(const char* Text)
{
    return QByteArray(R"({"type": "TUTORIAL_PROGRESS", "tutorialprogress": ")") + Text + R"("})";
}

// Takes the actions out of the hint, which the const on the pointer does not prevent. A null
// string stands for anything but a single progress action and equals none of the expected texts.
QString progressOf(const std::shared_ptr<zarno::tutorial::TSessiondumpHintBase>& pHint)
{
    const auto Actions = pHint->takeGameActionsToPublish();
    const auto* pProgress = Actions.size() == 1
        ? dynamic_cast<const zarno::input::TGameActionTutorialProgress*>(Actions.front().get())
        : nullptr;
    return pProgress ? pProgress->progress() : QString();
}

// The object is built just to see whether its constructor throws. "accepted" matches none of the
// expected messages, so a document that loads by mistake fails its case.
std::string refusalOf(const QJsonDocument& Document)
{
    try {
        TSessiondumpHints Hints(Document);
    } catch (const std::invalid_argument& Error) {
        return Error.what();
    }
    return "accepted";
}

} // namespace

TEST(SessiondumpHintsDocument, KeysAreTimesAndHintsOfEqualTimeKeepTheKeyStringsOrder)
{
    // "0500" and "500" are both time 500, and as strings '0' sorts before '5', so b comes before c
    // although it is written later. Times are still ordered as numbers: by string alone "0500"
    // would precede "100". The lower-case type is an unknown kind and is dropped without failing
    // its neighbours, and the empty list at "7" adds nothing, which leaves four hints.
    const TSessiondumpHints Hints(hintsDocument("{\"500\": [" + progressHint("c") + "], \"0500\": [" + progressHint("b")
        + ", {\"type\": \"tutorial_progress\"}], \"100\": [" + progressHint("a") + "], \"4294967295\": ["
        + progressHint("last") + "], \"7\": []}"));

    const auto List = Hints.hints();
    ASSERT_EQ(List.size(), 4u);
    EXPECT_EQ(List[0]->getTimestamp(), 100);
    EXPECT_EQ(List[1]->getTimestamp(), 500);
    EXPECT_EQ(List[2]->getTimestamp(), 500);
    // The largest unsigned 32-bit value is still a valid key, so a timestamp must not pass through
    // a signed 32-bit type, where it would turn negative.
    EXPECT_EQ(List[3]->getTimestamp(), 4294967295LL);
    EXPECT_EQ(progressOf(List[0]), QStringLiteral("a"));
    EXPECT_EQ(progressOf(List[1]), QStringLiteral("b"));
    EXPECT_EQ(progressOf(List[2]), QStringLiteral("c"));
}

TEST(SessiondumpHintsDocument, OutfitValuesAreCutToTheirWidthAndThePalette)
{
    // The same values go through the constructor too, which shows that outfit numbers out of range
    // are cut and do not get the document refused.
    const TSessiondumpHints Hints(
        hintsDocument("{}", R"({"id": 70000, "head": 300, "torso": 133, "legs": 200, "detail": 5, "addons": 4})"));
    const zarno::tutorial::TSessiondumpOutfit Male = TSessiondumpHints::readOutfit(
        QJsonDocument::fromJson(R"({"id": 70000, "head": 300, "torso": 133, "legs": 200, "detail": 5, "addons": 4})")
            .object());
    // The id keeps 16 bits: 70000 - 65536 = 4464. Colours keep 8 bits first and meet the palette
    // limit afterwards: 300 - 256 = 44 is kept, whereas 200 fits the width but lies outside the
    // palette and becomes 0, not the nearest valid colour.
    EXPECT_EQ(Male.outfitTypeId, 4464);
    EXPECT_EQ(Male.configuration.head, 44);
    EXPECT_EQ(Male.configuration.torso, 133);
    EXPECT_EQ(Male.configuration.legs, 0);
    EXPECT_EQ(Male.configuration.detail, 5);
    // Addons is a bit set, with 1 for the first and 2 for the second; 4 has neither bit, while the
    // 3 below has both.
    EXPECT_FALSE(Male.configuration.firstAddon);
    EXPECT_FALSE(Male.configuration.secondAddon);

    const auto Both = TSessiondumpHints::readOutfit(
        QJsonDocument::fromJson(R"({"id": 1, "head": 0, "torso": 0, "legs": 0, "detail": 0, "addons": 3})").object());
    EXPECT_TRUE(Both.configuration.firstAddon);
    EXPECT_TRUE(Both.configuration.secondAddon);
    EXPECT_TRUE(Hints.hints().empty());
    EXPECT_EQ(Hints.getNextUnfinishedHint(), nullptr);
}

TEST(SessiondumpHintsDocument, FaultsAreRefusedWithTheirMessage)
{
    // The message depends on the stage: the document's shape, the key's text, or the content of a
    // hint object. An entry that is no object at all, such as the 3 in [3], is still a document
    // fault.
    const std::string Document = "Invalid sessiondump hints json document";
    const std::string Timestamp = "Invalid timeststamp in sessiondump hints json document";
    const std::string HintObject = "Invalid sessiondump hint json object";
    const struct
    {
        const char* name;
        QJsonDocument document;
        std::string refusal;
    } Cases[] = {
        { "not JSON", QJsonDocument::fromJson("<html>"), Document },
        { "no actions", QJsonDocument::fromJson(R"({"outfit": {"male": {}, "female": {}}})"), Document },
        { "actions as array", hintsDocument("[]"), Document },
        { "outfit colour missing", hintsDocument("{}", R"({"id": 1, "head": 1, "torso": 2, "legs": 3, "addons": 0})"),
            Document },
        { "outfit id as text", hintsDocument("{}", R"({"id": "1", "head": 1, "torso": 2, "legs": 3, "detail": 4,
            "addons": 0})"), Document },
        { "minus key", hintsDocument(R"({"-5": []})"), Timestamp },
        { "letters key", hintsDocument(R"({"12ab": []})"), Timestamp },
        { "key beyond 32 bits", hintsDocument(R"({"4294967296": []})"), Timestamp },
        { "plus key", hintsDocument(R"({"+5": []})"), Timestamp },
        { "key value no array", hintsDocument(R"({"5": {}})"), Document },
        { "hint no object", hintsDocument(R"({"5": [3]})"), Document },
        { "skip time as text", hintsDocument(R"({"5": [{"type": "SKIP_TO", "skiptotimestamp": "9"}]})"), HintObject },
        { "skip time not whole", hintsDocument(R"({"5": [{"type": "SKIP_TO", "skiptotimestamp": 2.5}]})"),
            HintObject },
        { "type missing", hintsDocument(R"({"5": [{"tutorialprogress": "x"}]})"), HintObject },
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(refusalOf(Case.document), Case.refusal) << Case.name;
    }
}

TEST(SessiondumpHintsDocument, FinishingBeforeATimeLeavesTheHintAtThatTime)
{
    TSessiondumpHints Hints(hintsDocument(
        "{\"100\": [" + progressHint("a") + "], \"200\": [" + progressHint("b") + "], \"300\": [" + progressHint("c")
        + "]}"));
    // The list shares its hints with Hints, so finishing them there shows up here.
    const auto List = Hints.hints();
    ASSERT_EQ(Hints.getNextUnfinishedHint(), List[0]);

    // The bound is exclusive: the hint at 100 is finished, the one at exactly 200 stays and is
    // next.
    Hints.finishHintsBefore(200);
    EXPECT_TRUE(List[0]->isFinished());
    EXPECT_FALSE(List[1]->isFinished());
    EXPECT_EQ(Hints.getNextUnfinishedHint(), List[1]);

    Hints.finishHintsBefore(1000);
    EXPECT_EQ(Hints.getNextUnfinishedHint(), nullptr);
}

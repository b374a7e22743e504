/*
 * Checks how long chat texts stay in a TTextStorage, which ones give way when there are too many,
 * and how speech is grouped into bubbles. Time comes from a manual clock: the storage reads it
 * when a text is added, and update removes what has expired and moves waiting texts up. A test
 * therefore sets the clock before it adds a text and calls at() before it looks at the outcome.
 * The expected times are exact, so many checks come in pairs, one just before a limit and one on
 * it.
 */
#include "chat/overlaytexts/TNpcSpeechBubble.h"
#include "chat/overlaytexts/TPersonalizedSpeechBubble.h"
#include "chat/overlaytexts/TTextMessageQueue.h"
#include "chat/overlaytexts/TTextStorage.h"
#include "creatures/TCreature.h"
#include "protocol/types/ESpeechVolume.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using zarno::chat::ESpeechVolume;
using zarno::chat::TTextStorage;
using zarno::worldmap::TWorldMapCoordinate;

const QColor Yellow(240, 240, 0);
const QColor Cyan(96, 248, 248);
const TWorldMapCoordinate Field(100, 200, 7);

// No translation is loaded here: a header shows as its text identifier.
class TextStorageTest : public ::testing::Test
{
protected:
    // Moves the clock and the storage to the same moment. Setting the clock alone changes the
    // start time of texts added next but expires nothing; some tests use that on purpose.
    void at(qint64 Milliseconds)
    {
        Clock->setMilliseconds(Milliseconds);
        Texts.update(Milliseconds);
    }
    void say(const QString& Speaker, const QString& Text, const TWorldMapCoordinate& Where = Field,
        ESpeechVolume Volume = ESpeechVolume::NORMAL)
    {
        Texts.addSpeech(Speaker, static_cast<int>(Volume), Text, Yellow, Where);
    }
    // An index without a bubble makes speechBubble throw std::out_of_range, so a missing bubble
    // fails the test here instead of giving an empty list.
    QStringList lines(unsigned Bubble) const
    {
        QStringList Lines;
        for (const auto& Line : Texts.speechBubble(Bubble)->lines())
            Lines.append(Line.text);
        return Lines;
    }
    // The storage learns the position by being handed the player again, so each move in a test
    // goes through this method.
    void playerAt(const TWorldMapCoordinate& Where)
    {
        pPlayer->setPosition(Where);
        Texts.onPlayerCreatureAddedToGameSession(pPlayer);
    }

    std::shared_ptr<testsupport::TManualClock> Clock = std::make_shared<testsupport::TManualClock>();
    // Built from Clock, so it has to stay declared after it.
    TTextStorage Texts { Clock, 10, 9 };
    // Created but not handed over: the storage knows no player until a test calls playerAt.
    std::shared_ptr<zarno::creatures::TCreature> pPlayer = zarno::creatures::TCreature::create(0x10000001);
};

TEST_F(TextStorageTest, AMessageOnAnIdleQueueStaysTwiceAsLongAndTheNextOneItsOwnTime)
{
    // An empty text has the shortest time, 3,000 ms. Nothing is showing, so it is doubled and
    // lasts until 6,000.
    Texts.addGameMessage(QString(), Qt::white);
    at(1000);
    Texts.addGameMessage(QStringLiteral("ab"), Qt::red);
    EXPECT_EQ(Texts.gameMessageText(), QString()) << "the first one still shows";
    at(5999);
    // The text alone could not tell an empty message on show from no message, so the visibility is
    // checked as well.
    EXPECT_TRUE(Texts.isGameMessageVisible());
    EXPECT_EQ(Texts.gameMessageText(), QString());
    at(6000);
    // The waiting message takes over in the same update in which the first one expires.
    EXPECT_EQ(Texts.gameMessageText(), QStringLiteral("ab"));
    EXPECT_EQ(Texts.gameMessageColor(), QColor(Qt::red));
    // The second message counts from the moment it appears, at 6,000, and not from 1,000, when it
    // was added.
    at(6000 + 3099);
    EXPECT_TRUE(Texts.isGameMessageVisible());
    at(6000 + 3100);
    EXPECT_FALSE(Texts.isGameMessageVisible()) << "3,000 + 2 × 50 ms, not doubled: something showed when it came";
    EXPECT_EQ(Texts.gameMessageText(), QStringLiteral("ab")) << "the expired text stays stored";
}

TEST_F(TextStorageTest, TenMessagesAtOnceLeaveNineWaitingAndTheOldestWaitingOneIsDropped)
{
    zarno::chat::TTextMessageQueue Queue(9);
    Queue.enqueue(QStringLiteral("shown"), 100, Qt::white);
    // Takes the first message out of the waiting ones and puts it on show. Without this step it
    // would count towards the nine and be the oldest to drop.
    Queue.advance(0);
    for (int Index = 1; Index <= 10; ++Index)
        Queue.enqueue(QStringLiteral("m%1").arg(Index), 100, Qt::white);
    // m1 to m9 fill the queue, and m10 pushes out m1. The message on show is not affected.
    EXPECT_EQ(Queue.waitingCount(), 9);
    EXPECT_EQ(Queue.current().text, QStringLiteral("shown"));

    // Through the storage: once the shown one is gone, m2 to m10 follow; m1 was dropped.
    Texts.addPrivateMessage(QStringLiteral("Ysolde"), QStringLiteral("shown"), Cyan);
    for (int Index = 1; Index <= 10; ++Index)
        Texts.addPrivateMessage(QStringLiteral("Ysolde"), QStringLiteral("m%1").arg(Index), Cyan);
    QStringList Shown;
    // The steps of 100 ms are much shorter than the time a message stays, so none can come and go
    // between two looks.
    for (qint64 Now = 0; Now < 60000; Now += 100) {
        at(Now);
        // A text is recorded when it differs from the last one recorded, so a message seen in many
        // steps counts once.
        if (Texts.isPrivateMessageVisible() && (Shown.isEmpty() || Shown.last() != Texts.privateMessageText()))
            Shown.append(Texts.privateMessageText());
    }
    // The shown one and m2 to m10.
    ASSERT_EQ(Shown.size(), 10);
    EXPECT_EQ(Shown.first(), QStringLiteral("Ysolde:\nshown"));
    EXPECT_EQ(Shown.at(1), QStringLiteral("Ysolde:\nm2"));
    EXPECT_EQ(Shown.last(), QStringLiteral("Ysolde:\nm10"));
}

TEST_F(TextStorageTest, StatusAndInformationTextsKeepTheirTimes)
{
    Clock->setMilliseconds(100);
    Texts.setStatusText(QStringLiteral("You are hungry."), Qt::white, false);
    Texts.setInformationText(QStringLiteral("<b>4 coins</b>"), Qt::green, true);
    EXPECT_TRUE(Texts.isStatusTextVisible());
    EXPECT_TRUE(Texts.isInformationTextHtml());
    // The time is 3,000 ms plus 50 ms for each of the 14 characters, and the tags count: 7 for the
    // words and 7 for the markup. Added at 100, the text is last seen at 3,799 and gone at 3,800.
    at(100 + 3000 + 50 * 14 - 1);
    EXPECT_TRUE(Texts.isInformationTextVisible());
    at(100 + 3000 + 50 * 14);
    EXPECT_FALSE(Texts.isInformationTextVisible());
    // The status text lasts 5,000 ms from its start at 100, so 5,100 is the first moment without
    // it.
    at(5099);
    EXPECT_TRUE(Texts.isStatusTextVisible());
    at(5100);
    EXPECT_FALSE(Texts.isStatusTextVisible());
    EXPECT_EQ(Texts.statusText(), QStringLiteral("You are hungry.")) << "kept after it expired";
}

TEST_F(TextStorageTest, OneSpeakerAtOneFieldFillsOneBubbleAndAMoveOpensAnother)
{
    say(QStringLiteral("Maren"), QStringLiteral("hello"));
    say(QStringLiteral("Maren"), QStringLiteral("again"));
    ASSERT_EQ(Texts.speechBubbleCount(), 1);
    EXPECT_EQ(lines(0), (QStringList { "hello", "again" }));
    EXPECT_EQ(Texts.speechBubble(0)->header(), QStringLiteral("speech_bubble_volume_say"));

    // From here each call differs from the first bubble in one respect: field, spelling of the
    // name, colour or volume. Any one of them is enough for a new bubble, which makes five.
    say(QStringLiteral("Maren"), QStringLiteral("moved"), TWorldMapCoordinate(101, 200, 7));
    say(QStringLiteral("maren"), QStringLiteral("other name"));
    Texts.addSpeech(QStringLiteral("Maren"), 1, QStringLiteral("other colour"), Cyan, Field);
    say(QStringLiteral("Maren"), QStringLiteral("whispered"), Field, ESpeechVolume::WHISPER);
    EXPECT_EQ(Texts.speechBubbleCount(), 5);
    // Five bubbles have the indexes 0 to 4, so 5 is the first one out of range.
    EXPECT_THROW(Texts.speechBubble(5), std::out_of_range);
}

TEST_F(TextStorageTest, ElevenLinesKeepTheNewestTenAndAnEleventhBubbleReplacesTheFirstToExpire)
{
    for (int Line = 0; Line < 11; ++Line)
        say(QStringLiteral("Maren"), QStringLiteral("line %1").arg(Line));
    ASSERT_EQ(lines(0).size(), 10);
    EXPECT_EQ(lines(0).first(), QStringLiteral("line 1"));

    // Bubbles 1 to 9 at other fields; the one at x = 5 speaks the shortest text, so it expires first.
    for (int X = 1; X < 10; ++X)
        say(QStringLiteral("Maren"), X == 5 ? QString() : QStringLiteral("a longer text"), TWorldMapCoordinate(X, 0, 7));
    ASSERT_EQ(Texts.speechBubbleCount(), 10);
    // The bubble limit is reached, so this one needs a place. The bubble at x = 5 holds an empty
    // line, has the earliest expiry and is taken out, although it is not the oldest.
    say(QStringLiteral("Ysolde"), QStringLiteral("new"));
    ASSERT_EQ(Texts.speechBubbleCount(), 10);
    for (int Index = 0; Index < 10; ++Index)
        EXPECT_NE(Texts.speechBubble(static_cast<unsigned>(Index))->position(), TWorldMapCoordinate(5, 0, 7));
    // The new bubble is added at the end, and those behind the removed one move up by one place.
    EXPECT_EQ(Texts.speechBubble(9)->speaker(), QStringLiteral("Ysolde")) << "the others keep their order";
    EXPECT_EQ(Texts.speechBubble(0)->position(), Field);
}

TEST_F(TextStorageTest, AYellIsUpperCaseUnderItsHeaderAndABarkHasNoHeader)
{
    // The three calls differ in volume, so each opens a bubble of its own, in the order of the
    // calls.
    say(QStringLiteral("Maren"), QStringLiteral("Help me"), Field, ESpeechVolume::YELL);
    say(QStringLiteral("Rat"), QStringLiteral("Squeak"), Field, ESpeechVolume::BARK);
    say(QStringLiteral("Maren"), QStringLiteral("lux"), Field, ESpeechVolume::SPELL);
    EXPECT_EQ(Texts.speechBubble(0)->header(), QStringLiteral("speech_bubble_volume_yell"));
    EXPECT_EQ(lines(0), QStringList { "HELP ME" });
    EXPECT_TRUE(Texts.speechBubble(1)->header().isEmpty());
    EXPECT_EQ(lines(1), QStringList { "Squeak" });
    EXPECT_EQ(Texts.speechBubble(2)->header(), QStringLiteral("speech_bubble_volume_cast"));
}

TEST_F(TextStorageTest, SpeechLinesExpireOneByOneAndEmptyBubblesGo)
{
    say(QStringLiteral("Maren"), QStringLiteral("a"));
    // No update here: the clock moves so that the second line starts at 1,000. One character gives
    // 3,050 ms, so the lines end at 3,050 and 4,050.
    Clock->setMilliseconds(1000);
    say(QStringLiteral("Maren"), QStringLiteral("b"));
    at(3050);
    EXPECT_EQ(lines(0), QStringList { "b" });
    at(4050);
    // The bubble held no other line, so it goes in the same update as its last one.
    EXPECT_FALSE(Texts.hasSpeechBubbles());
}

TEST_F(TextStorageTest, AnNpcAnswerIsRichTextWithItsKeywordsColouredAndItsOwnMarkupEscaped)
{
    Texts.openNpcSpeechBubble(QStringLiteral("Ardel"), Cyan, Field);
    // The length is taken from the text as sent, braces included: "See {bank}" has 10 characters,
    // although the displayed markup is much longer.
    Texts.addNpcSpeech(QStringLiteral("Ardel"), QStringLiteral("See {bank}"));
    ASSERT_EQ(Texts.npcSpeechBubbleCount(), 1);
    const auto& Bubble = Texts.npcSpeechBubble(0);
    EXPECT_TRUE(Texts.hasVisibleNpcSpeechBubble());
    EXPECT_EQ(Bubble.displayText(), QStringLiteral("speech_npc_header\nSee <font color=\"#20a0ff\">bank</font>"));
    EXPECT_EQ(Bubble.current().color, Cyan);
    EXPECT_EQ(Bubble.current().expiryTime, 4156) << "10 characters: 4,000 + 40,000 / 256";

    Texts.addNpcSpeech(QStringLiteral("Ardel"), QStringLiteral("a < b & <img src=x>"));
    // The second answer waits while the first one shows and comes up at the moment the first one
    // ends.
    at(4156);
    // Markup sent by the NPC is escaped, so it shows as characters. The font tags in the answer
    // above come from the storage itself and have to stay real tags.
    EXPECT_EQ(Texts.npcSpeechBubble(0).current().text, QStringLiteral("a &lt; b &amp; &lt;img src=x&gt;"));

    // No bubble was opened for this NPC, so its answer is dropped and opens none.
    Texts.addNpcSpeech(QStringLiteral("Bram"), QStringLiteral("nobody listens"));
    EXPECT_EQ(Texts.npcSpeechBubbleCount(), 1);
    EXPECT_THROW(Texts.npcSpeechBubble(1), std::out_of_range);
}

TEST_F(TextStorageTest, WalkingAwayFromATalkingNpcClosesItsBubbleAndTalkingAgainStartsAfresh)
{
    playerAt(TWorldMapCoordinate(103, 200, 6));
    Texts.openNpcSpeechBubble(QStringLiteral("Ardel"), Cyan, Field);
    Texts.addNpcSpeech(QStringLiteral("Ardel"), QStringLiteral("first"));
    Texts.addNpcSpeech(QStringLiteral("Ardel"), QStringLiteral("second"));
    Texts.openNpcSpeechBubble(QStringLiteral("Bram"), Cyan, Field);
    // The distance is checked in the update. The difference in x is 103 - 100 = 3, and the other
    // floor does not count as leaving.
    at(10);
    EXPECT_EQ(Texts.npcSpeechBubbleCount(), 2) << "three fields away, on another floor: still talking";

    // Opening a bubble that exists empties it and moves it to the front, ahead of the one opened
    // after it.
    Texts.openNpcSpeechBubble(QStringLiteral("Ardel"), Yellow, Field);
    ASSERT_EQ(Texts.npcSpeechBubble(0).npcName(), QStringLiteral("Ardel"));
    EXPECT_FALSE(Texts.npcSpeechBubble(0).current().isVisible) << "its old answers are gone";
    EXPECT_EQ(Texts.npcSpeechBubble(1).npcName(), QStringLiteral("Bram"));
    Texts.addNpcSpeech(QStringLiteral("Ardel"), QStringLiteral("third"));
    at(20);
    // If the waiting answer had survived the reopening, it would show here instead of the new one.
    EXPECT_EQ(Texts.npcSpeechBubble(0).current().text, QStringLiteral("third"));

    // Now on the NPC's own floor but at 104 - 100 = 4 fields, so the distance alone closes the
    // bubble.
    playerAt(TWorldMapCoordinate(104, 200, 7));
    at(30);
    ASSERT_EQ(Texts.npcSpeechBubbleCount(), 1) << "four fields away the answering NPC's bubble goes";
    EXPECT_EQ(Texts.npcSpeechBubble(0).npcName(), QStringLiteral("Bram")) << "a silent bubble stays";
}

TEST_F(TextStorageTest, ElevenNpcConversationsKeepTheTenMostRecent)
{
    for (int Npc = 0; Npc < 11; ++Npc)
        Texts.openNpcSpeechBubble(QStringLiteral("Npc %1").arg(Npc), Cyan, Field);
    ASSERT_EQ(Texts.npcSpeechBubbleCount(), 10);
    // The newest conversation stands first, so the list runs from Npc 10 down to Npc 1, and Npc 0
    // fell off the end.
    EXPECT_EQ(Texts.npcSpeechBubble(0).npcName(), QStringLiteral("Npc 10"));
    EXPECT_EQ(Texts.npcSpeechBubble(9).npcName(), QStringLiteral("Npc 1"));
}

TEST_F(TextStorageTest, ClearingTheOldestMessageTakesTheOneShownLongest)
{
    // The only text so far, so clearing would have to take it if it counted at all.
    Texts.setStatusText(QStringLiteral("status"), Qt::white, false);
    Texts.clearOldestMessage();
    EXPECT_TRUE(Texts.isStatusTextVisible()) << "the status text is never cleared";

    // The start times are 0 for line a, 10 for line b and the game message, and 20 for the
    // information text. The calls below remove them in that order, one each.
    say(QStringLiteral("Maren"), QStringLiteral("a"));
    Clock->setMilliseconds(10);
    say(QStringLiteral("Maren"), QStringLiteral("b"));
    Texts.addGameMessage(QStringLiteral("game"), Qt::white);
    Clock->setMilliseconds(20);
    Texts.setInformationText(QStringLiteral("info"), Qt::white, false);

    Texts.clearOldestMessage();
    at(30);
    EXPECT_EQ(lines(0), QStringList { "b" }) << "the bubble keeps its later line";
    Texts.clearOldestMessage();
    at(40);
    EXPECT_FALSE(Texts.isGameMessageVisible()) << "the game message and the line started together: the message goes";
    EXPECT_EQ(lines(0), QStringList { "b" });
    Texts.clearOldestMessage();
    // The last line was cleared by the call before; the check for the bubble itself comes after an
    // update.
    at(50);
    EXPECT_FALSE(Texts.hasSpeechBubbles()) << "a bubble without lines goes";
    Texts.clearOldestMessage();
    EXPECT_FALSE(Texts.isInformationTextVisible());
    // Clearing empties the stored text as well, unlike expiry, which keeps it. No update is needed
    // to see this.
    EXPECT_TRUE(Texts.informationText().isEmpty());
}

} // namespace

/*
 * Checks how stored chat texts become overlay entries, using a provider that reads a TTextStorage
 * on a manual clock. The tests put texts into the storage, ask the provider for entries and
 * compare kind, text, colour, markup flag and position. Screen messages, kinds 0 to 3, are handed
 * over as changes: a call reports what differs since the previous report and thereby uses it up.
 * Speech bubbles and NPC answers come as entries of kind 4 that carry a map position. Texts expire
 * when the storage is updated, so a test moves the clock and calls update before it asks again.
 */
#include "chat/overlaytexts/TTextOverlayRenderProvider.h"
#include "chat/overlaytexts/TTextStorage.h"
#include "protocol/types/ESpeechVolume.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using zarno::chat::ESpeechVolume;
using zarno::chat::TTextOverlayEntry;
using zarno::worldmap::TWorldMapCoordinate;
using zarno::worldmap::TWorldMapSubfieldCoordinate;

class TextOverlayRenderProviderTest : public ::testing::Test
{
protected:
    // Reading the kinds is not a neutral look: it calls changedScreenMessageEntries, so the
    // changes it returns are missing from the next call. Call it once for each batch a test
    // expects.
    std::vector<int> changedKinds()
    {
        std::vector<int> Kinds;
        for (const TTextOverlayEntry& Entry : Provider.changedScreenMessageEntries()) {
            Kinds.push_back(Entry.kind);
        }
        return Kinds;
    }

    std::shared_ptr<testsupport::TManualClock> Clock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<zarno::chat::TTextStorage> pStorage = std::make_shared<zarno::chat::TTextStorage>(Clock, 10, 9);
    // Must stay below pStorage: members are built in declaration order, and the provider is given
    // the storage as it is built.
    zarno::chat::TTextOverlayRenderProvider Provider { pStorage };
};

TEST_F(TextOverlayRenderProviderTest, OnlyChangedScreenTextsAreReportedEachFromItsOwnPlace)
{
    // Nothing reported yet: the first call hands over every slot, here all of them empty and hidden.
    const auto First = Provider.changedScreenMessageEntries();
    // One entry for each of the kinds 0 to 3, which are the status, information, game and private
    // message.
    ASSERT_EQ(First.size(), 4u);
    for (const TTextOverlayEntry& Entry : First) {
        EXPECT_FALSE(Entry.visible) << Entry.kind;
        EXPECT_TRUE(Entry.text.isEmpty()) << Entry.kind;
    }
    EXPECT_TRUE(changedKinds().empty());

    pStorage->setInformationText(QStringLiteral("<b>4 coins</b>"), Qt::green, true);
    pStorage->addPrivateMessage(QStringLiteral("Ysolde"), QStringLiteral("<b>hi</b>"), Qt::cyan);
    const auto Changed = Provider.changedScreenMessageEntries();
    // The status and game messages were not touched since the first report, so they are left out.
    ASSERT_EQ(Changed.size(), 2u);
    EXPECT_EQ(Changed[0].kind, 1);
    EXPECT_TRUE(Changed[0].visible);
    EXPECT_TRUE(Changed[0].isHtml);
    EXPECT_EQ(Changed[0].color, QColor(Qt::green));
    EXPECT_EQ(Changed[1].kind, 3);
    // The sender, a colon and a line break go in front of the message, and the tags in it stay as
    // typed characters.
    EXPECT_EQ(Changed[1].text, QStringLiteral("Ysolde:\n<b>hi</b>"));
    EXPECT_FALSE(Changed[1].isHtml) << "server messages are never rich text";
    EXPECT_EQ(Changed[1].position, TWorldMapSubfieldCoordinate(0, 0, 0));

    EXPECT_TRUE(changedKinds().empty());

    pStorage->setStatusText(QStringLiteral("You may not move."), Qt::white, false);
    pStorage->addGameMessage(QStringLiteral("<i>Server save</i>"), Qt::red);
    // The entries come in the order of their kinds. The information and private texts still show
    // but are unchanged, so 1 and 3 are missing.
    EXPECT_EQ(changedKinds(), (std::vector<int> { 0, 2 }));
    EXPECT_FALSE(Provider.screenMessageEntry2().isHtml);
    Clock->setMilliseconds(60000);
    // Expiry counts as a change too: the texts go out of sight in this update, and each of the
    // four slots is reported once more.
    pStorage->update(60000);
    EXPECT_EQ(changedKinds(), (std::vector<int> { 0, 1, 2, 3 })) << "all expired";
    EXPECT_TRUE(changedKinds().empty());
}

// The overlay's provider is made with the session's render providers, after the storage: a message that came first
// is shown by the first update.
TEST(TextOverlayRenderProviderFirstCall, AMessageStoredBeforeTheProviderIsReportedByTheFirstCall)
{
    using TStore = std::function<void(zarno::chat::TTextStorage&)>;
    const struct
    {
        int kind;
        TStore store;
        QString text;
        QColor color;
        bool isHtml;
    } Cases[] = {
        { 0, [](auto& Texts) { Texts.setStatusText(QStringLiteral("<b>Stand still.</b>"), Qt::white, true); },
            QStringLiteral("<b>Stand still.</b>"), Qt::white, true },
        { 1, [](auto& Texts) { Texts.setInformationText(QStringLiteral("4 coins"), Qt::green, false); },
            QStringLiteral("4 coins"), Qt::green, false },
        { 2, [](auto& Texts) { Texts.addGameMessage(QStringLiteral("Server save"), Qt::red); },
            QStringLiteral("Server save"), Qt::red, false },
        { 3, [](auto& Texts) { Texts.addPrivateMessage(QStringLiteral("Ysolde"), QStringLiteral("hi"), Qt::cyan); },
            QStringLiteral("Ysolde:\nhi"), Qt::cyan, false },
        // Stored and shown in a colour that an empty slot never has.
        { 1, [](auto& Texts) { Texts.setInformationText(QStringLiteral("unseen"), Qt::transparent, false); },
            QStringLiteral("unseen"), Qt::transparent, false },
    };
    for (const auto& Case : Cases) {
        // A storage and clock of its own for each case, so that no text of an earlier case is left
        // in another slot.
        auto pStorage
            = std::make_shared<zarno::chat::TTextStorage>(std::make_shared<testsupport::TManualClock>(), 10, 9);
        Case.store(*pStorage);
        zarno::chat::TTextOverlayRenderProvider Provider(pStorage);

        const auto Changed = Provider.changedScreenMessageEntries();
        // Looked up by kind and not by index, because the first call also hands over the slots
        // that hold nothing.
        const auto Found = std::find_if(Changed.begin(), Changed.end(),
            [&Case](const TTextOverlayEntry& Entry) { return Entry.kind == Case.kind; });
        // Stops the test before Found is dereferenced when no entry of that kind came.
        ASSERT_NE(Found, Changed.end()) << Case.kind << qPrintable(Case.text);
        EXPECT_TRUE(Found->visible) << Case.kind;
        EXPECT_EQ(Found->text, Case.text) << Case.kind;
        EXPECT_EQ(Found->color, Case.color) << Case.kind;
        EXPECT_EQ(Found->isHtml, Case.isHtml) << Case.kind;
        EXPECT_EQ(Found->position, TWorldMapSubfieldCoordinate(0, 0, 0)) << Case.kind;
        EXPECT_TRUE(Provider.changedScreenMessageEntries().empty()) << "reported once: " << Case.kind;
    }
}

TEST_F(TextOverlayRenderProviderTest, SpeechBubblesBecomePlainTextsOverTheTopCentreOfTheirField)
{
    EXPECT_TRUE(Provider.speechBubbleEntries().empty());

    pStorage->addSpeech(QStringLiteral("Rat"), static_cast<int>(ESpeechVolume::BARK), QStringLiteral("a"), Qt::cyan,
        TWorldMapCoordinate(100, 200, 7));
    // Same speaker, volume, colour and field as the bark before, so this line joins the first
    // bubble: three calls give two entries.
    pStorage->addSpeech(QStringLiteral("Rat"), static_cast<int>(ESpeechVolume::BARK), QStringLiteral("<b>"),
        Qt::cyan, TWorldMapCoordinate(100, 200, 7));
    pStorage->addSpeech(QStringLiteral("Maren"), static_cast<int>(ESpeechVolume::NORMAL), QStringLiteral("hi"),
        Qt::yellow, TWorldMapCoordinate(0, 0, 0));

    const auto Entries = Provider.speechBubbleEntries();
    ASSERT_EQ(Entries.size(), 2u);
    EXPECT_EQ(Entries[0].text, "a\n<b>") << "a bark has no header line";
    EXPECT_EQ(Entries[0].kind, 4);
    EXPECT_TRUE(Entries[0].visible);
    EXPECT_FALSE(Entries[0].isHtml);
    EXPECT_EQ(Entries[0].color, QColor(Qt::cyan));
    // A field is 32 units wide, and the text sits over the middle of its top edge: 100 * 32 + 16 =
    // 3216 and 200 * 32 = 6400. The floor is taken over as it is.
    EXPECT_EQ(Entries[0].position, TWorldMapSubfieldCoordinate(3216, 6400, 7));
    EXPECT_EQ(Entries[1].text, "speech_bubble_volume_say\nhi");
    // The field at the origin shows the bare offset: half a field to the right and nothing
    // downwards.
    EXPECT_EQ(Entries[1].position, TWorldMapSubfieldCoordinate(16, 0, 0));
}

TEST_F(TextOverlayRenderProviderTest, AnsweringNpcsAreTheAnchoredRichTexts)
{
    EXPECT_FALSE(Provider.anchoredRichTextsEnabled());
    pStorage->openNpcSpeechBubble(QStringLiteral("Ardel"), Qt::cyan, TWorldMapCoordinate(3, 4, 7));
    pStorage->openNpcSpeechBubble(QStringLiteral("Bram"), Qt::cyan, TWorldMapCoordinate(5, 6, 7));
    EXPECT_FALSE(Provider.anchoredRichTextsEnabled()) << "open, but nobody answered yet";
    EXPECT_TRUE(Provider.anchoredRichTextEntries().empty());

    pStorage->addNpcSpeech(QStringLiteral("Ardel"), QStringLiteral("Ask me about the {ferry}."));
    EXPECT_TRUE(Provider.anchoredRichTextsEnabled());
    const auto Entries = Provider.anchoredRichTextEntries();
    // The second NPC's bubble is open but has no answer, so it gives no entry.
    ASSERT_EQ(Entries.size(), 1u);
    EXPECT_EQ(Entries[0].kind, 4);
    EXPECT_TRUE(Entries[0].isHtml);
    EXPECT_EQ(Entries[0].color, QColor(Qt::cyan));
    // The keyword loses its braces and gets a font tag, which is why this entry has to be rich
    // text while player speech is not.
    EXPECT_EQ(Entries[0].text,
        QStringLiteral("speech_npc_header\nAsk me about the <font color=\"#20a0ff\">ferry</font>."));
    // The same rule as for speech bubbles: 3 * 32 + 16 = 112 and 4 * 32 = 128.
    EXPECT_EQ(Entries[0].position, TWorldMapSubfieldCoordinate(112, 128, 7));
}

} // namespace

#include "chat/TPersonalizedSpeechBubble.h"
#include "chat/TTextOverlayRenderProvider.h"
#include "chat/TTextStorage.h"

#include <gtest/gtest.h>

namespace {

using zarno::chat::TPersonalizedSpeechBubble;
using zarno::chat::TTextOverlayEntry;
using zarno::worldmap::TWorldMapCoordinate;

class TextOverlayRenderProviderTest : public ::testing::Test
{
protected:
    std::vector<int> changedKinds()
    {
        std::vector<int> Kinds;
        for (const TTextOverlayEntry& Entry : Provider.changedScreenMessageEntries()) {
            Kinds.push_back(Entry.kind);
        }
        return Kinds;
    }

    std::shared_ptr<zarno::chat::TTextStorage> pStorage = std::make_shared<zarno::chat::TTextStorage>(nullptr, 10, 9);
    zarno::chat::TTextOverlayRenderProvider Provider { pStorage };
};

TEST_F(TextOverlayRenderProviderTest, OnlyChangedScreenMessagesAreReported)
{
    // Nothing shown yet: equal to the cached not-visible entries.
    EXPECT_TRUE(changedKinds().empty());

    pStorage->setScreenMessage(1, QStringLiteral("<b>Level up</b>"), Qt::white, true);
    pStorage->setScreenMessage(3, QStringLiteral("You see a lamp."), Qt::green, true);
    const auto Changed = Provider.changedScreenMessageEntries();
    ASSERT_EQ(Changed.size(), 2u);
    EXPECT_EQ(Changed[0].kind, 1);
    EXPECT_TRUE(Changed[0].visible);
    EXPECT_TRUE(Changed[0].isHtml);
    EXPECT_EQ(Changed[0].color, QColor(Qt::white));
    // Slots 2 and 3 are always plain text.
    EXPECT_EQ(Changed[1].kind, 3);
    EXPECT_FALSE(Changed[1].isHtml);
    EXPECT_EQ(Changed[1].position, zarno::worldmap::TWorldMapSubfieldCoordinate(0, 0, 0));

    EXPECT_TRUE(changedKinds().empty());

    pStorage->setScreenMessage(1, QStringLiteral("<b>Level up</b>"), Qt::yellow, true);
    pStorage->clearScreenMessage(3);
    EXPECT_EQ(changedKinds(), (std::vector<int> { 1, 3 }));
    EXPECT_TRUE(changedKinds().empty());
}

TEST_F(TextOverlayRenderProviderTest, SpeechBubbleTexts)
{
    EXPECT_TRUE(Provider.speechBubbleEntries().empty());

    pStorage->addSpeechBubble(std::make_shared<TPersonalizedSpeechBubble>(
        QString(), Qt::cyan, TWorldMapCoordinate(100, 200, 7), QStringList { "a", "b" }));
    pStorage->addSpeechBubble(std::make_shared<TPersonalizedSpeechBubble>(
        QStringLiteral("Quill says:"), Qt::yellow, TWorldMapCoordinate(1, 2, 3), QStringList()));
    pStorage->addSpeechBubble(std::make_shared<TPersonalizedSpeechBubble>(
        QStringLiteral("H"), Qt::yellow, TWorldMapCoordinate(0, 0, 0), QStringList { "a", "b" }));

    const auto Entries = Provider.speechBubbleEntries();
    // The bubble without lines is skipped.
    ASSERT_EQ(Entries.size(), 2u);
    EXPECT_EQ(Entries[0].text, "a\nb");
    EXPECT_EQ(Entries[0].kind, 4);
    EXPECT_TRUE(Entries[0].visible);
    EXPECT_FALSE(Entries[0].isHtml);
    EXPECT_EQ(Entries[0].color, QColor(Qt::cyan));
    EXPECT_EQ(Entries[0].position, zarno::worldmap::TWorldMapSubfieldCoordinate(3216, 6400, 7));
    EXPECT_EQ(Entries[1].text, "H\na\nb");
    EXPECT_EQ(Entries[1].position, zarno::worldmap::TWorldMapSubfieldCoordinate(16, 0, 0));
}

} // namespace

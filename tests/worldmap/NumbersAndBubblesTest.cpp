/*
 * Checks two overlays that show QML items over the map: the numbers on fields, and the bubbles for
 * speech and screen texts. In both, effects or texts go into a storage, a render provider reads
 * them, and an update of the overlay turns them into controllers whose QML items show them. Items
 * are created by incubation, so several tests update, let the engine finish, and update again. The
 * speech tests move a manual clock to let texts expire, and a shifted camera keeps the expected
 * pixel positions small.
 */
#include "TOverlayQmlEngine.h"
#include "TTestAppearanceTypes.h"
#include "support/TLogCapture.h"
#include "support/TManualClock.h"

#include "chat/overlaytexts/TTextOverlayEntry.h"
#include "chat/overlaytexts/TTextOverlayRenderProvider.h"
#include "chat/overlaytexts/TTextStorage.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "effects/TEffectStorage.h"
#include "effects/TNumericalEffect.h"
#include "worldmap/overlays/TNumericalEffectRenderProvider.h"
#include "protocol/types/ESpeechVolume.h"
#include "protocol/types/MapAreas.h"
#include "renderer/TWorldMapCamera.h"
#include "worldmap/TRenderVolumeProvider.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/TWorldMapViewport.h"
#include "worldmap/overlays/TNumericEffecstItemController.h"
#include "worldmap/overlays/TNumericalEffectOverlayQuickItem.h"
#include "worldmap/overlays/TSpeechBubbleController.h"
#include "worldmap/overlays/TSpeechBubbleOvelayQuickItem.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using zarno::chat::TTextOverlayEntry;
using zarno::effects::TNumericEffectItem;
using zarno::worldmap::TSpeechBubbleController;
using zarno::worldmap::TWorldMapCoordinate;

namespace {

// A camera that only moves the world by a fixed distance.
class TShiftedCamera : public zarno::renderer::TWorldMapCamera
{
public:
    // The shift is taken off, hence the minus signs: with a shift of 31900, the world point
    // (32232, 32224) shows at (332, 324).
    TShiftedCamera(int ShiftX, int ShiftY) { m_Matrix.translate(-ShiftX, -ShiftY); }
    QMatrix4x4 matrix() const override { return m_Matrix; }

private:
    QMatrix4x4 m_Matrix;
};

// The number document with fixed-size numbers, shown inside an overlay of the map's size.
class NumbersTemplate : public ::testing::Test
{
protected:
    // A number's size comes from its component, so a fixed 20 x 12 text keeps the expected
    // positions independent of fonts. The component and the outer parent are set here, before
    // show() hands over the controller and there is something to place.
    NumbersTemplate()
    {
        pOverlay = Qml.createItem(QStringLiteral("import QtQuick 2.5\nItem { width: 480; height: 352 }"));
        pController = std::make_unique<zarno::worldmap::TNumericEffecstItemController>(nullptr, pOverlay);
        QQmlComponent Template(&Qml.engine, QUrl(QStringLiteral("qrc:/qmlcomponents/NumericalEffectsTemplate.qml")));
        pNumbers = qobject_cast<QQuickItem*>(Template.create());
        EXPECT_NE(pNumbers, nullptr) << Template.errorString().toStdString();
        pNumbers->setParentItem(pOverlay);
        FixedNumber.setData("import QtQuick 2.5\nText { width: 20; height: 12 }", QUrl());
        pNumbers->setProperty("numberComponent", QVariant::fromValue(&FixedNumber));
        pNumbers->setProperty("outerParent", QVariant::fromValue(static_cast<QObject*>(pOverlay)));
    }
    // Setting a parent item does not pass on ownership in Qt Quick, so both items are deleted
    // here, before the members and with them the engine are destroyed.
    ~NumbersTemplate() override
    {
        delete pNumbers;
        delete pOverlay;
    }

    // Position and items are in place before the document gets the controller, so its first layout
    // can already use both. Later changes go through pController alone, because the document stays
    // connected to it.
    void show(const QPointF& Anchor, const std::vector<TNumericEffectItem>& Entries)
    {
        pNumbers->setPosition(Anchor);
        pController->setItems(Entries);
        pNumbers->setProperty("controller", QVariant::fromValue(static_cast<QObject*>(pController.get())));
    }

    // Visible children with a text property count as numbers. Other helper children are left out,
    // and so are texts that are hidden but still attached.
    std::vector<QQuickItem*> numbers() const
    {
        std::vector<QQuickItem*> Texts;
        for (QQuickItem* pChild : pNumbers->childItems()) {
            if (pChild->property("text").isValid() && pChild->isVisible())
                Texts.push_back(pChild);
        }
        return Texts;
    }

    // Has to be declared before FixedNumber, which is built with its engine. Members are destroyed
    // in reverse order, so the component also goes before the engine.
    worldmaptest::TOverlayQmlEngine Qml;
    QQmlComponent FixedNumber { &Qml.engine };
    QQuickItem* pOverlay = nullptr;
    QQuickItem* pNumbers = nullptr;
    std::unique_ptr<zarno::worldmap::TNumericEffecstItemController> pController;
};

} // namespace

// Positions are relative to the anchor. Each text is 20 wide with a gap of 2, and the row starts
// half a text to the left, which gives x = -10, 12 and 34. The last value of an entry lifts its
// text by that share of 20 pixels, so 0.5 gives y = -10 and 1.0 gives -20.
TEST_F(NumbersTemplate, OnlyNumbersStartingWithinTheFirst48PixelsArePlaced)
{
    show(QPointF(200, 200),
        { { "1", Qt::red, 0.5 }, { "2", Qt::red, 0.0 }, { "3", Qt::red, 1.0 }, { "4", Qt::red, 0.0 } });
    const auto Texts = numbers();
    // Summed widths before them: 0, 22 and 44 are below 48; 66 is not.
    ASSERT_EQ(Texts.size(), 3U);
    EXPECT_EQ(Texts[0]->position(), QPointF(-10, -10));
    EXPECT_EQ(Texts[1]->position(), QPointF(12, 0));
    EXPECT_EQ(Texts[2]->position(), QPointF(34, -20));
    EXPECT_EQ(Texts[0]->property("color").value<QColor>(), QColor(Qt::red));

    // Fewer numbers later: the surplus texts go.
    pController->setItems({ { "5", Qt::blue, 0.25 } });
    ASSERT_EQ(numbers().size(), 1U);
    // The remaining text starts the row anew at x = -10, and 0.25 * 20 lifts it by 5.
    EXPECT_EQ(numbers()[0]->position(), QPointF(-10, -5));
    EXPECT_EQ(numbers()[0]->property("text").toString(), QStringLiteral("5"));
}

// At anchor (5, 5) the text would stand at (-5, -15). At (475, 350) it would stand at (465, 350),
// but 480 - 20 = 460 and 352 - 12 = 340 are the last places where all of it fits.
TEST_F(NumbersTemplate, NumbersStayInsideTheOverlay)
{
    show(QPointF(5, 5), { { "7", Qt::red, 1.0 } });
    ASSERT_EQ(numbers().size(), 1U);
    // Left of the overlay and above it: moved to its edges.
    EXPECT_EQ(numbers()[0]->mapToItem(pOverlay, QPointF(0, 0)), QPointF(0, 0));

    pNumbers->setPosition(QPointF(475, 350));
    pController->setItems({ { "7", Qt::red, 0.0 } });
    EXPECT_EQ(numbers()[0]->mapToItem(pOverlay, QPointF(0, 0)), QPointF(460, 340));
}

TEST(NumericEffecstItemController, IndicesOutsideTheListAnswerEmptyValues)
{
    zarno::worldmap::TNumericEffecstItemController Controller(nullptr, nullptr);
    Controller.setItems({ { "12", Qt::green, 0.5 } });
    EXPECT_EQ(Controller.itemCount(), 1);
    EXPECT_EQ(Controller.getTextForIndex(0), QStringLiteral("12"));
    EXPECT_EQ(Controller.getEffectPercentForIndex(0), 0.5);
    // The nearest indices on either side of a list of one. They have to give an empty text, an
    // invalid colour and 0 rather than read past the list.
    for (const int Index : { -1, 1 }) {
        EXPECT_EQ(Controller.getTextForIndex(Index), QString()) << Index;
        EXPECT_FALSE(Controller.getColorForIndex(Index).isValid()) << Index;
        EXPECT_EQ(Controller.getEffectPercentForIndex(Index), 0.0) << Index;
    }
}

namespace {

// Wires storage, viewport, volume and provider together by hand around one field. The order of the
// members matters, since the volume and number providers are built from objects declared above
// them.
class NumericalEffectOverlay : public ::testing::Test
{
protected:
    NumericalEffectOverlay()
    {
        pStorage->setStoredVolume(zarno::worldmap::mapAreaAround(Centre));
        pViewport->setCenterCoordinate(Centre);
        // The volume is set directly: x and y from 990 to 1009 and floors 5 to 7, which takes in
        // the fields the tests put numbers on.
        pVolume->setVolume(zarno::worldmap::TWorldMapCuboid(990, 990, 5, 20, 20, 3));
        pOverlay = qobject_cast<zarno::worldmap::TNumericalEffectOverlayQuickItem*>(Qml.createItem(QStringLiteral(
            "import com.halvorn.qmlcomponents 1.0\nNumericalEffectOverlay { width: 480; height: 352 }")));
    }
    ~NumericalEffectOverlay() override { delete pOverlay; }

    // The effect goes straight into the storage and reaches the overlay at its next update, by way
    // of pNumbers.
    void numberAt(const TWorldMapCoordinate& Field, qint64 Value)
    {
        pEffects->addNumericalEffect(std::make_shared<zarno::effects::TNumericalEffect>(Field, Value, Qt::red, 0));
    }

    const TWorldMapCoordinate Centre { 1000, 1000, 7 };
    worldmaptest::TOverlayQmlEngine Qml;
    testsupport::TTestAppearanceTypes Types;
    std::shared_ptr<zarno::worldmap::TWorldMapStorage> pStorage = std::make_shared<zarno::worldmap::TWorldMapStorage>(
        std::make_shared<zarno::creatures::TCreatureMovementSpeedCalculator>(),
        std::make_shared<testsupport::TManualClock>());
    std::shared_ptr<zarno::worldmap::TWorldMapViewport> pViewport
        = std::make_shared<zarno::worldmap::TWorldMapViewport>();
    std::shared_ptr<zarno::renderer::TRenderVolumeProvider> pVolume
        = std::make_shared<zarno::renderer::TRenderVolumeProvider>(pViewport, pStorage);
    std::shared_ptr<zarno::effects::TEffectStorage> pEffects = std::make_shared<zarno::effects::TEffectStorage>(100);
    std::shared_ptr<zarno::effects::TNumericalEffectRenderProvider> pNumbers
        = std::make_shared<zarno::effects::TNumericalEffectRenderProvider>(pEffects, pStorage);
    // Field 1000 begins at 1000 * 32 = 32000, so this shift brings it to 100 before the floor
    // offset is added.
    std::shared_ptr<TShiftedCamera> pCamera = std::make_shared<TShiftedCamera>(31900, 31900);
    zarno::worldmap::TNumericalEffectOverlayQuickItem* pOverlay = nullptr;
};

} // namespace

TEST_F(NumericalEffectOverlay, EachFieldWithNumbersGetsOneItemAtItsAnchor)
{
    ASSERT_NE(pOverlay, nullptr);
    pOverlay->setSources(pNumbers, pVolume, pCamera, pStorage);
    pOverlay->loadTemplate();
    const TWorldMapCoordinate Raised(1000, 1000, 7);
    const TWorldMapCoordinate Flat(1001, 1000, 7);
    pStorage->getOrCreateField(Raised)->addAppearanceInstance(
        Types.object(300, [](auto& Type) { Type.elevation = 8; }));
    numberAt(Raised, 17);
    numberAt(Flat, 4);

    // The first update creates the controllers and asks for their items, incubateAll completes
    // those, and the second update works with the finished items.
    pOverlay->updateOverlay();
    Qml.incubateAll();
    pOverlay->updateOverlay();
    const auto& Controllers = pOverlay->controllers();
    ASSERT_EQ(Controllers.size(), 2U);
    // Elevation 8: (32000 - 8 + 16 + 224, 32000 - 8 + 8 + 224), moved by the camera; the flat field by 16 and 8.
    EXPECT_EQ(Controllers.at(Raised)->position(), QPoint(332, 324));
    // The 224 is floor 7 times 32. Across: 1001 * 32 + 16 + 224 - 31900 = 372. Down: 32000 + 8 +
    // 224 - 31900 = 332.
    EXPECT_EQ(Controllers.at(Flat)->position(), QPoint(372, 332));
    QQuickItem* pItem = Controllers.at(Raised)->item();
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->parentItem(), pOverlay);
    EXPECT_EQ(pItem->position(), QPointF(332, 324));
    EXPECT_EQ(pItem->property("itemCount").toInt(), 1);

    // The same numbers again: the same controllers and items.
    auto pKept = Controllers.at(Raised);
    pOverlay->updateOverlay();
    EXPECT_EQ(pOverlay->controllers().at(Raised), pKept);
    EXPECT_EQ(pKept->item(), pItem);
    // Gives up the test's own reference, so that the overlay alone decides how long the controller
    // lives once its field has no numbers.
    pKept.reset();

    // A field whose numbers are gone loses its item.
    pEffects = std::make_shared<zarno::effects::TEffectStorage>(100);
    pNumbers = std::make_shared<zarno::effects::TNumericalEffectRenderProvider>(pEffects, pStorage);
    numberAt(Flat, 4);
    pOverlay->setSources(pNumbers, pVolume, pCamera, pStorage);
    pOverlay->updateOverlay();
    EXPECT_EQ(pOverlay->controllers().count(Raised), 0U);
    // The plain pointer is read after the controller has left the list, so removal has to hide the
    // item at once and may destroy it only later.
    EXPECT_FALSE(pItem->isVisible());
}

TEST_F(NumericalEffectOverlay, ABrokenTemplateThrowsAndShowsNothing)
{
    // The document has to be broken before loadTemplate reads it. The number added afterwards
    // would get a controller if the template worked, so the empty list shows that updates do
    // nothing after the failed load.
    Qml.breakDocument(QUrl(QStringLiteral("qrc:/qmlcomponents/NumericalEffectsTemplate.qml")));
    pOverlay->setSources(pNumbers, pVolume, pCamera, pStorage);
    EXPECT_THROW(pOverlay->loadTemplate(), std::runtime_error);
    numberAt(Centre, 3);
    pOverlay->updateOverlay();
    EXPECT_TRUE(pOverlay->controllers().empty());
}

// The last flag of an entry says whether its text is already markup. Plain text is escaped, rich
// text is not, and in both a line break gets an HTML break in front. Escaping has to come before
// the breaks go in, or they would be escaped too.
TEST(SpeechBubbleController, TextsBecomeRichText)
{
    struct Case
    {
        const char* what;
        TTextOverlayEntry entry;
        QString shown;
    };
    const Case Cases[] = {
        { "plain text is escaped", { 4, true, "Tom says:\n1 < 2", Qt::yellow, {}, false }, "Tom says:<br>\n1 &lt; 2" },
        { "rich text keeps its markup", { 4, true, "<b>Hi</b>\nyou", Qt::yellow, {}, true }, "<b>Hi</b><br>\nyou" },
    };
    for (const Case& Each : Cases) {
        // A new bubble for each case lets the spy count the changes of one entry alone; text and
        // colour together may announce the format once.
        TSpeechBubbleController Bubble(nullptr, nullptr);
        QSignalSpy FormatChanges(&Bubble, &TSpeechBubbleController::formatChanged);
        Bubble.applyEntry(Each.entry);
        EXPECT_EQ(Bubble.text(), Each.shown) << Each.what;
        EXPECT_EQ(Bubble.textColor(), QColor(Qt::yellow)) << Each.what;
        EXPECT_EQ(FormatChanges.count(), 1) << Each.what;
        EXPECT_FALSE(Bubble.isHiddenThisFrame()) << Each.what;
    }
}

TEST(SpeechBubbleController, AHiddenBubbleKeepsItsText)
{
    TSpeechBubbleController Bubble(nullptr, nullptr);
    const TTextOverlayEntry Shown { 4, true, "Hello", Qt::white, {}, false };
    Bubble.applyEntry(Shown);
    // The spy starts after the first entry, so it covers hiding and showing again. Since the empty
    // text of the hidden entry is not taken over, the same text coming back is no change.
    QSignalSpy TextChanges(&Bubble, &TSpeechBubbleController::textChanged);
    Bubble.applyEntry({ 4, false, "", Qt::white, {}, false });
    EXPECT_TRUE(Bubble.isHiddenThisFrame());
    EXPECT_EQ(Bubble.text(), QStringLiteral("Hello"));
    Bubble.applyEntry(Shown);
    EXPECT_FALSE(Bubble.isHiddenThisFrame());
    EXPECT_EQ(TextChanges.count(), 0);
}

TEST(SpeechBubbleController, TheMeasuredSizeIsNoWiderThanTheMaximum)
{
    TSpeechBubbleController Bubble(nullptr, nullptr);
    Bubble.setMaximumWidth(288);
    QSignalSpy SizeChanges(&Bubble, &TSpeechBubbleController::sizeChanged);
    // 400 is cut to 288, the one change that is announced. The 300 below is cut to the same 288 x
    // 30, so no second signal follows.
    Bubble.setCalculatedSize(QSize(400, 30));
    EXPECT_EQ(Bubble.calculatedSize(), QSize(288, 30));
    Bubble.setCalculatedSize(QSize(300, 30));
    EXPECT_EQ(SizeChanges.count(), 1);
}

namespace {

// Storage, provider and camera are ready from the start, but loading the template is left to the
// test, so that a test can break the document first.
class SpeechBubbleOverlay : public ::testing::Test
{
protected:
    SpeechBubbleOverlay()
    {
        pOverlay = qobject_cast<zarno::worldmap::TSpeechBubbleOvelayQuickItem*>(Qml.createItem(
            QStringLiteral("import com.halvorn.qmlcomponents 1.0\nSpeechBubbleOvelay { width: 480; height: 352 }")));
    }
    ~SpeechBubbleOverlay() override { delete pOverlay; }

    // A failing ASSERT leaves only this function, not the test that called it, so callers wrap the
    // call in ASSERT_NO_FATAL_FAILURE.
    void start()
    {
        ASSERT_NE(pOverlay, nullptr);
        pOverlay->loadTemplate();
        pOverlay->setSources(pProvider, pCamera);
    }

    // The bubbles of one moment: those of earlier moments have expired.
    void speak(int Count)
    {
        // A minute outlasts the speech of an earlier call. The update removes it before the new
        // lines are added, so an overlay update afterwards finds just Count of them.
        Clock->advanceMilliseconds(60000);
        pTexts->update(Clock->currentMilliseconds());
        // The speaker's name stays the same while the fields lie three apart, at x = 6, 9, 12 and
        // so on, and each line gets a bubble of its own.
        for (int Index = 0; Index < Count; ++Index) {
            pTexts->addSpeech(QStringLiteral("Maren"), static_cast<int>(zarno::chat::ESpeechVolume::BARK),
                QStringLiteral("Line %1").arg(Index), Qt::yellow, TWorldMapCoordinate(6 + 3 * Index, 4, 0));
        }
    }

    worldmaptest::TOverlayQmlEngine Qml;
    std::shared_ptr<testsupport::TManualClock> Clock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<zarno::chat::TTextStorage> pTexts = std::make_shared<zarno::chat::TTextStorage>(Clock, 10, 9);
    std::shared_ptr<zarno::chat::TTextOverlayRenderProvider> pProvider
        = std::make_shared<zarno::chat::TTextOverlayRenderProvider>(pTexts);
    // The top centre of field (6, 4, 0), (208, 128), maps to (200, 100).
    std::shared_ptr<TShiftedCamera> pCamera = std::make_shared<TShiftedCamera>(8, 28);
    zarno::worldmap::TSpeechBubbleOvelayQuickItem* pOverlay = nullptr;
};

} // namespace

TEST_F(SpeechBubbleOverlay, FewerTextsLeaveTheSurplusBubblesHidden)
{
    ASSERT_NO_FATAL_FAILURE(start());
    speak(5);
    pOverlay->triggerUpdate();
    Qml.incubateAll();
    pOverlay->triggerUpdate();
    // Held by reference, so the checks after the second round of speech read the current pool and
    // not a copy of the first.
    const auto& Pool = pOverlay->speechBubbles();
    ASSERT_EQ(Pool.size(), 5U);
    // The addresses are kept to tell later whether the bubbles are the same objects or were
    // rebuilt.
    std::vector<TSpeechBubbleController*> First;
    for (const auto& pBubble : Pool) {
        EXPECT_TRUE(pBubble->isVisible());
        ASSERT_NE(pBubble->item(), nullptr);
        EXPECT_TRUE(pBubble->item()->isVisible());
        First.push_back(pBubble.get());
    }
    // The document measured the text and reported it.
    EXPECT_GT(Pool[0]->calculatedSize().width(), 0);

    speak(3);
    pOverlay->triggerUpdate();
    ASSERT_EQ(Pool.size(), 5U);
    for (std::size_t Index = 0; Index < Pool.size(); ++Index) {
        EXPECT_EQ(Pool[Index].get(), First[Index]);
        EXPECT_EQ(Pool[Index]->isVisible(), Index < 3) << Index;
        EXPECT_EQ(Pool[Index]->item()->isVisible(), Index < 3) << Index;
    }
    // Hiding does not clear a bubble: three new lines came, so the fourth one still holds its text
    // from the first round.
    EXPECT_EQ(Pool[3]->text(), QStringLiteral("Line 3"));
}

// Every bubble wraps at the 288 pixels of its maximum width, whatever it showed before: a long text that arrives
// while its bubble is still hidden stands about that wide over a few lines, a short one after it only as wide as its
// words, and a long one again the full width; the measured size is the text's.
TEST_F(SpeechBubbleOverlay, TextsWrapAtTheMaximumWidthWhateverTheBubbleShowedBefore)
{
    // The bubbles are laid out as a shown window lays out its items.
    QQuickWindow Window;
    Window.resize(480, 352);
    ASSERT_NE(pOverlay, nullptr);
    pOverlay->setParentItem(Window.contentItem());
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    ASSERT_NO_FATAL_FAILURE(start());
    // The bubbles stand ready, hidden, before the first text arrives, as over a map that has shown no text yet.
    Qml.incubateAll();
    pOverlay->triggerUpdate();
    // Grabbing the window renders a frame, which carries out layout work that is still waiting.
    // The loop below does the same before it reads any width.
    Window.grabWindow();
    const QString Long = QStringLiteral("You see a wooden wall. It is old and heavy, and moss grows in its cracks.");
    const struct
    {
        QString text;
        int minimumWidth;
        int maximumWidth;
        bool wrapped;
    } Texts[] = { { Long, 240, 288, true }, { QStringLiteral("A reed."), 1, 80, false }, { Long, 240, 288, true } };
    // Long, short, long again: a width left over from the previous text would show up in either
    // direction.
    for (const auto& Text : Texts) {
        pTexts->setInformationText(Text.text, Qt::white, false);
        pOverlay->triggerUpdate();
        Window.grabWindow();
        // Slot 1 is the one that shows the information text.
        const TSpeechBubbleController* pBubble = pOverlay->screenTextBubble(1);
        ASSERT_NE(pBubble->item(), nullptr);
        const auto* pLabel = pBubble->item()->findChild<QQuickItem*>(QStringLiteral("bubbleText"));
        ASSERT_NE(pLabel, nullptr);
        EXPECT_TRUE(pBubble->item()->isVisible()) << qPrintable(Text.text);
        // Lines break between words, so even a wrapped text may end somewhat short of 288; the
        // lower bound of 240 leaves room for that.
        EXPECT_GE(pLabel->width(), Text.minimumWidth) << qPrintable(Text.text);
        EXPECT_LE(pLabel->width(), Text.maximumWidth) << qPrintable(Text.text);
        // A line of the 11-pixel font is less than 22 pixels high.
        EXPECT_EQ(pLabel->height() >= 22, Text.wrapped) << qPrintable(Text.text);
        EXPECT_EQ(pBubble->calculatedSize(), QSize(qRound(pLabel->width()), qRound(pLabel->height())))
            << qPrintable(Text.text);
    }
    // The window is local and goes at the end of this test, while the overlay lives until the
    // fixture's destructor, so it is taken out of the window first.
    pOverlay->setParentItem(nullptr);
}

// The slots 0 to 3 hold the status text, the information text, the game message and the private
// message, in that order.
TEST_F(SpeechBubbleOverlay, ScreenTextsStandAtTheirPlaces)
{
    ASSERT_NO_FATAL_FAILURE(start());
    pTexts->setStatusText(QStringLiteral("Message 0"), Qt::white, false);
    pTexts->setInformationText(QStringLiteral("Message 1"), Qt::white, false);
    pTexts->addGameMessage(QStringLiteral("Message 2"), Qt::white);
    pTexts->addPrivateMessage(QStringLiteral("Ysolde"), QStringLiteral("Message 3"), Qt::white);
    // Fixed sizes take the place of measured ones, so the expected places do not depend on fonts.
    for (int Slot = 0; Slot < 4; ++Slot)
        pOverlay->screenTextBubble(Slot)->setCalculatedSize(QSize(100, 20));
    pOverlay->triggerUpdate();
    // Across, (480 - 100) / 2 = 190. Down, with a height of 20: slot 0 ends at 349, 3 above the
    // bottom; slot 1 ends at 176, half of 352, where slot 2 begins; slot 3 ends at 88, a quarter
    // of it.
    const QPoint Expected[] = { { 190, 329 }, { 190, 156 }, { 190, 176 }, { 190, 68 } };
    const QString Texts[]
        = { "Message 0", "Message 1", "Message 2", QStringLiteral("Ysolde:<br>\nMessage 3") };
    for (int Slot = 0; Slot < 4; ++Slot) {
        const auto* pBubble = pOverlay->screenTextBubble(Slot);
        EXPECT_EQ(pBubble->position(), Expected[Slot]) << Slot;
        EXPECT_TRUE(pBubble->isVisible()) << Slot;
        EXPECT_EQ(pBubble->text(), Texts[Slot]) << Slot;
    }
    // The text cleared as the oldest hides its bubble in the next frame.
    pTexts->clearOldestMessage();
    pOverlay->triggerUpdate();
    EXPECT_FALSE(pOverlay->screenTextBubble(1)->isVisible());
    EXPECT_TRUE(pOverlay->screenTextBubble(2)->isVisible());
}

// The top centre of the field maps to (200, 100). A bubble of 60 x 30 standing on that point has
// its corner at (200 - 30, 100 - 30) = (170, 70).
TEST_F(SpeechBubbleOverlay, ASpeechBubbleStandsCentredOnTopOfItsField)
{
    ASSERT_NO_FATAL_FAILURE(start());
    speak(1);
    pOverlay->triggerUpdate();
    ASSERT_EQ(pOverlay->speechBubbles().size(), 1U);
    TSpeechBubbleController& Bubble = *pOverlay->speechBubbles().front();
    Bubble.setCalculatedSize(QSize(60, 30));
    // The place depends on the size, so a size set after one update takes effect in the position
    // with the next.
    pOverlay->triggerUpdate();
    // Nothing crowds a single bubble here, so the place it wants is also the place it gets.
    EXPECT_EQ(Bubble.wantedPosition(), QPoint(170, 70));
    EXPECT_EQ(Bubble.position(), QPoint(170, 70));
}

TEST_F(SpeechBubbleOverlay, ABrokenTemplateIsLoggedAndTheOverlayStaysIdle)
{
    Qml.breakDocument(QUrl(QStringLiteral("qrc:/qmlcomponents/SpeechBubbleTemplate.qml")));
    // The capture has to exist before the load that writes the message.
    testsupport::TLogCapture Log;
    EXPECT_THROW(pOverlay->loadTemplate(), std::runtime_error);
    EXPECT_TRUE(Log.contains(QStringLiteral("Speech bubble template could not be loaded")));
    EXPECT_FALSE(pOverlay->isLoaded());
    pOverlay->setSources(pProvider, pCamera);
    speak(2);
    // Sources and texts are both present, yet without a template no bubble is made.
    // screenTextBubble then gives null, so a caller has to be ready for that.
    pOverlay->triggerUpdate();
    EXPECT_TRUE(pOverlay->speechBubbles().empty());
    EXPECT_EQ(pOverlay->screenTextBubble(0), nullptr);
}

TEST_F(SpeechBubbleOverlay, AnsweringNpcsGetRichTextBubblesOfTheirOwn)
{
    ASSERT_NO_FATAL_FAILURE(start());
    pTexts->openNpcSpeechBubble(QStringLiteral("Ardel"), Qt::green, TWorldMapCoordinate(6, 4, 0));
    pTexts->openNpcSpeechBubble(QStringLiteral("Bram"), Qt::green, TWorldMapCoordinate(9, 4, 0));
    pTexts->openNpcSpeechBubble(QStringLiteral("Cato"), Qt::green, TWorldMapCoordinate(12, 4, 0));
    // This also lets a minute pass, which the opened NPC bubbles have to survive, since two of
    // them are answered below.
    speak(1);
    pOverlay->triggerUpdate();
    EXPECT_TRUE(pOverlay->richTextBubbles().empty()) << "no NPC answered yet";

    // Cato answers first and stands in slot 0, although his bubble was opened last. The word in
    // braces becomes coloured markup.
    pTexts->addNpcSpeech(QStringLiteral("Cato"), QStringLiteral("a {b}"));
    pTexts->addNpcSpeech(QStringLiteral("Ardel"), QStringLiteral("a much longer answer that stays"));
    pOverlay->triggerUpdate();
    Qml.incubateAll();
    pOverlay->triggerUpdate();
    const auto& Pool = pOverlay->richTextBubbles();
    ASSERT_EQ(Pool.size(), 2U) << "the silent NPC is left out";
    EXPECT_EQ(Pool[0]->text(), QStringLiteral("speech_npc_header<br>\na <font color=\"#20a0ff\">b</font>"))
        << "markup kept, line breaks made HTML";
    EXPECT_EQ(pOverlay->speechBubbles().size(), 1U) << "the speech texts keep their own pool";
    for (const auto& pBubble : Pool)
        EXPECT_TRUE(pBubble->isVisible());

    // Cato's short answer expires first.
    Clock->advanceMilliseconds(4100);
    pTexts->update(Clock->currentMilliseconds());
    pOverlay->triggerUpdate();
    ASSERT_EQ(Pool.size(), 2U) << "pools never shrink";
    // The remaining answer moves up: slot 0 showed Cato before and shows Ardel now, so a slot does
    // not belong to one NPC.
    EXPECT_TRUE(Pool[0]->isVisible());
    EXPECT_FALSE(Pool[1]->isVisible());
}

/*
 * Checks the fault finder against small QML views whose answer is known, both ways: views with a
 * planted fault must be reported with its kind, and sound ones must not be. The fixture turns QML
 * text into items in a shown window, draws frames until the layout has settled and then hands the
 * window's items to the checks, so a view has to be shown before its faults are read. Engine,
 * window, current view and collected QML warnings are shared within one test, and the window holds
 * one view at a time. The last two tests need no view: they feed fault lines to the allowance
 * filter and colour pairs to the contrast formula.
 */
#include "ViewFaults.h"
#include "ViewItems.h"
#include "ViewTextFaults.h"

#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TAppearanceInstanceGenericStoragesManager.h"
#include "assetgen/TAppearancesFileBuilder.h"
#include "support/TStagedViewTest.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QTest>

#include <algorithm>
#include <memory>

using gallerytest::EViewFault;

namespace {

// A small view that shows one kind of fault, as the views of the client might.
struct TPlantedView
{
    // Ends the failure message "the checks did not see ...", so it is worded as a noun phrase. All
    // planted views run in a single test, and this name tells which of them went unseen.
    const char* name;
    // The kind that must be among the faults found. The view may show other kinds as well: the
    // test looks for this one and ignores the rest.
    EViewFault kind;
    const char* qml;
};

// Covers each kind of EViewFault but NoPicture, which needs a view outside a window and has its
// own test below. A new kind needs an entry here, or nothing proves that its check fires. Many
// entries sit just past a limit or clearly beyond it: a dialog of 1025 px against the allowed
// 1024, a 32 px object in a 64 px place (half, where two thirds are asked), #808080 words on
// #5a5a5a (about 1.75:1, where 4.5:1 is asked).
const TPlantedView PlantedViews[] = {
    { "a bar outside its dialog", EViewFault::OutsideFrame, R"(
        ZarnoDialog { caption: "Planted"; width: 200
            Rectangle { x: 150; width: 120; height: 20; color: "#808080" } })" },
    { "a strip outside its sidebar panel", EViewFault::OutsideFrame, R"(
        ZarnoSidebarPanel { Rectangle { width: 400; height: 10; color: "#808080" } })" },
    { "words cut by a clipping box of a dialog", EViewFault::CutByContainer, R"(
        ZarnoDialog { caption: "Planted"; width: 300
            Item { width: 60; height: 20; clip: true; ZarnoText { text: "Bought by any trader of the town" } } })" },
    { "rows cut at the side of a list", EViewFault::CutAtSide, R"(
        ZarnoDialog { caption: "Planted"; width: 300
            ListView { width: 120; height: 80; clip: true; model: 3
                delegate: Rectangle { width: 200; height: 20; color: "#505050" } } })" },
    { "two texts drawn over each other", EViewFault::OverlappingTexts, R"(
        ZarnoDialog { caption: "Planted"; width: 300
            ZarnoText { text: "Reed hut" }
            ZarnoText { x: 10; text: "Mossy bank" } })" },
    { "an indicator over its words", EViewFault::IndicatorOverItem, R"(
        ZarnoDialog { caption: "Planted"; width: 300
            CheckBox { id: box; text: "Watch the road"; contentItem: ZarnoText { text: box.text } } })" },
    { "an indicator over a star beside it", EViewFault::IndicatorOverItem, R"(
        ZarnoDialog { caption: "Planted"; width: 300
            ZarnoCheckBox { text: "Track" }
            Rectangle { x: 12; y: 12; width: 12; height: 12; color: "#e0c040" } })" },
    { "a text in the default style's colour", EViewFault::DefaultStyleColour, R"(
        ZarnoDialog { caption: "Planted"; width: 300; Text { text: "Plain words"; color: "#353637" } })" },
    { "grey words on a grey card", EViewFault::LowContrast, R"(
        ZarnoDialog { caption: "Planted"; width: 300
            Rectangle { width: 200; height: 30; color: "#5a5a5a"
                ZarnoText { text: "A small house by the lake"; color: "#808080" } } })" },
    { "words drawn faint", EViewFault::LowContrast, R"(
        ZarnoDialog { caption: "Planted"; width: 300; ZarnoText { text: "Worn look"; opacity: 0.4 } })" },
    { "words under a light veil", EViewFault::LowContrast, R"(
        ZarnoDialog { caption: "Planted"; width: 300
            Rectangle { width: 200; height: 30; color: "#80ffffff"; ZarnoText { text: "Chosen row" } } })" },
    { "grey words on a light picture", EViewFault::LowContrast, R"(
        ZarnoDialog { caption: "Planted"; width: 300
            Image { width: 200; height: 30; source: "image://flat/e0e0e0"
                ZarnoText { anchors.verticalCenter: parent.verticalCenter; text: "Lanterns along the pier" } } })" },
    { "a price the player cannot pay in the old red", EViewFault::LowContrast, R"(
        ZarnoDialog { caption: "Planted"; width: 300; ZarnoText { text: "1,200 gold"; color: "#d33c3c" } })" },
    { "a chosen row on a mid grey", EViewFault::LowContrast, R"(
        ZarnoDialog { caption: "Planted"; width: 300
            Rectangle { width: 200; height: 20; color: "#505050"; ZarnoText { text: "Chosen spell" } } })" },
    { "a rich text's link in Qt's default blue", EViewFault::LowContrast, R"(
        ZarnoDialog { caption: "Planted"; width: 300
            ZarnoText { textFormat: Text.RichText
                text: "Read <a href=\"https://www.example.invalid/notes\" style=\"color:#0000ff\">the notes</a>" } })" },
    { "a styled text's link left in Qt's default link colour", EViewFault::LowContrast, R"(
        ZarnoDialog { caption: "Planted"; width: 300
            Text { color: "#f4f4f4"; textFormat: Text.StyledText
                text: "Read <a href=\"https://www.example.invalid/notes\">the notes</a>" } })" },
    { "a search field named only by its faint placeholder", EViewFault::LowContrast, R"(
        ZarnoDialog { caption: "Planted"; width: 300
            ZarnoTextField { width: 160; placeholderText: "Search"; placeholderTextColor: "#6e6e6e" } })" },
    { "a list with a bar only while it moves", EViewFault::NoScrollBar, R"(
        ZarnoDialog { caption: "Planted"; width: 300
            ListView { width: 150; height: 60; clip: true; model: 10
                delegate: ZarnoText { text: "Row " + index }
                ScrollBar.vertical: ScrollBar {} } })" },
    { "a list without a bar", EViewFault::NoScrollBar, R"(
        ZarnoDialog { caption: "Planted"; width: 300
            ListView { width: 150; height: 60; clip: true; model: 10
                delegate: ZarnoText { text: "Row " + index } } })" },
    { "an elided text without a tooltip", EViewFault::CutText, R"(
        ZarnoDialog { caption: "Planted"; width: 300
            ZarnoText { width: 80; elide: Text.ElideRight; text: "Bought by any trader of the town" } })" },
    { "a text wider than its box", EViewFault::CutText, R"(
        ZarnoDialog { caption: "Planted"; width: 300; ZarnoText { width: 80; text: "Bought by any trader" } })" },
    { "a combo box too narrow for its choice", EViewFault::CutText, R"(
        ZarnoDialog { caption: "Planted"; width: 300
            ComboBox { width: 90; model: ["Every creature of the swamp"] } })" },
    { "a mode button that ignores its check", EViewFault::CheckedLooksUnchecked, R"(
        ZarnoDialog { caption: "Planted"; width: 300
            Row { Repeater { model: 2
                Button { id: mode; checkable: true; checked: index === 0; text: "Mode " + index
                    contentItem: ZarnoText { text: mode.text }
                    background: Rectangle { color: "#1f1f1f"; border.color: "#787878" } } } } })" },
    { "a 32 px object in the corner of a 64 px place", EViewFault::ObjectInACorner, R"(
        ZarnoDialog { caption: "Planted"; width: 300
            SingleObjecAppearanceInstanceRenderer { width: 64; height: 64; typeid: 100 } })" },
    { "a leader's name cut beside a half empty level column", EViewFault::CutBesideRoom, R"(
        ZarnoDialog { caption: "Planted"; width: 300
            ListView { width: 260; height: 60; model: 2
                delegate: Row { spacing: 4
                    ZarnoText { width: 90; text: "20-60" }
                    ZarnoText { id: leader; width: 70; elide: Text.ElideRight; text: "Mira Quellstone"
                        ToolTip.text: leader.text } } } })" },
    { "a key half a row below its action", EViewFault::MisalignedRow, R"(
        ZarnoDialog { caption: "Planted"; width: 300
            ListView { width: 260; height: 130; model: 3
                delegate: Row {
                    ZarnoText { width: 150; text: "Open the map " + index }
                    Button { width: 100; text: "Ctrl+G" } } } })" },
    { "a label above the choices of its form row", EViewFault::MisalignedRow, R"(
        ZarnoDialog { caption: "Planted"; width: 300
            Row { spacing: 4
                ZarnoText { text: "Sex" }
                ZarnoRadioButton { text: "female" } } })" },
    { "an open combo box list with dark entries", EViewFault::LowContrast, R"(
        ZarnoDialog { caption: "Planted"; width: 300
            ZarnoPlainComboBox { id: box; objectName: "openList"; width: 160; model: ["Bramble Ward", "Still Water"]
                delegate: ItemDelegate { width: box.width
                    contentItem: ZarnoText { text: modelData; color: "black" } } } })" },
    { "a closed combo box with a dark value", EViewFault::LowContrast, R"(
        ZarnoDialog { caption: "Planted"; width: 300
            ZarnoPlainComboBox { width: 160; model: ["Bramble Ward"]; palette.buttonText: "#505050" } })" },
    { "an open combo box whose value stays on the style's mid grey", EViewFault::LowContrast, R"(
        ZarnoDialog { caption: "Planted"; width: 300
            ZarnoPlainComboBox { objectName: "openList"; width: 160; model: ["Bramble Ward", "Still Water"]
                palette.mid: "#787878" } })" },
    { "a labelled combo box 8 px right of the one above it", EViewFault::ComboBoxOutOfColumn, R"(
        ZarnoDialog { caption: "Planted"; width: 400
            Column { spacing: 4
                ZarnoComboBox { text: "Engine"; combo.width: 120; model: ["Software"] }
                ZarnoComboBox { x: 8; text: "Frame limit"; combo.width: 120; model: ["60"] } } })" },
    { "a configure button under the list that fills its widget", EViewFault::CoveredControl, R"(
        ZarnoSidebarWidget { caption: "Spells"
            ZarnoButton { anchors { right: parent.right; top: parent.top; margins: 2 }
                width: 16; height: 16; text: "..." }
            ListView { anchors.fill: parent; model: 3; delegate: ZarnoText { text: "Spell " + index } } })" },
    { "a tooltip of both forms of a time", EViewFault::BothLengthForms, R"(
        ZarnoDialog { caption: "Planted"; width: 300
            Rectangle { width: 34; height: 34; color: "#505050"
                Tooltip { anchors.fill: parent; text: "Time remaining: 1 h 30 min\u009c1h30" } } })" },
    { "an elided rich text of both forms of a time", EViewFault::BothLengthForms, R"(
        ZarnoDialog { caption: "Planted"; width: 300
            ZarnoText { width: 200; elide: Text.ElideRight; textFormat: Text.RichText
                text: "<b>Free reroll in</b> 1 h 30 min\u009c1h30" } })" },
    { "a label of both forms of a number that does not elide", EViewFault::BothLengthForms, R"(
        ZarnoDialog { caption: "Planted"; width: 300; ZarnoText { text: "1,234,567\u009c1,234 k" } })" },
    { "a lens help of both forms of a number", EViewFault::BothLengthForms, R"(
        ZarnoDialog { caption: "Planted"; width: 300
            Lenshelp { width: 40; height: 20; caption: "Gold"; content: "1,234,567\u009c1,234 k" } })" },
    { "a planted name drawn as rich text", EViewFault::NameAsMarkup, R"(
        ZarnoDialog { caption: "Planted"; width: 300
            ZarnoText { textFormat: Text.RichText; text: "Mira<b>a</b><img src=\"image://flat/e0e0e0\">" } })" },
    { "a planted name left to Qt's automatic format", EViewFault::NameAsMarkup, R"(
        ZarnoDialog { caption: "Planted"; width: 300
            Text { color: "#c0c0c0"; text: "Mira<b>a</b><img src=\"image://flat/e0e0e0\">" } })" },
    { "a planted name in a rich-text tooltip", EViewFault::NameAsMarkup, R"(
        ZarnoDialog { caption: "Planted"; width: 300
            Rectangle { width: 34; height: 34; color: "#505050"
                Tooltip { anchors.fill: parent; useRichText: true
                    text: "Mira<b>a</b><img src=\"image://flat/e0e0e0\">" } } })" },
    { "a planted name in the open list of the style's own combo box", EViewFault::NameAsMarkup, R"(
        ZarnoDialog { caption: "Planted"; width: 300
            ComboBox { objectName: "openList"; width: 280; model: ["Mira<b>a</b><img src=\"image://flat/e0e0e0\">"] } })" },
    { "bold words of the client's own in a plain label", EViewFault::MarkupAsWords, R"(
        ZarnoDialog { caption: "Planted"; width: 300; ZarnoText { text: "<b>Stage 1:</b> more damage" } })" },
    { "an escaped description in a plain label", EViewFault::MarkupAsWords, R"(
        ZarnoDialog { caption: "Planted"; width: 300; ZarnoText { text: "Lantern &amp; oil" } })" },
    { "line breaks of the client's own in a tooltip that is not asked for rich text", EViewFault::MarkupAsWords, R"(
        ZarnoDialog { caption: "Planted"; width: 300
            Rectangle { width: 34; height: 34; color: "#505050"
                Tooltip { anchors.fill: parent; text: "Loot categories:<br>Gold" } } })" },
    { "a 16 px icon squeezed to 8 px by its button's sides", EViewFault::IconOffItsSize, R"(
        ZarnoDialog { caption: "Planted"; width: 300
            Button { width: 26; height: 26; padding: 5; leftPadding: 9; rightPadding: 9
                contentItem: Image { source: "image://flat/e0e0e0"; fillMode: Image.PreserveAspectFit }
                background: Rectangle { color: "#1f1f1f"; border.color: "#787878" } } })" },
    { "a 16 px icon stretched over a 40 px button", EViewFault::IconOffItsSize, R"(
        ZarnoDialog { caption: "Planted"; width: 300
            Button { width: 40; height: 40; padding: 1
                contentItem: Image { source: "image://flat/e0e0e0"; fillMode: Image.PreserveAspectFit }
                background: Rectangle { color: "#1f1f1f"; border.color: "#787878" } } })" },
    { "a 26 px button beside a 22 px spin box, both at the top of their row", EViewFault::UnevenControlRow, R"(
        ZarnoDialog { caption: "Planted"; width: 300
            Row { spacing: 4
                ZarnoSpinBox { width: 70; from: 0; to: 23 }
                ZarnoButton { width: 60; height: 26; text: "Set" } } })" },
    { "a long name of a list's row under its scroll bar's handle", EViewFault::TextUnderScrollHandle, R"(
        ZarnoDialog { caption: "Planted"; width: 300
            ListView { id: list; width: 200; height: 60; clip: true; model: 10
                ScrollBar.vertical: ZarnoScrollBar {}
                delegate: ZarnoText { width: list.width; text: "Ferryman of the Saltmere harbour " + index } } })" },
    { "a dialog 1 px wider than the smallest window", EViewFault::LargerThanSmallestWindow, R"(
        ZarnoDialog { caption: "Planted"; width: 1025; Item { width: 10; height: 10 } })" },
    { "a dialog 1 px taller than the smallest window", EViewFault::LargerThanSmallestWindow, R"(
        ZarnoDialog { caption: "Planted"; width: 300
            Item { width: 10; height: 701 - ZarnoStyle.captionHeight - 2 * ZarnoStyle.marginUnrelated } })" },
    { "a captioned frame 1 px taller than the smallest window", EViewFault::LargerThanSmallestWindow, R"(
        ZarnoDialogFrameWithCaption { caption: "Planted"; width: 300; height: 701 })" },
};

// A view that avoids each planted fault the way the client's views do, in two columns so that it fits the smallest
// window, with what looks like a fault but is none: icon buttons that draw their picture at its own size or shrink
// it into a button too small for it, beside a spin box and a button of its height, a button's label in its padding,
// texts of several lengths in elided plain-text labels (one reads like markup), a picture strip in its window, a folded
// section, a list moved by buttons of its own, a check box inside a bordered frame, a row's amount field with its words
// in its padding, a row's object slot with its count in the slot's corner, checked and unchecked mode buttons, enabled
// and disabled, an object that fills its large place or is shrunk into a small one, a form row's label centred on its
// choice, words on a dark picture, large words and the placeholder of a labelled field that need only 3:1, disabled
// words, labelled combo boxes side by side in a row above one that starts the next line in their column, and a planted
// name shown as written in a label and its tooltip and escaped in rich text, and links of rich and styled text in the
// house link colour.
const char* const SoundView = R"(
    ZarnoDialog { caption: "Sound"; width: 640
        Row { width: parent.width
        Column { width: parent.width / 2; spacing: 4
            ZarnoCheckBox { text: "Track" }
            ZarnoText { width: 120; elide: Text.ElideRight; text: "Bought by any trader of the town"
                Tooltip { anchors.fill: parent; text: "Bought by any trader of the town" } }
            ComboBox { width: 120; model: ["All"]; palette.buttonText: "#f0f0f0" }
            ZarnoButton { width: 15; height: 15; text: "-" }
            ZarnoText { width: 45; elide: Text.ElideRight; text: "1,234,567\u009c1,234 k" }
            ZarnoText { width: 45; elide: Text.ElideRight; textFormat: Text.PlainText; text: "< 1 min\u009c<1m" }
            Item { width: 40; height: 10; clip: true
                Image { x: -30; width: 120; height: 10; source: "qrc:/images/timedisplay-scroll.png" } }
            Item { width: 100; height: 0; clip: true; ZarnoText { text: "Folded away" } }
            ListView { width: 60; height: 20; clip: true; interactive: false; orientation: ListView.Horizontal
                model: 5; delegate: Rectangle { width: 30; height: 20; color: "#505050" } }
            Rectangle { width: 200; height: 50; color: "transparent"; border.color: "#787878"
                ZarnoCheckBox { x: 4; y: 4; text: "Framed" } }
            ListView { width: 200; height: 40; interactive: false; model: 1
                delegate: Item { width: 200; height: 38
                    ContainerSlot { anchors.verticalCenter: parent.verticalCenter; slotText: "12"
                        objectAppearanceInstanceTypeId: 100 }
                    ZarnoText { x: 40; anchors.verticalCenter: parent.verticalCenter; text: "ember shard" } } }
            Row { spacing: 2
                ZarnoButton { width: 20; text: "C"; checkable: true; checked: true }
                ZarnoButton { width: 20; text: "S"; checkable: true } }
            Row { spacing: 2; enabled: false
                ZarnoButton { width: 20; text: "D"; checkable: true; checked: true }
                ZarnoButton { width: 20; text: "W"; checkable: true } }
            Row { spacing: 2
                SingleObjecAppearanceInstanceRenderer { width: 64; height: 64; scaleFactor: 2; typeid: 100 }
                SingleObjecAppearanceInstanceRenderer { width: 16; height: 16; typeid: 100 } }
            Row { spacing: 2
                ZarnoIconButton { width: 22; height: 22; padding: 3; anchors.verticalCenter: parent.verticalCenter
                    iconSource: "image://flat/e0e0e0" }
                ZarnoIconButton { width: 30; height: 30; iconSource: "image://flat/e0e0e0" }
                ZarnoIconButton { width: 15; height: 15; anchors.verticalCenter: parent.verticalCenter
                    iconSource: "image://flat/e0e0e0" } }
            Row { spacing: 2
                ZarnoSpinBox { width: 70; from: 0; to: 23 }
                ZarnoButton { width: 40; height: 22; text: "Set" } } }
        Column { width: parent.width / 2; spacing: 4
            Rectangle { width: 200; height: 20; color: "#5a6e8c"
                ZarnoText { anchors.verticalCenter: parent.verticalCenter; text: "Chosen row"; color: "#f0f0f0" } }
            Row { spacing: 4
                ZarnoText { anchors.verticalCenter: parent.verticalCenter; text: "Sex" }
                ZarnoRadioButton { text: "male" } }
            Image { width: 200; height: 20; source: "image://flat/1c1c1c"
                ZarnoText { anchors.verticalCenter: parent.verticalCenter; text: "Words on a dark picture" } }
            ZarnoText { text: "Sale"; color: "#d33c3c"; font.pixelSize: 24 }
            ZarnoText { text: "Ends today"; color: "#d33c3c"; font { pixelSize: 19; bold: true } }
            ZarnoTextField { width: 120; placeholderText: "Type to search" }
            Row { spacing: 4
                ZarnoText { anchors.verticalCenter: parent.verticalCenter; text: "Note" }
                ZarnoTextField { width: 120; placeholderText: "optional"; placeholderTextColor: "#6e6e6e" } }
            Row { enabled: false; ZarnoText { text: "Not for sale"; opacity: 0.5 } }
            Row { spacing: 4
                ZarnoComboBox { text: "Sort"; combo.width: 120; model: ["Name"] }
                ZarnoComboBox { text: "Filter"; combo.width: 120; model: ["All"] } }
            ZarnoComboBox { text: "Engine"; combo.width: 120; model: ["Software"] }
            ZarnoText { width: 200; elide: Text.ElideRight; text: "Mira<b>a</b><img src=\"image://flat/e0e0e0\">"
                Tooltip { anchors.fill: parent; text: "Mira<b>a</b><img src=\"image://flat/e0e0e0\">" } }
            ZarnoText { width: 300; wrapMode: Text.Wrap; textFormat: Text.RichText
                text: "<b>Trade</b> with Mira&lt;b&gt;a&lt;/b&gt;&lt;img src=&quot;image://flat/e0e0e0&quot;&gt;" }
            Row { spacing: 4
                ZarnoText { textFormat: Text.RichText
                    text: "Read <a href=\"https://www.example.invalid/notes\">the notes</a>" }
                ZarnoText { textFormat: Text.StyledText
                    text: "or <a href=\"https://www.example.invalid/guide\">the guide</a>" } }
            ListView { id: list; width: 300; height: 100; clip: true; model: 10
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
                delegate: Item { width: list.width - 12; height: 24
                    ZarnoText { anchors.verticalCenter: parent.verticalCenter; text: "Open the map " + index }
                    ZarnoTextField { x: 150; width: 40; anchors.verticalCenter: parent.verticalCenter; text: "0" }
                    ZarnoText { anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        text: "Ctrl+G" } } } } } })";

// Pictures of one colour for the planted views: "image://flat/e0e0e0" is a light grey one.
class TFlatPictureProvider : public QQuickImageProvider
{
public:
    // The Image type makes Qt ask through requestImage() and not through the pixmap or texture
    // calls, so that is the one method to override.
    TFlatPictureProvider()
        : QQuickImageProvider(QQuickImageProvider::Image)
    {
    }

    // The requested size is left unnamed and unused: every picture comes out 16 x 16. The icon
    // views count on that. A 26 px button with 9 px of padding left and right leaves 26 - 18 = 8
    // px for the 16 px picture, and a 40 px button with 1 px of padding offers it 38 px.
    QImage requestImage(const QString& Id, QSize* pSize, const QSize&) override
    {
        // RGB32 has no alpha channel, so the picture is opaque and the pixels behind words on it
        // have exactly the colour named in the address.
        QImage Picture(16, 16, QImage::Format_RGB32);
        // The id comes without its '#', because in an address that sign would begin a fragment and
        // be split off. "e0e0e0" becomes the colour "#e0e0e0" here.
        Picture.fill(QColor(QLatin1Char('#') + Id));
        // Qt takes the picture's own size from here, and an Image without a set width or height
        // gets its size from it. The pointer may be null, hence the test.
        if (pSize != nullptr) {
            *pSize = Picture.size();
        }
        return Picture;
    }
};

// GoogleTest makes a new object of this class for each TEST_F, so engine, window and warnings
// start fresh in every test. Within one test they persist, also over several calls of show().
class ViewFaultsTest : public testsupport::TStagedViewTest
{
protected:
    // Everything the views look up by name, the picture provider and the storages, has to be in
    // the engine before the first show(), because bindings are evaluated while the component is
    // created.
    void SetUp() override
    {
        // Comes first so that warnings raised by any later step are gathered too. The tests that
        // show a view end by asking that this list is empty: a misspelt property or a failed
        // binding in a planted view would otherwise leave it showing something else than intended.
        collectWarnings(m_Engine, m_Warnings);
        m_Engine.addImageProvider(QStringLiteral("flat"), new TFlatPictureProvider);
        // The object renderers draw the standard file's objects.
        m_Engine.rootContext()->setContextProperty(
            QStringLiteral("AppearanceInstanceGenericStorageManager"), &m_Storages);
        // The same size as the Item that show() wraps around a body. It is smaller than the
        // smallest game window on purpose or not, the size check must not depend on it: a dialog
        // 1024 px wide has to pass in this window of 640 px.
        m_Window.resize(640, 480);
        // Shown, so that the contrast check can draw it and read the pixels behind words on a picture.
        m_Window.show();
        // A failed ASSERT in SetUp keeps the test body from running, so no check reads a window
        // that never came up.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    }

    // The view made from Body, laid out as the next frame shows it.
    QQuickItem* show(const char* Body)
    {
        // Needed just for the creation: the items live on after the component is gone, while the
        // engine has to outlive them.
        QQmlComponent Component(&m_Engine);
        Component.setData(QByteArray("import QtQuick 2.15\nimport QtQuick.Controls 2.15\n"
                                     "import com.halvorn.qmlcomponents 1.0\nItem { width: 640; height: 480\n")
                + Body + "\n}",
            QUrl(QStringLiteral("planted.qml")));
        // create() runs before reset() deletes the previous view, so for a moment both exist;
        // afterwards the window holds the new one alone. If the creation fails, the old view is
        // deleted all the same and m_pView is null, so no test can go on with a stale view.
        m_pView.reset(qobject_cast<QQuickItem*>(Component.create()));
        if (m_pView == nullptr) {
            // ADD_FAILURE and not ASSERT: the fatal macros return without a value and so do not
            // compile in a function that returns a pointer. The callers' ASSERT_NE on the result
            // is what ends the test.
            ADD_FAILURE() << qPrintable(Component.errorString());
            return nullptr;
        }
        // Sets the visual parent, not the QObject parent, so m_pView stays the one owner. It has
        // to come before the popups are opened below, since a popup needs a window to open in.
        m_pView->setParentItem(m_Window.contentItem());
        // A combo box named "openList" shows its list open, as the player's click leaves it.
        for (QQuickItem* pBox : m_pView->findChildren<QQuickItem*>(QStringLiteral("openList"))) {
            // The popup is reached by property and method name, because Qt's class for it is not
            // part of the public C++ interface. The box must be in the window by now, and the
            // list's rows appear with the frames drawn next.
            QMetaObject::invokeMethod(pBox->property("popup").value<QObject*>(), "open");
        }
        // The lists make their rows on the frame's polish; a second frame settles what the rows' sizes moved.
        m_Window.grabWindow();
        // Do not merge this with the call above: sizes that change while the first frame is
        // polished would otherwise be read half settled, and a check could report a place the
        // player does not see.
        m_Window.grabWindow();
        // Still owned by the fixture and valid until the next show() or the end of the test.
        // Callers must not delete it.
        return m_pView.get();
    }

    // Joins the fault lines for a failure message, one to a row; no faults give an empty string.
    // Callers pass the result through qPrintable, since GoogleTest's stream takes a char pointer.
    static QString linesOf(const std::vector<gallerytest::TViewFault>& Faults)
    {
        QStringList Lines;
        for (const gallerytest::TViewFault& Fault : Faults) {
            Lines << Fault.line;
        }
        return Lines.join(QLatin1Char('\n'));
    }

    // Declared before the engine so that it is destroyed after it: the root context holds a bare
    // pointer to this member and does not own it. The object renderers with typeid 100 draw from
    // these standard appearances.
    zarno::appearances::TAppearanceInstanceGenericStoragesManager m_Storages {
        std::make_shared<zarno::appearances::TAppearanceInstanceFactory>(
            assetgen::TAppearancesFileBuilder::standard().load())
    };
    // Must stay above m_Window and m_pView. Members are destroyed in reverse order, so the view
    // and its bindings go before the engine that runs them.
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    // Declared after the window, so the view is deleted first and leaves the content item while
    // that still exists.
    std::unique_ptr<QQuickItem> m_pView;
    // Filled through collectWarnings() and not cleared between calls of show(), so a test with
    // many views sees the warnings of all of them together.
    QStringList m_Warnings;
};

} // namespace

// Proves that each check fires at all. Without it a check that had stopped seeing its fault would
// still let every sound view pass.
TEST_F(ViewFaultsTest, EachPlantedViewIsReportedWithItsKindOfFault)
{
    for (const TPlantedView& Planted : PlantedViews) {
        const QQuickItem* pView = show(Planted.qml);
        // Ends the loop at the first view that cannot be made, so the views after it are not tried
        // in that run. A check that misses its fault is only an EXPECT and lets the loop go on.
        ASSERT_NE(pView, nullptr) << Planted.name;
        // Reads from the window's content item and not from pView: Qt Quick Controls puts the
        // items of an open popup in the window's overlay, beside the view. Below pView the entries
        // of an "openList" box would be missed.
        const auto Faults = gallerytest::viewFaults(m_Window.contentItem());
        // One fault of the right kind is enough, whatever item its line names. So a view should
        // not show its kind by accident through some other item, or the planted one could go
        // unseen without notice.
        const bool Found = std::any_of(Faults.begin(), Faults.end(),
            [&Planted](const gallerytest::TViewFault& Fault) { return Fault.kind == Planted.kind; });
        // The message lists what was found instead, which tells a check that saw nothing from one
        // that put the fault under another kind.
        EXPECT_TRUE(Found) << "the checks did not see " << Planted.name << "; they found:\n"
                           << qPrintable(linesOf(Faults));
    }
    // Checked once after the loop, so a warning may come from any of the views; its own text has
    // to tell which.
    EXPECT_TRUE(m_Warnings.isEmpty()) << qPrintable(m_Warnings.join(QLatin1Char('\n')));
}

// The counterpart of the test above: it fails when a check grows too eager. Here no fault of any
// kind is let through, so anything added to SoundView must pass every check and not just the one
// it was added for.
TEST_F(ViewFaultsTest, AViewWithoutThePlantedFaultsIsClean)
{
    ASSERT_NE(show(SoundView), nullptr);
    const auto Faults = gallerytest::viewFaults(m_Window.contentItem());
    // On failure the lines name the items at fault, which is the quickest way to find the part of
    // the long view that is concerned.
    EXPECT_TRUE(Faults.empty()) << qPrintable(linesOf(Faults));
    EXPECT_TRUE(m_Warnings.isEmpty()) << qPrintable(m_Warnings.join(QLatin1Char('\n')));
}

// A dialog exactly as large as the smallest window fits it: the player reaches all of it.
TEST_F(ViewFaultsTest, ADialogAsLargeAsTheSmallestWindowFitsIt)
{
    // The dialog adds its caption and a margin above and below its content, so the item takes 700
    // less these three and the whole comes to exactly 700 px. The same sum with 701 is among the
    // planted views. Together they pin the limit: 1024 x 700 fits, 1 px more does not.
    ASSERT_NE(show(R"(
        ZarnoDialog { caption: "Planted"; width: 1024
            Item { width: 10; height: 700 - ZarnoStyle.captionHeight - 2 * ZarnoStyle.marginUnrelated } })"),
        nullptr);
    const auto Faults = gallerytest::viewFaults(m_Window.contentItem());
    // Asks about this one kind alone. The dialog is larger than the test's own window, and what
    // other checks make of that is not the matter here.
    EXPECT_TRUE(std::none_of(Faults.begin(), Faults.end(), [](const gallerytest::TViewFault& Fault) {
        return Fault.kind == EViewFault::LargerThanSmallestWindow;
    })) << qPrintable(linesOf(Faults));
    EXPECT_TRUE(m_Warnings.isEmpty()) << qPrintable(m_Warnings.join(QLatin1Char('\n')));
}

// The open list of a house combo box reads as its closed box does: light words on the dark list, the highlighted entry
// on its highlight, and the box under the list on its pressed colour.
TEST_F(ViewFaultsTest, AnOpenHouseComboBoxListIsClean)
{
    // The name "openList" is what makes show() open the list; with another name the box would stay
    // closed and its entries would not be on show.
    ASSERT_NE(show(R"(
        ZarnoDialog { caption: "Planted"; width: 300
            ZarnoPlainComboBox { objectName: "openList"; width: 160; model: ["Bramble Ward", "Still Water"] } })"),
        nullptr);
    m_Window.grabWindow();
    const auto Faults = gallerytest::viewFaults(m_Window.contentItem());
    // Asks for no fault of any kind, so the entries' contrast, the highlight and the box under the
    // list are all covered at once.
    EXPECT_TRUE(Faults.empty()) << qPrintable(linesOf(Faults));
    // Guards against an empty success: had the list not opened, there would be no faults in it
    // either. So the items are read once more to see that the entries were among them.
    const gallerytest::TShownView Shown = gallerytest::shownItems(m_Window.contentItem());
    // "Still Water" is the second entry. The closed box shows the first one, "Bramble Ward", so
    // this text can come from the open list alone.
    EXPECT_TRUE(std::any_of(Shown.items.begin(), Shown.items.end(), [](const gallerytest::TShownItem& Entry) {
        return gallerytest::itemText(Entry.item) == QLatin1String("Still Water");
    })) << "the open list was not read";
    EXPECT_TRUE(m_Warnings.isEmpty()) << qPrintable(m_Warnings.join(QLatin1Char('\n')));
}

// The house combo box lists names from outside as written, where the style's own list would draw them as markup.
TEST_F(ViewFaultsTest, AnOpenHouseComboBoxListShowsAPlantedNameAsWritten)
{
    // The first entry is the same name that the planted views put into the style's own ComboBox,
    // where NameAsMarkup must be reported. The width is the same too, so the type of the box makes
    // the difference.
    ASSERT_NE(show(R"(
        ZarnoDialog { caption: "Planted"; width: 300
            ZarnoPlainComboBox { objectName: "openList"; width: 280
                model: ["Mira<b>a</b><img src=\"image://flat/e0e0e0\">", "Still Water"] } })"),
        nullptr);
    const auto Faults = gallerytest::viewFaults(m_Window.contentItem());
    // Other kinds are left aside here; the test before this one already asks for a list without
    // any fault, with plain names.
    EXPECT_TRUE(std::none_of(Faults.begin(), Faults.end(), [](const gallerytest::TViewFault& Fault) {
        return Fault.kind == EViewFault::NameAsMarkup;
    })) << qPrintable(linesOf(Faults));
    const gallerytest::TShownView Shown = gallerytest::shownItems(m_Window.contentItem());
    EXPECT_TRUE(std::any_of(Shown.items.begin(), Shown.items.end(), [](const gallerytest::TShownItem& Entry) {
        return gallerytest::itemText(Entry.item).startsWith(QLatin1String("Mira<b>"));
    })) << "the open list was not read";
    EXPECT_TRUE(m_Warnings.isEmpty()) << qPrintable(m_Warnings.join(QLatin1Char('\n')));
}

// Buttons that only look covered: under an area that watches the hover, one that takes the right button only, a
// tooltip, a list the player cannot drag and a switched-off area; a button in a row of a list. Covered on purpose:
// a button under the shield behind a dialog that waits for an answer, and under another dialog.
TEST_F(ViewFaultsTest, AButtonThatTakesItsOwnPressOrIsCoveredOnPurposeIsNoFault)
{
    // Each 20 px row puts one harmless cover over a button. The "Cut" list is 20 px high with two
    // 20 px rows: "Cut 1" would lie from 20 to 40 px, just where the MouseArea of the next item
    // stands, but the list clips it away, so nothing visible is covered. The dialogs "Below" and
    // "Above" stand at the same place, and the later one is stacked on top, so its MouseArea lies
    // over the button "Under".
    const char* const ReachableButtons = R"(
        Item { anchors.fill: parent
            ZarnoDialog { x: 0; y: 0; caption: "Planted"; width: 300
                Column { width: parent.width
                    Item { width: 200; height: 20
                        ZarnoButton { width: 60; height: 20; text: "Hover" }
                        MouseArea { anchors.fill: parent; hoverEnabled: true; acceptedButtons: Qt.NoButton } }
                    Item { width: 200; height: 20
                        ZarnoButton { width: 60; height: 20; text: "Right" }
                        MouseArea { anchors.fill: parent; acceptedButtons: Qt.RightButton } }
                    Item { width: 200; height: 20
                        ZarnoButton { width: 60; height: 20; text: "Tip" }
                        Tooltip { anchors.fill: parent; text: "Shown while hovered" } }
                    Item { width: 200; height: 20
                        ZarnoButton { width: 60; height: 20; text: "Still" }
                        ListView { anchors.fill: parent; interactive: false; model: 1
                            delegate: Item { width: 200; height: 20 } } }
                    Item { width: 200; height: 20
                        ZarnoButton { width: 60; height: 20; text: "Off" }
                        MouseArea { anchors.fill: parent; enabled: false } }
                    Item { width: 200; height: 20
                        ZarnoButton { width: 60; height: 20; text: "Shielded" }
                        ZarnoMouseShield {} }
                    ListView { width: 200; height: 40; model: 2
                        delegate: ZarnoButton { width: 60; height: 20; text: "Row " + index } }
                    ListView { width: 200; height: 20; clip: true; model: 2
                        delegate: ZarnoButton { width: 60; height: 20; text: "Cut " + index } }
                    Item { width: 200; height: 20
                        MouseArea { anchors.fill: parent } } } }
            ZarnoDialog { x: 320; y: 0; caption: "Below"; width: 200
                ZarnoButton { width: 60; height: 20; text: "Under" } }
            ZarnoDialog { x: 320; y: 0; caption: "Above"; width: 200
                MouseArea { width: 180; height: 40 } } })";
    ASSERT_NE(show(ReachableButtons), nullptr);
    const auto Faults = gallerytest::viewFaults(m_Window.contentItem());
    // Looks for CoveredControl alone, so the view is free to show faults of other kinds. On
    // failure the lines say which button was taken for covered.
    const bool Covered = std::any_of(Faults.begin(), Faults.end(),
        [](const gallerytest::TViewFault& Fault) { return Fault.kind == EViewFault::CoveredControl; });
    EXPECT_FALSE(Covered) << qPrintable(linesOf(Faults));
    EXPECT_TRUE(m_Warnings.isEmpty()) << qPrintable(m_Warnings.join(QLatin1Char('\n')));
}

// Words on a picture are read against the window as it is drawn. A view whose window cannot be drawn (here it
// stands in none) is reported as such, once, instead of passing with its words unread.
TEST_F(ViewFaultsTest, WordsOnAPictureThatCannotBeDrawnAreAFaultOfTheView)
{
    // Two texts on two pictures, so that the test can tell one report for the whole view from one
    // report for each text. The light picture gives a contrast fault once it can be drawn, the
    // dark one does not.
    const char* const WordsOnPictures = R"(
        ZarnoDialog { caption: "Planted"; width: 300
            Column {
                Image { width: 200; height: 30; source: "image://flat/e0e0e0"
                    ZarnoText { anchors.verticalCenter: parent.verticalCenter; text: "Lanterns along the pier" } }
                Image { width: 200; height: 30; source: "image://flat/1c1c1c"
                    ZarnoText { anchors.verticalCenter: parent.verticalCenter; text: "Boats at rest" } } } })";
    ASSERT_NE(show(WordsOnPictures), nullptr);
    // Counts instead of asking whether there is any, because "once" is part of the rule under
    // test.
    const auto countOf = [](const std::vector<gallerytest::TViewFault>& Faults, EViewFault Kind) {
        return std::count_if(
            Faults.begin(), Faults.end(), [Kind](const gallerytest::TViewFault& Fault) { return Fault.kind == Kind; });
    };
    // First the same view inside its window, as a control: it shows that the words can be judged,
    // so that the different result further down comes from the missing window and not from the
    // view.
    const auto Drawn = gallerytest::viewFaults(m_Window.contentItem());
    EXPECT_EQ(countOf(Drawn, EViewFault::NoPicture), 0) << qPrintable(linesOf(Drawn));
    // Exactly one: the words on #e0e0e0 are too faint, those on #1c1c1c read well. Two would mean
    // that the dark picture was not taken into account, none that the light one was not.
    EXPECT_EQ(countOf(Drawn, EViewFault::LowContrast), 1) << qPrintable(linesOf(Drawn));

    // Takes the view out of the window without deleting it; m_pView still owns it. The items keep
    // the places and sizes they got from the frames drawn before.
    m_pView->setParentItem(nullptr);
    // Has to start from the view itself, since the window's content item no longer holds it.
    const auto Undrawn = gallerytest::viewFaults(m_pView.get());
    // An ASSERT, because the lines below use the found fault: with none in the list, find_if would
    // return the end and reading its line would be undefined.
    ASSERT_EQ(countOf(Undrawn, EViewFault::NoPicture), 1) << qPrintable(linesOf(Undrawn));
    // Words that could not be compared with their background must not be given a ratio either. The
    // light picture's fault from above gives way to the NoPicture report.
    EXPECT_EQ(countOf(Undrawn, EViewFault::LowContrast), 0) << qPrintable(linesOf(Undrawn));
    const auto Fault = std::find_if(Undrawn.begin(), Undrawn.end(),
        [](const gallerytest::TViewFault& Each) { return Each.kind == EViewFault::NoPicture; });
    // The single fault counts both texts, also the one that would read well: without a picture
    // nobody can tell the two apart.
    EXPECT_TRUE(Fault->line.contains(QLatin1String("2 text(s)"))) << qPrintable(Fault->line);
    EXPECT_TRUE(Fault->line.contains(QLatin1String("Lanterns along the pier"))) << qPrintable(Fault->line);
    EXPECT_TRUE(m_Warnings.isEmpty()) << qPrintable(m_Warnings.join(QLatin1Char('\n')));
}

// The allowance for speech bubbles covers a bubble over a creature's name, not what else is wrong with a bubble.
TEST_F(ViewFaultsTest, AnAllowedFaultWaivesOnlyItsKindAndItems)
{
    // One entry of each form. The first holds for every view through "*" and needs both items in
    // the line; the second holds for one named view and, with a null other item, needs the first
    // item alone.
    const std::vector<gallerytest::TAllowedFault> Allowed = {
        { "*", EViewFault::OverlappingTexts, "bubbleText", "creatureName", "bubbles may cover a neighbour's name" },
        { "dialog-highscores-page", EViewFault::CutAtSide, "highscoresTable", nullptr, "row background" },
    };
    const struct
    {
        // The picture's name, compared with the view of each allowance.
        const char* view;
        gallerytest::TViewFault fault;
        // Whether an allowance covers the fault. Among the cases that are not waived, each differs
        // from an allowance in one respect: the other item is statusText, the kind is LowContrast
        // or CutText, or the view is dialog-stash.
        bool waived;
    } Cases[] = {
        { "game-window",
            { EViewFault::OverlappingTexts,
                QStringLiteral(
                    "ZarnoText bubbleText \"Hi\" and Text creatureName \"Mira\" are drawn over each other") },
            true },
        { "game-window",
            { EViewFault::OverlappingTexts,
                QStringLiteral(
                    "ZarnoText bubbleText \"Hi\" and ZarnoText statusText \"Saved\" are drawn over each other") },
            false },
        { "game-window", { EViewFault::LowContrast, QStringLiteral("ZarnoText bubbleText \"Hi\" reads 1.2:1") },
            false },
        { "game-window", { EViewFault::CutText, QStringLiteral("ZarnoText bubbleText \"Hi\" is cut short") }, false },
        { "dialog-highscores-page",
            { EViewFault::CutAtSide,
                QStringLiteral("Rectangle is cut off at the side of the scrolling highscoresTable") },
            true },
        { "dialog-stash",
            { EViewFault::CutAtSide,
                QStringLiteral("Rectangle is cut off at the side of the scrolling highscoresTable") },
            false },
    };
    for (const auto& Case : Cases) {
        // Hands over one fault at a time, so an empty result means that this very fault was waived
        // and a line left over means that it was not.
        const QStringList Unexpected = gallerytest::unexpectedFaults(QLatin1String(Case.view), { Case.fault }, Allowed);
        // The comparison works in both directions: a waiver that is too wide fails the false
        // cases, and one that is too narrow fails the true ones.
        EXPECT_EQ(Unexpected.isEmpty(), Case.waived) << Case.view << ": " << qPrintable(Case.fault.line);
    }
}

// A plain TEST without the fixture: the formula needs neither an engine nor a window.
TEST(ViewContrastTest, RatiosFollowTheLuminanceOfBothColours)
{
    // The ratio is (lighter + 0.05) / (darker + 0.05) over the relative luminances, as WCAG
    // defines it. White on black gives 1.05 / 0.05 = 21, and equal colours give 1. For #c0c0c0 on
    // #363636 the luminances are about 0.527 and 0.037, so 0.577 / 0.087 comes to about 6.64. The
    // black and white pair stands here in both orders, because the result must not depend on which
    // colour is the text.
    const struct
    {
        const char* first;
        const char* second;
        double ratio;
    } Cases[] = {
        { "#000000", "#ffffff", 21.0 },
        { "#ffffff", "#000000", 21.0 },
        { "#c0c0c0", "#c0c0c0", 1.0 },
        // The selected rows' words before they were mended: under the readable 3:1.
        { "#c0c0c0", "#5a6e8c", 2.85 },
        { "#c0c0c0", "#363636", 6.64 },
    };
    for (const auto& Case : Cases) {
        // The expected ratios are rounded to two decimals, and the tolerance of 0.02 takes up that
        // rounding. It is still far too small to hide a wrong weight for one of the colour
        // channels in the #5a6e8c case.
        EXPECT_NEAR(gallerytest::contrastRatio(QColor(Case.first), QColor(Case.second)), Case.ratio, 0.02)
            << Case.first << " on " << Case.second;
    }
}

#include "TQmlViewTest.h"

#include <gtest/gtest.h>

#include "qmlcomponents/QuickItemSearch.h"
#include "support/DisabledControlLook.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickView>

#include <algorithm>
#include <vector>

namespace {

// Each house control twice, enabled and disabled.
const char* const ControlsDocument = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0
Column {
    width: 500; height: 400
    ZarnoCheckBox { objectName: "checkBox"; text: "Show arcs" }
    ZarnoCheckBox { objectName: "checkBoxDisabled"; text: "Show arcs"; enabled: false }
    ZarnoComboBox { objectName: "comboBox"; text: "Arc Size"; model: ["Small", "Large"] }
    ZarnoComboBox { objectName: "comboBoxDisabled"; text: "Arc Size"; model: ["Small", "Large"]; enabled: false }
    ZarnoSlider { objectName: "slider"; width: 200; text: "Volume" }
    ZarnoSlider { objectName: "sliderDisabled"; width: 200; text: "Volume"; enabled: false }
    ZarnoTextField { objectName: "textField"; text: "heal friend" }
    ZarnoTextField { objectName: "textFieldDisabled"; text: "heal friend"; enabled: false }
    ZarnoNonLinearSlider { objectName: "amountSlider"; width: 200; maximumAmount: 100 }
    ZarnoNonLinearSlider { objectName: "amountSliderDisabled"; width: 200; maximumAmount: 100; enabled: false }
    ZarnoPlainSlider { objectName: "plainSlider"; width: 200 }
    ZarnoPlainSlider { objectName: "plainSliderDisabled"; width: 200; enabled: false }
    ZarnoTextInput { objectName: "textInput"; width: 200; height: 16; text: "heal friend" }
    ZarnoTextInput { objectName: "textInputDisabled"; width: 200; height: 16; text: "heal friend"; enabled: false }
    ZarnoTextArea { objectName: "textArea"; width: 200; height: 30; text: "heal friend" }
    ZarnoTextArea { objectName: "textAreaDisabled"; width: 200; height: 30; text: "heal friend"; enabled: false }
    ZarnoButton { objectName: "button"; text: "Keep" }
    ZarnoButton { objectName: "buttonDisabled"; text: "Keep"; enabled: false }
    ZarnoRadioButton { objectName: "radioButton"; text: "Sell" }
    ZarnoRadioButton { objectName: "radioButtonDisabled"; text: "Sell"; enabled: false }
    ZarnoPlainComboBox { objectName: "plainComboBox"; model: ["Small", "Large"] }
    ZarnoPlainComboBox { objectName: "plainComboBoxDisabled"; model: ["Small", "Large"]; enabled: false }
})";

class HouseControlsDisabledLookTest : public qmlcomponentstest::TQmlViewTest
{
protected:
    void showControls()
    {
        ASSERT_NO_FATAL_FAILURE(showDocument(QStringLiteral("Controls.qml"), QString::fromUtf8(ControlsDocument)));
    }

    // The words a control draws (its label, its value), each with the opacity it is drawn at below the control.
    static void collectWords(const QQuickItem* pItem, qreal Opacity, std::vector<std::pair<QString, qreal>>& Words)
    {
        if (!pItem->isVisible()) {
            return;
        }
        const qreal Drawn = Opacity * pItem->opacity();
        const QString Text = pItem->property("text").toString();
        if ((pItem->inherits("QQuickText") || pItem->inherits("QQuickTextInput") || pItem->inherits("QQuickTextEdit"))
            && !Text.isEmpty()) {
            Words.emplace_back(Text, Drawn);
        }
        for (const QQuickItem* pChild : pItem->childItems()) {
            collectWords(pChild, Drawn, Words);
        }
    }

    const QQuickItem* control(const std::string& Name) const
    {
        return m_pView->rootObject()->findChild<QQuickItem*>(QString::fromStdString(Name));
    }

    std::vector<std::pair<QString, qreal>> wordsOf(const std::string& Name) const
    {
        std::vector<std::pair<QString, qreal>> Words;
        if (const QQuickItem* pControl = control(Name)) {
            collectWords(pControl, 1.0, Words);
        }
        return Words;
    }

    // The opacity of a picture of the control (its groove, handle, frame or arrows) as the window draws it. Owner
    // names the property that holds the inner Qt Quick control, empty where the house control is one itself.
    qreal partOpacity(const std::string& Name, const char* Owner, const char* Part) const
    {
        const QQuickItem* pControl = control(Name);
        if (pControl != nullptr && *Owner != '\0') {
            pControl = pControl->property(Owner).value<QQuickItem*>();
        }
        return drawnOpacity(pControl, Part);
    }

    static qreal drawnOpacity(const QQuickItem* pControl, const char* Part)
    {
        const auto* pPart = pControl != nullptr ? pControl->property(Part).value<QQuickItem*>() : nullptr;
        if (pPart == nullptr || !pPart->isVisible()) {
            ADD_FAILURE() << qPrintable(pControl != nullptr ? pControl->objectName() : QString()) << " draws no "
                          << Part;
            return -1;
        }
        return testsupport::opacityUpTo(pPart);
    }
};

// A disabled control reads as disabled by every word it draws and by the parts the player handles: a bright label,
// value, handle or field beside dimmed arrows looks like a control the player could change.
TEST_F(HouseControlsDisabledLookTest, EveryWordAndHandledPartOfADisabledControlIsDimmed)
{
    ASSERT_NO_FATAL_FAILURE(showControls());
    const struct
    {
        const char* control;
        std::size_t words;
        const char* owner;
        std::vector<const char*> parts;
    } Controls[] = {
        { "checkBox", 1, "", { "indicator" } },
        { "comboBox", 2, "combo", { "indicator" } },
        { "slider", 1, "slider", { "handle", "background" } },
        { "textField", 1, "", { "background" } },
        { "amountSlider", 0, "", { "handle", "background" } },
        { "plainSlider", 0, "", { "handle", "background" } },
        { "textInput", 1, "", {} },
        { "textArea", 1, "", {} },
        { "button", 1, "", {} },
        { "radioButton", 1, "", { "indicator" } },
        { "plainComboBox", 1, "", { "indicator" } },
    };
    for (const auto& Control : Controls) {
        const std::string Enabled = Control.control;
        const std::string Disabled = Enabled + "Disabled";
        const auto Bright = wordsOf(Enabled);
        ASSERT_EQ(Bright.size(), Control.words) << Enabled;
        for (const auto& [Text, Opacity] : Bright) {
            EXPECT_DOUBLE_EQ(Opacity, 1.0) << Enabled << " draws \"" << qPrintable(Text) << "\" dimmed";
        }
        const auto Dimmed = wordsOf(Disabled);
        ASSERT_EQ(Dimmed.size(), Control.words) << Disabled;
        for (const auto& [Text, Opacity] : Dimmed) {
            EXPECT_LE(Opacity, 0.5) << Disabled << " draws \"" << qPrintable(Text) << "\" bright";
        }
        for (const char* Part : Control.parts) {
            EXPECT_DOUBLE_EQ(partOpacity(Enabled, Control.owner, Part), 1.0)
                << Enabled << " draws its " << Part << " dimmed";
            EXPECT_LE(partOpacity(Disabled, Control.owner, Part), 0.5)
                << Disabled << " draws its " << Part << " bright";
        }
    }
}

// The sliders of the views, each in its view as the game loads it: a disabled one beside a live one must not look
// alike (the market's accept sliders wait for an offer to be chosen).
TEST_F(HouseControlsDisabledLookTest, EverySliderOfTheViewsIsDimmedWhileDisabled)
{
    const struct
    {
        const char* view;
        const char* slider;
        std::size_t count;
        bool enabled;
    } Sliders[] = {
        { "market.qml", "acceptAmount", 2, false },
        { "market.qml", "offerAmount", 1, true },
        { "SelectObjectAmountDialog.qml", "amountSlider", 1, true },
        { "TransferCreditsDialog.qml", "amount", 1, true },
    };
    for (const auto& Slider : Sliders) {
        SCOPED_TRACE(std::string(Slider.view) + " " + Slider.slider);
        // A document of its own per view: the engine keeps what it loaded from a file name.
        ASSERT_NO_FATAL_FAILURE(showDocument(QStringLiteral("Shown%1").arg(QLatin1String(Slider.view)),
            QStringLiteral("import QtQuick 2.15\nLoader { source: \"qrc:/qml/%1\" }").arg(QLatin1String(Slider.view))));
        const QList<QQuickItem*> Found
            = zarno::qmlcomponents::findDescendantItems(m_pView->rootObject(), QString::fromLatin1(Slider.slider));
        ASSERT_EQ(std::size_t(Found.size()), Slider.count);
        const char* const Parts[] = { "handle", "background" };
        for (QQuickItem* pSlider : Found) {
            ASSERT_EQ(pSlider->isEnabled(), Slider.enabled);
            for (const char* Part : Parts) {
                if (Slider.enabled) {
                    EXPECT_DOUBLE_EQ(drawnOpacity(pSlider, Part), 1.0)
                        << "the live slider draws its " << Part << " dimmed";
                }
            }
            pSlider->setEnabled(false);
            for (const char* Part : Parts) {
                EXPECT_LE(drawnOpacity(pSlider, Part), 0.5) << "the disabled slider draws its " << Part << " bright";
            }
        }
    }
}

// The exiva options' name lists keep their full frames while their switch is off: the frame, its scroll bar and
// every word dim with it, so that a list that takes no names does not look ready for typing.
TEST_F(HouseControlsDisabledLookTest, AnExivaNameListSwitchedOffIsDimmedFrameAndWords)
{
    ASSERT_NO_FATAL_FAILURE(showDocument(QStringLiteral("ShownExivaOptions.qml"), QStringLiteral(R"(
import QtQuick 2.15
import "qrc:/qml"
ExivaOptionsDialog {
    controller: QtObject {
        property bool allowEveryone: false
        property bool allowGuild: true
        property bool allowParty: true
        property bool allowVIPs: false
        property bool allowCharacterWhitelist: true
        property bool allowGuildWhitelist: false
        property string characterWhitelist: "Tamsin Reed"
        property string guildWhitelist: "Lantern Keepers"
    }
})")));
    const struct
    {
        const char* list;
        bool on;
    } Lists[] = { { "characterWhitelist", true }, { "guildWhitelist", false } };
    for (const auto& List : Lists) {
        SCOPED_TRACE(List.list);
        const QQuickItem* pList = control(List.list);
        ASSERT_NE(pList, nullptr);
        const auto Frames
            = zarno::qmlcomponents::findDescendantItems(const_cast<QQuickItem*>(pList), QStringLiteral("frame"));
        ASSERT_EQ(Frames.size(), 1);
        const auto Words = wordsOf(List.list);
        ASSERT_EQ(Words.size(), 2U) << "the heading and the names";
        if (List.on) {
            EXPECT_DOUBLE_EQ(testsupport::opacityUpTo(Frames.front()), 1.0);
            for (const auto& [Text, Opacity] : Words) {
                EXPECT_DOUBLE_EQ(Opacity, 1.0) << qPrintable(Text);
            }
        } else {
            EXPECT_LE(testsupport::opacityUpTo(Frames.front()), 0.5) << "the frame looks ready for typing";
            for (const auto& [Text, Opacity] : Words) {
                EXPECT_LE(Opacity, 0.5) << qPrintable(Text);
                EXPECT_GT(Opacity, 0.3) << qPrintable(Text) << " is dimmed twice, hard to read";
            }
        }
    }
}

// The push buttons, radio buttons and combo boxes of the views, each in its view as the game loads it, whatever
// their names and wherever they sit: disabled, each draws its words or picture and its indicator dimmed, as the
// house's controls do. Qt's own controls draw a disabled one in the colours of a live one. (The account creation's
// controls are checked in its own program, which can start the web engine.)
TEST_F(HouseControlsDisabledLookTest, EveryButtonRadioButtonAndComboBoxOfTheViewsIsDimmedWhileDisabled)
{
    const struct
    {
        const char* view;
        std::size_t leastControls;
    } Views[] = {
        { "OptionsPageActionBars.qml", 10 },
        { "OptionsPageBasic.qml", 1 },
        { "OptionsPageButtonBar.qml", 5 },
        { "OptionsPageHotkeys.qml", 7 },
        { "OptionsPageScreenshots.qml", 2 },
        { "CharacterTradeDialog.qml", 2 },
        { "CharacterWorldTransferDialog.qml", 1 },
        { "ExivaOptionsDialog.qml", 2 },
        { "FriendsBadgesPage.qml", 5 },
        { "FriendsFriendListPage.qml", 4 },
        { "FriendsInvitesPage.qml", 3 },
        { "HighscorePage.qml", 1 },
        { "HousesInfoDialog.qml", 5 },
        { "ImbuingDialog.qml", 2 },
        { "ItemInfoDialog.qml", 2 },
        { "MarketCategorySelection.qml", 1 },
        { "MonstersDialog.qml", 1 },
        { "StashDialog.qml", 2 },
        { "market.qml", 2 },
    };
    for (const auto& View : Views) {
        SCOPED_TRACE(View.view);
        ASSERT_NO_FATAL_FAILURE(showDocument(QStringLiteral("Shown%1").arg(QLatin1String(View.view)),
            QStringLiteral("import QtQuick 2.15\nLoader { source: \"qrc:/qml/%1\" }").arg(QLatin1String(View.view))));
        const QList<QQuickItem*> Controls = zarno::qmlcomponents::findDescendantItemsOfClass(
            m_pView->rootObject(), { "QQuickButton", "QQuickRadioButton", "QQuickComboBox" });
        EXPECT_GE(static_cast<std::size_t>(Controls.size()), View.leastControls);
        for (QQuickItem* pControl : Controls) {
            const QString Name
                = pControl->objectName().isEmpty() ? pControl->property("text").toString() : pControl->objectName();
            pControl->setEnabled(false);
            const QStringList Bright = testsupport::brightPartsOfDisabledControl(pControl);
            EXPECT_TRUE(Bright.isEmpty())
                << qPrintable(Name) << " draws its " << qPrintable(Bright.join(" and ")) << " bright while disabled";
        }
    }
}

} // namespace

namespace {

// A spin box at an end of its range cannot step further that way: that step's sign fades, the other stays bright.
TEST_F(HouseControlsDisabledLookTest, ASpinBoxDimsTheStepItCannotTake)
{
    ASSERT_NO_FATAL_FAILURE(showDocument(QStringLiteral("SpinBoxes.qml"), QStringLiteral(R"(
import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0
Column {
    width: 200; height: 100
    ZarnoSpinBox { objectName: "atLeast"; from: 1; to: 9; value: 1 }
    ZarnoSpinBox { objectName: "atMost"; from: 1; to: 9; value: 9 }
    ZarnoSpinBox { objectName: "between"; from: 1; to: 9; value: 5 }
})")));
    const struct
    {
        const char* box;
        bool down;
        bool up;
    } Boxes[] = { { "atLeast", false, true }, { "atMost", true, false }, { "between", true, true } };
    for (const auto& Box : Boxes) {
        SCOPED_TRACE(Box.box);
        QQuickItem* pBox = m_pView->rootObject()->findChild<QQuickItem*>(QLatin1String(Box.box));
        ASSERT_NE(pBox, nullptr);
        for (const auto& [Indicator, Live] : { std::pair { "down", Box.down }, std::pair { "up", Box.up } }) {
            const auto* pStep = pBox->property(Indicator).value<QObject*>();
            ASSERT_NE(pStep, nullptr) << Indicator;
            auto* pButton = pStep->property("indicator").value<QQuickItem*>();
            ASSERT_NE(pButton, nullptr) << Indicator;
            const QList<QQuickItem*> Signs = zarno::qmlcomponents::findDescendantItemsOfClass(pButton, { "QQuickText" });
            ASSERT_EQ(Signs.size(), 1) << Indicator;
            const qreal Opacity = testsupport::opacityUpTo(Signs.first());
            EXPECT_TRUE(Live ? Opacity == 1.0 : Opacity <= 0.5) << Indicator << " sign drawn at " << Opacity;
        }
    }
}

// The brightest grey of the pixels a step button draws inside its frame.
int brightestSignPixel(const QImage& Frame, const QQuickItem* pButton)
{
    const QRect Area = pButton->mapRectToScene(QRectF(0, 0, pButton->width(), pButton->height()))
                           .toAlignedRect()
                           .adjusted(1, 1, -1, -1)
                           .intersected(Frame.rect());
    int Brightest = 0;
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y) {
        for (int X = Area.left(); X <= Area.right(); ++X) {
            Brightest = std::max(Brightest, qGray(Frame.pixel(X, Y)));
        }
    }
    return Brightest;
}

// As the player sees them: a live "-" shines as brightly as the "+" beside it, and a step the box cannot take reads
// plainly dimmer than a live one, the minus as much as the plus.
TEST_F(HouseControlsDisabledLookTest, ALiveStepSignShinesAsBrightlyAsItsNeighbourAndADimmedOneReadsDimmer)
{
    ASSERT_NO_FATAL_FAILURE(showDocument(QStringLiteral("SpinBoxPixels.qml"), QStringLiteral(R"(
import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0
Column {
    width: 200; height: 100
    spacing: 4
    ZarnoSpinBox { objectName: "between"; from: 0; to: 23; value: 20 }
    ZarnoSpinBox { objectName: "atLeast"; from: 0; to: 59; value: 0 }
    ZarnoSpinBox { objectName: "atMost"; from: 0; to: 59; value: 59 }
})")));
    const QImage Frame = grabShownFrame();
    ASSERT_FALSE(Frame.isNull());
    const auto brightest = [&](const char* pBox, const char* pIndicator) {
        const QQuickItem* pSpinBox = m_pView->rootObject()->findChild<QQuickItem*>(QLatin1String(pBox));
        const auto* pStep = pSpinBox != nullptr ? pSpinBox->property(pIndicator).value<QObject*>() : nullptr;
        const auto* pButton = pStep != nullptr ? pStep->property("indicator").value<QQuickItem*>() : nullptr;
        EXPECT_NE(pButton, nullptr) << pBox << " " << pIndicator;
        return pButton != nullptr ? brightestSignPixel(Frame, pButton) : -1;
    };
    const int LivePlus = brightest("between", "up");
    const int LiveMinus = brightest("between", "down");
    const int DimmedMinus = brightest("atLeast", "down");
    const int DimmedPlus = brightest("atMost", "up");
    EXPECT_GE(LivePlus, 200) << "the live plus is faint";
    EXPECT_GE(LiveMinus, LivePlus * 9 / 10)
        << "the live minus reads " << LiveMinus << " beside the plus's " << LivePlus;
    for (const auto& [pName, Dimmed] : { std::pair { "minus", DimmedMinus }, std::pair { "plus", DimmedPlus } }) {
        EXPECT_LE(Dimmed, LivePlus * 7 / 10)
            << "the dimmed " << pName << " reads " << Dimmed << " against the live " << LivePlus;
    }
}

} // namespace

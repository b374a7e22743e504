/*
 * Presses real mouse buttons on controls in a QML view and compares the sound ids that a spy has
 * recorded. For each row of a table, middleOf() turns an object name into a point in the scene,
 * and pressAndRelease() clicks there and gives the sounds heard before and after letting go. A
 * control that can act has to play the press sound at once and the release sound afterwards, and
 * one that cannot act has to stay silent. The first test uses the document that SetUp() shows, the
 * second replaces it with a larger one built from the views' own controls.
 */
#include "TQmlViewTest.h"

#include "ClientStageDir.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "support/TSoundHelperSpy.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QResource>
#include <QTest>

#include <utility>
#include <vector>

namespace {

// The tests compare whole lists of these ids, so a sound that is missing, doubled or out of order
// fails.
constexpr int PressSound = 2774;
constexpr int ReleaseSound = 2775;

// The house's buttons, a disabled one among them, and a tab as the tab bars build theirs.
const char* const PressablesDocument = R"(
import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0
Item {
    width: 400; height: 200
    ZarnoButton { objectName: "button"; x: 10; y: 10; width: 100; height: 30; text: "Sell" }
    ZarnoButton { objectName: "disabledButton"; x: 120; y: 10; width: 100; height: 30; text: "Buy"; enabled: false }
    ZarnoIconButton { objectName: "iconButton"; x: 230; y: 10 }
    Rectangle {
        objectName: "tab"
        x: 10; y: 60; width: 120; height: 24
        color: "grey"
        ZarnoTabMouseArea { anchors.fill: parent; acceptedButtons: Qt.LeftButton | Qt.RightButton }
    }
})";

// Holds one sound spy for each test and starts with the document of the basic controls on show.
class PressSoundsTest : public qmlcomponentstest::TQmlViewTest
{
protected:
    static void SetUpTestSuite()
    {
        // This static method hides the one of the base class, so the base setup has to be called
        // by hand. It runs once for the suite and not before each test.
        ASSERT_NO_FATAL_FAILURE(TQmlViewTest::SetUpTestSuite());
        // The views' picture buttons take their size from their pictures, which come with the graphics resource file.
        QResource::registerResource(QStringLiteral(CLIENT_STAGE_DIR "/bin/graphics_resources.rcc"));
    }

    void SetUp() override
    {
        // Runs before every test of the fixture. A test that needs other controls calls
        // showDocument() again and must look its items up after that, from the new root object.
        ASSERT_NO_FATAL_FAILURE(showDocument(QStringLiteral("Pressables.qml"), QString::fromUtf8(PressablesDocument)));
    }

    // Gives the point at half the item's height and at XFraction of its width, in scene
    // coordinates as the mouse events need them. The item called "button" stands at (10, 10) and
    // measures 100 x 30, so the default fraction gives (60, 25). Other fractions serve items with
    // several pressable parts side by side.
    QPoint middleOf(const char* Name, qreal XFraction = 0.5)
    {
        // Items that repeaters and styles create are found in the visual tree only.
        auto* pItem = zarno::qmlcomponents::findDescendantItem(m_pView->rootObject(), QString::fromLatin1(Name));
        EXPECT_NE(pItem, nullptr) << Name;
        // EXPECT does not end the test, so a missing item is reported by name and the result is
        // the point (0, 0). The row then goes on with a click in the corner, and the sound checks
        // that follow it may fail as a consequence.
        return pItem ? pItem->mapToScene(QPointF(pItem->width() * XFraction, pItem->height() / 2)).toPoint() : QPoint();
    }

    // The sounds played while the button is held, and all of them once it is let go.
    std::pair<std::vector<int>, std::vector<int>> pressAndRelease(const QPoint& At, Qt::MouseButton Button)
    {
        // Forgets the sounds of earlier clicks, so each result belongs to one click alone.
        m_Sounds.sounds.clear();
        QTest::mousePress(m_pView.get(), Button, Qt::NoModifier, At);
        // Lets the events that the press has queued run before the sounds are read.
        QCoreApplication::processEvents();
        // A copy taken while the button is still down. The spy goes on recording, so this moment
        // cannot be told from the final list.
        std::vector<int> WhilePressed = m_Sounds.soundIds();
        QTest::mouseRelease(m_pView.get(), Button, Qt::NoModifier, At);
        QCoreApplication::processEvents();
        // The second list is not limited to the release: it holds the press sound as well, as
        // nothing is cleared in between.
        return { std::move(WhilePressed), m_Sounds.soundIds() };
    }

    // Constructed with the fixture and so before SetUp() runs, which means that it is listening
    // before the document is loaded.
    testsupport::TSoundHelperSpy m_Sounds;
};

TEST_F(PressSoundsTest, PressingAButtonOrATabSoundsThePressAndLettingGoTheRelease)
{
    const struct
    {
        const char* item;
        Qt::MouseButton button;
        // The full list expected after the release. Empty means that the click must make no sound
        // at all.
        std::vector<int> sounds;
    } Cases[] = {
        { "button", Qt::LeftButton, { PressSound, ReleaseSound } },
        { "iconButton", Qt::LeftButton, { PressSound, ReleaseSound } },
        { "tab", Qt::LeftButton, { PressSound, ReleaseSound } },
        { "disabledButton", Qt::LeftButton, {} },
        // The right button opens a tab's menu.
        { "tab", Qt::RightButton, {} },
    };
    for (const auto& Case : Cases) {
        // The item is looked up again for every row, so its position is the current one even if an
        // earlier click has moved it.
        const auto [WhilePressed, Sounds] = pressAndRelease(middleOf(Case.item), Case.button);
        EXPECT_EQ(Sounds, Case.sounds) << Case.item;
        // The comparison above cannot see when a sound came. A control that played both sounds on
        // release would pass it, but would have none here while the button is held.
        EXPECT_EQ(WhilePressed.size(), Case.sounds.empty() ? 0U : 1U) << "the press sounds at once: " << Case.item;
    }
}

// The buttons that the views draw themselves, each as its view declares it: the dialogs' text button, the button
// bar's and the news button, the action bar's scroll arrows and lock, the spin box's steps, the store's category
// buttons, the sidebar manager's buttons, the chat console's picture buttons, the message box's buttons, the
// calendar's month arrows, the skill wheel's held steps, the minimap marker's symbols, the minimap's rose, the chat's
// secondary channel tab, the character selection's pin and the imbuing dialog's slot and premium buttons.
const char* const ViewButtonsDocument = R"(
import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0
import "qrc:/qml"
Item {
    width: 1760; height: 1080
    DialogTextButton { objectName: "textButton"; x: 10; y: 10; text: "OK" }
    DialogTextButton { objectName: "disabledTextButton"; x: 110; y: 10; text: "Apply"; enabled: false }
    ActionBarLockButton { objectName: "lockButton"; x: 210; y: 10; width: 20; height: 20 }
    NewsButton { objectName: "newsButton"; x: 240; y: 10 }
    ZarnoSpinBox { objectName: "spinBox"; x: 280; y: 10; from: 0; to: 10; value: 5 }
    SidebarManager {
        objectName: "sidebarManager"
        x: 360; y: 10; height: 60
        controller: QtObject {
            property bool canOpenSidebar: true
            property bool canCloseLeftSidebar: false
            property bool canCloseRightSidebar: false
            function openAdditionalSidebar(Position) {}
            function closeSidebarClosestToGamewindow(Position) {}
        }
    }
    StoreCategoryWithSubcategory {
        x: 390; y: 10
        controller: QtObject {
            property string selectedCategoryName: ""
            property var dynamicallyLoadedImageManager: null
            function selectCategory(Name) {}
        }
        category: QtObject {
            property string name: "Coins"
            property var subcategoryList: []
            property var imageIdentifiers: []
        }
        fixedIcon: "/images/icon-zarnostore.png"
    }
    ButtonBarPanel { x: 10; y: 80 }
    Item {
        x: 10; y: 200; width: 600; height: 30
        ActionBar { }
    }
    Chat { x: 10; y: 250; width: 600; height: 300 }
    Item {
        x: 420; y: 80; width: 360; height: 160
        ZarnoMessageDialog { buttons: [{ label: "Yes", identifier: 1 }] }
    }
    ZarnoCalendarDatePicker { x: 620; y: 250; width: 170; height: 170 }
    SkillWheelTileInformation {
        x: 820; y: 10; width: 170
        isLocalPlayer: true
        isPremium: true
        canBeIncreased: true
        totalSkillPoints: 10
        informationSet: QtObject {
            property int currentSkillPoints: 1
            property int maximumSkillPoints: 5
            property bool canBeIncreased: true
            property bool canBeDecreased: true
            property string aug1Info: ""
            property string smallPerkHover: ""
            property string smallPerkSumInfo: ""
            property string mediumPerkHover: ""
            property string mediumPerkInfo: ""
            property bool mediumPerkUnlocked: false
            property string mediumPerkAdditional: ""
        }
    }
    Item {
        x: 700; y: 420; width: 300; height: 380
        EditMinimapMarkerDialog { }
    }
    ZarnoMinimapRose { objectName: "minimapRose"; x: 10; y: 570 }
    Item {
        x: 1000; y: 10; width: 750; height: 420
        CharacterSelection {
            controller: QtObject {
                property var characterList: [{ characterName: "Aldwyn Rook", isPinned: true, isMainCharacter: false,
                    isHidden: false, dailyRewardState: 2, level: 8, vocation: "Knight", world: "Morvale" }]
                property int sortColumn: 1
                property int sortOrder: Qt.AscendingOrder
                property bool showOutfits: false
                property bool isPremium: true
                property bool recoverySetupComplete: true
                property int lastSelectedIndex: 0
                property bool showHiddenCharacters: false
                property string accountPremiumStatus: ""
                property bool showGetPremiumButton: false
                property var premiumFeaturesModel: []
                property bool clientSettingSmoothFiltering: false
                function onPinnedChanged(Name, Pinned) {}
                function setSortOrder(Column, Order) {}
                function getCharacterIndexForSearchString(Text) { return -1 }
            }
        }
    }
    Item {
        x: 1000; y: 440; width: 600; height: 630
        ImbuingDialog {
            controller: QtObject {
                property bool clientSettingSmoothFiltering: false
                property int imbuedItemObjectID: 0
                property int imbuedItemObjectCount: 1
                property int imbuedItemLiquidType: 0
                property int imbuedItemHookDirection: 0
                property int imbuedItemObjectUpgradeTier: 0
                property bool isPremium: false
                property var imbuementSlots: [
                    { slotId: 0, isActiveInUi: true, imageSource: "", isAvailableForImbuement: true },
                    { slotId: 1, isActiveInUi: false, imageSource: "", isAvailableForImbuement: false }]
                property var imbuementCategories: ["Hollow"]
                property var imbuementNamesForCategory: ["Faint Hollow"]
                property var existingImbuement: null
                property QtObject currentImbuementData: QtObject {
                    property string name: "Faint Hollow"
                    property string description: "Draws a little strength back."
                    property bool premiumOnly: true
                    property bool isDummyWhenNoImbuementAvailable: false
                    property var astralSources: []
                    property bool enoughAstralSourcesForImbuement: true
                    property real goldCost: 1000
                    property string goldCostString: "1,000"
                    property real protectionGoldCost: 500
                    property string protectionGoldCostString: "500"
                    property real goldPlusProtectionGoldCost: 1500
                    property string goldPlusProtectionGoldCostString: "1,500"
                    property real successRate: 0.9
                    property string successRateString: "90%"
                }
                function requestSelectImbuementSlot(Slot) {}
                function requestOpenStoreWithPremiumCategory() {}
            }
        }
    }
})";

TEST_F(PressSoundsTest, EveryButtonOfTheViewsSoundsThePressAndTheRelease)
{
    // Replaces the document from SetUp(). It stands in ASSERT_NO_FATAL_FAILURE because the lines
    // below use the root object, which is of no use if loading failed.
    ASSERT_NO_FATAL_FAILURE(
        showDocument(QStringLiteral("ViewButtons.qml"), QString::fromUtf8(ViewButtonsDocument)));
    // A scroll arrow is disabled at the end of an empty bar: enabled here, as it is beside a full one.
    auto* pScroll = m_pView->rootObject()->findChild<QQuickItem*>("scrollForwardButton");
    // Fatal, unlike the check in middleOf(), because the pointer is used on the next line.
    ASSERT_NE(pScroll, nullptr);
    pScroll->setEnabled(true);

    // All rows click in the same document, one after the other, so whatever a click changes is
    // still in effect for the rows after it. The silent rows rest on values in the document:
    // disabledTextButton has enabled set to false, the sidebar controller allows neither side to
    // be closed, and slot 1 is neither active nor available.
    const struct
    {
        const char* item;
        // Where in the item's width to click. The spin box is one item with a step at each end:
        // 0.05 hits the one and 0.95 the other, while 0.5 would land between them.
        qreal xFraction;
        std::vector<int> sounds;
    } Cases[] = {
        { "textButton", 0.5, { PressSound, ReleaseSound } },
        { "disabledTextButton", 0.5, {} },
        { "lockButton", 0.5, { PressSound, ReleaseSound } },
        { "newsButton", 0.5, { PressSound, ReleaseSound } },
        { "spinBox", 0.05, { PressSound, ReleaseSound } },
        { "spinBox", 0.95, { PressSound, ReleaseSound } },
        { "addSidebarButton", 0.5, { PressSound, ReleaseSound } },
        // It cannot act now: it stays silent, as a disabled button does.
        { "removeSidebarButton", 0.5, {} },
        { "categoryButton", 0.5, { PressSound, ReleaseSound } },
        { "buttonBarDropdownButton", 0.5, { PressSound, ReleaseSound } },
        { "scrollForwardButton", 0.5, { PressSound, ReleaseSound } },
        { "chatSpeechVolumeButton", 0.5, { PressSound, ReleaseSound } },
        { "messageDialogButton", 0.5, { PressSound, ReleaseSound } },
        { "previousMonthButton", 0.5, { PressSound, ReleaseSound } },
        // Its mouse area lies over the house button to repeat while held.
        { "increaseButton", 0.5, { PressSound, ReleaseSound } },
        { "symbolButton3", 0.5, { PressSound, ReleaseSound } },
        { "minimapRose", 0.5, { PressSound, ReleaseSound } },
        { "chatSecondaryChannelArea", 0.5, { PressSound, ReleaseSound } },
        { "pinButton", 0.5, { PressSound, ReleaseSound } },
        { "slotButton0", 0.5, { PressSound, ReleaseSound } },
        // A locked slot cannot be chosen: silent, as a disabled button is.
        { "slotButton1", 0.5, {} },
        { "premiumButton", 0.5, { PressSound, ReleaseSound } },
    };
    for (const auto& Case : Cases) {
        // The spin box has two rows under one name, so the fraction is part of the trace: the
        // first reads "spinBox at 0.050000". The trace also covers a failed lookup inside
        // middleOf().
        SCOPED_TRACE(std::string(Case.item) + " at " + std::to_string(Case.xFraction));
        // Only the left button is used here. The silence of the right button is checked on the tab
        // in the test above.
        const auto [WhilePressed, Sounds] = pressAndRelease(middleOf(Case.item, Case.xFraction), Qt::LeftButton);
        EXPECT_EQ(Sounds, Case.sounds);
        // One sound for a control that can act and none for a silent one, counted before the
        // button is let go.
        EXPECT_EQ(WhilePressed.size(), Case.sounds.empty() ? 0U : 1U) << "the press sounds at once";
    }
}

} // namespace

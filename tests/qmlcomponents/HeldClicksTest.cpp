#include "TQmlViewTest.h"

#include "qmlcomponents/QuickItemSearch.h"
#include "support/PointerMoves.h"
#include "support/ViewRows.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPoint>
#include <QPointF>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

namespace {

// On the left the game screen's rule: a field that takes the keyboard back on the next pass of the event loop
// whenever it loses it, as the chat's input line does, beside the house's controls. On the right a dialog on its
// mouse shield; while it is open the field keeps the keyboard no more ("keep" false), as the chat while a dialog is.
const char* const HeldClicksDocument = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0
import "qrc:/qmlcomponents"
Item {
    width: 520; height: 300
    property string clicked: ""
    property bool keep: true
    TextField {
        id: field; objectName: "field"
        x: 10; y: 10; width: 150
        onActiveFocusChanged: keeper.restart()
    }
    Timer { id: keeper; interval: 0; onTriggered: if (parent.keep) field.forceActiveFocus() }
    ZarnoButton { objectName: "button"; x: 10; y: 50; width: 40; height: 20; text: "x"; onClicked: parent.clicked = objectName }
    ZarnoIconButton { objectName: "iconButton"; x: 60; y: 50; onClicked: parent.clicked = objectName }
    ZarnoCheckBox { objectName: "checkBox"; x: 90; y: 50; onClicked: parent.clicked = objectName }
    ZarnoRadioButton { objectName: "radioButton"; x: 130; y: 50; text: "r"; onClicked: parent.clicked = objectName }
    ZarnoPlainComboBox { objectName: "comboBox"; x: 10; y: 90; width: 120; model: ["one", "two", "three"] }
    ZarnoPlainSlider { objectName: "slider"; x: 10; y: 140; width: 200; from: 0; to: 100; stepSize: 1 }
    Item {
        x: 260; width: 260; height: 300
        ZarnoMouseShield {
            TextField { objectName: "dialogField"; x: 10; y: 10; width: 150 }
            ZarnoButton {
                objectName: "dialogButton"; x: 10; y: 50; width: 40; height: 20; text: "ok"
                onClicked: parent.parent.parent.clicked = objectName
            }
            ZarnoPlainComboBox { objectName: "dialogComboBox"; x: 10; y: 90; width: 120; model: ["one", "two", "three"] }
            ZarnoPlainSlider { objectName: "dialogSlider"; x: 10; y: 140; width: 200; from: 0; to: 100; stepSize: 1 }
        }
    }
})";

class HeldClicksTest : public qmlcomponentstest::TQmlViewTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(
            showDocument(QStringLiteral("HeldClicks.qml"), QString::fromUtf8(HeldClicksDocument), EWindowWait::Active));
        field("field")->forceActiveFocus();
        QCoreApplication::processEvents();
        ASSERT_TRUE(field("field")->hasActiveFocus());
    }

    QQuickItem* field(const char* pName) const
    {
        auto* pItem = zarno::qmlcomponents::findDescendantItem(m_pView->rootObject(), QString::fromLatin1(pName));
        EXPECT_NE(pItem, nullptr) << pName;
        return pItem;
    }
    QString clicked() const { return m_pView->rootObject()->property("clicked").toString(); }
    QPoint at(const QQuickItem& Item, qreal XFraction) const
    {
        return Item.mapToScene(QPointF(Item.width() * XFraction, Item.height() / 2)).toPoint();
    }
    static QObject* popupOf(QQuickItem& Box)
    {
        return QQmlProperty::read(&Box, QStringLiteral("popup")).value<QObject*>();
    }
};

// Each button kind of the house answers a held click while the field keeps the keyboard, and leaves it there.
TEST_F(HeldClicksTest, AHeldClickOnAButtonClicksItAndTheKeyboardStaysWithTheField)
{
    for (const char* pName : { "button", "iconButton", "checkBox", "radioButton" }) {
        m_pView->rootObject()->setProperty("clicked", QString());
        testsupport::heldClickOn(*m_pView, *field(pName));
        EXPECT_EQ(clicked(), QString::fromLatin1(pName));
        EXPECT_TRUE(field("field")->hasActiveFocus()) << pName;
    }
    EXPECT_TRUE(field("checkBox")->property("checked").toBool());
    EXPECT_TRUE(field("radioButton")->property("checked").toBool());
}

// The combo box's list opens and stays open, an entry picked in it is taken; a drag moves the slider.
TEST_F(HeldClicksTest, AHeldClickOpensTheComboBoxsListAndADragMovesTheSliderWhileTheFieldKeepsTheKeyboard)
{
    QQuickItem& Box = *field("comboBox");
    testsupport::heldClickOn(*m_pView, Box);
    QObject* pPopup = popupOf(Box);
    ASSERT_NE(pPopup, nullptr);
    ASSERT_TRUE(pPopup->property("visible").toBool()) << "the list closed when the field took the keyboard back";
    EXPECT_TRUE(field("field")->hasActiveFocus());
    auto* pList = pPopup->property("contentItem").value<QQuickItem*>();
    QQuickItem* pEntry = testsupport::viewRowItem(pList, 2);
    ASSERT_NE(pEntry, nullptr);
    testsupport::heldClickOn(*m_pView, *pEntry);
    EXPECT_EQ(Box.property("currentIndex").toInt(), 2);
    EXPECT_TRUE(field("field")->hasActiveFocus());

    QQuickItem& Slider = *field("slider");
    testsupport::heldDrag(*m_pView, at(Slider, 0.1), at(Slider, 0.75));
    EXPECT_GT(Slider.property("value").toDouble(), 60);
    EXPECT_TRUE(field("field")->hasActiveFocus());
}

// In a dialog a press gives a slider or a combo box the keyboard, whose keys then move it on; a button is reached by
// Tab and answers Space, and a press leaves the keyboard in the dialog's field.
TEST_F(HeldClicksTest, InADialogAPressGivesAValueControlTheKeyboardForItsKeys)
{
    m_pView->rootObject()->setProperty("keep", false);
    field("dialogField")->forceActiveFocus();
    testsupport::heldClickOn(*m_pView, *field("dialogButton"));
    EXPECT_EQ(clicked(), QStringLiteral("dialogButton"));
    EXPECT_TRUE(field("dialogField")->hasActiveFocus());
    m_pView->rootObject()->setProperty("clicked", QString());
    QTest::keyClick(m_pView.get(), Qt::Key_Tab);
    ASSERT_TRUE(field("dialogButton")->hasActiveFocus());
    QTest::keyClick(m_pView.get(), Qt::Key_Space);
    EXPECT_EQ(clicked(), QStringLiteral("dialogButton"));

    QQuickItem& Slider = *field("dialogSlider");
    testsupport::heldClick(m_pView.get(), Qt::LeftButton, Qt::NoModifier, at(Slider, 0.5));
    ASSERT_TRUE(Slider.hasActiveFocus());
    const double Value = Slider.property("value").toDouble();
    QTest::keyClick(m_pView.get(), Qt::Key_Right);
    EXPECT_EQ(Slider.property("value").toDouble(), Value + 1);

    QQuickItem& Box = *field("dialogComboBox");
    testsupport::heldClickOn(*m_pView, Box);
    ASSERT_TRUE(Box.hasActiveFocus());
    ASSERT_TRUE(popupOf(Box)->property("visible").toBool());
    QTest::keyClick(m_pView.get(), Qt::Key_Down);
    QTest::keyClick(m_pView.get(), Qt::Key_Return);
    EXPECT_EQ(Box.property("currentIndex").toInt(), 1);
}

} // namespace

#include "TQmlViewTest.h"

#include "support/TSoundHelperSpy.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <vector>

namespace {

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

class PressSoundsTest : public qmlcomponentstest::TQmlViewTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(showDocument(QStringLiteral("Pressables.qml"), QString::fromUtf8(PressablesDocument)));
    }

    QPoint middleOf(const char* Name)
    {
        auto* pItem = m_pView->rootObject()->findChild<QQuickItem*>(Name);
        EXPECT_NE(pItem, nullptr) << Name;
        return pItem ? pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint() : QPoint();
    }

    testsupport::TSoundHelperSpy m_Sounds;
};

TEST_F(PressSoundsTest, PressingAButtonOrATabSoundsThePressAndLettingGoTheRelease)
{
    const struct
    {
        const char* item;
        Qt::MouseButton button;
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
        m_Sounds.sounds.clear();
        const QPoint At = middleOf(Case.item);
        QTest::mousePress(m_pView.get(), Case.button, Qt::NoModifier, At);
        QCoreApplication::processEvents();
        const std::vector<int> WhilePressed = m_Sounds.soundIds();
        QTest::mouseRelease(m_pView.get(), Case.button, Qt::NoModifier, At);
        QCoreApplication::processEvents();
        EXPECT_EQ(m_Sounds.soundIds(), Case.sounds) << Case.item;
        EXPECT_EQ(WhilePressed.size(), Case.sounds.empty() ? 0U : 1U) << "the press sounds at once: " << Case.item;
    }
}

} // namespace

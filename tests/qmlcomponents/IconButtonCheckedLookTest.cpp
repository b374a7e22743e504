#include "TQmlViewTest.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QQuickView>

#include <algorithm>
#include <cmath>

namespace {

// The contrast of two opaque colours as the web's accessibility guidelines measure it, from 1:1 to 21:1.
qreal iconButtonContrast(const QColor& First, const QColor& Second)
{
    const auto luminance = [](const QColor& Colour) {
        const auto channel
            = [](qreal Value) { return Value <= 0.03928 ? Value / 12.92 : std::pow((Value + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(Colour.redF()) + 0.7152 * channel(Colour.greenF()) + 0.0722 * channel(Colour.blueF());
    };
    const qreal A = luminance(First);
    const qreal B = luminance(Second);
    return (std::max(A, B) + 0.05) / (std::min(A, B) + 0.05);
}

using IconButtonCheckedLookTest = qmlcomponentstest::TQmlViewTest;

// The chosen one of a row of picture buttons (a VIP's icon, a battle list filter) stands out from its neighbours by
// its frame and its face, enabled or not: a frame a shade lighter than the others is missed at a glance.
TEST_F(IconButtonCheckedLookTest, ACheckedIconButtonStandsApartFromItsNeighboursByFrameAndFace)
{
    ASSERT_NO_FATAL_FAILURE(showDocument(QStringLiteral("IconButtons.qml"), QStringLiteral(R"(
import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0
Rectangle {
    width: 200; height: 60
    color: ZarnoStyle.dialogBackgroundColor
    Row {
        x: 10; y: 10
        spacing: 4
        ZarnoIconButton { objectName: "plain"; width: 22; height: 22; checkable: true }
        ZarnoIconButton { objectName: "chosen"; width: 22; height: 22; checkable: true; checked: true }
        ZarnoIconButton { objectName: "plainDisabled"; width: 22; height: 22; checkable: true; enabled: false }
        ZarnoIconButton {
            objectName: "chosenDisabled"; width: 22; height: 22; checkable: true; checked: true; enabled: false
        }
    }
})")));
    const QImage Frame = grabShownFrame();
    ASSERT_FALSE(Frame.isNull());
    // A pixel of the frame (the middle of the left edge) and of the face (inside the frame, off the centre where
    // a picture would stand).
    const auto pixelOf = [&](const char* pName, bool Face) {
        const QQuickItem* pButton = m_pView->rootObject()->findChild<QQuickItem*>(QLatin1String(pName));
        EXPECT_NE(pButton, nullptr) << pName;
        if (pButton == nullptr) {
            return QColor();
        }
        const QPointF Local = Face ? QPointF(3, 3) : QPointF(0, pButton->height() / 2);
        return QColor(Frame.pixel(pButton->mapToScene(Local).toPoint()));
    };
    const struct
    {
        const char* plain;
        const char* chosen;
    } Pairs[] = { { "plain", "chosen" }, { "plainDisabled", "chosenDisabled" } };
    for (const auto& Pair : Pairs) {
        SCOPED_TRACE(Pair.chosen);
        const qreal FrameContrast = iconButtonContrast(pixelOf(Pair.plain, false), pixelOf(Pair.chosen, false));
        const qreal FaceContrast = iconButtonContrast(pixelOf(Pair.plain, true), pixelOf(Pair.chosen, true));
        EXPECT_GE(FrameContrast, 3.0) << "the frames of the chosen and the plain button are alike";
        EXPECT_GE(FaceContrast, 1.5) << "the faces of the chosen and the plain button are alike";
    }
}

} // namespace

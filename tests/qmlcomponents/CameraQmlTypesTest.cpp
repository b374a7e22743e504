#include "QmlDocumentFixture.h"
#include "qmlcomponents/appearance/TWorldMapCameraQmlType.h"
#include "qmlcomponents/appearance/TWorldMapCameraViewportQmlType.h"
#include "qmlcomponents/appearance/TWorldMapCoordinateQmlType.h"
#include "qmlcomponents/appearance/TWorldMapCuboidQmlType.h"
#include "qmlcomponents/appearance/TWorldMapSubfieldCoordinateQmlType.h"
#include "renderer/TWorldMapCamera.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using zarno::qmlcomponents::TWorldMapCameraQmlType;
using zarno::qmlcomponents::TWorldMapCameraViewportQmlType;
using zarno::qmlcomponents::TWorldMapSubfieldCoordinateQmlType;

TEST(CameraQmlTypes, TheCameraWrapperMirrorsAndMovesItsCamera)
{
    auto pCamera = std::make_shared<zarno::renderer::TWorldMapCamera>();
    pCamera->setGeometry(640, 480);
    TWorldMapCameraQmlType Wrapper(pCamera);
    QSignalSpy Changed(&Wrapper, &TWorldMapCameraQmlType::cameraViewportChanged);

    std::unique_ptr<TWorldMapSubfieldCoordinateQmlType> pTarget(
        TWorldMapSubfieldCoordinateQmlType::create(32000, 32000, 7));
    Wrapper.setTopLeftSubfieldCoordinate(pTarget.get());
    EXPECT_EQ(pCamera->topLeft().x, 32000);
    EXPECT_EQ(Changed.count(), 1) << "the camera's own change signal is passed on";
    std::unique_ptr<zarno::qmlcomponents::TWorldMapCoordinateQmlType> pField(Wrapper.coordinateAtPoint(QPoint(0, 0)));
    EXPECT_EQ(pField->coordinate(), zarno::worldmap::TWorldMapCoordinate(1000, 1000, 7));

    // QML writes into the mirrored object: the camera follows.
    TWorldMapSubfieldCoordinateQmlType* pTopLeft = Wrapper.topLeftSubfieldCoordinate();
    EXPECT_EQ(pTopLeft->subfieldX(), 32000);
    pTopLeft->setSubfieldX(32064);
    EXPECT_EQ(pCamera->topLeft().x, 32064);
    EXPECT_GE(Changed.count(), 2);

    Wrapper.setScaleFactor(2.0F);
    EXPECT_FLOAT_EQ(Wrapper.scaleFactor(), 2.0F);
    Wrapper.setReferencePoint(QPoint(10, 20));
    EXPECT_EQ(Wrapper.referencePoint(), QPoint(10, 20));

    Wrapper.centerAtSubfieldCoordinateDelayed(nullptr);
    std::unique_ptr<TWorldMapSubfieldCoordinateQmlType> pCentre(
        TWorldMapSubfieldCoordinateQmlType::create(40000, 40000, 7));
    const auto Before = pCamera->topLeft();
    Wrapper.centerAtSubfieldCoordinateDelayed(pCentre.get());
    EXPECT_EQ(pCamera->topLeft().x, Before.x) << "not before the next turn of the event loop";
    QTest::qWait(10);
    EXPECT_NE(pCamera->topLeft().x, Before.x);
}

TEST(CameraQmlTypes, ReadingTheTopLeftAfterTheCameraMovedLeavesTheCameraWhereItIs)
{
    auto pCamera = std::make_shared<zarno::renderer::TWorldMapCamera>();
    pCamera->setGeometry(640, 480);
    TWorldMapCameraQmlType Wrapper(pCamera);
    TWorldMapSubfieldCoordinateQmlType* pMirror = Wrapper.topLeftSubfieldCoordinate();
    // Diagonally and a floor up, behind the wrapper's back.
    const zarno::worldmap::TWorldMapSubfieldCoordinate Moved(32096, 32128, 6);
    pCamera->setTopLeft(Moved);
    pCamera->updateMatrices();
    QSignalSpy Changed(&Wrapper, &TWorldMapCameraQmlType::cameraViewportChanged);
    QSignalSpy Mirrored(pMirror, &TWorldMapSubfieldCoordinateQmlType::coordinateChanged);

    EXPECT_EQ(Wrapper.topLeftSubfieldCoordinate(), pMirror);
    EXPECT_EQ(pMirror->coordinate(), Moved);
    EXPECT_EQ(pCamera->topLeft(), Moved);
    EXPECT_EQ(Changed.count(), 0) << "the camera never moved";
    EXPECT_EQ(Mirrored.count(), 1) << "one change of the mirrored corner";
}

TEST(CameraQmlTypes, TheViewportWrapperClampsLayersAndAnswersNullArgumentsPlainly)
{
    TWorldMapCameraViewportQmlType Viewport;
    QSignalSpy Changed(&Viewport, &TWorldMapCameraViewportQmlType::viewportChanged);
    Viewport.setSize(QSize(640, 480));
    std::unique_ptr<TWorldMapSubfieldCoordinateQmlType> pCentre(
        TWorldMapSubfieldCoordinateQmlType::create(32000, 32000, 7));
    Viewport.setCenterSubfieldCoordinate(pCentre.get());
    EXPECT_EQ(Viewport.convertSubfieldCoordinateToStretchedPixelCoordinate(pCentre.get()), QPoint(320, 240));

    Viewport.setBottomLayer(8);
    Viewport.setTopLayer(10);
    EXPECT_EQ(Viewport.topLayer(), 10);
    EXPECT_EQ(Viewport.bottomLayer(), 10) << "the bottom never lies above the top";
    std::unique_ptr<TWorldMapSubfieldCoordinateQmlType> pMoved(Viewport.centerSubfieldCoordinate());
    EXPECT_EQ(pMoved->z(), 10) << "the centre moves to the shown floor";
    EXPECT_GT(Changed.count(), 0);

    EXPECT_EQ(Viewport.convertCoordinateToStretchedPixelCoordinate(nullptr), QPoint(-1, -1));
    EXPECT_EQ(Viewport.convertSubfieldCoordinateToStretchedPixelCoordinate(nullptr), QPoint(-1, -1));
    Viewport.moveWorldMapSubfieldCoordinateToStretchedPixelCoordinate(nullptr, QPoint(1, 1));

    const int Before = Changed.count();
    Viewport.setAdditionalColumnsAndRows(1, 2, 3, 4);
    EXPECT_EQ(Changed.count(), Before + 1);
    EXPECT_EQ(Viewport.viewport().additionalRowsBottom(), 4);
    std::unique_ptr<zarno::qmlcomponents::TWorldMapCuboidQmlType> pVolume(Viewport.volume());
    EXPECT_EQ(pVolume->cuboid(), Viewport.viewport().volume());
}

TEST(CameraQmlTypes, DocumentsDeclareViewportsButNoCameras)
{
    qmlcomponentstest::registerModuleOnce();
    qmlcomponentstest::TQmlDocumentFixture Documents;
    std::unique_ptr<QObject> pRoot(
        Documents.createObject("import QtQuick 2.5\nimport com.halvorn.qmlcomponents 1.0\n"
                               "Item { property var viewport: WorldMapCameraViewport { scaleFactor: 2 } }\n"));
    ASSERT_TRUE(pRoot) << Documents.m_LastError.toStdString();
    auto* pViewport = qvariant_cast<TWorldMapCameraViewportQmlType*>(pRoot->property("viewport"));
    ASSERT_TRUE(pViewport);
    EXPECT_FLOAT_EQ(pViewport->scaleFactor(), 2.0F);

    EXPECT_FALSE(Documents.createObject("import QtQuick 2.5\nimport com.halvorn.qmlcomponents 1.0\n"
                                        "Item { property var camera: WorldMapCamera {} }\n"));
    EXPECT_TRUE(Documents.m_LastError.contains("can not instantiate WorldMapCamera in qml"));
}

} // namespace

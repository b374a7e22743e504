#include "QmlDocumentFixture.h"
#include "ClientStageDir.h"
#include "gamewindow/map/TAreaCaptionController.h"
#include "store/TDynamicallyLoadedImageQuickItem.h"
#include "qmlcomponents/TQmlIncubatorWithCallbackOnReady.h"
#include "store/TDynamicallyLoadedImageManager.h"
#include "support/EventLoop.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QQmlComponent>
#include <QQmlIncubationController>
#include <QResource>
#include <QSignalSpy>

#include <memory>
#include <vector>

using zarno::qmlcomponents::TAreaCaptionController;
using zarno::qmlcomponents::TDynamicallyLoadedImageQuickItem;
using zarno::store::TImageRequest;

namespace {

// Answers at once with a picture or an error, or keeps the request for the test to answer later.
class TFakeImageManager : public zarno::store::TDynamicallyLoadedImageManager
{
public:
    enum class EAnswer { Later, AtOnce, Error };

    TFakeImageManager()
        : zarno::store::TDynamicallyLoadedImageManager(nullptr, nullptr, nullptr)
    {
    }

    void requestImage(const TImageRequest& Request) override
    {
        m_Requests.push_back(Request);
        if (m_Answer == EAnswer::AtOnce) {
            Q_EMIT imageReady(Request, m_Picture);
        } else if (m_Answer == EAnswer::Error) {
            Q_EMIT imageDownloadOrDecodingError(Request);
        }
    }

    EAnswer m_Answer = EAnswer::Later;
    QImage m_Picture;
    std::vector<TImageRequest> m_Requests;
};

QImage filledPicture(int Size, const QColor& Color)
{
    QImage Picture(Size, Size, QImage::Format_ARGB32_Premultiplied);
    Picture.fill(Color);
    return Picture;
}

QImage paintedItem(TDynamicallyLoadedImageQuickItem& Item)
{
    QImage Canvas(static_cast<int>(Item.width()), static_cast<int>(Item.height()), QImage::Format_ARGB32_Premultiplied);
    Canvas.fill(Qt::transparent);
    QPainter Painter(&Canvas);
    Item.paint(&Painter);
    return Canvas;
}

class DynamicallyLoadedImageTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The loading and error icons come with the graphics resource file.
        QResource::registerResource(QStringLiteral(CLIENT_STAGE_DIR "/bin/graphics_resources.rcc"));
    }

    void SetUp() override
    {
        m_Item.setSize(QSizeF(64, 64));
        m_Item.setDynamicallyLoadedImageManager(&m_Manager);
    }

    bool waitForIconOfSize(int Size)
    {
        return testsupport::waitUntil([this, Size] { return m_Item.shownImage().size() == QSize(Size, Size); });
    }

    TFakeImageManager m_Manager;
    TDynamicallyLoadedImageQuickItem m_Item;
};

TEST_F(DynamicallyLoadedImageTest, AnEmptyKeyShowsTheErrorIconOfItsSizeAfterTheDelay)
{
    m_Item.setSourceImageSize(13);
    EXPECT_TRUE(m_Item.shownImage().isNull());
    ASSERT_TRUE(waitForIconOfSize(13));
    const QImage SmallError(QStringLiteral(":/images/dynamic/dynamic-image-error_13x13.png"));
    ASSERT_FALSE(SmallError.isNull());
    EXPECT_EQ(m_Item.shownImage(), SmallError);
    m_Item.setSourceImageSize(32);
    ASSERT_TRUE(waitForIconOfSize(64));
    EXPECT_EQ(m_Item.shownImage(), QImage(QStringLiteral(":/images/dynamic/dynamic-image-error.png")));
    EXPECT_TRUE(m_Manager.m_Requests.empty());
}

TEST_F(DynamicallyLoadedImageTest, OnlySizesThirteenThirtyTwoAndSixtyFourAreRequested)
{
    m_Item.setWidth(40);
    m_Item.setImageKey(QStringLiteral("offer-a"));
    EXPECT_EQ(m_Item.sourceImageSize(), 40);
    EXPECT_TRUE(m_Manager.m_Requests.empty());
    ASSERT_TRUE(waitForIconOfSize(64));
    EXPECT_EQ(m_Item.shownImage(), QImage(QStringLiteral(":/images/dynamic/dynamic-image-loading.png")));

    m_Item.setSourceImageSize(32);
    ASSERT_EQ(m_Manager.m_Requests.size(), 1U);
    EXPECT_EQ(m_Manager.m_Requests[0], (TImageRequest { QStringLiteral("offer-a"), 32, 32 }));
    // The same request again while it is pending asks nothing more.
    m_Item.setY(10);
    EXPECT_EQ(m_Manager.m_Requests.size(), 1U);
}

TEST_F(DynamicallyLoadedImageTest, OnlyTheAnswerToTheCurrentRequestIsShown)
{
    m_Item.setSourceImageSize(64);
    m_Item.setImageKey(QStringLiteral("offer-a"));
    ASSERT_EQ(m_Manager.m_Requests.size(), 1U);
    Q_EMIT m_Manager.imageReady(TImageRequest { QStringLiteral("offer-b"), 64, 64 }, filledPicture(64, Qt::blue));
    Q_EMIT m_Manager.imageDownloadOrDecodingError(TImageRequest { QStringLiteral("offer-a"), 32, 32 });
    EXPECT_TRUE(m_Item.shownImage().isNull());

    Q_EMIT m_Manager.imageDownloadOrDecodingError(m_Manager.m_Requests[0]);
    EXPECT_EQ(m_Item.shownImage(), QImage(QStringLiteral(":/images/dynamic/dynamic-image-error.png")));
    EXPECT_TRUE(m_Item.currentRequest().m_ImageKey.isEmpty());
    // Answered, the timer is stopped: no loading icon replaces the error.
    testsupport::processEventsFor(400);
    EXPECT_EQ(m_Item.shownImage(), QImage(QStringLiteral(":/images/dynamic/dynamic-image-error.png")));

    // With no request current, a move alone asks again.
    m_Item.setX(5);
    EXPECT_EQ(m_Manager.m_Requests.size(), 2U);
}

TEST_F(DynamicallyLoadedImageTest, APictureIsCentredAndScaledOnlyWhenAskedOrTooLarge)
{
    m_Manager.m_Answer = TFakeImageManager::EAnswer::AtOnce;
    m_Manager.m_Picture = filledPicture(64, Qt::red);
    m_Item.setSize(QSizeF(100, 100));
    m_Item.setSourceImageSize(64);
    m_Item.setImageKey(QStringLiteral("offer-a"));
    ASSERT_EQ(m_Item.shownImage().size(), QSize(64, 64));

    QImage Canvas = paintedItem(m_Item);
    EXPECT_EQ(Canvas.pixelColor(18, 18), QColor(Qt::red));
    EXPECT_EQ(Canvas.pixelColor(81, 81), QColor(Qt::red));
    EXPECT_EQ(Canvas.pixelColor(17, 17).alpha(), 0);
    EXPECT_EQ(Canvas.pixelColor(82, 82).alpha(), 0);

    m_Item.setScaleUp(true);
    m_Manager.m_Picture = filledPicture(64, Qt::green);
    m_Item.setImageKey(QStringLiteral("offer-b"));
    Canvas = paintedItem(m_Item);
    EXPECT_EQ(Canvas.pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(Canvas.pixelColor(99, 99), QColor(Qt::green));

    // Too large for a small item: scaled down even without scaleUp.
    m_Item.setScaleUp(false);
    m_Item.setSize(QSizeF(20, 40));
    m_Item.setImageKey(QStringLiteral("offer-c"));
    Canvas = paintedItem(m_Item);
    EXPECT_EQ(Canvas.pixelColor(0, 10), QColor(Qt::green));
    EXPECT_EQ(Canvas.pixelColor(0, 9).alpha(), 0);
}

TEST_F(DynamicallyLoadedImageTest, OnlyAnImageManagerIsTakenAsManager)
{
    QObject NotAManager;
    QSignalSpy Changed(&m_Item, &TDynamicallyLoadedImageQuickItem::propertyChanged);
    m_Item.setDynamicallyLoadedImageManager(&NotAManager);
    EXPECT_EQ(m_Item.dynamicallyLoadedImageManager(), nullptr);
    EXPECT_EQ(Changed.count(), 1);
    m_Manager.m_Answer = TFakeImageManager::EAnswer::AtOnce;
    m_Manager.m_Picture = filledPicture(64, Qt::red);
    m_Item.setImageKey(QStringLiteral("offer-a"));
    EXPECT_TRUE(m_Manager.m_Requests.empty());
}

TEST(ImageManagerTest, WhatCanNeverLoadIsAnsweredAtOnceWithAnError)
{
    zarno::store::TDynamicallyLoadedImageManager Manager(nullptr, nullptr, nullptr);
    QSignalSpy Errors(&Manager, &zarno::store::TDynamicallyLoadedImageManager::imageDownloadOrDecodingError);
    Manager.requestImage(TImageRequest { QStringLiteral("offer-a"), 32, 32 });
    Manager.setStoreImageBaseUrl(QUrl(QStringLiteral("https://images.example.invalid/store")));
    Manager.requestImage(TImageRequest { QStringLiteral("offer-a"), 32, 64 });
    Manager.requestImage(TImageRequest { QStringLiteral("offer-a"), 48, 48 });
    EXPECT_EQ(Errors.count(), 3);
    EXPECT_EQ(Manager.imageUrl(TImageRequest { QStringLiteral("offer-a"), 32, 32 }),
        QUrl(QStringLiteral("https://images.example.invalid/store/32/offer-a")));
    Manager.setStoreImageBaseUrl(QUrl(QStringLiteral("https://images.example.invalid/store/")));
    EXPECT_EQ(Manager.imageUrl(TImageRequest { QStringLiteral("offer-a"), 32, 32 }),
        QUrl(QStringLiteral("https://images.example.invalid/store/32/offer-a")));
}

const char* const CaptionLabelDocument = R"(
import QtQuick 2.5
Item { property QtObject controller: null }
)";

TEST(AreaCaptionTest, ALabelReadyAfterConstructionIsPlacedWhenItArrives)
{
    qmlcomponentstest::TQmlDocumentFixture Documents;
    // An incubation controller that never runs by itself: the label is ready only when the test says so.
    QQmlIncubationController HeldIncubation;
    Documents.m_Engine.setIncubationController(&HeldIncubation);
    QQmlComponent Component(&Documents.m_Engine, Documents.writeDocument("CaptionLabel.qml", CaptionLabelDocument));
    ASSERT_TRUE(Component.isReady()) << Component.errorString().toStdString();
    QQuickItem Renderer;
    auto pIncubator = std::make_shared<zarno::qmlcomponents::TQmlIncubatorWithCallbackOnReady>();
    Component.create(*pIncubator);
    ASSERT_FALSE(pIncubator->isReady());

    auto pCaption = std::make_shared<TAreaCaptionController>(pIncubator, &Renderer);
    pIncubator.reset();
    pCaption->m_Rect = QRect(QPoint(10, 20), QPoint(59, 39));
    pCaption->m_Opacity = 0.6F;
    pCaption->updateCaptionItem();
    EXPECT_EQ(pCaption->labelItem(), nullptr);

    pCaption->m_pIncubator->forceCompletion();
    QQuickItem* pLabel = pCaption->labelItem();
    ASSERT_NE(pLabel, nullptr);
    EXPECT_EQ(pLabel->parentItem(), &Renderer);
    EXPECT_EQ(pLabel->position(), QPointF(10, 20));
    EXPECT_EQ(pLabel->size(), QSizeF(50, 20));
    EXPECT_FLOAT_EQ(static_cast<float>(pLabel->opacity()), 0.6F);
    EXPECT_EQ(pLabel->property("controller").value<QObject*>(), pCaption.get());

    QPointer<QQuickItem> pWatched = pLabel;
    pCaption.reset();
    testsupport::processEventsFor(10);
    EXPECT_TRUE(pWatched.isNull());
}

TEST(AreaCaptionTest, TheCaptionReadsItsDataAndAClickNamesItsArea)
{
    QQuickItem Renderer;
    TAreaCaptionController Caption(nullptr, &Renderer);
    Caption.m_CaptionColor = QColor(255, 0, 0);
    Caption.m_AreaData = zarno::cyclopedia::TAreaData { true, 17 };
    Caption.m_NumberOfImminentRaids = 2;
    EXPECT_EQ(Caption.captionColor(), QStringLiteral("#ff0000"));
    EXPECT_EQ(Caption.numberOfImminentRaids(), 2);
    QSignalSpy Clicked(&Caption, &TAreaCaptionController::clicked);
    Caption.onClicked();
    ASSERT_EQ(Clicked.count(), 1);
    EXPECT_EQ(Clicked[0][0].value<zarno::cyclopedia::TAreaData>(), (zarno::cyclopedia::TAreaData { true, 17 }));
}

} // namespace

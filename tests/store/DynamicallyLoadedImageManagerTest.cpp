/*
 * Plays the network for the image manager: a test requests images, reads the addresses the
 * recording pool was given, then emits the pool's own success or failed signal for one of them.
 * Two signal spies collect what the manager reports back. A reply is matched to its request by
 * address, so tests emit the recorded address and use its position in the list to know which
 * request it belongs to. No event loop runs, so each result has to arrive before the emit returns.
 */
#include "support/TLogCapture.h"

#include "shared/net/TDownloadPool.h"
#include "sprites/TSpritesheetDecompressorSynchronous.h"
#include "store/TDynamicallyLoadedImageManager.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QSignalSpy>

#include <memory>
#include <vector>

using zarno::store::TDynamicallyLoadedImageManager;
using zarno::store::TImageRequest;

namespace {

// Remembers what it was asked to download; the test answers in its place.
class TRecordingDownloadPool : public ::shared::TDownloadPool
{
public:
    TRecordingDownloadPool()
        : ::shared::TDownloadPool(6, nullptr)
    {
    }
    // Sends nothing and emits nothing, so a request stays pending until the test emits a signal
    // for its address.
    void download(const QUrl& Url) override { m_Downloads.push_back(Url); }

    // Addresses in the order they reached the pool. A request merged into a pending one adds no
    // entry, which is how the tests see sharing.
    std::vector<QUrl> m_Downloads;
};

QByteArray pngOfSize(int Size)
{
    QImage Picture(Size, Size, QImage::Format_ARGB32);
    // A QImage created from a size has uninitialised pixels, so they are filled before being
    // encoded.
    Picture.fill(Qt::red);
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    Picture.save(&Buffer, "PNG");
    return Bytes;
}

class DynamicallyLoadedImageManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The manager appends the requested size and the identifier: size 32 and "offer-a" give
        // ".../store/32/offer-a".
        m_Manager.setStoreImageBaseUrl(QUrl(QStringLiteral("https://images.example.invalid/store")));
    }

    // Members are initialised in declaration order: the manager needs the pool, and both spies
    // need the manager.
    std::shared_ptr<TRecordingDownloadPool> m_pPool = std::make_shared<TRecordingDownloadPool>();
    TDynamicallyLoadedImageManager m_Manager { m_pPool, nullptr,
        std::make_shared<zarno::sprites::TSpritesheetDecompressorSynchronous>() };
    QSignalSpy m_Ready { &m_Manager, &TDynamicallyLoadedImageManager::imageReady };
    QSignalSpy m_Errors { &m_Manager, &TDynamicallyLoadedImageManager::imageDownloadOrDecodingError };
};

TEST_F(DynamicallyLoadedImageManagerTest, EqualRequestsShareOneDownloadAndItsAnswer)
{
    const TImageRequest Request { QStringLiteral("offer-a"), 32, 32 };
    m_Manager.requestImage(Request);
    m_Manager.requestImage(Request);
    // An assertion rather than an expectation, because the next lines index the list.
    ASSERT_EQ(m_pPool->m_Downloads.size(), 1U);
    EXPECT_EQ(m_pPool->m_Downloads[0], QUrl(QStringLiteral("https://images.example.invalid/store/32/offer-a")));

    Q_EMIT m_pPool->success(m_pPool->m_Downloads[0], pngOfSize(32));
    ASSERT_EQ(m_Ready.count(), 1);
    EXPECT_EQ(m_Ready[0][0].value<TImageRequest>(), Request);
    EXPECT_EQ(m_Ready[0][1].value<QImage>().size(), QSize(32, 32));
    // A second report for the same address is no longer pending.
    Q_EMIT m_pPool->success(m_pPool->m_Downloads[0], pngOfSize(32));
    // A late failure is ignored as well: it must not turn an image already delivered into an
    // error.
    Q_EMIT m_pPool->failed(m_pPool->m_Downloads[0], QNetworkReply::TimeoutError, QStringLiteral("late"));
    EXPECT_EQ(m_Ready.count(), 1);
    EXPECT_EQ(m_Errors.count(), 0);
}

TEST_F(DynamicallyLoadedImageManagerTest, FailedEmptyUndecodableOrOversizedDownloadsEndInAnError)
{
    const TImageRequest Failing { QStringLiteral("offer-a"), 13, 13 };
    const TImageRequest Empty { QStringLiteral("offer-b"), 13, 13 };
    const TImageRequest Garbage { QStringLiteral("offer-c"), 13, 13 };
    // Refused from the header: the first would ask for gigabytes, the second is a real picture, only too large.
    const TImageRequest HugeHeader { QStringLiteral("offer-d"), 13, 13 };
    const TImageRequest Oversized { QStringLiteral("offer-e"), 13, 13 };
    for (const TImageRequest& Request : { Failing, Empty, Garbage, HugeHeader, Oversized }) {
        m_Manager.requestImage(Request);
    }
    ASSERT_EQ(m_pPool->m_Downloads.size(), 5U);
    // From here position N in the pool's list belongs to request N of the loop above, and the
    // errors must come out in the same order.
    Q_EMIT m_pPool->failed(m_pPool->m_Downloads[0], QNetworkReply::TimeoutError, QStringLiteral("timed out"));
    Q_EMIT m_pPool->success(m_pPool->m_Downloads[1], QByteArray());
    Q_EMIT m_pPool->success(m_pPool->m_Downloads[2], QByteArray("not a picture"));
    // A header with no pixel data: 30000 x 30000 is 900 million pixels, about 3.6 GB at four bytes
    // each.
    Q_EMIT m_pPool->success(m_pPool->m_Downloads[3], QByteArray("P6\n30000 30000\n255\n"));
    // One pixel more per side than the 512 picture that is accepted at the end of this test.
    Q_EMIT m_pPool->success(m_pPool->m_Downloads[4], pngOfSize(513));
    ASSERT_EQ(m_Errors.count(), 5);
    EXPECT_EQ(m_Errors[0][0].value<TImageRequest>(), Failing);
    EXPECT_EQ(m_Errors[1][0].value<TImageRequest>(), Empty);
    EXPECT_EQ(m_Errors[2][0].value<TImageRequest>(), Garbage);
    EXPECT_EQ(m_Errors[3][0].value<TImageRequest>(), HugeHeader);
    EXPECT_EQ(m_Errors[4][0].value<TImageRequest>(), Oversized);
    EXPECT_EQ(m_Ready.count(), 0);

    // Larger than asked for is scaled by the view, so it is still a picture.
    const TImageRequest Larger { QStringLiteral("offer-f"), 64, 64 };
    m_Manager.requestImage(Larger);
    // The five earlier addresses are still in the list, so the new one is its last entry.
    Q_EMIT m_pPool->success(m_pPool->m_Downloads.back(), pngOfSize(512));
    EXPECT_EQ(m_Ready.count(), 1);
}

TEST_F(DynamicallyLoadedImageManagerTest, OnlyWebAddressesServeAsBase)
{
    const struct
    {
        const char* address;
        bool kept;
        bool logged;
    } Rows[] = {
        { "http://images.example.invalid", true, false },
        { "HTTPS://images.example.invalid/store/", true, false },
        { "file:///etc/passwd", false, true },
        { "qrc:/images/store", false, true },
        { "ftp://images.example.invalid", false, true },
        { "https:///no-host", false, true },
        { "", false, false },
    };
    const TImageRequest Request { QStringLiteral("offer-a"), 32, 32 };
    for (const auto& Row : Rows) {
        // Created anew for each row, so a message from one row is not counted in the next.
        testsupport::TLogCapture Log;
        // All rows share one manager, pool and spy, so what the previous row left is dropped
        // first.
        m_pPool->m_Downloads.clear();
        m_Errors.clear();
        m_Manager.setStoreImageBaseUrl(QUrl(QString::fromLatin1(Row.address)));
        m_Manager.requestImage(Request);
        // The second request tells the cases apart: with a usable base it joins the pending
        // download, with a refused one it produces a second error but no second log message.
        m_Manager.requestImage(Request);
        EXPECT_EQ(m_pPool->m_Downloads.size(), Row.kept ? 1U : 0U) << Row.address;
        // A refused address fails every request at once and is reported a single time, without the address.
        EXPECT_EQ(m_Errors.count(), Row.kept ? 0 : 2) << Row.address;
        EXPECT_EQ(Log.messages().size(), Row.logged ? 1 : 0) << Row.address;
        for (const QString& Message : Log.messages()) {
            EXPECT_FALSE(Message.contains(QStringLiteral("passwd"))) << Message.toStdString();
        }
        // This is the address the first row asks for, so its request is ended here. The resulting
        // error comes after that row's counts were checked and is cleared when the next row
        // starts.
        Q_EMIT m_pPool->failed(
            QUrl(QStringLiteral("http://images.example.invalid/32/offer-a")), QNetworkReply::TimeoutError, QString());
    }
}

} // namespace

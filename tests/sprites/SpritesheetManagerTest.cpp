/*
 * Follows sprite sheets from compressed data to cached images. The manager keeps the data added
 * under an id, hands it to a decompressor when the sheet is wanted but not cached, and stores the
 * image when the decompressor's finished signal arrives. A caller gets null and has to ask again
 * unless the sheet is ready within the call, as with the synchronous decompressor. A recording
 * decompressor lets tests finish the work by hand, while the file tests run the real synchronous
 * and threadpool ones.
 */
#include "assetgen/TPackedFileWriter.h"
#include "assetgen/TSpritesheetImageWriter.h"
#include "shared/io/TLZMACompressedReadOnlyMemoryBlob.h"
#include "shared/io/TReadOnlyMemoryBlob.h"
#include "sprites/TSpritesheetCache.h"
#include "sprites/TSpritesheetDecompressorConcurrentException.h"
#include "sprites/TSpritesheetDecompressorSynchronous.h"
#include "sprites/TSpritesheetDecompressorThreadpool.h"
#include "sprites/TSpritesheetManager.h"
#include "support/EventLoop.h"
#include "support/TLogCapture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <stdexcept>

using assetgen::TPackedFileWriter;
using assetgen::TSpritesheetImageWriter;
using zarno::sprites::TCompressedSpritesheetPointer;
using zarno::sprites::TSpritesheetCache;
using zarno::sprites::TSpritesheetManager;
using zarno::sprites::TSpritesheetPointer;

namespace {

QByteArray pngOfSize(int Width, int Height)
{
    QImage Picture(Width, Height, QImage::Format_ARGB32);
    Picture.fill(Qt::green);
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    Picture.save(&Buffer, "PNG");
    return Bytes;
}

// The pixels are left uninitialised. Tests may compare the pointer or the width, but not the
// content.
TSpritesheetPointer image(int Width = 1)
{
    return std::make_shared<QImage>(Width, 1, QImage::Format_ARGB32_Premultiplied);
}

// Counts the decompressions it is asked for and leaves them pending until the test finishes them.
class TRecordingDecompressor : public zarno::sprites::TSpritesheetDecompressor
{
public:
    // The data pointer is kept as well, so a test can check that the manager passes on the very
    // blob it was given.
    void decompress(const zarno::sprites::TSpritesheetID& ID, const TCompressedSpritesheetPointer& pData) override
    {
        requests.emplace_back(ID, pData);
    }
    std::vector<std::pair<QString, TCompressedSpritesheetPointer>> requests;
};

// A blob whose data cannot be read, like a sheet file that has gone.
class TUnreadableBlob : public shared::TReadOnlyMemoryBlob
{
public:
    // The base needs some bytes to be constructed with; they are not what a reader gets, because
    // getData() throws.
    TUnreadableBlob()
        : shared::TReadOnlyMemoryBlob(QByteArray("x"))
    {
    }
    QByteArray getData() const override
    {
        throw std::runtime_error("I/O error on file 'gone.bmp': Could not open file.");
    }
};

class SpritesheetFileTest : public ::testing::Test
{
protected:
    TCompressedSpritesheetPointer sheetFile(const QString& Name, const QByteArray& Content)
    {
        QFile File(m_Directory.filePath(Name));
        // An EXPECT and not an ASSERT, because a fatal assertion returns without a value and
        // cannot be used in a function that returns one.
        EXPECT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Content);
        // Closing flushes the content to disk before the blob made from the path can read it.
        File.close();
        return std::make_shared<shared::TLZMACompressedReadOnlyMemoryBlob>(File.fileName());
    }

    QTemporaryDir m_Directory;
};

} // namespace

TEST(SpritesheetCache, LookupRefreshesAndInsertEvictsTheLeastRecentlyUsed)
{
    TSpritesheetCache Cache(2);
    const auto pA = image();
    const auto pB = image();
    Cache.insertSpritesheet("A", pA);
    Cache.insertSpritesheet("B", pB);
    // This lookup makes A the most recently used, so inserting C into the full cache drops B
    // although A is older.
    EXPECT_EQ(Cache.findSpritesheet("A"), pA);
    Cache.insertSpritesheet("C", image());
    EXPECT_EQ(Cache.findSpritesheet("B"), nullptr);
    EXPECT_EQ(Cache.findSpritesheet("A"), pA);
    EXPECT_NE(Cache.findSpritesheet("C"), nullptr);
    EXPECT_EQ(Cache.size(), 2u);
}

TEST(SpritesheetCache, ReinsertingACachedSheetEvictsYetKeepsTheOldImage)
{
    TSpritesheetCache Cache(2);
    const auto pA = image();
    Cache.insertSpritesheet("A", pA);
    Cache.insertSpritesheet("B", image());
    // The cache is full, so the insert first evicts A, the least recently used, and only then
    // keeps the B it already has. The new image of width 2 is dropped, and one sheet remains in a
    // cache for two.
    Cache.insertSpritesheet("B", image(2));
    EXPECT_EQ(Cache.findSpritesheet("A"), nullptr);
    ASSERT_NE(Cache.findSpritesheet("B"), nullptr);
    EXPECT_EQ(Cache.findSpritesheet("B")->width(), 1);
    EXPECT_EQ(Cache.size(), 1u);
}

TEST(SpritesheetManager, SheetNeverAddedIsMissingEveryTime)
{
    TSpritesheetManager Manager(std::make_shared<TRecordingDecompressor>(), std::make_shared<TSpritesheetCache>(4));
    QSignalSpy Missing(&Manager, &TSpritesheetManager::spritesheetMissing);
    EXPECT_EQ(Manager.getSpritesheet("never.bmp"), nullptr);
    EXPECT_EQ(Manager.getSpritesheet("never.bmp"), nullptr);
    // The unknown id is not remembered after the first call; both calls report it.
    ASSERT_EQ(Missing.count(), 2);
    EXPECT_EQ(Missing[1][0].toString(), "never.bmp");
}

TEST(SpritesheetManager, SheetIsDecompressedOnceWhileItsDecompressionRuns)
{
    auto pDecompressor = std::make_shared<TRecordingDecompressor>();
    TSpritesheetManager Manager(pDecompressor, std::make_shared<TSpritesheetCache>(4));
    QSignalSpy Missing(&Manager, &TSpritesheetManager::spritesheetMissing);
    const auto pFile = std::make_shared<shared::TReadOnlyMemoryBlob>(QByteArray("file"));
    Manager.addCompressedSpritesheet("s.bmp", pFile);
    // The first call starts the decompression and reports nothing missing. The second finds it
    // running, so it starts no other but does send the missing signal.
    EXPECT_EQ(Manager.getSpritesheet("s.bmp"), nullptr);
    EXPECT_EQ(Manager.getSpritesheet("s.bmp"), nullptr);
    ASSERT_EQ(pDecompressor->requests.size(), 1u);
    EXPECT_EQ(pDecompressor->requests[0].second, pFile);
    EXPECT_EQ(Missing.count(), 1) << "only the second call, while decompressing";

    const auto pSheet = image();
    // Emitted by hand in place of a real decompressor. The slot runs within this statement, so the
    // next line already finds the sheet.
    Q_EMIT pDecompressor->decompressingSpritesheetFinished("s.bmp", pSheet);
    EXPECT_EQ(Manager.getSpritesheet("s.bmp"), pSheet);
    EXPECT_EQ(pDecompressor->requests.size(), 1u);
}

TEST(SpritesheetManager, EvictedSheetIsDecompressedAgainFromItsFileAtRest)
{
    auto pDecompressor = std::make_shared<TRecordingDecompressor>();
    TSpritesheetManager Manager(pDecompressor, std::make_shared<TSpritesheetCache>(2));
    for (const char* ID : { "a", "b", "c" }) {
        Manager.addCompressedSpritesheet(ID, std::make_shared<shared::TReadOnlyMemoryBlob>(QByteArray(ID)));
        // The result is not needed; the call is made to start the decompression that the next line
        // finishes.
        Manager.getSpritesheet(ID);
        Q_EMIT pDecompressor->decompressingSpritesheetFinished(ID, image());
    }
    // The cache holds two sheets, so storing c evicted a. Asking for it makes a fourth request,
    // with the compressed data that the manager still keeps after the first decompression.
    EXPECT_EQ(Manager.getSpritesheet("a"), nullptr);
    ASSERT_EQ(pDecompressor->requests.size(), 4u);
    EXPECT_EQ(pDecompressor->requests.back().first, "a");
    EXPECT_EQ(pDecompressor->requests.back().second->getData(), QByteArray("a"));
}

TEST(SpritesheetManager, MissingListenerMayCallBackIntoTheManager)
{
    TSpritesheetManager Manager(std::make_shared<TRecordingDecompressor>(), std::make_shared<TSpritesheetCache>(4));
    int Calls = 0;
    QObject::connect(&Manager, &TSpritesheetManager::spritesheetMissing, [&](const QString& ID) {
        // Would deadlock if the signal came with the mutex held.
        if (++Calls == 1) {
            Manager.addCompressedSpritesheet(ID, std::make_shared<shared::TReadOnlyMemoryBlob>(QByteArray("late")));
        }
    });
    // The listener adds the data during this call, yet the call still returns null: it does not
    // look again after the signal. The new data would serve the next request.
    EXPECT_EQ(Manager.getSpritesheet("late.bmp"), nullptr);
    EXPECT_EQ(Calls, 1);
}

TEST_F(SpritesheetFileTest, SynchronousDecompressionReadsPackedAndPlainSheets)
{
    const QByteArray Png = TSpritesheetImageWriter::png(32, 64);
    TSpritesheetManager Manager(std::make_shared<zarno::sprites::TSpritesheetDecompressorSynchronous>(),
        std::make_shared<TSpritesheetCache>(8));
    QSignalSpy Failed(&Manager, &TSpritesheetManager::spritesheetUncompressFailed);
    Manager.addCompressedSpritesheet("packed", sheetFile("packed.lzma", TPackedFileWriter::pack(Png)));
    Manager.addCompressedSpritesheet("zeros", sheetFile("zeros.lzma", TPackedFileWriter::pack(Png, 10, 1)));
    Manager.addCompressedSpritesheet("plain", sheetFile("plain.png", Png));
    for (const char* ID : { "packed", "zeros", "plain" }) {
        const TSpritesheetPointer pSheet = Manager.getSpritesheet(ID);
        ASSERT_NE(pSheet, nullptr) << ID;
        // At 384 pixels a row holds 384 / 32 = 12 sprites, which puts sprite 13 in the second row
        // and second column.
        EXPECT_EQ(pSheet->size(), QSize(384, 384)) << ID;
        EXPECT_EQ(pSheet->format(), QImage::Format_ARGB32_Premultiplied) << ID;
        // Sprite 13 of a sheet of 32 x 64 sprites lies at (32, 64).
        EXPECT_EQ(pSheet->pixelColor(32 + 5, 64 + 5), TSpritesheetImageWriter::cellColor(13)) << ID;
    }
    EXPECT_EQ(Failed.count(), 0);
}

TEST_F(SpritesheetFileTest, CorruptOrUnreadableSheetBecomesOneMagentaPlaceholder)
{
    struct Case
    {
        const char* Name;
        TCompressedSpritesheetPointer pData;
        bool Logged;
    };
    // Only the blob that throws leads to the logged advice; data that can be read but is no proper
    // sheet does not. The last row is a valid PNG just one column over the limit of 384, which
    // shows that the limit is exact.
    const Case Cases[] = {
        { "garbage", sheetFile("garbage.lzma", TPackedFileWriter::pack("no image at all")), false },
        // Claims 4 GiB unpacked: refused by the unpacker's cap before anything is allocated, no image either.
        { "huge", sheetFile("huge.lzma", TPackedFileWriter::packWithHeader(QByteArray(64, 'x'), 4ull << 30, 64)),
            false },
        { "unreadable", std::make_shared<TUnreadableBlob>(), true },
        // Sheets are 384 pixels square; the size is taken from the header, before anything is decoded.
        { "header of a huge image", std::make_shared<shared::TReadOnlyMemoryBlob>(QByteArray("P6\n30000 30000\n255\n")),
            false },
        { "one column too wide", std::make_shared<shared::TReadOnlyMemoryBlob>(pngOfSize(385, 384)), false },
    };
    for (bool Threadpool : { false, true }) {
        std::shared_ptr<zarno::sprites::TSpritesheetDecompressor> pDecompressor;
        if (Threadpool) {
            pDecompressor = std::make_shared<zarno::sprites::TSpritesheetDecompressorThreadpool>();
        } else {
            pDecompressor = std::make_shared<zarno::sprites::TSpritesheetDecompressorSynchronous>();
        }
        TSpritesheetManager Manager(pDecompressor, std::make_shared<TSpritesheetCache>(8));
        for (const Case& Row : Cases) {
            // Log and spy are made anew for each row, so the counts below belong to that row
            // alone.
            testsupport::TLogCapture Log;
            QSignalSpy Failed(&Manager, &TSpritesheetManager::spritesheetUncompressFailed);
            Manager.addCompressedSpritesheet(Row.Name, Row.pData);
            TSpritesheetPointer pSheet = Manager.getSpritesheet(Row.Name);
            if (Threadpool) {
                EXPECT_EQ(pSheet, nullptr);
                // With the threadpool the result comes through the event loop, so the first call
                // gives null. Once the failure has been signalled the placeholder is already
                // stored, and the second call finds it.
                ASSERT_TRUE(testsupport::waitUntil([&] { return Failed.count() > 0; })) << Row.Name;
                pSheet = Manager.getSpritesheet(Row.Name);
            }
            ASSERT_NE(pSheet, nullptr) << Row.Name;
            EXPECT_EQ(Failed.count(), 1) << Row.Name;
            EXPECT_EQ(pSheet->size(), QSize(384, 384));
            EXPECT_EQ(pSheet->pixelColor(0, 0), QColor(Qt::magenta)) << Row.Name;
            // The opposite corner is checked too, so the magenta has to reach across the sheet.
            EXPECT_EQ(pSheet->pixelColor(383, 383), QColor(Qt::magenta)) << Row.Name;
            EXPECT_EQ(Log.contains("Try to delete this file and restart the client to get an uncorrupted version."),
                Row.Logged)
                << Row.Name;
            // Lets queued events run, so that a second failure signal arriving late would still be
            // counted.
            testsupport::processEventsFor(20);
            EXPECT_EQ(Failed.count(), 1) << "once " << Row.Name;
        }
    }
}

TEST_F(SpritesheetFileTest, ThreadpoolDeliversOnTheManagersThread)
{
    TSpritesheetManager Manager(
        std::make_shared<zarno::sprites::TSpritesheetDecompressorThreadpool>(), std::make_shared<TSpritesheetCache>(8));
    Manager.addCompressedSpritesheet("s", sheetFile("s.lzma", TPackedFileWriter::pack(TSpritesheetImageWriter::png())));
    // Null even if the worker is already done, because nothing here has yet let this thread's
    // event loop deliver the result.
    EXPECT_EQ(Manager.getSpritesheet("s"), nullptr);
    TSpritesheetPointer pSheet;
    // The condition asks the manager on each try and keeps the sheet it gets, so no further lookup
    // is needed after the wait.
    ASSERT_TRUE(testsupport::waitUntil([&] { return (pSheet = Manager.getSpritesheet("s")) != nullptr; }));
    EXPECT_EQ(pSheet->pixelColor(40, 0), TSpritesheetImageWriter::cellColor(1));
}

TEST(SpritesheetDecompressorConcurrentException, CarriesTheMessageThroughCopies)
{
    const zarno::sprites::TSpritesheetDecompressorConcurrentException Original(std::runtime_error("bad sheet"));
    // clone() returns a raw pointer that the caller must delete, hence the unique_ptr. Qt uses
    // clone() and raise() to carry an exception from a worker thread to another.
    std::unique_ptr<QException> pCopy(Original.clone());
    EXPECT_STREQ(pCopy->what(), "bad sheet");
    try {
        pCopy->raise();
        // Reached only if raise() returns without throwing.
        FAIL();
    } catch (const std::exception& Error) {
        EXPECT_STREQ(Error.what(), "bad sheet");
    }
}

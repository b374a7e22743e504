#include "shared/io/TLZMACompressedReadOnlyMemoryBlob.h"
#include "shared/io/TReadOnlyMemoryBlob.h"

#include "ProtocolTestData.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <new>
#include <stdexcept>
#include <string>

using shared::TLZMACompressedReadOnlyMemoryBlob;
using shared::TReadOnlyMemoryBlob;

namespace {

class ReadOnlyMemoryBlobTest : public ::testing::Test
{
protected:
    QString pathOf(const QString& Name) const { return m_Directory.filePath(Name); }

    QString write(const QString& Name, const QByteArray& Content) const
    {
        QFile File(pathOf(Name));
        EXPECT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Content);
        return File.fileName();
    }

    static std::string errorOf(const std::function<void()>& Operation)
    {
        try {
            Operation();
        } catch (const std::runtime_error& Error) {
            return Error.what();
        }
        return "no error";
    }

    QTemporaryDir m_Directory;
};

bool isCompressed(const std::shared_ptr<TReadOnlyMemoryBlob>& pBlob)
{
    return std::dynamic_pointer_cast<TLZMACompressedReadOnlyMemoryBlob>(pBlob) != nullptr;
}

} // namespace

TEST_F(ReadOnlyMemoryBlobTest, PlainNameFindsTheCompressedVariantOnlyWhenThePlainFileIsMissing)
{
    const QByteArray Picture = testdata::sampleContent(5000);
    write("a.bmp.lzma", testdata::packLzma(Picture));
    auto pBlob = TReadOnlyMemoryBlob::createForFile(pathOf("a.bmp"));
    EXPECT_TRUE(isCompressed(pBlob));
    EXPECT_EQ(pBlob->getFilePath(), pathOf("a.bmp.lzma"));
    EXPECT_EQ(pBlob->getData(), Picture);

    write("a.bmp", "plain wins");
    pBlob = TReadOnlyMemoryBlob::createForFile(pathOf("a.bmp"));
    EXPECT_FALSE(isCompressed(pBlob));
    EXPECT_EQ(pBlob->getData(), QByteArray("plain wins"));

    EXPECT_TRUE(isCompressed(TReadOnlyMemoryBlob::createForFile(pathOf("a.bmp.lzma"))));
    // The suffix is compared case-sensitively.
    write("b.bmp.LZMA", testdata::packLzma(Picture));
    EXPECT_FALSE(isCompressed(TReadOnlyMemoryBlob::createForFile(pathOf("b.bmp.LZMA"))));

    EXPECT_EQ(errorOf([&] { TReadOnlyMemoryBlob::createForFile(pathOf("missing.bmp")); }),
        "I/O error on file '" + pathOf("missing.bmp").toStdString() + "': File does not exist");
}

TEST_F(ReadOnlyMemoryBlobTest, FileBlobReadsTheFileOnEveryCall)
{
    const QString Path = write("data.bin", "first");
    TReadOnlyMemoryBlob Blob(Path);
    EXPECT_EQ(Blob.getData(), QByteArray("first"));
    write("data.bin", "second");
    EXPECT_EQ(Blob.getData(), QByteArray("second"));
    QFile::remove(Path);
    const std::string CouldNotOpen = "I/O error on file '" + Path.toStdString() + "': Could not open file.";
    EXPECT_EQ(errorOf([&] { Blob.getData(); }), CouldNotOpen);
    write("data.bin", "back");
    EXPECT_EQ(Blob.getData(), QByteArray("back"));

    write("empty.bin", QByteArray());
    EXPECT_EQ(TReadOnlyMemoryBlob(pathOf("empty.bin")).getData(), QByteArray());
    EXPECT_EQ(TLZMACompressedReadOnlyMemoryBlob(pathOf("empty.bin")).getData(), QByteArray());
}

TEST_F(ReadOnlyMemoryBlobTest, BytesBlobHoldsItsContent)
{
    TReadOnlyMemoryBlob Blob(QByteArray("in memory"));
    EXPECT_EQ(Blob.getData(), QByteArray("in memory"));
    EXPECT_TRUE(Blob.getFilePath().isEmpty());
    EXPECT_EQ(
        errorOf([] { TReadOnlyMemoryBlob(QByteArray()).getData(); }), "I/O error on file '': Could not open file.");
}

TEST_F(ReadOnlyMemoryBlobTest, PackedContentUnpacks)
{
    const QByteArray Content = testdata::sampleContent(300000, 5);
    struct TCase
    {
        const char* Name;
        int Encoding;
        int LeadingZeros;
    };
    for (const TCase Case : { TCase { "encoding 5", 5, 0 }, TCase { "encoding 10 after zeros", 10, 3 } }) {
        const QString Path = write("sheet.bmp.lzma", testdata::packLzma(Content, Case.Encoding, Case.LeadingZeros));
        EXPECT_EQ(TLZMACompressedReadOnlyMemoryBlob(Path).getData(), Content) << Case.Name;
    }
}

TEST_F(ReadOnlyMemoryBlobTest, ContentThatIsNotPackedOrDoesNotDecodeComesBackUnchanged)
{
    const QByteArray Content = testdata::sampleContent(4000, 9);
    const QByteArray Payload = testdata::lzmaAlone(Content);
    QByteArray CorruptPayload = testdata::packLzma(Content);
    for (int Index = CorruptPayload.size() - Payload.size() + 20; Index < CorruptPayload.size(); Index += 7) {
        CorruptPayload[Index] = static_cast<char>(CorruptPayload[Index] ^ 0x5A);
    }
    auto withHeader = [&](quint64 UnpackedSize, quint64 PackedSize, int Encoding) {
        return QByteArray("\x70") + static_cast<char>(Encoding) + testdata::encodePackedSize(UnpackedSize)
            + testdata::encodePackedSize(PackedSize) + Payload;
    };
    struct TCase
    {
        const char* Name;
        QByteArray Raw;
    };
    const TCase Cases[] = {
        { "png", QByteArray::fromHex("89504e470d0a1a0a0000000d49484452") },
        { "only zeros", QByteArray(16, '\0') },
        { "marker without encoding", QByteArray::fromHex("000070") },
        { "encoding above 23", QByteArray::fromHex("7018") + Payload },
        { "size without end", QByteArray::fromHex("7005ffffffffff") },
        { "corrupt payload", CorruptPayload },
        { "unsupported encoding", withHeader(Content.size(), Payload.size(), 1) },
        { "packed size beyond the file", withHeader(Content.size(), Payload.size() + 1, 5) },
        { "unpacked size differs", withHeader(Content.size() + 1, Payload.size(), 5) },
        { "unpacked size beyond the bound",
            withHeader(TLZMACompressedReadOnlyMemoryBlob::MaximumUnpackedSize + 1, Payload.size(), 5) },
    };
    for (const TCase& Case : Cases) {
        const QString Path = write("asset.lzma", Case.Raw);
        EXPECT_EQ(TLZMACompressedReadOnlyMemoryBlob(Path).getData(), Case.Raw) << Case.Name;
    }
}

TEST_F(ReadOnlyMemoryBlobTest, TruncatedPackedFileNeverUnpacksPartly)
{
    const QByteArray Packed = testdata::packLzma(testdata::sampleContent(3000, 4));
    for (int Length = 0; Length < Packed.size(); Length += 3) {
        const QString Path = write("cut.lzma", Packed.left(Length));
        EXPECT_EQ(TLZMACompressedReadOnlyMemoryBlob(Path).getData(), Packed.left(Length)) << Length;
    }
}

// With the address space held to what the process uses now plus 128 MiB, a reservation of the claimed 256 MiB
// would fail; decoding the few bytes that are really there must not.
TEST_F(ReadOnlyMemoryBlobTest, ASmallFileClaimingAHugeSizeNeverReservesIt)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitiser's shadow memory does not fit under an address-space limit";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the address sanitiser's shadow memory does not fit under an address-space limit";
#endif
#endif
    const QByteArray Payload = testdata::lzmaAlone(QByteArray("ten bytes!"));
    const QByteArray Raw = QByteArray("\x70\x05")
        + testdata::encodePackedSize(TLZMACompressedReadOnlyMemoryBlob::MaximumUnpackedSize)
        + testdata::encodePackedSize(Payload.size()) + Payload;
    const QString Path = write("claims.lzma", Raw);

    QFile Status(QStringLiteral("/proc/self/status"));
    ASSERT_TRUE(Status.open(QIODevice::ReadOnly));
    qint64 VirtualKiB = 0;
    for (const QByteArray& Line : Status.readAll().split('\n')) {
        if (Line.startsWith("VmSize:")) {
            VirtualKiB = Line.mid(7).trimmed().split(' ').value(0).toLongLong();
        }
    }
    ASSERT_GT(VirtualKiB, 0);
    rlimit Previous {};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &Previous), 0);
    rlimit Limited = Previous;
    Limited.rlim_cur = static_cast<rlim_t>(VirtualKiB * 1024 + 128ll * 1024 * 1024);
    ASSERT_EQ(setrlimit(RLIMIT_AS, &Limited), 0);
    QByteArray Data;
    bool OutOfMemory = false;
    try {
        Data = TLZMACompressedReadOnlyMemoryBlob(Path).getData();
    } catch (const std::bad_alloc&) {
        OutOfMemory = true;
    }
    setrlimit(RLIMIT_AS, &Previous);
    EXPECT_FALSE(OutOfMemory);
    EXPECT_EQ(Data, Raw) << "the claim does not match what decodes, so the raw bytes come back";
}

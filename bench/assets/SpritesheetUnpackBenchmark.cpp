// Goal: the blob unpacks a sheet within 1.1x of liblzma's own stand-alone decoder on the same bytes.

#include "assetgen/TPackedFileWriter.h"
#include "assetgen/TSpritesheetImageWriter.h"
#include "shared/io/TLZMACompressedReadOnlyMemoryBlob.h"
#include "sprites/SpriteGeometry.h"
#include "sprites/TSpritesheetDecompressor.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <lzma.h>

namespace {

// A sheet of 384 x 384 pixels stored uncompressed (BMP), as the sheets are, packed once per process.
struct TSheetFile
{
    TSheetFile()
    {
        QByteArray Bitmap;
        {
            QBuffer Buffer(&Bitmap);
            Buffer.open(QIODevice::WriteOnly);
            assetgen::TSpritesheetImageWriter::sheet().save(&Buffer, "BMP");
        }
        unpackedSize = Bitmap.size();
        packed = assetgen::TPackedFileWriter::pack(Bitmap);
        stream = assetgen::TPackedFileWriter::lzmaAloneStream(Bitmap);
        path = directory.filePath("sheet.bmp.lzma");
        QFile File(path);
        File.open(QIODevice::WriteOnly);
        File.write(packed);
    }

    QTemporaryDir directory;
    QString path;
    QByteArray packed;
    QByteArray stream;
    int unpackedSize = 0;
};

const TSheetFile& sheetFile()
{
    static const TSheetFile File;
    return File;
}

void BM_RawLzmaAloneDecoder(benchmark::State& State)
{
    const TSheetFile& File = sheetFile();
    QByteArray Out(File.unpackedSize, Qt::Uninitialized);
    for (auto _ : State) {
        // Reads the file like the blob does, so both sides pay the same I/O.
        QFile Input(File.path);
        Input.open(QIODevice::ReadOnly);
        const QByteArray Packed = Input.readAll();
        const int Offset = Packed.size() - File.stream.size();
        lzma_stream Stream = LZMA_STREAM_INIT;
        if (lzma_alone_decoder(&Stream, UINT64_MAX) != LZMA_OK) {
            State.SkipWithError("lzma_alone_decoder");
            break;
        }
        Stream.next_in = reinterpret_cast<const uint8_t*>(Packed.constData() + Offset);
        Stream.avail_in = static_cast<size_t>(File.stream.size());
        Stream.next_out = reinterpret_cast<uint8_t*>(Out.data());
        Stream.avail_out = static_cast<size_t>(Out.size());
        const lzma_ret Status = lzma_code(&Stream, LZMA_FINISH);
        lzma_end(&Stream);
        if (Status != LZMA_STREAM_END) {
            State.SkipWithError("lzma_code");
            break;
        }
        benchmark::DoNotOptimize(Out.data());
    }
    State.SetBytesProcessed(State.iterations() * File.unpackedSize);
}
BENCHMARK(BM_RawLzmaAloneDecoder);

void BM_BlobUnpack(benchmark::State& State)
{
    const TSheetFile& File = sheetFile();
    const shared::TLZMACompressedReadOnlyMemoryBlob Blob(File.path);
    for (auto _ : State) {
        const QByteArray Unpacked = Blob.getData();
        benchmark::DoNotOptimize(Unpacked.constData());
    }
    State.SetBytesProcessed(State.iterations() * File.unpackedSize);
}
BENCHMARK(BM_BlobUnpack);

void BM_SheetToImage(benchmark::State& State)
{
    const auto pBlob = std::make_shared<shared::TLZMACompressedReadOnlyMemoryBlob>(sheetFile().path);
    for (auto _ : State) {
        const QImage Image = zarno::sprites::TSpritesheetDecompressor::decodeSpritesheet(
            pBlob, QSize(zarno::sprites::SpritesheetSideLength, zarno::sprites::SpritesheetSideLength));
        benchmark::DoNotOptimize(Image.constBits());
    }
}
BENCHMARK(BM_SheetToImage);

} // namespace

// Its own main: the test-support library linked for the sheet writers carries the test programs' main, which
// would otherwise win the link and run no benchmark at all.
BENCHMARK_MAIN();

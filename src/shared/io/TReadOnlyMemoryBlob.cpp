/*
 * Serves the bytes of a file or of a memory buffer and picks the blob class that suits a path.
 * createForFile decides by suffix and existence; getData then fetches the bytes through
 * readRawData, which derived classes use as well.
 */
#include "shared/io/TReadOnlyMemoryBlob.h"

#include "shared/io/TLZMACompressedReadOnlyMemoryBlob.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace shared {

namespace {

const QString CompressedSuffix = QStringLiteral(".lzma");

[[noreturn]] void throwIOError(const QString& FilePath, const QString& Text)
{
    throw std::runtime_error(QStringLiteral("I/O error on file '%1': %2").arg(FilePath, Text).toStdString());
}

} // namespace

TReadOnlyMemoryBlob::TReadOnlyMemoryBlob(const QString& FilePath)
    : m_FilePath(FilePath)
{
    // This covers only the moment of construction; a file removed later shows up as an open error
    // in readRawData.
    if (!QFileInfo::exists(FilePath)) {
        throwIOError(FilePath, QStringLiteral("File does not exist"));
    }
}

TReadOnlyMemoryBlob::TReadOnlyMemoryBlob(const QByteArray& Data)
    : m_Data(Data)
{
}

TReadOnlyMemoryBlob::~TReadOnlyMemoryBlob() = default;

QByteArray TReadOnlyMemoryBlob::getData() const
{
    return readRawData();
}

QString TReadOnlyMemoryBlob::getFilePath() const
{
    return m_FilePath;
}

std::shared_ptr<TReadOnlyMemoryBlob> TReadOnlyMemoryBlob::createForFile(const QString& FilePath)
{
    if (QFileInfo::exists(FilePath)) {
        if (FilePath.endsWith(CompressedSuffix, Qt::CaseSensitive)) {
            return std::make_shared<TLZMACompressedReadOnlyMemoryBlob>(FilePath);
        }
        return std::make_shared<TReadOnlyMemoryBlob>(FilePath);
    }
    const QString CompressedPath = FilePath + CompressedSuffix;
    if (QFileInfo::exists(CompressedPath)) {
        return std::make_shared<TLZMACompressedReadOnlyMemoryBlob>(CompressedPath);
    }
    // Neither path existed when asked, so this constructor normally raises, and its error names
    // the path the caller gave, without the suffix.
    return std::make_shared<TReadOnlyMemoryBlob>(FilePath);
}

QByteArray TReadOnlyMemoryBlob::readRawData() const
{
    if (!m_Data.isEmpty()) {
        return m_Data;
    }
    QFile File(m_FilePath);
    if (!File.open(QIODevice::ReadOnly)) {
        throwIOError(m_FilePath, QStringLiteral("Could not open file."));
    }
    if (File.error() != QFileDevice::NoError) {
        throwIOError(m_FilePath, File.errorString());
    }
    QByteArray Content = File.readAll();
    // readAll has no error result of its own, so the file's error state tells a failed read from a
    // short file.
    if (File.error() != QFileDevice::NoError) {
        throwIOError(m_FilePath, File.errorString());
    }
    return Content;
}

} // namespace shared

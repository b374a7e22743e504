#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace shared {

// The content of one file, or of bytes already in memory, handed to a decoder. Immutable: a file-backed blob
// keeps nothing open and reads the file again on every getData, so one blob may be read from several threads.
class TReadOnlyMemoryBlob
{
public:
    // Raises "I/O error on file '<path>': File does not exist" when nothing exists at the path now.
    explicit TReadOnlyMemoryBlob(const QString& FilePath);
    explicit TReadOnlyMemoryBlob(const QByteArray& Data);
    virtual ~TReadOnlyMemoryBlob();

    // The bytes given, else the file's content; I/O errors are std::runtime_error "I/O error on file '%1': %2".
    virtual QByteArray getData() const;
    virtual QString getFilePath() const;

    // The blob for a file asked for by its plain name: a compressed blob for a path ending in ".lzma", a plain
    // one otherwise, and the compressed variant "<path>.lzma" when only that is installed.
    static std::shared_ptr<TReadOnlyMemoryBlob> createForFile(const QString& FilePath);

protected:
    // getData of this class, for derived blobs that transform the raw bytes.
    QByteArray readRawData() const;

private:
    QString m_FilePath;
    QByteArray m_Data;
};

} // namespace shared

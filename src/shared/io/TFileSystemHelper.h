#pragma once

#include <QDir>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QByteArray;
class QImage;
class QJsonDocument;
class QSettings;

namespace shared {

class TLocalFileInfo;
class TReadOnlyMemoryBlob;

// Stateless file and directory operations. Every failure of a file is raised as
// "I/O error on file '<path>': <reason>" so callers see one kind of error.
// Whole-file writes go through a temporary file that replaces the target only once
// it is complete, so a failed write never leaves a half-written file behind.
class TFileSystemHelper
{
public:
    virtual ~TFileSystemHelper();

    // A plain blob, or an LZMA-compressed one for "*.lzma" files and for files installed only as "<path>.lzma".
    virtual std::shared_ptr<TReadOnlyMemoryBlob> createReadOnlyMemoryBlob(const QString& Path);
    virtual QByteArray readFile(const QString& Path);
    // As readFile, but a file that cannot be opened reads as empty.
    virtual QByteArray readFileIfExists(const QString& Path);
    virtual void writeFile(const QString& Path, const QByteArray& Data);
    // Text writes throw nothing: they carry logs and reports nobody must stop for.
    virtual void writeTextFile(const QString& Path, const QString& Text);
    // False when the file could not be opened or the text not written in full.
    virtual bool appendTextFile(const QString& Path, const QString& Text);
    virtual bool deleteFile(const QString& Path);
    virtual QDir createDirectory(const QString& Path);
    // A cleaned absolute path that never leaves Directory: a relative path that would escape it
    // is reduced to its last component.
    virtual QString getPathInsideDirectory(const QDir& Directory, const QString& RelativePath);
    virtual void forEachLocalFile(
        const QString& DirectoryPath, const std::function<void(const TLocalFileInfo&)>& Function);
    virtual std::vector<TLocalFileInfo> getLocalFiles(const QString& DirectoryPath);
    virtual bool exists(const QString& Path);
    virtual bool directoryExists(const QString& Path);
    virtual QString joinPath(const std::vector<QString>& Parts);
    virtual QDir getSubdirectory(const QString& ParentPath, const QString& Name);
    virtual std::shared_ptr<QSettings> createSettings(const QString& Path);
    virtual QJsonDocument readJsonFileAsQJsonDocument(const QString& Path, bool& ParseFailed) const;
    // The same for text already read from Path (named in the warning only).
    static QJsonDocument parseJsonDocument(const QByteArray& Data, const QString& Path, bool& ParseFailed);
    // Null for a missing, undecodable or larger image; the size is checked from the header, before decoding.
    virtual std::shared_ptr<QImage> readImage(const QString& Path, const char* Format, const QSize& MaximumSize);
    virtual void writeImage(const QImage& Image, const QString& Path, const char* Format);
};

} // namespace shared

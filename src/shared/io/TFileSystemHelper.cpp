/*
 * Wraps Qt's file, directory, settings, JSON and image functions behind one set of overridable
 * methods. Byte, JSON and image reads end in readWholeFile, whose flag decides whether a file that
 * cannot be opened throws or reads as empty. Whole-file writes go through QSaveFile; writeFile
 * reports failures by exception, while the text writes do not. readImage and writeImage call the
 * virtual readFileIfExists and writeFile, so overriding those changes the image methods too.
 */
#include "shared/io/TFileSystemHelper.h"

#include "shared/SharedLogging.h"
#include "shared/images/BoundedImageReading.h"
#include "shared/io/TLocalFileInfo.h"
#include "shared/io/TReadOnlyMemoryBlob.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QSaveFile>
#include <QSettings>
#include <QTextStream>

namespace shared {

namespace {

[[noreturn]] void throwIoError(const QFileDevice& File, const QString& Reason)
{
    // Passing both values to one arg() call fills them in together, so a "%2" inside a file name
    // is not replaced by the reason.
    throw std::runtime_error(QStringLiteral("I/O error on file '%1': %2").arg(File.fileName(), Reason).toStdString());
}

void throwIfFileError(const QFileDevice& File)
{
    if (File.error() != QFileDevice::NoError) {
        throwIoError(File, File.errorString());
    }
}

// With MissingIsEmpty, any failed open gives empty bytes, not just a missing file. Errors after
// the opening throw in both modes.
QByteArray readWholeFile(const QString& Path, bool MissingIsEmpty)
{
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly)) {
        if (MissingIsEmpty) {
            return {};
        }
        throwIoError(File, File.errorString());
    }
    throwIfFileError(File);
    const QByteArray Data = File.readAll();
    // readAll has no error result of its own and may return only part of the data, so the device's
    // error state is checked before the bytes are used.
    throwIfFileError(File);
    File.close();
    throwIfFileError(File);
    return Data;
}

// Inside means at or below the directory, compared by whole path components, so that
// "cache2/x" is not inside "cache".
bool isInsideDirectory(const QString& CleanPath, const QString& CleanDirectory)
{
    if (CleanPath == CleanDirectory) {
        return true;
    }
    // The closing slash makes the match end at a whole component. A root such as "/" already ends
    // in one, and a second slash would match no cleaned path.
    const QString Prefix
        = CleanDirectory.endsWith(QLatin1Char('/')) ? CleanDirectory : CleanDirectory + QLatin1Char('/');
    return CleanPath.startsWith(Prefix);
}

// Text writes replace the file only once it is complete; failures stay silent by design.
void writeTextAtomically(const QString& Path, const QString& Text)
{
    QSaveFile File(Path);
    if (!File.open(QIODevice::WriteOnly | QIODevice::Text)) {
        return;
    }
    QTextStream Stream(&File);
    Stream << Text;
    // The stream buffers its text, so it has to reach the file before commit puts the file in
    // place.
    Stream.flush();
    File.commit();
}

} // namespace

TFileSystemHelper::~TFileSystemHelper() = default;

std::shared_ptr<TReadOnlyMemoryBlob> TFileSystemHelper::createReadOnlyMemoryBlob(const QString& Path)
{
    return TReadOnlyMemoryBlob::createForFile(Path);
}

QByteArray TFileSystemHelper::readFile(const QString& Path)
{
    return readWholeFile(Path, false);
}

QByteArray TFileSystemHelper::readFileIfExists(const QString& Path)
{
    return readWholeFile(Path, true);
}

void TFileSystemHelper::writeFile(const QString& Path, const QByteArray& Data)
{
    // The data goes to a temporary file beside the target, which replaces the target only when
    // everything was written: a crash or a full disk never leaves the old file truncated.
    QSaveFile File(Path);
    if (!File.open(QIODevice::WriteOnly)) {
        throwIoError(File, QStringLiteral("Could not open file."));
    }
    throwIfFileError(File);
    const qint64 Written = File.write(Data);
    throwIfFileError(File);
    // A short write counts as a failure even when the device reports no error.
    if (Written != Data.size()) {
        File.cancelWriting();
        throwIoError(File, QStringLiteral("Could not write all data to disk."));
    }
    // Only commit replaces the target; an exception before this point destroys File uncommitted
    // and leaves the old content.
    if (!File.commit()) {
        throwIoError(File, File.errorString());
    }
}

void TFileSystemHelper::writeTextFile(const QString& Path, const QString& Text)
{
    writeTextAtomically(Path, Text);
}

bool TFileSystemHelper::appendTextFile(const QString& Path, const QString& Text)
{
    // Appending never truncates what is already there, so it stays in place: rewriting the whole
    // file for every line would lose lines that two writers append at the same time.
    QFile File(Path);
    if (!File.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        return false;
    }
    QTextStream Stream(&File);
    Stream << Text;
    // Write errors show only once the text has left the stream's buffer, so the flush comes before
    // the status checks.
    Stream.flush();
    return Stream.status() == QTextStream::Ok && File.error() == QFileDevice::NoError;
}

// Returns true or throws, never false. A file that is already gone also throws, because
// QFile::remove fails for it.
bool TFileSystemHelper::deleteFile(const QString& Path)
{
    if (!QFile::remove(Path)) {
        throw std::runtime_error(("Failed to delete file " + Path).toStdString());
    }
    return true;
}

QDir TFileSystemHelper::createDirectory(const QString& Path)
{
    QDir Directory(Path);
    // mkpath(".") creates the directory itself together with any missing parents.
    if (!Directory.exists() && !Directory.mkpath(QStringLiteral("."))) {
        throw std::runtime_error(
            QStringLiteral("Failed to create folder: '%1'.").arg(QDir::toNativeSeparators(Path)).toStdString());
    }
    return Directory;
}

// With "/data/cache" as directory, "a/b.png" gives "/data/cache/a/b.png". "../x/b.png" would give
// "/data/x/b.png", which lies outside, so only "b.png" is kept and the result is
// "/data/cache/b.png".
QString TFileSystemHelper::getPathInsideDirectory(const QDir& Directory, const QString& RelativePath)
{
    const QString CleanDirectory = QDir::cleanPath(Directory.absolutePath());
    // joinPath returns native separators. cleanPath turns them back into slashes and resolves
    // "..", and the prefix comparison needs both.
    const QString Candidate = QDir::cleanPath(joinPath({ CleanDirectory, RelativePath }));
    if (isInsideDirectory(Candidate, CleanDirectory)) {
        return Candidate;
    }
    const QFileInfo Info(RelativePath);
    QString LastComponent = Info.fileName();
    // A path ending in a slash has an empty file name; dirName then supplies the last part, so
    // "../x/" still gives "x".
    if (LastComponent.isEmpty()) {
        LastComponent = QDir(RelativePath).dirName();
    }
    const QString Fallback = QDir::cleanPath(joinPath({ CleanDirectory, LastComponent }));
    // ".." as last component would still climb out; the directory itself is the closest safe answer.
    return isInsideDirectory(Fallback, CleanDirectory) ? Fallback : CleanDirectory;
}

void TFileSystemHelper::forEachLocalFile(
    const QString& DirectoryPath, const std::function<void(const TLocalFileInfo&)>& Function)
{
    // The list is complete before the first call, so Function may create or delete files in the
    // directory without disturbing the loop.
    for (const TLocalFileInfo& Info : getLocalFiles(DirectoryPath)) {
        Function(Info);
    }
}

// A missing directory gives an empty list, not an error. Subdirectories are neither listed nor
// entered, hidden files are left out, and the order is by name, ignoring case.
std::vector<TLocalFileInfo> TFileSystemHelper::getLocalFiles(const QString& DirectoryPath)
{
    std::vector<TLocalFileInfo> Files;
    const QDir Directory(DirectoryPath);
    if (!Directory.exists()) {
        return Files;
    }
    const QFileInfoList Entries = Directory.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    Files.reserve(static_cast<size_t>(Entries.size()));
    for (const QFileInfo& Entry : Entries) {
        Files.emplace_back(Entry.absoluteFilePath(), static_cast<qint32>(Entry.size()));
    }
    return Files;
}

bool TFileSystemHelper::exists(const QString& Path)
{
    return QFileInfo::exists(Path);
}

bool TFileSystemHelper::directoryExists(const QString& Path)
{
    return QFileInfo(Path).isDir();
}

// Each part gets a slash in front and mid(1) drops the first one: "a" and "b" give "a/b", "/data"
// and "x" keep the leading slash as "/data/x", and an empty list gives an empty text. On Windows
// the result has backslashes.
QString TFileSystemHelper::joinPath(const std::vector<QString>& Parts)
{
    QString Joined;
    for (const QString& Part : Parts) {
        Joined += QLatin1Char('/') + Part;
    }
    return QDir::toNativeSeparators(Joined.mid(1));
}

// Unlike createDirectory, this creates one level only and throws when the parent is missing.
QDir TFileSystemHelper::getSubdirectory(const QString& ParentPath, const QString& Name)
{
    QDir Parent(ParentPath);
    if (!Parent.exists()) {
        throw std::runtime_error("Directory doesn't exist");
    }
    // The directory is looked for first because mkdir also fails when it already exists.
    if (!QFileInfo(Parent.filePath(Name)).isDir() && !Parent.mkdir(Name)) {
        throw std::runtime_error("Failed to create subdirectory.");
    }
    return QDir(Parent.filePath(Name));
}

// The INI format is named because on Windows the native format would take the path as a registry
// key.
std::shared_ptr<QSettings> TFileSystemHelper::createSettings(const QString& Path)
{
    return std::make_shared<QSettings>(Path, QSettings::IniFormat);
}

QJsonDocument TFileSystemHelper::readJsonFileAsQJsonDocument(const QString& Path, bool& ParseFailed) const
{
    return parseJsonDocument(readWholeFile(Path, true), Path, ParseFailed);
}

// Empty data is no parse failure: it gives a null document with ParseFailed false, which is how a
// missing file comes out of readJsonFileAsQJsonDocument. Text such as "{" logs a warning and sets
// ParseFailed, also with a null document.
QJsonDocument TFileSystemHelper::parseJsonDocument(const QByteArray& Data, const QString& Path, bool& ParseFailed)
{
    QJsonParseError Error {};
    QJsonDocument Document = QJsonDocument::fromJson(Data, &Error);
    if (!Data.isEmpty() && Error.error != QJsonParseError::NoError) {
        qCWarning(lcShared).noquote() << QStringLiteral("Json parse error in file %1: %2 at offset %3")
                                             .arg(Path, Error.errorString())
                                             .arg(Error.offset);
        ParseFailed = true;
        return {};
    }
    ParseFailed = false;
    return Document;
}

std::shared_ptr<QImage> TFileSystemHelper::readImage(const QString& Path, const char* Format, const QSize& MaximumSize)
{
    const QByteArray Data = readFileIfExists(Path);
    if (Data.isEmpty()) {
        return {};
    }
    auto Image = std::make_shared<QImage>(readImageWithinSize(Data, Format, MaximumSize));
    // A null image becomes a null pointer, so callers need to test only the pointer.
    if (Image->isNull()) {
        return {};
    }
    return Image;
}

void TFileSystemHelper::writeImage(const QImage& Image, const QString& Path, const char* Format)
{
    // The image is encoded in memory first, so that the file itself is written by writeFile, with
    // its replace-when-complete behaviour and its exceptions.
    QByteArray Encoded;
    QBuffer Buffer(&Encoded);
    Buffer.open(QIODevice::WriteOnly);
    Image.save(&Buffer, Format);
    writeFile(Path, Encoded);
}

} // namespace shared

/*
 * Maps the program's logical directories and files to paths, and reads and writes them mostly
 * through the shared TFileSystemHelper. A directory path is a parent joined with a name;
 * getDirectory also runs createDirectory on it, and the path getters for single files build on
 * these two steps. setUserDataDirectory moves only the configuration and character data, while the
 * other directories keep their parents. JSON files are read in two ways: one raises when parsing
 * fails, the other answers with an empty object.
 */
#include "shared/io/TZarnoFileSystemHelper.h"

#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TLocalFileInfo.h"
#include "shared/io/ZarnoFileNames.h"
#include "shared/io/ZarnoResourceHelpers.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QSettings>
#include <QTextStream>
#include <QUrl>

#include <stdexcept>

namespace zarno::shared {

namespace {

const char* const PNG_FORMAT = "PNG";
// A minimap tile covers 256 × 256 fields, one pixel each; a larger file in the minimap directory is no tile and
// is not decoded at all.
const QSize MinimapTileImageSize(256, 256);
// The marker file holds at most a few thousand short markers; one far larger is no marker file of ours and is
// treated like one that cannot be read, so the markers held stay and the next save writes the file anew.
constexpr qint64 MaximumMinimapMarkerFileSize = 16 * 1024 * 1024;

// Character, channel and screenshot names reach file paths from outside (the login service, the
// game server); they must name one entry inside their directory, never climb out of it.
const QString& requireSingleComponent(const QString& Name)
{
    // Only whole names of dots are special: "a..b" passes, while "..", "a/b" and an empty name are
    // refused. The backslash is refused on every platform, not just where it separates
    // directories.
    if (Name.isEmpty() || Name == QLatin1String(".") || Name == QLatin1String("..") || Name.contains(QLatin1Char('/'))
        || Name.contains(QLatin1Char('\\')) || Name.contains(QChar(0))) {
        // Callers log the text: the name itself came from outside and stays out of it.
        throw std::invalid_argument(
            QStringLiteral("Invalid file name of %1 characters").arg(Name.size()).toStdString());
    }
    // This is the caller's own argument by reference, so it may be used only as long as that
    // argument lives.
    return Name;
}

} // namespace

// The parent of the directory that holds the executable: /opt/game/bin gives /opt/game. Qt takes
// the path from the application object, so a QCoreApplication has to exist before the call.
QDir getBaseDirectory()
{
    QDir Directory(QCoreApplication::applicationDirPath());
    Directory.cdUp();
    return Directory;
}

TZarnoFileSystemHelper::TZarnoFileSystemHelper(
    const QDir& BaseDirectory, std::shared_ptr<::shared::TFileSystemHelper> pFileSystemHelper)
    : m_BaseDirectory(BaseDirectory)
    , m_UserDataDirectory(BaseDirectory)
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
{
    // Comes after the initialisers because it reads both the base directory and the helper. Until
    // setUserDataDirectory is called, user data lives in the base directory too.
    checkBaseDirectory();
}

TZarnoFileSystemHelper::~TZarnoFileSystemHelper() = default;

QString TZarnoFileSystemHelper::getDirectoryName(EDirectory Directory) const
{
    // There is no default label, so a compiler that warns about unhandled enum values points here
    // when a directory is added. getParentPath needs the matching case as well.
    switch (Directory) {
    case EDirectory::ASSETS:
        return ASSETS_DIRECTORY_NAME;
    case EDirectory::MINIMAP:
        return MINIMAP_DIRECTORY_NAME;
    case EDirectory::TEMP_MINIMAP:
        return TEMP_MINIMAP_DIRECTORY_NAME;
    case EDirectory::CACHE:
        return CACHE_DIRECTORY_NAME;
    case EDirectory::CONF:
        return CONF_DIRECTORY_NAME;
    case EDirectory::LOG:
        return LOG_DIRECTORY_NAME;
    case EDirectory::CRASH_DUMP:
        return CRASH_DUMP_DIRECTORY_NAME;
    case EDirectory::STORE_IMAGES:
        return STORE_IMAGES_DIRECTORY_NAME;
    case EDirectory::LICENCES:
        return LICENCES_DIRECTORY_NAME;
    case EDirectory::ANGLE_V1:
        return ANGLE_V1_DIRECTORY_NAME;
    case EDirectory::ANGLE_CURRENT:
        return ANGLE_CURRENT_DIRECTORY_NAME;
    case EDirectory::CHARACTER_DATA:
        return CHARACTER_DATA_DIRECTORY_NAME;
    case EDirectory::SCREENSHOTS:
        return SCREENSHOTS_DIRECTORY_NAME;
    // The tutorial has no directory name of its own; getDirectoryPath then uses the parent path
    // alone.
    case EDirectory::TUTORIAL:
        return {};
    case EDirectory::SOUNDS:
        return SOUNDS_DIRECTORY_NAME;
    }
    return {};
}

QString TZarnoFileSystemHelper::getParentPath(EDirectory Directory) const
{
    switch (Directory) {
    case EDirectory::ASSETS:
    case EDirectory::MINIMAP:
    case EDirectory::TEMP_MINIMAP:
    case EDirectory::CACHE:
    case EDirectory::LOG:
    case EDirectory::CRASH_DUMP:
    case EDirectory::STORE_IMAGES:
    case EDirectory::LICENCES:
    case EDirectory::SCREENSHOTS:
    case EDirectory::SOUNDS:
        return m_BaseDirectory.path();
    // Only these two follow setUserDataDirectory.
    case EDirectory::CONF:
    case EDirectory::CHARACTER_DATA:
        return m_UserDataDirectory.path();
    case EDirectory::ANGLE_V1:
    case EDirectory::ANGLE_CURRENT:
        return getApplicationDirectoryPath();
    case EDirectory::TUTORIAL:
        return TUTORIAL_RESOURCE_PATH;
    }
    return {};
}

QString TZarnoFileSystemHelper::getDirectoryPath(EDirectory Directory) const
{
    const QString Parent = getParentPath(Directory);
    const QString Name = getDirectoryName(Directory);
    // Joining is skipped for an empty name, so TUTORIAL gives the resource path itself.
    if (Name.isEmpty()) {
        return Parent;
    }
    return m_pFileSystemHelper->joinPath({ Parent, Name });
}

QDir TZarnoFileSystemHelper::getDirectory(EDirectory Directory) const
{
    // Unlike getDirectoryPath, this acts on the file system: createDirectory runs on every call,
    // not only the first.
    return m_pFileSystemHelper->createDirectory(getDirectoryPath(Directory));
}

QString TZarnoFileSystemHelper::getFilePath(EDirectory Directory, const QString& FileName) const
{
    // Works out the path without calling createDirectory, as needed for the tutorial options,
    // which are only read.
    return m_pFileSystemHelper->joinPath({ getDirectoryPath(Directory), FileName });
}

// Runs createDirectory before handing out the path, so getters built on this have that side effect
// even when the caller only wants to read. An error raised there is not caught here.
QString TZarnoFileSystemHelper::getFilePathInCreatedDirectory(EDirectory Directory, const QString& FileName) const
{
    return m_pFileSystemHelper->joinPath({ getDirectory(Directory).path(), FileName });
}

QDir TZarnoFileSystemHelper::getAssetsDirectory() const
{
    return getDirectory(EDirectory::ASSETS);
}

QDir TZarnoFileSystemHelper::getSoundsDirectory() const
{
    return getDirectory(EDirectory::SOUNDS);
}

QDir TZarnoFileSystemHelper::getLogDirectory() const
{
    return getDirectory(EDirectory::LOG);
}

QDir TZarnoFileSystemHelper::getMinimapDirectory() const
{
    return getDirectory(EDirectory::MINIMAP);
}

QDir TZarnoFileSystemHelper::getCacheDirectory() const
{
    return getDirectory(EDirectory::CACHE);
}

QDir TZarnoFileSystemHelper::getScreenshotsDirectory() const
{
    return getDirectory(EDirectory::SCREENSHOTS);
}

QDir TZarnoFileSystemHelper::getCrashDumpDirectory() const
{
    return getDirectory(EDirectory::CRASH_DUMP);
}

QDir TZarnoFileSystemHelper::getLicencesDirectory() const
{
    return getDirectory(EDirectory::LICENCES);
}

QDir TZarnoFileSystemHelper::getStoreImagesDirectory() const
{
    return getDirectory(EDirectory::STORE_IMAGES);
}

QDir TZarnoFileSystemHelper::getCharacterDataSubdirectory(const QString& Name) const
{
    // A name such as ".." raises std::invalid_argument instead of leading out of the character
    // data directory.
    return m_pFileSystemHelper->getSubdirectory(
        getDirectory(EDirectory::CHARACTER_DATA).path(), requireSingleComponent(Name));
}

void TZarnoFileSystemHelper::removeFilesMatching(const QDir& Directory, const QStringList& Patterns) const
{
    // The list holds bare names, so each is joined to the directory again for removal. QDir::Files
    // keeps subdirectories out, and a directory that does not exist gives an empty list, which
    // makes the call do nothing.
    const QStringList Names = Directory.entryList(Patterns, QDir::Files | QDir::Hidden);
    for (const QString& Name : Names) {
        QFile::remove(Directory.filePath(Name)); // a file that cannot be removed is left for next time
    }
}

void TZarnoFileSystemHelper::deleteAllCrashDumps() const
{
    // A pattern has to match the whole name, so "*.dmp" does not cover the files that accompany a
    // dump. Each kind needs its own pattern: a.dmp, a.dmp.json, a.dmp.session.
    removeFilesMatching(getCrashDumpDirectory(),
        { QStringLiteral("*.dmp"), QStringLiteral("*.dmp.json"), QStringLiteral("*.dmp.session") });
}

QString TZarnoFileSystemHelper::getOldestCrashDumpPath() const
{
    const QDir Directory = getCrashDumpDirectory();
    // QDir::Time sorts the newest first, so Reversed puts the oldest at the front, where first()
    // takes it. The pattern leaves out the accompanying .json and .session files.
    const QStringList Names
        = Directory.entryList({ QStringLiteral("*.dmp") }, QDir::Files, QDir::Time | QDir::Reversed);
    if (Names.isEmpty()) {
        return {};
    }
    return m_pFileSystemHelper->joinPath({ Directory.absolutePath(), Names.first() });
}

QString TZarnoFileSystemHelper::getCrashDumpJsonFileName(const QString& DumpPath) const
{
    // The qualified name reaches the free function; without it the call would find this member
    // again and recurse without end.
    return zarno::shared::getCrashDumpJsonFileName(DumpPath);
}

QString TZarnoFileSystemHelper::getCrashDumpSessionFileName(const QString& DumpPath) const
{
    // The directory part is dropped and the suffix goes behind the full name: /tmp/x.dmp gives
    // x.dmp.session, a name that deleteAllCrashDumps also matches.
    return QFileInfo(DumpPath).fileName() + QStringLiteral(".session");
}

QByteArray TZarnoFileSystemHelper::readFileIfExists(const QString& Path) const
{
    return m_pFileSystemHelper->readFileIfExists(Path);
}

QByteArray TZarnoFileSystemHelper::readCrashDumpJson(const QString& DumpPath) const
{
    // The name is joined to the crash dump directory, not to the directory DumpPath lies in.
    return readFileIfExists(getFilePathInCreatedDirectory(EDirectory::CRASH_DUMP, getCrashDumpJsonFileName(DumpPath)));
}

QString TZarnoFileSystemHelper::getConfigurationFilePath(const QString& FileName) const
{
    // Passes the plain path instead of calling getDirectory, whose createDirectory error would
    // escape before getFilePathCreatingDirectory could catch it.
    return getFilePathCreatingDirectory(QDir(getDirectoryPath(EDirectory::CONF)), FileName);
}

QString TZarnoFileSystemHelper::getFilePathCreatingDirectory(const QDir& Directory, const QString& FileName) const
{
    try {
        m_pFileSystemHelper->createDirectory(Directory.path());
    } catch (const std::runtime_error&) {
        // The failure shows when the file itself is opened.
    }
    return m_pFileSystemHelper->joinPath({ Directory.path(), FileName });
}

QString TZarnoFileSystemHelper::getLogFilePath(const QString& FileName) const
{
    return getFilePathInCreatedDirectory(EDirectory::LOG, FileName);
}

std::shared_ptr<QSettings> TZarnoFileSystemHelper::createConfigSettings() const
{
    const QString Path = getConfigurationFilePath(CONFIG_INI_FILE_NAME);
    // A configuration file on disk wins. Without one, the settings come from the Qt resources, and
    // a path there can be read but not written.
    if (m_pFileSystemHelper->exists(Path)) {
        return m_pFileSystemHelper->createSettings(Path);
    }
    return m_pFileSystemHelper->createSettings(QStringLiteral(":/conf/") + CONFIG_INI_FILE_NAME);
}

QJsonDocument TZarnoFileSystemHelper::readClientOptions() const
{
    return readJsonDocumentOrThrow(getConfigurationFilePath(CLIENT_OPTIONS_FILE_NAME));
}

QByteArray TZarnoFileSystemHelper::readClientOptionsText() const
{
    // Reading and parsing can be done as two steps: this text goes to parseClientOptions later,
    // which raises the same message for a corrupt file as readClientOptions does.
    return m_pFileSystemHelper->readFileIfExists(getConfigurationFilePath(CLIENT_OPTIONS_FILE_NAME));
}

QJsonDocument TZarnoFileSystemHelper::parseClientOptions(const QByteArray& Text) const
{
    // The file is not read here. The path goes to the parser and into the error text, though
    // working it out still tries to create the configuration directory.
    const QString Path = getConfigurationFilePath(CLIENT_OPTIONS_FILE_NAME);
    bool ParseFailed = false;
    QJsonDocument Document = ::shared::TFileSystemHelper::parseJsonDocument(Text, Path, ParseFailed);
    if (ParseFailed) {
        throw std::runtime_error(
            QStringLiteral("Unable to load '%1', file might be corrupted").arg(Path).toStdString());
    }
    return Document;
}

// The strict counterpart of readJsonDocumentOrEmptyObject: a failed parse, which the helper
// reports through the flag, becomes an exception, so a damaged file is not mistaken for an empty
// one.
QJsonDocument TZarnoFileSystemHelper::readJsonDocumentOrThrow(const QString& Path) const
{
    bool ParseFailed = false;
    QJsonDocument Document = m_pFileSystemHelper->readJsonFileAsQJsonDocument(Path, ParseFailed);
    if (ParseFailed) {
        throw std::runtime_error(
            QStringLiteral("Unable to load '%1', file might be corrupted").arg(Path).toStdString());
    }
    return Document;
}

QJsonDocument TZarnoFileSystemHelper::readTutorialClientOptions() const
{
    return readJsonDocumentOrThrow(getFilePath(EDirectory::TUTORIAL, CLIENT_OPTIONS_FILE_NAME));
}

void TZarnoFileSystemHelper::writeJsonDocument(const QString& Path, const QJsonDocument& Document) const
{
    m_pFileSystemHelper->writeFile(Path, Document.toJson(QJsonDocument::Indented));
}

void TZarnoFileSystemHelper::writeClientOptions(const QByteArray& Text) const
{
    // The bytes are not checked on the way out, so Text must already be valid JSON, or a later
    // parse of the file fails.
    m_pFileSystemHelper->writeFile(getConfigurationFilePath(CLIENT_OPTIONS_FILE_NAME), Text);
}

std::shared_ptr<QImage> TZarnoFileSystemHelper::readMinimapColorImage(
    const zarno::worldmap::TWorldMapCoordinate& Coordinate, bool Flag) const
{
    return m_pFileSystemHelper->readImage(getMinimapColorImagePath(Coordinate, Flag), PNG_FORMAT, MinimapTileImageSize);
}

std::shared_ptr<QImage> TZarnoFileSystemHelper::readMinimapWaypointCostImage(
    const zarno::worldmap::TWorldMapCoordinate& Coordinate, bool Flag) const
{
    return m_pFileSystemHelper->readImage(
        getMinimapWaypointCostImagePath(Coordinate, Flag), PNG_FORMAT, MinimapTileImageSize);
}

void TZarnoFileSystemHelper::writeMinimapColorImage(
    const zarno::worldmap::TWorldMapCoordinate& Coordinate, const QImage& Image, bool Flag) const
{
    m_pFileSystemHelper->writeImage(Image, getMinimapColorImagePath(Coordinate, Flag), PNG_FORMAT);
}

void TZarnoFileSystemHelper::writeMinimapWaypointCostImage(
    const zarno::worldmap::TWorldMapCoordinate& Coordinate, const QImage& Image, bool Flag) const
{
    m_pFileSystemHelper->writeImage(Image, getMinimapWaypointCostImagePath(Coordinate, Flag), PNG_FORMAT);
}

QByteArray TZarnoFileSystemHelper::readMinimapMarkers(bool Flag) const
{
    // Only a missing file means no markers: one that exists but cannot be read raises, so that the caller keeps
    // the markers it has instead of saving an empty set over the file.
    const QString Path = getMinimapMarkersPath(Flag);
    const QFileInfo File(Path);
    if (!File.exists()) {
        return {};
    }
    // Asked before reading, so an oversized file is never loaded into memory. A file of exactly 16
    // MiB, 16777216 bytes, still passes.
    if (File.size() > MaximumMinimapMarkerFileSize) {
        throw std::runtime_error("The minimap marker file is larger than 16 MiB.");
    }
    return m_pFileSystemHelper->readFile(Path);
}

void TZarnoFileSystemHelper::writeMinimapMarkers(const QByteArray& Data, bool Flag) const
{
    m_pFileSystemHelper->writeFile(getMinimapMarkersPath(Flag), Data);
}

QString TZarnoFileSystemHelper::appendToLogTextFile(const QString& Name, const QString& Text) const
{
    const QString Path = getLogTextFilePath(Name);
    // An empty result tells the caller that the append failed; otherwise it gets the path written
    // to. A name that is not a single path component raises before anything is written.
    return m_pFileSystemHelper->appendTextFile(Path, Text) ? Path : QString();
}

QJsonDocument TZarnoFileSystemHelper::readCompendium() const
{
    // A cached file that does not parse reads as an empty object, so callers see missing keys
    // instead of an exception. The event schedule, online numbers and boosted creature below are
    // read the same way.
    return readJsonDocumentOrEmptyObject(getCompendiumPath());
}

void TZarnoFileSystemHelper::writeCompendium(const QJsonDocument& Document) const
{
    writeJsonDocument(getCompendiumPath(), Document);
}

QJsonDocument TZarnoFileSystemHelper::readEventSchedule() const
{
    return readJsonDocumentOrEmptyObject(getEventSchedulePath());
}

void TZarnoFileSystemHelper::writeEventSchedule(const QJsonDocument& Document) const
{
    writeJsonDocument(getEventSchedulePath(), Document);
}

QJsonDocument TZarnoFileSystemHelper::readOnlineNumbers() const
{
    return readJsonDocumentOrEmptyObject(getOnlineNumbersPath());
}

void TZarnoFileSystemHelper::writeOnlineNumbers(const QJsonDocument& Document) const
{
    writeJsonDocument(getOnlineNumbersPath(), Document);
}

QJsonDocument TZarnoFileSystemHelper::readBoostedCreature() const
{
    return readJsonDocumentOrEmptyObject(getBoostedCreaturePath());
}

void TZarnoFileSystemHelper::writeBoostedCreature(const QJsonDocument& Document) const
{
    writeJsonDocument(getBoostedCreaturePath(), Document);
}

// Text comes first here, the reverse of writeTextToFile and of the helper's own method. Both
// parameters are QString, so a swapped call still compiles.
void TZarnoFileSystemHelper::writeTextFile(const QString& Text, const QString& Path) const
{
    m_pFileSystemHelper->writeTextFile(Path, Text);
}

void TZarnoFileSystemHelper::writeTextToFile(const QString& FilePath, const QString& Text) const
{
    QFile File(FilePath);
    // Truncate empties the file as it opens, so a write that fails later does not leave the old
    // content behind. Text mode writes each line feed as the platform's line end, "\r\n" on
    // Windows.
    if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        throw std::runtime_error(
            QStringLiteral("I/O error on file '%1': %2").arg(FilePath, QStringLiteral("Could not open file.")).toStdString());
    }
    QTextStream Stream(&File);
    Stream << Text;
    // The text may still wait in the stream's buffer. Without this flush, an error such as a full
    // disk could appear only after the check below had passed.
    Stream.flush();
    if (Stream.status() != QTextStream::Ok || File.error() != QFileDevice::NoError) {
        throw std::runtime_error(
            QStringLiteral("I/O error on file '%1': %2").arg(FilePath, File.errorString()).toStdString());
    }
}

void TZarnoFileSystemHelper::writeJsonDocumentToFile(const QString& FilePath, const QJsonDocument& Document) const
{
    m_pFileSystemHelper->writeFile(FilePath, Document.toJson(QJsonDocument::Indented));
}

QJsonDocument TZarnoFileSystemHelper::readTutorialCatalog() const
{
    return readJsonDocumentOrEmptyObject(TUTORIAL_RESOURCE_PATH + QStringLiteral("/tutorial-catalog.json"));
}

QJsonDocument TZarnoFileSystemHelper::readSoundCatalog() const
{
    return readJsonDocumentOrEmptyObject(
        getFilePathInCreatedDirectory(EDirectory::ASSETS, QStringLiteral("catalog-sound.json")));
}

void TZarnoFileSystemHelper::writeSystemSurvey(const QString& Text) const
{
    m_pFileSystemHelper->writeTextFile(
        m_pFileSystemHelper->joinPath({ getLogDirectory().absolutePath(), SYSTEM_SURVEY_FILE_NAME }), Text);
}

QString TZarnoFileSystemHelper::getAllLicenseTexts() const
{
    QStringList Texts;
    // The callback fills Texts by reference, in the order the helper visits the files. An empty
    // file still adds an entry, which leaves two separators in a row in the joined text.
    m_pFileSystemHelper->forEachLocalFile(getLicencesDirectory().path(), [&](const ::shared::TLocalFileInfo& Info) {
        Texts.append(QString::fromUtf8(m_pFileSystemHelper->readFileIfExists(Info.absoluteFilePath)));
    });
    return Texts.join(QStringLiteral("\n\n"));
}

QString TZarnoFileSystemHelper::getApplicationDirectoryPath() const
{
    return QCoreApplication::applicationDirPath();
}

QString TZarnoFileSystemHelper::getTranslationFileName() const
{
    return TRANSLATION_FILE_BASE_NAME;
}

std::shared_ptr<::shared::TFileSystemHelper> TZarnoFileSystemHelper::getFileSystemHelper() const
{
    return m_pFileSystemHelper;
}

void TZarnoFileSystemHelper::writeScreenshot(const QString& FileName, const QImage& Image) const
{
    // PNG is asked for whatever ending FileName carries.
    m_pFileSystemHelper->writeImage(Image, getScreenshotPath(FileName), PNG_FORMAT);
}

void TZarnoFileSystemHelper::openDirectoryInFileBrowser(const QDir& Directory) const
{
    // fromLocalFile escapes characters such as '#' and '%', which would otherwise be read as URL
    // syntax when they occur in a directory name.
    QDesktopServices::openUrl(QUrl::fromLocalFile(Directory.path()));
}

void TZarnoFileSystemHelper::clearTempMinimapDirectory() const
{
    // Uses the path alone, so a missing directory is not created just to be emptied.
    removeFilesMatching(
        QDir(getDirectoryPath(EDirectory::TEMP_MINIMAP)), { QStringLiteral("*.png"), QStringLiteral("*.bin") });
}

void TZarnoFileSystemHelper::setUserDataDirectory(const QDir& Directory)
{
    // A default-constructed QDir counts as no directory given and puts user data back under the
    // base directory. Paths handed out earlier do not change, so callers have to ask for them
    // again.
    m_UserDataDirectory = Directory == QDir() ? m_BaseDirectory : Directory;
}

QString TZarnoFileSystemHelper::getAssetsJsonHash() const
{
    // A hash file that cannot be read gives an empty string, so the caller has to treat that as no
    // hash known. Trimming drops a line end behind the hash, which would otherwise spoil a
    // comparison.
    try {
        const QString Path = m_pFileSystemHelper->joinPath({ getBaseDirectory().path(), ASSETS_JSON_HASH_FILE_NAME });
        return QString::fromUtf8(m_pFileSystemHelper->readFile(Path)).trimmed();
    } catch (const std::runtime_error&) {
        return {};
    }
}

void TZarnoFileSystemHelper::checkBaseDirectory() const
{
    // Skipped when no helper was given, so such an object can be built on a directory that does
    // not exist. The methods that go through m_pFileSystemHelper need a real one.
    if (m_pFileSystemHelper && !m_BaseDirectory.exists()) {
        throw std::invalid_argument(QStringLiteral("base directory '%1' does not exist")
                                        .arg(m_BaseDirectory.path())
                                        .toLocal8Bit()
                                        .toStdString());
    }
}

QString TZarnoFileSystemHelper::getMinimapColorImagePath(
    const zarno::worldmap::TWorldMapCoordinate& Coordinate, bool /*Flag*/) const
{
    return getFilePathInCreatedDirectory(EDirectory::MINIMAP, getMinimapColorImageFileName(Coordinate));
}

QString TZarnoFileSystemHelper::getMinimapWaypointCostImagePath(
    const zarno::worldmap::TWorldMapCoordinate& Coordinate, bool /*Flag*/) const
{
    // Cost tiles share the minimap directory with the colour tiles, so only the file name can keep
    // the two apart for one coordinate.
    return getFilePathInCreatedDirectory(EDirectory::MINIMAP, getMinimapWaypointCostImageFileName(Coordinate));
}

QString TZarnoFileSystemHelper::getMinimapMarkersPath(bool /*Flag*/) const
{
    return getFilePathInCreatedDirectory(EDirectory::MINIMAP, MINIMAP_MARKERS_FILE_NAME);
}

QString TZarnoFileSystemHelper::getLogTextFilePath(const QString& Name) const
{
    // The bare name is checked before the ending is added. Afterwards an empty name would have
    // become ".txt" and ".." would have become "...txt", and both would pass.
    return getFilePathInCreatedDirectory(EDirectory::LOG, QStringLiteral("%1.txt").arg(requireSingleComponent(Name)));
}

QString TZarnoFileSystemHelper::getCompendiumPath() const
{
    // Reading and writing the compendium both take the path from here, so the two cannot drift
    // apart. The other cached documents have one shared getter each as well.
    return getFilePathInCreatedDirectory(EDirectory::CACHE, COMPENDIUM_FILE_NAME);
}

QString TZarnoFileSystemHelper::getScreenshotPath(const QString& FileName) const
{
    // The name is used with the ending it came with; unlike for log files, nothing is added.
    return getFilePathInCreatedDirectory(EDirectory::SCREENSHOTS, requireSingleComponent(FileName));
}

QString TZarnoFileSystemHelper::getEventSchedulePath() const
{
    return getFilePathInCreatedDirectory(EDirectory::CACHE, EVENT_SCHEDULE_FILE_NAME);
}

QString TZarnoFileSystemHelper::getOnlineNumbersPath() const
{
    return getFilePathInCreatedDirectory(EDirectory::CACHE, ONLINE_NUMBERS_FILE_NAME);
}

QString TZarnoFileSystemHelper::getBoostedCreaturePath() const
{
    return getFilePathInCreatedDirectory(EDirectory::CACHE, BOOSTED_CREATURE_FILE_NAME);
}

QJsonDocument TZarnoFileSystemHelper::readJsonDocumentOrEmptyObject(const QString& Path) const
{
    bool ParseFailed = false;
    QJsonDocument Document = m_pFileSystemHelper->readJsonFileAsQJsonDocument(Path, ParseFailed);
    if (ParseFailed) {
        // An object rather than a null document, so isObject() holds for the caller. Valid JSON of
        // another shape, such as an array, is returned as it was parsed.
        return QJsonDocument::fromJson("{}");
    }
    return Document;
}

} // namespace zarno::shared

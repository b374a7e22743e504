#pragma once

#include "shared/io/EDirectory.h"

#include <QDir>
#include <QString>

#include <memory>

class QByteArray;
class QImage;
class QJsonDocument;
class QSettings;

namespace shared {
class TFileSystemHelper;
}

namespace zarno::worldmap {
class TWorldMapCoordinate;
}

namespace zarno::shared {

// The base directory of the installation: the parent of the application directory.
QDir getBaseDirectory();

// The client's directory layout and well-known files, relative to the base directory.
// Directories are created on demand; all file access goes through the held TFileSystemHelper.
class TZarnoFileSystemHelper
{
public:
    TZarnoFileSystemHelper(const QDir& BaseDirectory, std::shared_ptr<::shared::TFileSystemHelper> pFileSystemHelper);
    virtual ~TZarnoFileSystemHelper();

    virtual QString getDirectoryName(EDirectory Directory) const;
    virtual QString getParentPath(EDirectory Directory) const;
    virtual QString getDirectoryPath(EDirectory Directory) const;
    virtual QDir getDirectory(EDirectory Directory) const;
    virtual QString getFilePath(EDirectory Directory, const QString& FileName) const;
    virtual QString getFilePathInCreatedDirectory(EDirectory Directory, const QString& FileName) const;
    virtual QDir getAssetsDirectory() const;
    virtual QDir getSoundsDirectory() const;
    virtual QDir getLogDirectory() const;
    virtual QDir getMinimapDirectory() const;
    virtual QDir getCacheDirectory() const;
    virtual QDir getScreenshotsDirectory() const;
    virtual QDir getCrashDumpDirectory() const;
    virtual QDir getLicencesDirectory() const;
    virtual QDir getStoreImagesDirectory() const;
    virtual QDir getCharacterDataSubdirectory(const QString& Name) const;
    virtual void deleteAllCrashDumps() const;
    virtual QString getOldestCrashDumpPath() const;
    virtual QString getCrashDumpJsonFileName(const QString& DumpPath) const;
    virtual QString getCrashDumpSessionFileName(const QString& DumpPath) const;
    virtual QByteArray readFileIfExists(const QString& Path) const;
    virtual QByteArray readCrashDumpJson(const QString& DumpPath) const;
    virtual QString getConfigurationFilePath(const QString& FileName) const;
    virtual QString getFilePathCreatingDirectory(const QDir& Directory, const QString& FileName) const;
    virtual QString getLogFilePath(const QString& FileName) const;
    // The user's config.ini when there is one, else the copy embedded in the program.
    virtual std::shared_ptr<QSettings> createConfigSettings() const;
    virtual QJsonDocument readClientOptions() const;
    // clientoptions.json as it stands on disk (empty when missing), and its parse, which throws like
    // readJsonDocumentOrThrow: the options read part of the text themselves.
    virtual QByteArray readClientOptionsText() const;
    QJsonDocument parseClientOptions(const QByteArray& Text) const;
    virtual QJsonDocument readJsonDocumentOrThrow(const QString& Path) const;
    virtual QJsonDocument readTutorialClientOptions() const;
    virtual void writeJsonDocument(const QString& Path, const QJsonDocument& Document) const;
    // The indented JSON text of the options.
    virtual void writeClientOptions(const QByteArray& Text) const;
    // The trailing flag of the minimap operations is passed by the minimap's disk I/O and ignored:
    // minimap files always lie in the minimap directory.
    virtual std::shared_ptr<QImage> readMinimapColorImage(
        const zarno::worldmap::TWorldMapCoordinate& Coordinate, bool Flag) const;
    virtual std::shared_ptr<QImage> readMinimapWaypointCostImage(
        const zarno::worldmap::TWorldMapCoordinate& Coordinate, bool Flag) const;
    virtual void writeMinimapColorImage(
        const zarno::worldmap::TWorldMapCoordinate& Coordinate, const QImage& Image, bool Flag) const;
    virtual void writeMinimapWaypointCostImage(
        const zarno::worldmap::TWorldMapCoordinate& Coordinate, const QImage& Image, bool Flag) const;
    virtual QByteArray readMinimapMarkers(bool Flag) const;
    virtual void writeMinimapMarkers(const QByteArray& Data, bool Flag) const;
    // The path of the log file "<Name>.txt" the text was appended to, or an empty text when it was not written.
    virtual QString appendToLogTextFile(const QString& Name, const QString& Text) const;
    virtual QJsonDocument readCompendium() const;
    virtual void writeCompendium(const QJsonDocument& Document) const;
    virtual QJsonDocument readEventSchedule() const;
    virtual void writeEventSchedule(const QJsonDocument& Document) const;
    virtual QJsonDocument readOnlineNumbers() const;
    virtual void writeOnlineNumbers(const QJsonDocument& Document) const;
    virtual QJsonDocument readBoostedCreature() const;
    virtual void writeBoostedCreature(const QJsonDocument& Document) const;
    // Note the order: text first, path second.
    virtual void writeTextFile(const QString& Text, const QString& Path) const;
    // Both replace the file and throw std::runtime_error "I/O error on file '<path>': <reason>" when it cannot be
    // written, so that a save the user asked for never fails silently.
    virtual void writeTextToFile(const QString& FilePath, const QString& Text) const;
    virtual void writeJsonDocumentToFile(const QString& FilePath, const QJsonDocument& Document) const;
    virtual QJsonDocument readTutorialCatalog() const;
    virtual QJsonDocument readSoundCatalog() const;
    virtual void writeSystemSurvey(const QString& Text) const;
    virtual QString getAllLicenseTexts() const;
    virtual QString getApplicationDirectoryPath() const;
    virtual QString getTranslationFileName() const;
    virtual std::shared_ptr<::shared::TFileSystemHelper> getFileSystemHelper() const;
    virtual void writeScreenshot(const QString& FileName, const QImage& Image) const;
    virtual void openDirectoryInFileBrowser(const QDir& Directory) const;
    virtual void clearTempMinimapDirectory() const;
    // A default-constructed QDir resets the user data directory to the base directory.
    virtual void setUserDataDirectory(const QDir& Directory);
    virtual QString getAssetsJsonHash() const;
    virtual void checkBaseDirectory() const;
    virtual QString getMinimapColorImagePath(const zarno::worldmap::TWorldMapCoordinate& Coordinate, bool Flag) const;
    virtual QString getMinimapWaypointCostImagePath(
        const zarno::worldmap::TWorldMapCoordinate& Coordinate, bool Flag) const;
    virtual QString getMinimapMarkersPath(bool Flag) const;
    virtual QString getLogTextFilePath(const QString& Name) const;
    virtual QString getCompendiumPath() const;
    virtual QString getScreenshotPath(const QString& FileName) const;
    virtual QString getEventSchedulePath() const;
    virtual QString getOnlineNumbersPath() const;
    virtual QString getBoostedCreaturePath() const;
    virtual QJsonDocument readJsonDocumentOrEmptyObject(const QString& Path) const;

private:
    void removeFilesMatching(const QDir& Directory, const QStringList& Patterns) const;

    QDir m_BaseDirectory;
    QDir m_UserDataDirectory;
    std::shared_ptr<::shared::TFileSystemHelper> m_pFileSystemHelper;
};

} // namespace zarno::shared

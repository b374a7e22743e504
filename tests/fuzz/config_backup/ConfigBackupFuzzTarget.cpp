// A configuration backup archive as a fuzzer writes it, opened and unpacked over an empty base directory. Nothing
// may crash, and whatever the archive holds, only the files an export writes end up on disk, all of them inside
// the base directory, none of them a link.

#include "FuzzInput.h"
#include "config/TConfigBackupReader.h"
#include "shared/io/TFileSystemHelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

struct TBackupBase
{
    TBackupBase()
    {
        if (QCoreApplication::instance() == nullptr) {
            static int ArgumentCount = 1;
            static char Name[] = "config_backup_fuzz";
            static char* Arguments[] = { Name, nullptr };
            new QCoreApplication(ArgumentCount, Arguments); // lives as long as the process
        }
        QLoggingCategory::setFilterRules(QStringLiteral("zarno.config.warning=false\nzarno.shared.warning=false"));
    }

    QString archivePath() const { return Directory.path() + QStringLiteral("/backup.zip"); }
    QString basePath() const { return Directory.path() + QStringLiteral("/base"); }

    // The base directory empty again, so that every run judges only what it wrote itself.
    void clear() const
    {
        QDir(basePath()).removeRecursively();
        QDir().mkpath(basePath());
    }

    // The reader saves each file it unpacks synced to disk; in memory the syncs cost next to nothing.
    QTemporaryDir Directory { fuzz::memoryBackedFolderTemplate("config_backup_fuzz") };
};

// Only the names an export writes; the reader's own tables are not reused, so that a fault there shows here.
bool isExportName(const QString& RelativePath)
{
    static const QRegularExpression Pattern(QStringLiteral(
        "^(conf/clientoptions\\.json"
        "|characterdata/[0-9]{1,10}/(itemprices|itemtracking|questtracking|gainandwaste|impactanalyser"
        "|damageinputanalyser|huntingsessionanalyser|xpanalyser|lootBlackWhitelist|sidebars|actionbars"
        "|statusBarData|cyclopediaMapConfiguration|outfitdialog|wheelOfDestiny)\\.json"
        "|minimap/(Minimap_(Color|WaypointCost)_[0-9]{1,10}_[0-9]{1,10}_[0-9]{1,3}\\.png|minimapmarkers\\.bin))$"));
    return Pattern.match(RelativePath).hasMatch();
}

void checkWrittenFiles(const TBackupBase& Base)
{
    const QDir BaseDirectory(Base.basePath());
    // Everything in the temporary folder: a file written beside the base directory is found too.
    QDirIterator Files(Base.Directory.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (Files.hasNext()) {
        const QFileInfo Info(Files.next());
        if (Info.absoluteFilePath() == QFileInfo(Base.archivePath()).absoluteFilePath()
            || Info.absoluteFilePath() == QFileInfo(Base.basePath()).absoluteFilePath()) {
            continue;
        }
        const QString Relative = BaseDirectory.relativeFilePath(Info.absoluteFilePath());
        const bool Inside = !Relative.startsWith(QStringLiteral(".."));
        if (Info.isSymLink() || !Inside || (Info.isFile() && !isExportName(Relative))) {
            std::fprintf(stderr, "unpacked where it must not: %s\n", qPrintable(Relative.left(200)));
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t Size)
{
    static const TBackupBase Base;
    Base.clear();
    {
        QFile Archive(Base.archivePath());
        if (!Archive.open(QIODevice::WriteOnly)) {
            std::abort();
        }
        Archive.write(reinterpret_cast<const char*>(pData), static_cast<qint64>(Size));
    }
    // Small bounds, so that a run's memory stays small; the checks are the same at any bound.
    zarno::config::TConfigBackupReader::TLimits Limits;
    Limits.maximumEntries = 64;
    Limits.maximumOptionsFileSize = 1024 * 1024;
    Limits.maximumCharacterFileSize = 1024 * 1024;
    Limits.maximumMinimapImageSize = 256 * 1024;
    Limits.maximumMinimapMarkersSize = 1024 * 1024;
    Limits.maximumTotalSize = 4 * 1024 * 1024;
    try {
        zarno::config::TConfigBackupReader Reader(std::make_shared<::shared::TFileSystemHelper>(), Base.archivePath(),
            { QStringLiteral("conf"), QStringLiteral("characterdata"), QStringLiteral("minimap") }, Limits);
        Reader.entryNames();
        Reader.containsConfiguration();
        Reader.extractTo(QDir(Base.basePath()));
    } catch (const zarno::config::TConfigBackupReader::TConfigBackupException&) {
        // Refused archives and failed writes are reported to the player; nothing more to check of them.
    }
    checkWrittenFiles(Base);
    return 0;
}

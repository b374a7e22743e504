/*
 * Maps an asset's type and name to a path in one of two directories and leaves the file work to
 * the shared file system helper. Reading, loading and writing get their path from assetFilePath,
 * which checks the name; deletion builds its path itself and so makes the same check. The
 * directories used for paths are fetched once at construction, while the two directory getters ask
 * the helper again on each call.
 */
#include "assets/TAssetFileSystemHelper.h"

#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TLocalFileInfo.h"
#include "shared/io/TReadOnlyMemoryBlob.h"
#include "shared/io/TZarnoFileSystemHelper.h"

#include <QByteArray>
#include <QFileInfo>

#include <stdexcept>

namespace zarno::assets {

namespace {

// Appended to the whole name: "a.bin" is looked for as "a.bin.lzma".
const QString CompressedSuffix = QStringLiteral(".lzma");

bool isSoundType(EAssetType Type)
{
    return Type == SOUND_CATALOG || Type == SOUND_METADATA || Type == SOUND_FILE;
}

// Only plain names join a directory; anything else could reach files outside it.
void checkFileName(const QString& FileName)
{
    // QDir::filePath returns an absolute name unchanged, ignoring the directory, hence the last
    // test, which also catches Qt resource names starting with a colon. The dot names are compared
    // whole, so "a..b" passes while ".." is refused. Both slashes are tested on every platform.
    const bool Plain = !FileName.isEmpty() && FileName != QLatin1String(".") && FileName != QLatin1String("..")
        && !FileName.contains(QLatin1Char('/')) && !FileName.contains(QLatin1Char('\\'))
        && !QDir::isAbsolutePath(FileName);
    if (!Plain) {
        throw std::runtime_error("Invalid asset file name '" + FileName.toStdString() + "'");
    }
}

} // namespace

// The pointer must not be null, as it is used at once. The directories are read through the member
// because the parameter has been moved from, so that member must stay declared before them.
TAssetFileSystemHelper::TAssetFileSystemHelper(
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pZarnoFileSystemHelper)
    : m_pZarnoFileSystemHelper(std::move(pZarnoFileSystemHelper))
    , m_AssetsDirectory(m_pZarnoFileSystemHelper->getAssetsDirectory())
    , m_SoundsDirectory(m_pZarnoFileSystemHelper->getSoundsDirectory())
{
}

TAssetFileSystemHelper::~TAssetFileSystemHelper() = default;

void TAssetFileSystemHelper::deleteLocalFile(const QString& FileName)
{
    checkFileName(FileName);
    m_pZarnoFileSystemHelper->getFileSystemHelper()->deleteFile(m_AssetsDirectory.filePath(FileName));
}

QString TAssetFileSystemHelper::assetFilePath(const TAsset& Asset)
{
    return filePath(Asset.type, Asset.file);
}

QString TAssetFileSystemHelper::filePath(EAssetType Type, const QString& FileName)
{
    checkFileName(FileName);
    const QString Path = (isSoundType(Type) ? m_SoundsDirectory : m_AssetsDirectory).filePath(FileName);
    const auto pFileSystemHelper = m_pZarnoFileSystemHelper->getFileSystemHelper();
    // The plain file wins when both forms exist.
    if (pFileSystemHelper->exists(Path)) {
        return Path;
    }
    const QString CompressedPath = Path + CompressedSuffix;
    // With neither form present the plain path is returned, so an error names the expected file
    // and a new asset is written under its own name.
    return pFileSystemHelper->exists(CompressedPath) ? CompressedPath : Path;
}

QDir TAssetFileSystemHelper::assetsDirectory() const
{
    return m_pZarnoFileSystemHelper->getAssetsDirectory();
}

QDir TAssetFileSystemHelper::soundsDirectory() const
{
    return m_pZarnoFileSystemHelper->getSoundsDirectory();
}

void TAssetFileSystemHelper::forEachLocalFileDecideWhetherItShouldBeRetained(
    const std::function<bool(const QString&)>& ShouldBeRetained) const
{
    // Names are gathered first and deleted after the walk, so the directory does not change while
    // it is listed, and nothing is deleted if the callback raises.
    std::vector<QString> Doomed;
    m_pZarnoFileSystemHelper->getFileSystemHelper()->forEachLocalFile(
        m_AssetsDirectory.absolutePath(), [&](const ::shared::TLocalFileInfo& Info) {
            const QString Name = QFileInfo(Info.absoluteFilePath).fileName();
            if (!ShouldBeRetained(Name)) {
                Doomed.push_back(Name);
            }
        });
    auto* pSelf = const_cast<TAssetFileSystemHelper*>(this);
    for (const QString& Name : Doomed) {
        pSelf->deleteLocalFile(Name);
    }
}

void TAssetFileSystemHelper::deleteAsset(TAsset Asset)
{
    deleteLocalFile(Asset.file);
}

QByteArray TAssetFileSystemHelper::readAssetData(TAsset Asset)
{
    // Reads the content at once, unlike loadAsset, whose blob puts that off.
    return m_pZarnoFileSystemHelper->getFileSystemHelper()->readFile(assetFilePath(Asset));
}

std::shared_ptr<::shared::TReadOnlyMemoryBlob> TAssetFileSystemHelper::loadAsset(TAsset Asset)
{
    return m_pZarnoFileSystemHelper->getFileSystemHelper()->createReadOnlyMemoryBlob(assetFilePath(Asset));
}

void TAssetFileSystemHelper::writeAsset(TAsset Asset, const QByteArray& Data)
{
    m_pZarnoFileSystemHelper->getFileSystemHelper()->writeFile(assetFilePath(Asset), Data);
}

} // namespace zarno::assets

#pragma once

#include "assets/TAsset.h"

#include <QDir>
#include <QString>

#include <functional>
#include <memory>

class QByteArray;

namespace shared {
class TReadOnlyMemoryBlob;
}
namespace zarno::shared {
class TZarnoFileSystemHelper;
}

namespace zarno::assets {

// Where asset files lie and the file operations on them. Sound assets live in the sounds directory, all
// others in the assets directory; a file installed only as "<name>.lzma" is used in its packed form.
// Names come from catalogues and map files: a name that is not a plain file name (a separator, "..", an
// absolute path) is refused with std::runtime_error, so nothing outside the two directories is touched.
class TAssetFileSystemHelper
{
public:
    explicit TAssetFileSystemHelper(std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pZarnoFileSystemHelper);
    virtual ~TAssetFileSystemHelper();

    // Deletes FileName in the assets directory, whatever kind of file it is, without the ".lzma" fallback.
    virtual void deleteLocalFile(const QString& FileName);
    virtual QString assetFilePath(const TAsset& Asset);
    virtual QString filePath(EAssetType Type, const QString& FileName);
    virtual QDir assetsDirectory() const;
    virtual QDir soundsDirectory() const;
    // Deletes every file of the assets directory for which ShouldBeRetained answers false.
    virtual void forEachLocalFileDecideWhetherItShouldBeRetained(
        const std::function<bool(const QString&)>& ShouldBeRetained) const;
    virtual void deleteAsset(TAsset Asset);
    virtual QByteArray readAssetData(TAsset Asset);
    // The blob reads (and unpacks) the file only when asked for its data; a missing file raises
    // "I/O error on file '<path>': File does not exist".
    virtual std::shared_ptr<::shared::TReadOnlyMemoryBlob> loadAsset(TAsset Asset);
    virtual void writeAsset(TAsset Asset, const QByteArray& Data);

private:
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pZarnoFileSystemHelper;
    QDir m_AssetsDirectory;
    QDir m_SoundsDirectory;
};

} // namespace zarno::assets

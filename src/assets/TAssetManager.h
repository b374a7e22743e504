#pragma once

#include "assets/TAsset.h"
#include "shared/NormalizedProgress.h"
#include "sprites/TSpritesheetsMetadataManager.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <memory>
#include <string>

namespace shared {
class TReadOnlyMemoryBlob;
}

namespace zarno::assets {

class TAssetAsyncLoader;
class TContentCatalog;
class TSoundCatalog;

// Loads every game asset once per process: both catalogues first, then every file they list. Announces each
// delivered file, counts deliveries against requests and reports errors and completion. GUI thread only.
class TAssetManager : public QObject
{
    Q_OBJECT

public:
    enum EState {
        INITIAL = 0,
        CATALOGS_REQUESTED = 1,
        APPEARANCES_LOADED = 2,
        LOADING = 3,
        COMPLETE = 4,
    };

    static const QString ContentCatalogFileName;
    static const QString SoundCatalogFileName;

    TAssetManager(const QString& AssetsChecksum, std::shared_ptr<TAssetAsyncLoader> pLoader, QObject* pParent);
    ~TAssetManager() override;

    // Allowed once: raises std::runtime_error "m_State != INITIAL" afterwards.
    void loadAssets();
    void terminateLoader();
    // The loading phase: 1 catalogues requested, 3 catalogues read, 2 appearances loaded, 4 complete.
    virtual int state() const { return m_State; }
    QString assetsChecksum() const { return m_AssetsChecksum; }

Q_SIGNALS:
    void error(QString reason);
    void normalizedProgress(::shared::NormalizedProgress Progress);
    void spritesheetMetadataComplete(zarno::sprites::TSpritesMetadataManagerPointer pSpritesheetsMetadataManager);
    void assetDataAccessible(zarno::assets::TAsset Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob> pData);
    void assetsComplete();

public Q_SLOTS:
    // A further request of a consumer, counted like a catalogue entry.
    void onNewAdditionalAssetToLoad(zarno::assets::TAsset AssetToLoad, bool Prioritized);

private Q_SLOTS:
    void assetLoaded(zarno::assets::TAsset Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob> ReadOnlyMemoryBlob);
    void assetLoadError(zarno::assets::TAsset Asset, std::string ErrorText);
    void assetLoadFailedSilently(zarno::assets::TAsset Asset);

private:
    void reportError(const QString& Text);
    void emitProgress();
    void checkCompletion();
    void requestCatalog(const TAsset& Catalog);
    void readCatalog(const TAsset& Asset, const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& pData);
    void queueCatalogEntries();
    void announce(const TAsset& Asset, const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& pData);
    void queue(const TAsset& Asset, bool Prioritized);

    QString m_AssetsChecksum;
    std::shared_ptr<TAssetAsyncLoader> m_pLoader;
    std::shared_ptr<TContentCatalog> m_pContentCatalog;
    std::shared_ptr<TSoundCatalog> m_pSoundCatalog;
    int m_State = INITIAL;
    // Files announced to the consumers.
    QSet<QString> m_LoadedAssetFiles;
    // Distinct files requested after the catalogues, and those of them that need no more waiting: announced
    // ones and silent failures. A file asked for twice is one file, so completion cannot be held up by it.
    QSet<QString> m_RequestedAssetFiles;
    QSet<QString> m_SettledAssetFiles;
};

} // namespace zarno::assets

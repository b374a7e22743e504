/*
 * Drives loading from the two catalogues to the last asset. loadAssets asks for both catalogues;
 * when both have been read, their entries are queued, and each blob that arrives is handed on
 * through assetDataAccessible. m_State decides whether a delivery is read as a catalogue, passed
 * on or ignored. Sets of file names keep the account: requested, loaded for the progress, and
 * settled, which must cover the requested ones before assetsComplete is emitted.
 */
#include "assets/TAssetManager.h"

#include "assets/AssetsLogging.h"
#include "assets/TAssetAsyncLoader.h"
#include "assets/TContentCatalog.h"
#include "assets/TSoundCatalog.h"
#include "shared/io/TReadOnlyMemoryBlob.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <exception>
#include <stdexcept>

namespace zarno::assets {

const QString TAssetManager::ContentCatalogFileName = QStringLiteral("catalog-content.json");
const QString TAssetManager::SoundCatalogFileName = QStringLiteral("catalog-sound.json");

namespace {

// Rethrows the exception to find out its type, so that a catch-all handler can still report a
// text. pError must not be null.
QString exceptionText(const std::exception_ptr& pError)
{
    try {
        std::rethrow_exception(pError);
    } catch (const std::exception& Error) {
        return QString::fromStdString(Error.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

} // namespace

// The content catalogue starts as an object, not null, so readCatalog can test its valid flag even
// if the sound catalogue arrives first.
TAssetManager::TAssetManager(
    const QString& AssetsChecksum, std::shared_ptr<TAssetAsyncLoader> pLoader, QObject* pParent)
    : QObject(pParent)
    , m_AssetsChecksum(AssetsChecksum)
    , m_pLoader(std::move(pLoader))
    , m_pContentCatalog(std::make_shared<TContentCatalog>())
{
    // Qt must know these types before it can carry them through a queued signal.
    qRegisterMetaType<::shared::NormalizedProgress>("::shared::NormalizedProgress");
    qRegisterMetaType<zarno::assets::TAsset>("zarno::assets::TAsset");
    connect(m_pLoader.get(), &TAssetAsyncLoader::assetLoaded, this, &TAssetManager::assetLoaded);
    connect(m_pLoader.get(), &TAssetAsyncLoader::assetLoadError, this, &TAssetManager::assetLoadError);
    connect(
        m_pLoader.get(), &TAssetAsyncLoader::assetLoadFailedSilently, this, &TAssetManager::assetLoadFailedSilently);
}

TAssetManager::~TAssetManager() = default;

void TAssetManager::loadAssets()
{
    // Loading runs once per manager: no method here goes back to INITIAL, so a second call raises.
    if (m_State != INITIAL) {
        throw std::runtime_error("m_State != INITIAL");
    }
    // Set before the requests, because assetLoaded reads catalogues only in this state.
    m_State = CATALOGS_REQUESTED;
    checkCompletion();
    try {
        requestCatalog(TAsset(CONTENT_CATALOG, ContentCatalogFileName));
        requestCatalog(TAsset(SOUND_CATALOG, SoundCatalogFileName));
    } catch (const std::exception&) {
        // requestCatalog has reported it; the remaining catalogue is not asked for.
    }
}

void TAssetManager::requestCatalog(const TAsset& Catalog)
{
    try {
        // Goes to the loader directly and not through queue(), so catalogue names never enter the
        // requested set and completion does not wait for them.
        m_pLoader->addAssetToQueue(Catalog, true);
    } catch (const std::runtime_error& Error) {
        reportError("Failed to decode data from '" + Catalog.file + "': " + QString::fromStdString(Error.what()));
        throw;
    }
}

void TAssetManager::terminateLoader()
{
    if (m_pLoader) {
        m_pLoader->terminate();
        // The null pointer is what later requests check. If this was the last owner, the loader's
        // destructor runs here and waits for its threads.
        m_pLoader.reset();
    }
}

void TAssetManager::onNewAdditionalAssetToLoad(TAsset AssetToLoad, bool Prioritized)
{
    if (!m_pLoader) {
        reportError(
            QStringLiteral("Could not add asset '%1' to queue: Loader is already terminated").arg(AssetToLoad.file));
        return;
    }
    queue(AssetToLoad, Prioritized);
}

void TAssetManager::queue(const TAsset& Asset, bool Prioritized)
{
    try {
        m_pLoader->addAssetToQueue(Asset, Prioritized);
        // Recorded only after the loader took the request; a name that was never queued could not
        // settle and would hold completion back.
        m_RequestedAssetFiles.insert(Asset.file);
    } catch (...) {
        reportError(QStringLiteral("Could not add asset '%1' to queue: %2")
                        .arg(Asset.file, exceptionText(std::current_exception())));
    }
}

void TAssetManager::assetLoaded(TAsset Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob> ReadOnlyMemoryBlob)
{
    switch (m_State) {
    case CATALOGS_REQUESTED:
        if (Asset.type == CONTENT_CATALOG || Asset.type == SOUND_CATALOG) {
            readCatalog(Asset, ReadOnlyMemoryBlob);
        }
        return;
    case LOADING:
    case APPEARANCES_LOADED:
        announce(Asset, ReadOnlyMemoryBlob);
        return;
    default:
        return;
    }
}

void TAssetManager::readCatalog(const TAsset& Asset, const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& pData)
{
    const bool IsContent = Asset.type == CONTENT_CATALOG;
    const QString& Name = IsContent ? ContentCatalogFileName : SoundCatalogFileName;
    // The member is replaced only after parsing and validation succeed. On failure the state stays
    // at CATALOGS_REQUESTED and no entries are queued.
    try {
        if (!pData) {
            throw std::runtime_error("No data");
        }
        // Through QString so that invalid UTF-8 sequences are replaced before parsing.
        const QByteArray Text = QString::fromUtf8(pData->getData()).toUtf8();
        QJsonParseError ParseError;
        const QJsonDocument Document = QJsonDocument::fromJson(Text, &ParseError);
        if (ParseError.error != QJsonParseError::NoError) {
            throw std::runtime_error(ParseError.errorString().toStdString());
        }
        std::shared_ptr<TAssetCatalog> pCatalog;
        if (IsContent) {
            pCatalog = std::make_shared<TContentCatalog>();
        } else {
            pCatalog = std::make_shared<TSoundCatalog>();
        }
        if (!pCatalog->loadFromJson(Document)) {
            throw std::runtime_error("Invalid catalog data.");
        }
        if (IsContent) {
            m_pContentCatalog = std::static_pointer_cast<TContentCatalog>(pCatalog);
        } else {
            m_pSoundCatalog = std::static_pointer_cast<TSoundCatalog>(pCatalog);
        }
    } catch (const std::invalid_argument&) {
        // A sheet listed twice: the catalogue cannot say where its sprites lie.
        reportError("Failed to decode data from '" + Name + "': Invalid catalog data.");
        return;
    } catch (...) {
        reportError("Failed to decode data from '" + Name + "': " + exceptionText(std::current_exception()));
        return;
    }
    // The catalogues may arrive in either order: the first finds the other one missing and only
    // reports progress, the second starts the queueing.
    if (m_pContentCatalog->valid && m_pSoundCatalog && m_pSoundCatalog->valid) {
        queueCatalogEntries();
    }
    checkCompletion();
}

void TAssetManager::queueCatalogEntries()
{
    m_State = LOADING;
    // After terminateLoader nothing can be queued, but the sheet metadata is still announced.
    if (m_pLoader) {
        for (const TAsset& Entry : m_pContentCatalog->entries) {
            // Appearances, and the sound metadata below, enter the prioritized queue and the other
            // entries the normal one.
            queue(Entry, Entry.type == APPEARANCES);
        }
        for (const TAsset& Entry : m_pSoundCatalog->entries) {
            queue(Entry, Entry.type == SOUND_METADATA);
        }
    }
    Q_EMIT spritesheetMetadataComplete(m_pContentCatalog->spritesheetsMetadataManager());
}

void TAssetManager::announce(const TAsset& Asset, const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& pData)
{
    m_LoadedAssetFiles.insert(Asset.file);
    bool Consumed = true;
    // Consumers run inside this emit; whatever they raise must not reach the loader's event loop.
    try {
        Q_EMIT assetDataAccessible(Asset, pData);
    } catch (...) {
        Consumed = false;
        // Takes back the entry made before the emit. The asset is then neither loaded nor settled,
        // so it holds assetsComplete back.
        m_LoadedAssetFiles.remove(Asset.file);
        reportError(
            QStringLiteral("Failed to load asset '%1': %2").arg(Asset.file, exceptionText(std::current_exception())));
    }
    // Settled only after the emit returns. A consumer may request more assets during it: if "a"
    // asks for "b" and "c", those names are already in the requested set when completion is
    // checked, so "a" alone does not end the loading.
    if (Consumed) {
        m_SettledAssetFiles.insert(Asset.file);
    }
    checkCompletion();
    if (Consumed && Asset.type == APPEARANCES) {
        m_State = APPEARANCES_LOADED;
    }
}

void TAssetManager::assetLoadError(TAsset Asset, std::string ErrorText)
{
    // The file is not settled, so unlike a silent failure this one keeps loading from completing.
    reportError(QStringLiteral("Failed to load asset '%1': %2").arg(Asset.file, QString::fromStdString(ErrorText)));
}

void TAssetManager::assetLoadFailedSilently(TAsset Asset)
{
    if (m_State != LOADING && m_State != APPEARANCES_LOADED) {
        return;
    }
    // Settled without being loaded: an absent optional file does not block completion and is not
    // counted as progress.
    m_SettledAssetFiles.insert(Asset.file);
    checkCompletion();
}

void TAssetManager::reportError(const QString& Text)
{
    qCCritical(lcAssets).noquote() << Text;
    Q_EMIT error(Text);
}

void TAssetManager::emitProgress()
{
    ::shared::NormalizedProgress Progress { 0, 1 };
    // Before both catalogues are read the total is unknown, so 0 of 1 is sent, which a receiver
    // can divide.
    if (m_State != INITIAL && m_State != CATALOGS_REQUESTED) {
        Progress.done = m_LoadedAssetFiles.size();
        Progress.total = static_cast<qint32>(m_pContentCatalog->entries.size());
    }
    Q_EMIT normalizedProgress(Progress);
}

void TAssetManager::checkCompletion()
{
    emitProgress();
    // Any set contains the empty set, so without the second test the first call from loadAssets
    // would count as complete with nothing requested.
    if (m_State == COMPLETE || m_SettledAssetFiles.isEmpty()) {
        return;
    }
    // With a, b and c requested and a and b settled, loading goes on; it completes when c has been
    // consumed or has failed silently.
    if (m_SettledAssetFiles.contains(m_RequestedAssetFiles)) {
        m_State = COMPLETE;
        qCDebug(lcAssets) << "Asset loading complete";
        Q_EMIT assetsComplete();
    }
}

} // namespace zarno::assets

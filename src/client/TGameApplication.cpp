#include "client/TGameApplication.h"

#include "client/ClientLogging.h"
#include "client/FirstFrameWait.h"
#include "client/GraphicsBackend.h"
#include "client/TClientWindowPlacement.h"
#include "client/TCommandLine.h"
#include "client/TGameClient.h"
#include "client/TLocalOnlyNetworkAccessManagerFactory.h"
#include "client/TPreventCloseEventFilter.h"
#include "client/TRunningInstanceMarker.h"
#include "client/TTerminationRequestWatcher.h"
#include "config/EClientOption.h"
#include "config/QtRenderer.h"
#include "config/TClientOptions.h"
#include "config/TZarnoConfig.h"
#include "config/hotkeys/StaticActionTable.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "input/keyboard/HotkeyActionTable.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "qmlcomponents/services/ApplicationLook.h"
#include "client/RegisterQmlTypes.h"
#include "shared/BuildNumber.h"
#include "shared/crash/ClientIdentity.h"
#include "shared/Logging.h"
#include "shared/net/QNetworkAccessManagerWrapper.h"
#include "shared/crash/TCrashHandler.h"
#include "shared/net/TDownloadPool.h"
#include "shared/text/ClientLocale.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "shared/io/ZarnoResourceHelpers.h"

#include <google/protobuf/stubs/common.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMetaEnum>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSysInfo>
#include <QTranslator>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace zarno::client {

const char* const TGameApplication::RunningInstanceMarkerName = "Snkof-01c2bz64-6z94-92p1-841y-064z6021h835";
const char* const TGameApplication::ClientVersion = "13.34";
const char* const TGameApplication::BuildNumber = zarno::shared::ClientBuildNumber;

namespace {

const QString ClientWindowUrl = QStringLiteral("qrc:/qml/clientwindow.qml");

// Started while the program's globals are built, before main: the start-up line counts from about process start.
const QElapsedTimer ProcessClock = [] {
    QElapsedTimer Clock;
    Clock.start();
    return Clock;
}();

} // namespace

// The installed translator; removing the holder uninstalls and deletes it.
class TGameApplication::TTranslationHolder
{
public:
    explicit TTranslationHolder(std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pZarnoFileSystemHelper)
        : m_pZarnoFileSystemHelper(std::move(pZarnoFileSystemHelper))
    {
    }
    ~TTranslationHolder() { removeTranslator(); }

    void removeTranslator()
    {
        if (m_pTranslator != nullptr) {
            QCoreApplication::removeTranslator(m_pTranslator);
            delete m_pTranslator;
            m_pTranslator = nullptr;
        }
    }

    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pZarnoFileSystemHelper;
    QTranslator* m_pTranslator = nullptr;
};

TGameApplication::TGameApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    m_pZarnoFileSystemHelper = std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
        zarno::shared::getBaseDirectory(), std::make_shared<::shared::TFileSystemHelper>());
    m_pConfig = std::make_shared<zarno::config::TZarnoConfig>(m_pZarnoFileSystemHelper);
    m_pTranslationHolder = std::make_unique<TTranslationHolder>(m_pZarnoFileSystemHelper);

    // Made on the first download, so that the start does not wait for Qt's network plugins.
    auto pNetworkAccessManager = ::shared::QNetworkAccessManagerWrapper::createOnFirstUse();
    m_pDownloadPool = std::make_shared<::shared::TDownloadPool>(
        static_cast<int>(m_pConfig->getMaxConcurrentDownloads()), pNetworkAccessManager, nullptr);

    m_pCloseFilter = new TPreventCloseEventFilter(this);

    // Another client running is fine; the marker only lets the launcher see that one runs.
    m_pRunningInstanceMarker = std::make_unique<TRunningInstanceMarker>(QLatin1String(RunningInstanceMarkerName));

    const QString GpuBlockListPath = m_pZarnoFileSystemHelper->getConfigurationFilePath("gpublacklist.json");

    setApplicationName(QStringLiteral("Zarno"));
    setOrganizationName(QStringLiteral("Halvorn GmbH"));
    setOrganizationDomain(QStringLiteral("example.invalid"));
    // Before the first view: rich text reads its link colour from the palette as it reads its markup.
    zarno::qmlcomponents::applyClientLook();

    ::shared::setUpLogging(m_pZarnoFileSystemHelper->getLogDirectory().filePath(QStringLiteral("client.log")));
    ::shared::setLogMessageHook(
        [](const QString& Message) { ::shared::TCrashHandler::instance().addLogMessage(Message); });

    // Decided before the options exist: creating them writes the file.
    m_FirstStart = !QFileInfo::exists(m_pZarnoFileSystemHelper->getConfigurationFilePath("clientoptions.json"));
    qCInfo(lcClient) << (m_FirstStart ? "First start of the client: no options file yet" : "Options file found");
    m_pClientOptions = std::make_shared<zarno::config::TClientOptions>(m_pZarnoFileSystemHelper);
    // Hotkeys that trigger action buttons describe themselves by bar and button, not by their label.
    zarno::config::setStaticActionTable(zarno::input::hotkeyActionTable());

    m_pWindowPlacement = std::make_unique<TClientWindowPlacement>(m_pClientOptions);
    connect(this, &QCoreApplication::aboutToQuit, this, &TGameApplication::onAboutToQuit);
    connect(m_pCloseFilter, &TPreventCloseEventFilter::preventedClose, this, &TGameApplication::onRequestClose);
    connect(m_pClientOptions.get(), &zarno::config::TClientOptions::failedToSaveClientOptions, this,
        &TGameApplication::showErrorAsPopupAndCriticalLog);

    // The file exists in the current format from the first start on.
    m_pClientOptions->saveToJsonFile();

    qputenv("QT_OPENGL_BUGLIST", GpuBlockListPath.toLocal8Bit());

    chooseGraphicsBackend(m_pClientOptions->getRendererIndex(),
        m_pClientOptions->getBoolOption(zarno::config::EClientOption::vSyncEnabled), *m_pConfig);
    qCInfo(lcClient).noquote() << QStringLiteral("Graphics back-end: renderer %1 (supported renderers %2)")
                                      .arg(zarno::config::activeRenderer)
                                      .arg(zarno::config::supportedRendererMask)
                               << QStringLiteral("render loop %1, atlas %2 x %3")
                                      .arg(QString::fromLocal8Bit(qgetenv("QSG_RENDER_LOOP")),
                                          QString::fromLocal8Bit(qgetenv("QSG_ATLAS_WIDTH")),
                                          QString::fromLocal8Bit(qgetenv("QSG_ATLAS_HEIGHT")));

    m_pQmlEngine = new QQmlEngine();
    // The views fetch nothing from a network; the engine does not own its factory, which outlives it here.
    static TLocalOnlyNetworkAccessManagerFactory LocalOnlyNetworkAccess;
    m_pQmlEngine->setNetworkAccessManagerFactory(&LocalOnlyNetworkAccess);

    m_PackageIsUpToDate = TCommandLine(QCoreApplication::arguments()).packageIsUpToDate();

    setUpCrashReports();

    zarno::shared::registerExternalResources({ QStringLiteral("graphics") });
    zarno::qmlcomponents::registerQmlTypes();

    // A system shutdown or Ctrl+C in a terminal closes the window like its close button.
    m_pTerminationRequestWatcher = new TTerminationRequestWatcher(this);
    connect(m_pTerminationRequestWatcher, &TTerminationRequestWatcher::terminationRequested, this, [this]() {
        if (m_pMainWindow != nullptr) {
            m_pMainWindow->close();
        } else {
            QCoreApplication::quit();
        }
    });
}

TGameApplication::~TGameApplication()
{
    try {
        m_pClientOptions->saveToJsonFile();
    } catch (...) {
        qCWarning(lcClient) << "Failed to save client options to disk!";
    }
    google::protobuf::ShutdownProtobufLibrary();
    delete m_pTerminationRequestWatcher;
    m_pRunningInstanceMarker.reset();
    m_pWindowPlacement.reset();
    m_PendingErrorMessages.clear();
    m_pDownloadPool.reset();
    m_pTranslationHolder.reset();
    m_pClientOptions.reset();
    m_pConfig.reset();
    m_pZarnoFileSystemHelper.reset();
}

void TGameApplication::setUpCrashReports()
{
    ::shared::TCrashHandler& CrashHandler = ::shared::TCrashHandler::instance();
    CrashHandler.initialize(QStringLiteral("%1.%2").arg(QLatin1String(ClientVersion), QLatin1String(BuildNumber)),
        m_pZarnoFileSystemHelper->getCrashDumpDirectory().absolutePath());
    CrashHandler.fields().set(QStringLiteral("HardwareID"), ::shared::clientIdentifier());
    CrashHandler.fields().set(QStringLiteral("OperatingSystem"), QSysInfo::prettyProductName());
    CrashHandler.fields().set(QStringLiteral("EngineID"), QString::number(zarno::config::activeRenderer));
    CrashHandler.fields().set(QStringLiteral("LoginHost"), m_pConfig->getLoginWebServiceUrl().host(QUrl::FullyDecoded));
    CrashHandler.m_ForwardCrashToSystem = false;
}

void TGameApplication::loadClientWindow()
{
    zarno::shared::applyClientLocale();
    installTranslation();

    auto* pComponent = new QQmlComponent(m_pQmlEngine, QUrl(ClientWindowUrl), this);
    if (pComponent->isError()) {
        qCCritical(lcClient).noquote() << "Component creation error for " + ClientWindowUrl + "\n"
                                       << pComponent->errorString();
        throw std::runtime_error(pComponent->errorString().toStdString());
    }
    if (pComponent->isReady()) {
        QObject* pObject = pComponent->create();
        if (auto* pWindow = qobject_cast<QQuickWindow*>(pObject)) {
            m_pMainWindow = pWindow;
            m_pQmlEngine->rootContext()->setContextProperty(
                QStringLiteral("clientRootQmlObject"), pWindow->contentItem());
            pWindow->setColor(QColor(QStringLiteral("#041020")));
            setUpClientWindow(m_StartArgument);
        } else {
            qCCritical(lcClient).noquote() << "Component creation error: " << pComponent->errors();
            delete pObject;
        }
        return;
    }
    qCCritical(lcClient).noquote() << "Qml Component is not ready"
                                   << QMetaEnum::fromType<QQmlComponent::Status>().valueToKey(pComponent->status())
                                   << pComponent->errors();
}

void TGameApplication::installTranslation()
{
    m_pTranslationHolder->removeTranslator();
    auto* pTranslator = new QTranslator();
    const bool Loaded = pTranslator->load(
        m_pZarnoFileSystemHelper->getTranslationFileName(), m_pZarnoFileSystemHelper->getApplicationDirectoryPath());
    if (!Loaded || !QCoreApplication::installTranslator(pTranslator)) {
        qCWarning(lcClient) << "Loading of translations failed!";
    }
    m_pTranslationHolder->m_pTranslator = pTranslator;
}

void TGameApplication::setUpClientWindow(int32_t StartArgument)
{
    m_pWindowPlacement->attachWindow(m_pMainWindow);
    m_pPlaceholderItem
        = zarno::qmlcomponents::findDescendantItem(m_pMainWindow->contentItem(), QStringLiteral("placeholder"));
    m_pMainWindow->installEventFilter(m_pCloseFilter);
    // One line per start, so that the time to the first frame can be watched in the log. The window may swap on
    // its render thread: the line is written on this one.
    auto pFirstFrame = std::make_shared<QMetaObject::Connection>();
    *pFirstFrame = connect(m_pMainWindow, &QQuickWindow::frameSwapped, this, [pFirstFrame] {
        // With the render thread, a second swap may already be queued when the first one is handled.
        if (!QObject::disconnect(*pFirstFrame)) {
            return;
        }
        qCInfo(lcClient).noquote()
            << QStringLiteral("First frame shown %1 ms after process start").arg(ProcessClock.elapsed());
    });
    qCInfo(lcClient).noquote() << "Client window loaded at" << m_pMainWindow->geometry();
    showFirstFrame();
    // Its shaders are built in the next frame, still long before anything could hook the driver.
    if (auto* pStartupGlow = zarno::qmlcomponents::findDescendantItem(
            m_pMainWindow->contentItem(), QStringLiteral("startupGlow"))) {
        pStartupGlow->setVisible(true);
    }
    createGameClient(StartArgument);
}

void TGameApplication::showFirstFrame()
{
    // The title picture and the waiting box are drawn before the game client starts its managers and the sound
    // device, so the player sees the window while they start. Input and sockets (the termination signal among them)
    // wait for the main loop; a close of the window is kept until the client exists.
    if (!m_pMainWindow->isVisible() || (m_pMainWindow->windowStates() & Qt::WindowMinimized) != 0) {
        return;
    }
    if (!waitForFirstFrame(*m_pMainWindow, m_FirstFrameWaitLimitMs)) {
        qCInfo(lcClient) << "No frame within" << m_FirstFrameWaitLimitMs << "ms; the start goes on without it";
    }
}

void TGameApplication::applyClientWindowOptions()
{
    m_pWindowPlacement->applyClientWindowOptions();
}

void TGameApplication::createGameClient(int32_t StartArgument)
{
    m_pGameClient = new TGameClient(
        m_pQmlEngine, m_pPlaceholderItem, m_pZarnoFileSystemHelper, m_pClientOptions, m_pConfig, m_pDownloadPool);
    m_pWindowPlacement->setGameClient(m_pGameClient);
    connect(m_pGameClient, &TGameClient::showErrorAsPopupAndCriticalLog, this,
        &TGameApplication::showErrorAsPopupAndCriticalLog);
    connect(m_pGameClient, &TGameClient::clientReadyToClose, this, &TGameApplication::onClientPluginReadyToClose,
        Qt::QueuedConnection);
    connect(m_pGameClient, &TGameClient::numberOfSidebarsChanged, this, &TGameApplication::onNumberOfSidebarsChanged);
    connect(m_pGameClient, &TGameClient::newLeftAndRightStatusActionBarWidth, this,
        &TGameApplication::onLeftAndRightStatusActionBarWidthChanged);
    m_pGameClient->m_packageIsUpToDate = m_PackageIsUpToDate;

    if (m_pMainWindow != nullptr) {
        m_pMainWindow->raise();
        m_pMainWindow->requestActivate();
    }
    m_pGameClient->start(StartArgument);
    if (std::exchange(m_CloseRequestedBeforeClient, false)) {
        onRequestClose();
    }

    // Take the list first: a window that is still not visible queues the texts again instead of looping.
    const QStringList Pending = std::exchange(m_PendingErrorMessages, QStringList());
    for (const QString& ErrorMessage : Pending) {
        showErrorAsPopupAndCriticalLog(ErrorMessage);
    }
}

void TGameApplication::showErrorAsPopupAndCriticalLog(QString ErrorMessage)
{
    qCCritical(lcClient).noquote() << ErrorMessage;
    if (m_pMainWindow == nullptr || !m_pMainWindow->isVisible()) {
        m_PendingErrorMessages.append(ErrorMessage);
        return;
    }
    // A slot: a dialog whose document does not load must not take the event loop down with it.
    try {
        showErrorDialog(ErrorMessage);
    } catch (const std::exception& Exception) {
        qCCritical(lcClient).noquote() << "The error dialog could not be shown:" << Exception.what();
        std::fprintf(stderr, "%s\n", ErrorMessage.toLocal8Bit().constData());
    } catch (...) {
        qCCritical(lcClient).noquote() << "The error dialog could not be shown";
        std::fprintf(stderr, "%s\n", ErrorMessage.toLocal8Bit().constData());
    }
}

void TGameApplication::showErrorDialog(const QString& ErrorMessage)
{
    using zarno::gamewindow::TMessageDialogButton;
    using zarno::gamewindow::TMessageDialogController;
    // Owned by a smart pointer until it shows, so a failed dialog does not stay behind as a child.
    auto pDialog = std::make_unique<TMessageDialogController>(m_pQmlEngine, m_pMainWindow->contentItem(), nullptr);
    TMessageDialogController* pShown = pDialog.get();
    connect(
        pShown, &TMessageDialogController::buttonClicked, pShown,
        [pShown](TMessageDialogButton::EMessageDialogButtonIdentifier, bool) {
            pShown->closeDialog();
            pShown->deleteLater();
        },
        Qt::DirectConnection);
    pShown->showMessage(qtTrId("error"), ErrorMessage,
        { TMessageDialogButton(TMessageDialogButton::YES, qtTrId("ok"), TMessageDialogButton::RETURN_AND_ENTER_KEYS) });
    pDialog.release()->setParent(this);
}

void TGameApplication::onRequestClose()
{
    if (m_pGameClient == nullptr) {
        m_CloseRequestedBeforeClient = true;
        return;
    }
    m_pGameClient->onExitClientRequested();
}

void TGameApplication::onClientPluginReadyToClose()
{
    m_pCloseFilter->m_PreventClose = false;
    if (m_pGameClient != nullptr) {
        // From here on messages go to Qt's default handler; the log file is complete.
        ::shared::removeQtMessageHandler();
        if (m_pMainWindow != nullptr) {
            m_pMainWindow->removeEventFilter(m_pCloseFilter);
            onDelayedCliendWindowChanged();
            m_pMainWindow->close();
        }
    }
    QCoreApplication::quit();
}

void TGameApplication::onAboutToQuit()
{
    // Error dialogs still open hold items of the window and the engine; they go before the engine does.
    qDeleteAll(findChildren<zarno::gamewindow::TMessageDialogController*>(QString(), Qt::FindDirectChildrenOnly));
    if (m_pGameClient != nullptr) {
        m_pGameClient->deleteLater();
        m_pGameClient = nullptr;
    }
    if (m_pQmlEngine != nullptr) {
        m_pQmlEngine->deleteLater();
        m_pQmlEngine = nullptr;
    }
}

void TGameApplication::startClientWindowChangedReactionTimer()
{
    m_pWindowPlacement->startClientWindowChangedReactionTimer();
}

void TGameApplication::onDelayedCliendWindowChanged()
{
    m_pWindowPlacement->onDelayedCliendWindowChanged();
}

void TGameApplication::onNumberOfSidebarsChanged(size_t NewNumber)
{
    if (m_pMainWindow != nullptr) {
        m_pMainWindow->setProperty("numberOfSidebars", static_cast<unsigned int>(NewNumber));
    }
}

void TGameApplication::onLeftAndRightStatusActionBarWidthChanged(int NewWidth)
{
    if (m_pMainWindow != nullptr) {
        m_pMainWindow->setProperty("leftAndRightStatusActionBarWidth", NewWidth);
    }
}

} // namespace zarno::client

/*
 * Builds the game window's QML view under the placeholder item and owns what hangs on that view:
 * the drag-and-drop controller and the dialog that asks about the renderer. initializeGameWindow
 * comes first, because the dialog is placed on an item found inside the view. showGameView then
 * moves from the start screen to the game, a step nothing in this class undoes. The destructor
 * takes everything down in the reverse direction, the dialog before the view.
 */
#include "gamewindow/TGameWindowController.h"

#include "config/QtRenderer.h"
#include "config/TClientOptions.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/TDragAndDropController.h"
#include "gamewindow/TMessageDialogController.h"
#include "qmlcomponents/QuickItemSearch.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <stdexcept>

namespace zarno::gamewindow {

// Only stores its arguments; the view is built later by initializeGameWindow. The engine and the
// placeholder are plain pointers that this class does not own, and the engine is still used in the
// destructor, so it has to live longer than this object.
TGameWindowController::TGameWindowController(std::shared_ptr<zarno::game::TGameActionRouter> pGameActionRouter,
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory, QQmlEngine* pQmlEngine,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QObject* pPlaceholderItem,
    std::shared_ptr<zarno::input::TEventFilterManager> pEventFilterManager, QUrl HintsUrl, QUrl ClientWebServiceUrl,
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<::shared::IClockService> pClockService)
    : m_pGameActionRouter(std::move(pGameActionRouter))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pQmlEngine(pQmlEngine)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pPlaceholderItem(pPlaceholderItem)
    , m_pEventFilterManager(std::move(pEventFilterManager))
    , m_HintsUrl(std::move(HintsUrl))
    , m_ClientWebServiceUrl(std::move(ClientWebServiceUrl))
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pClockService(std::move(pClockService))
{
}

TGameWindowController::~TGameWindowController()
{
    // The dialog's items live under the view; they go first.
    m_pKeepRendererDialog.reset();
    // The drag-and-drop controller goes with the view; its name must not outlive it.
    const QString DragAndDropName = QStringLiteral("zarnoDragAndDropController");
    // The name is cleared only while it still points to this window's controller. If another
    // object has been published under it since, that one stays in place.
    if (m_pQmlEngine != nullptr && m_pDragAndDropController != nullptr
        && m_pQmlEngine->rootContext()->contextProperty(DragAndDropName).value<QObject*>()
            == m_pDragAndDropController.data()) {
        m_pQmlEngine->rootContext()->setContextProperty(DragAndDropName, QVariant::fromValue<QObject*>(nullptr));
    }
    // The view was given C++ ownership and has only a visual parent, so this is where it is
    // destroyed. If it was never built the pointer is null and nothing happens.
    delete m_pGameWindowItem;
}

void TGameWindowController::initializeGameWindow()
{
    const QUrl Url(QStringLiteral("qrc:/qml/gamewindow.qml"));
    QQmlComponent Component(m_pQmlEngine, Url);
    // Creation is split in two so that the parent item and the "controller" property are set
    // before completeCreate runs the document's Component.onCompleted handlers.
    QObject* pObject = Component.beginCreate(m_pQmlEngine->rootContext());
    auto* pItem = qobject_cast<QQuickItem*>(pObject);
    // The cast gives null both when creation failed and when the document's root is not a
    // QQuickItem. In the second case the object exists and must be deleted here; in the first,
    // deleting null does nothing. The members are still unset when the exception leaves.
    if (pItem == nullptr) {
        delete pObject;
        qCCritical(lcGamewindow).noquote() << "The game window could not be built:" << Component.errorString();
        throw std::runtime_error("The game window could not be built");
    }
    // Keeps the QML engine's garbage collector from deleting the item while m_pGameWindowItem
    // points to it.
    QQmlEngine::setObjectOwnership(pItem, QQmlEngine::CppOwnership);
    // This sets the visual parent only, not the QObject parent. A placeholder that is null or no
    // QQuickItem leaves the view without a visual parent.
    pItem->setParentItem(qobject_cast<QQuickItem*>(m_pPlaceholderItem));
    pItem->setProperty("controller", QVariant::fromValue<QObject*>(this));
    Component.completeCreate();
    m_pGameWindowItem = pItem;
    m_pRenderDriverItem = zarno::qmlcomponents::findDescendantItem(pItem, QStringLiteral("renderDriver"));
    m_pDragAndDropController = new TDragAndDropController(pItem, m_pAppearanceInstanceFactory);
    m_pQmlEngine->rootContext()->setContextProperty(
        QStringLiteral("zarnoDragAndDropController"), m_pDragAndDropController.data());
    if (m_pPlaceholderItem != nullptr) {
        m_pPlaceholderItem->setProperty("backgroundImageVisible", true);
    }
}

// The QPointer turns null by itself once the controller has been destroyed along with the view.
TDragAndDropController* TGameWindowController::dragAndDropController() const
{
    return m_pDragAndDropController.data();
}

void TGameWindowController::showGameView()
{
    m_State = QStringLiteral("INGAME");
    if (m_pPlaceholderItem != nullptr) {
        m_pPlaceholderItem->setProperty("backgroundImageVisible", false);
    }
}

void TGameWindowController::askToKeepRenderer(int Renderer)
{
    // The dialog is made at the first question and reused for later ones, with the parent item
    // that was found at that time.
    if (!m_pKeepRendererDialog) {
        m_pKeepRendererDialog = std::make_unique<TMessageDialogController>(m_pQmlEngine, dialogPlaceholder(), nullptr);
        m_pKeepRendererDialog->m_CloseOnButtonClick = true;
    }
    // Each question brings its own renderer, so the answer's connection is made anew.
    m_pKeepRendererDialog->disconnect(this);
    // Renderer is captured by value, so a handler left from an earlier question would act too:
    // after asking about 1 and then 2, one "yes" would store both. Any button but YES leaves the
    // options as they are.
    connect(m_pKeepRendererDialog.get(), &TMessageDialogController::buttonClicked, this,
        [this, Renderer](TMessageDialogButton::EMessageDialogButtonIdentifier Button, bool) {
            if (Button != TMessageDialogButton::YES) {
                return;
            }
            m_pClientOptions->setRendererIndex(Renderer);
            m_pClientOptions->setRendererChangeConfirmationRequired(false);
            // Saved last, so that the file holds both the renderer and the cleared confirmation
            // flag.
            m_pClientOptions->saveToJsonFile();
        });
    m_pKeepRendererDialog->showMessage(qtTrId("info"),
        qtTrId("keep_renderer_after_restart").arg(zarno::config::qtRendererDisplayName(Renderer)),
        yesNoMessageDialogButtons());
}

// Signals real changes only. The flag starts as false, so a first call with false emits nothing.
void TGameWindowController::onAuthenticatedChanged(bool HasAuthenticated)
{
    if (m_Authenticated == HasAuthenticated) {
        return;
    }
    m_Authenticated = HasAuthenticated;
    Q_EMIT authenticatedChanged();
}

// Searches the view anew at each call and gives null before the view exists.
QQuickItem* TGameWindowController::dialogPlaceholder() const
{
    return m_pGameWindowItem == nullptr
        ? nullptr
        : zarno::qmlcomponents::findDescendantItem(m_pGameWindowItem, QStringLiteral("dialogPlaceholder"));
}

} // namespace zarno::gamewindow

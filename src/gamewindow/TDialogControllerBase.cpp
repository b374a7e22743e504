/*
 * Builds a dialog's view from QML on demand, as two nested items: a frame with the mouse shield,
 * and the content item in the frame's placeholder. showDialogWithView() calls the subclass's
 * createDialogItem() and then showDialog(); closeDialog() releases both items and emits
 * dialogClosed(), so the next show builds them anew. Null pointers mark the absence of a view, and
 * showing or hiding then does nothing.
 */
#include "gamewindow/TDialogControllerBase.h"

#include "gamewindow/GamewindowLogging.h"
#include "qmlcomponents/QuickItemSearch.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>

#include <stdexcept>

namespace zarno::gamewindow {

namespace {

const QUrl MouseShieldUrl(QStringLiteral("qrc:/qmlcomponents/ZarnoMouseShield.qml"));

// Takes the pointer by reference to null the caller's member as well. The item leaves the scene at
// once but is deleted later from the event loop, since a close may come from one of its own QML
// handlers.
void releaseItem(QQuickItem*& pItem)
{
    if (pItem == nullptr) {
        return;
    }
    pItem->setParentItem(nullptr);
    pItem->setParent(nullptr);
    pItem->deleteLater();
    pItem = nullptr;
}

} // namespace

TDialogControllerBase::TDialogControllerBase(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : QObject(pParent)
    , m_pQmlEngine(pQmlEngine)
    , m_pParentItem(pParentItem)
{
}

TDialogControllerBase::~TDialogControllerBase()
{
    // Calls the private helper directly, because a virtual call from this destructor would no
    // longer reach a subclass's override.
    destroyDialogItemOfBase();
}

void TDialogControllerBase::showDialog()
{
    if (m_pDialogFrame != nullptr) {
        // The frame comes first: a child is not effectively visible while its parent is hidden,
        // and the content needs to be visible to take the focus.
        m_pDialogFrame->setVisible(true);
        if (m_pDialogItem != nullptr) {
            aboutToShowDialog();
            m_pDialogItem->setVisible(true);
            m_pDialogItem->forceActiveFocus();
        }
    }
}

void TDialogControllerBase::showDialogWithView()
{
    if (m_pQmlEngine == nullptr) {
        return;
    }
    try {
        createDialogItem();
        showDialog();
    } catch (const std::exception& Error) {
        // After a failed content document the hidden frame stays, and the next attempt uses it
        // again.
        qCWarning(lcGamewindow) << metaObject()->className() << "cannot show its view:" << Error.what();
    }
}

void TDialogControllerBase::hideDialog()
{
    if (m_pDialogFrame != nullptr) {
        m_pDialogFrame->setVisible(false);
        if (m_pDialogItem != nullptr) {
            m_pDialogItem->setVisible(false);
        }
    }
}

void TDialogControllerBase::closeDialog()
{
    // The virtual call lets a subclass clean up its own parts; the signal follows, so receivers
    // find the view already released.
    destroyDialogItem();
    Q_EMIT dialogClosed();
}

void TDialogControllerBase::setMouseShieldVisible(bool Visible)
{
    // Without a frame the call leaves the stored state alone too, so that state matches what was
    // last written to a frame.
    if (m_pDialogFrame != nullptr && Visible != m_MouseShieldVisible) {
        m_pDialogFrame->setProperty("mouseShieldVisible", Visible);
        m_MouseShieldVisible = Visible;
    }
}

QQuickItem* TDialogControllerBase::dialogPlaceholder() const
{
    return m_pDialogFrame != nullptr
        ? zarno::qmlcomponents::findDescendantItem(m_pDialogFrame, QStringLiteral("placeholder"))
        : nullptr;
}

void TDialogControllerBase::destroyDialogItem()
{
    destroyDialogItemOfBase();
}

void TDialogControllerBase::aboutToShowDialog() { }

void TDialogControllerBase::destroyDialogItemOfBase()
{
    // The content item is created after the frame, so no frame means no content either.
    if (m_pDialogFrame == nullptr) {
        return;
    }
    hideDialog();
    // The content goes before the frame that surrounds it.
    releaseItem(m_pDialogItem);
    releaseItem(m_pDialogFrame);
}

void TDialogControllerBase::createDialogItemFromDocument(const QUrl& Url)
{
    // An existing content item is kept, whatever the URL, so repeated shows do not build it twice.
    if (m_pDialogItem != nullptr) {
        return;
    }
    if (m_pDialogFrame == nullptr) {
        m_pDialogFrame = createQuickItem(MouseShieldUrl, m_pParentItem, this);
        m_pDialogFrame->setVisible(false);
        // A new frame starts with the shield state the controller last wrote.
        m_pDialogFrame->setProperty("mouseShieldVisible", m_MouseShieldVisible);
    }
    m_pDialogItem = createQuickItem(Url, dialogPlaceholder(), this);
    // Set after creation is complete, so Component.onCompleted handlers in the document run before
    // the controller is there.
    m_pDialogItem->setProperty("controller", QVariant::fromValue<QObject*>(this));
}

QQuickItem* TDialogControllerBase::createQuickItem(const QUrl& Url, QQuickItem* pParentItem, QObject* pOwner)
{
    QQmlComponent Component(m_pQmlEngine, Url);
    if (Component.isError()) {
        qCCritical(lcGamewindow).noquote() << "Component creation error for" << Url.toString() << "\n"
                                           << Component.errorString();
        throw std::runtime_error(Component.errorString().toStdString());
    }
    // Creation is split in two, so that the item has its parents before completeCreate() runs the
    // completion handlers.
    QObject* pObject = Component.beginCreate(m_pQmlEngine->rootContext());
    auto* pItem = qobject_cast<QQuickItem*>(pObject);
    // Covers both a failed creation, where pObject is null and the delete does nothing, and a root
    // object that is not an item.
    if (pItem == nullptr) {
        delete pObject;
        const QString Error = Component.isError() ? Component.errorString()
                                                  : QStringLiteral("%1 is not a Qt Quick item").arg(Url.toString());
        qCCritical(lcGamewindow).noquote() << "Component creation error for" << Url.toString() << "\n" << Error;
        throw std::runtime_error(Error.toStdString());
    }
    // Keeps the QML garbage collector from deleting the item, whose lifetime belongs to pOwner or
    // to releaseItem().
    QQmlEngine::setObjectOwnership(pItem, QQmlEngine::CppOwnership);
    pItem->setParent(pOwner);
    // The visual parent is separate from the owner: it decides where the item appears, not when it
    // is deleted.
    pItem->setParentItem(pParentItem);
    Component.completeCreate();
    return pItem;
}

} // namespace zarno::gamewindow

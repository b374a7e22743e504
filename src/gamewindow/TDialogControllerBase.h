#pragma once

#include <QObject>

class QQmlEngine;
class QQuickItem;
class QUrl;

namespace zarno::gamewindow {

// Base of every dialog controller: builds the dialog's QML item on demand inside a full-window
// mouse shield, shows and hides it, and tears it down on close.
class TDialogControllerBase : public QObject
{
    Q_OBJECT

public:
    TDialogControllerBase(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent);
    ~TDialogControllerBase() override;

    virtual void showDialog();
    virtual void hideDialog();
    virtual void closeDialog();
    virtual void setMouseShieldVisible(bool Visible);

    // The item named "placeholder" inside the mouse-shield frame; null while there is no frame.
    QQuickItem* dialogPlaceholder() const;
    QQuickItem* dialogItem() const { return m_pDialogItem; }
    QQuickItem* dialogFrame() const { return m_pDialogFrame; }

Q_SIGNALS:
    void abort();
    void dialogClosed();

protected:
    virtual void createDialogItem() = 0;
    virtual void destroyDialogItem();
    virtual void aboutToShowDialog();

    // Builds the view when needed and shows it. Without an engine, or when the document does not load, the
    // dialog keeps its state and the failure is logged: callers are often slots and QML invokables.
    void showDialogWithView();
    // The usual createDialogItem: the frame, then the content item from Url, whose "controller" is this.
    void createDialogItemFromDocument(const QUrl& Url);
    // Creates an item of a QML document under ParentItem, owned by pOwner; a document that does not load
    // raises std::runtime_error with the component's error string.
    QQuickItem* createQuickItem(const QUrl& Url, QQuickItem* pParentItem, QObject* pOwner);

    QQmlEngine* m_pQmlEngine = nullptr;
    QQuickItem* m_pDialogItem = nullptr;
    QQuickItem* m_pParentItem = nullptr;
    QQuickItem* m_pDialogFrame = nullptr;
    bool m_MouseShieldVisible = false;

private:
    void destroyDialogItemOfBase();
};

} // namespace zarno::gamewindow

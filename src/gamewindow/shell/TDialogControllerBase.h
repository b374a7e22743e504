#pragma once

#include <QObject>

class QQmlEngine;
class QQuickItem;
class QUrl;

namespace zarno::gamewindow {

// Base of every dialog controller: builds the dialog's QML item on demand inside a full-window mouse shield,
// shows it on the one dialog stack (only the most recent dialog is visible), hides it and tears it down on close.
class TDialogControllerBase : public QObject
{
    Q_OBJECT

public:
    TDialogControllerBase(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent);
    ~TDialogControllerBase() override;

    // Ends what the pointer was doing (a context menu, a target selection, a drag), puts the dialog on top of the
    // stack and plays the open sound, every call.
    // Dialogs build their item first: a dialog without one still goes on top and hides the others.
    virtual void showDialog();
    // Hides the dialog and takes it off the stack; the stack is refreshed even when it was not on it.
    virtual void hideDialog();
    virtual void closeDialog();
    virtual void setMouseShieldVisible(bool Visible);
    virtual bool isDialogOnStack() const;

    // The item named "placeholder" inside the mouse-shield frame; null while there is no frame.
    QQuickItem* dialogPlaceholder() const;
    QQuickItem* dialogItem() const { return m_pDialogItem; }
    // The item the dialog draws into.
    QQuickItem* parentItem() const { return m_pParentItem; }
    QQuickItem* dialogFrame() const { return m_pDialogFrame; }

    // A link clicked in the dialog's text, which may come from a server or a web service: it opens only when it
    // is a web page.
    Q_INVOKABLE void openLink(const QString& Link);

Q_SIGNALS:
    void abort();
    void dialogClosed();

protected:
    virtual void createDialogItem() = 0;
    virtual void destroyDialogItem();
    // Called each time the dialog becomes the visible one, before its content item is made visible.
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
    friend class TDialogStackController;

    void destroyDialogItemOfBase();
    // The stack's refresh: the top dialog shows (after aboutToShowDialog), every other one hides.
    void applyStackVisibility(bool OnTop);
    void setItemsVisible(bool Visible);
};

} // namespace zarno::gamewindow

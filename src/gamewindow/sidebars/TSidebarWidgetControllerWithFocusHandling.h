#pragma once

#include "gamewindow/sidebars/TSidebarWidgetControllerBase.h"

#include <memory>

namespace zarno::input {
class TEventFilterManager;
}

namespace zarno::gamewindow {

class TClickedOutsideEventFilter;

// Base of the widgets with a text field: while the field has the keyboard the game's hotkeys are off. A click
// outside the widget, hiding it, or a dialog or another widget that wants the keyboard ends the focus. A dialog holds
// the keyboard until the last one closes: a widget that had it then, or was asked to take it meanwhile, takes it
// back into its field.
class TSidebarWidgetControllerWithFocusHandling : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool hasFocus READ hasFocus NOTIFY focusChanged)

public:
    TSidebarWidgetControllerWithFocusHandling(const QUrl& QmlUrl, QQuickItem* pGameWindowQuickItem,
        QQmlEngine* pQmlEngine, std::shared_ptr<zarno::input::TEventFilterManager> pEventFilterManager);
    ~TSidebarWidgetControllerWithFocusHandling() override;

    bool hasFocus() const { return m_HasFocus; }

    void hideWidget() override;
    void showWidget() override;

protected:
    // Takes the focus and asks the view to put the keyboard into its field; while a dialog holds the keyboard the
    // field waits for the last one to close instead.
    void takeFocusIntoField();

Q_SIGNALS:
    void focusChanged();
    void requestWidgetControlToTakeFocus();

public Q_SLOTS:
    void takeFocus();
    void releaseFocus();

private Q_SLOTS:
    void onClickedOutsideOfWidget();
    void onFocusTakenByEventFilterManager();
    // A dialog or another widget took the keyboard: it holds it now, so the widget lets go without handing it on.
    void onKeyboardTakenElsewhere();
    void onDialogFocusReleased();
    void takeKeyboardBackAfterDialogs();
    void askFieldToTakeKeyboard();

private:
    void setHasFocus(bool HasFocus);
    bool dialogHoldsKeyboard() const;

    TClickedOutsideEventFilter* m_pClickedOutsideEventFilter = nullptr;
    std::shared_ptr<zarno::input::TEventFilterManager> m_pEventFilterManager;
    bool m_HasFocus = false;
    // The field takes the keyboard when the last dialog closes.
    bool m_KeyboardAfterDialogs = false;
    QMetaObject::Connection m_RequestDialogFocusConnection;
    QMetaObject::Connection m_ReleaseDialogFocusConnection;
};

} // namespace zarno::gamewindow

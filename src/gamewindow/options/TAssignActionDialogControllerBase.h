#pragma once

#include "gamewindow/options/TActionButtonID.h"
#include "gamewindow/shell/TDialogControllerBase.h"

#include <QString>

namespace zarno::gamewindow {

// Base of the dialogs that assign a spell, a passive ability, a text or an object to an action button or hotkey:
// the bar (255 on the hotkeys page) and button the dialog was opened for, and whether the view names them.
class TAssignActionDialogControllerBase : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(uint actionBarId READ actionBarId CONSTANT)
    Q_PROPERTY(uint buttonId READ buttonId CONSTANT)
    Q_PROPERTY(QString buttonName READ buttonName CONSTANT)
    Q_PROPERTY(bool showActionBarTarget READ showActionBarTarget WRITE setShowActionBarTarget NOTIFY
            showActionBarTargetChanged)

public:
    // The bar id of the hotkeys page's dialogs, which belong to no bar.
    static constexpr quint8 NoActionBar = 255;

    TAssignActionDialogControllerBase(
        quint8 ActionBarId, QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);

    // Opens the dialog for a new assignment of the button.
    virtual void openForButton(TActionButtonID ButtonId) = 0;
    virtual uint actionBarId() const { return m_ActionBarID; }
    virtual uint buttonId() const { return m_ButtonID; }
    virtual QString buttonName() const;
    virtual bool showActionBarTarget() const { return m_ShowActionBarTarget; }
    virtual void setShowActionBarTarget(bool Show);

public Q_SLOTS:
    virtual void onCloseClicked();

Q_SIGNALS:
    void showActionBarTargetChanged();

protected:
    quint8 m_ActionBarID;
    TActionButtonID m_ButtonID = 0;

private:
    bool m_ShowActionBarTarget = true;
};

} // namespace zarno::gamewindow

#pragma once

#include "gamewindow/options/TActionButtonID.h"
#include "gamewindow/shell/TDialogControllerBase.h"

namespace zarno::gamewindow {

// Base of the dialogs that assign a spell, a text or an object to an action button or hotkey: remembers the button
// the dialog was opened for and whether the view names that button's bar.
class TAssignActionDialogControllerBase : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool showActionBarTarget READ showActionBarTarget WRITE setShowActionBarTarget NOTIFY
            showActionBarTargetChanged)

public:
    using TDialogControllerBase::TDialogControllerBase;

    bool showActionBarTarget() const { return m_ShowActionBarTarget; }
    void setShowActionBarTarget(bool Show);
    TActionButtonID buttonId() const { return m_ButtonId; }

Q_SIGNALS:
    void showActionBarTargetChanged();

protected:
    TActionButtonID m_ButtonId = 0;

private:
    bool m_ShowActionBarTarget = true;
};

} // namespace zarno::gamewindow

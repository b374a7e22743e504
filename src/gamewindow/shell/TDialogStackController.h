#pragma once

#include <QObject>

#include <memory>
#include <vector>

namespace zarno::input {
class TEventFilterManager;
}

namespace zarno::gamewindow {

class TDialogControllerBase;

// The one stack of shown dialogs of the process: only the most recently shown one is visible, and the input
// layer knows whether any is open. The client core creates it and installs it with setInstance; until then (and
// whenever it is null) dialogs work without a stack. It does not own the dialogs.
class TDialogStackController : public QObject
{
    Q_OBJECT

public:
    explicit TDialogStackController(std::shared_ptr<zarno::input::TEventFilterManager> pEventFilterManager);
    ~TDialogStackController() override;

    // Readers keep the returned copy while they use it.
    static std::shared_ptr<TDialogStackController> instance();
    static void setInstance(std::shared_ptr<TDialogStackController> pInstance);

    // Least recently shown first, the visible one last.
    const std::vector<TDialogControllerBase*>& dialogs() const { return m_Dialogs; }
    bool contains(const TDialogControllerBase* pDialog) const;
    bool isAnyDialogOpen() const { return !m_Dialogs.empty(); }
    // Puts the dialog last, taking it from wherever it stood.
    void moveToTop(TDialogControllerBase* pDialog);
    // Takes the dialog off; false when it was not on the stack.
    bool remove(const TDialogControllerBase* pDialog);

    // Shows only the last dialog, tells the input layer whether a dialog holds the keyboard, and emits
    // dialogVisible; focus and visibility signals go out on every call, not only on changes.
    void updateVisibility();

Q_SIGNALS:
    void dialogVisible(bool Visible);

private:
    std::vector<TDialogControllerBase*> m_Dialogs;
    std::shared_ptr<zarno::input::TEventFilterManager> m_pEventFilterManager;
};

} // namespace zarno::gamewindow

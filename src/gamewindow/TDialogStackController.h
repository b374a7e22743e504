#pragma once

#include <QObject>

#include <memory>

namespace zarno::input {
class TEventFilterManager;
}

namespace zarno::gamewindow {

// The one stack of shown dialogs of the process. The client core creates it and installs it with
// setInstance; until then (and whenever it is null) dialogs work without a stack.
class TDialogStackController : public QObject
{
    Q_OBJECT

public:
    explicit TDialogStackController(std::shared_ptr<zarno::input::TEventFilterManager> pEventFilterManager);
    ~TDialogStackController() override;

    static std::shared_ptr<TDialogStackController> instance();
    static void setInstance(std::shared_ptr<TDialogStackController> pInstance);

Q_SIGNALS:
    // Whether any dialog is shown, emitted after every change of the stack.
    void dialogVisible(bool Visible);

private:
    std::shared_ptr<zarno::input::TEventFilterManager> m_pEventFilterManager;
};

} // namespace zarno::gamewindow

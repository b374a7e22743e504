#pragma once

#include <QObject>

#include <memory>

namespace zarno::input {
class IGameAction;
}

namespace zarno::screenshot {

// Carries the save task's game actions from the worker thread to the screenshot manager. The tasks share it, so
// that a task that outlives the manager still has something to emit on; the manager's connection ends with it.
class TScreenshotActionRelay : public QObject
{
    Q_OBJECT

public:
    // Shared ownership that deletes the relay on its own thread, wherever the last owner lets go.
    static std::shared_ptr<TScreenshotActionRelay> create();

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private:
    TScreenshotActionRelay() = default;
};

} // namespace zarno::screenshot

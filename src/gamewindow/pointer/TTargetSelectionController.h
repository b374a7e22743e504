#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class QQmlContext;
class QQuickItem;

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

class TTargetSelectionEventFilter;

// Picking a target with the mouse for an action that needs one: starts on action 77 unless a dialog is open, ends
// when a dialog opens, and publishes action 79 when it ends, whether or not a target was hit.
class TTargetSelectionController : public QObject
{
    Q_OBJECT

public:
    // The root item is the game window's; the controller is its QObject child.
    explicit TTargetSelectionController(QQuickItem* pRootItem);
    ~TTargetSelectionController() override;

    // The controller published in that context as "zarnoTargetSelectionController"; null when there is none.
    static TTargetSelectionController* fromQmlContext(QQmlContext* pContext);

    TTargetSelectionEventFilter* eventFilter() const { return m_pEventFilter; }
    bool isSelecting() const { return m_Selecting; }
    // Turns the cursor into the crosshair, remembers the buttons held now and watches the application's input; while
    // a dialog is open it ends at once instead, whoever asked (a game action, the session).
    void startTargetSelection();
    // Ends a running selection at once, without a target, as a released Escape does: the input goes back to whatever
    // took the screen (a dialog that opened over the crosshair).
    void cancelTargetSelection();

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void onTargetSelectionFinished();

private:
    void endTargetSelection();

    TTargetSelectionEventFilter* m_pEventFilter;
    bool m_Selecting = false;
};

} // namespace zarno::gamewindow

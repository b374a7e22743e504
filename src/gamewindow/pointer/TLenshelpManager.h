#pragma once

#include "gamewindow/pointer/TLenshelpController.h"

#include <QObject>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace zarno::input {
class IGameAction;
}

namespace zarno::qmlcomponents {

class TLenshelpQuickItem;
class TNotMouseMoveEventFilter;

// Lens help: switches the help mode on and off, owns the help box and its controller, and turns the lens-help game
// actions into box contents. The game client makes one; while it lives it is the process's current manager, which
// the help spots of the documents reach.
class TLenshelpManager : public QObject
{
    Q_OBJECT

public:
    // The box is made inside pPanelParentItem, the game window's main frame.
    TLenshelpManager(QQmlEngine* pQmlEngine, QQuickItem* pPanelParentItem);
    ~TLenshelpManager() override;

    static TLenshelpManager* current();
    // Whether lens help is on, for the whole process.
    static bool isLenshelpModeActive();
    // The help spots enter and leave the registry with their lives.
    static void registerHelpSpot(TLenshelpQuickItem* pHelpSpot);
    static void unregisterHelpSpot(TLenshelpQuickItem* pHelpSpot);

    zarno::gamewindow::TLenshelpController& controller() { return m_LenshelpController; }
    const TNotMouseMoveEventFilter* eventFilter() const { return m_pEventFilter; }

public Q_SLOTS:
    // A box that cannot be made leaves lens help off (logged); nothing is thrown out of here.
    void enableLenshelp();
    void disableLenshelp();
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private:
    void createPanel();
    void showTopic(int LenshelpId, const QRectF& TriggerRect);

    TNotMouseMoveEventFilter* m_pEventFilter;
    zarno::gamewindow::TLenshelpController m_LenshelpController;
};

} // namespace zarno::qmlcomponents

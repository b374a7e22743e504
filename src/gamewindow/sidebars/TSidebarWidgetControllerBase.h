#pragma once

#include "gamewindow/sidebars/TSidebarID.h"
#include "shared/TQtConnectionManager.h"
#include "shared/platform/TClockDebounce.h"

#include <QObject>
#include <QQuickItem>
#include <QUrl>

#include <memory>

class QQmlEngine;

namespace shared {
class IClockService;
}

namespace zarno::config {
class TSidebarOptions;
}

namespace zarno::game {
class IGameSession;
}

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

// Base of the controllers of the sidebar's movable widgets. It builds the widget's item from the subclass's
// document, keeps the id of the sidebar that holds it, saves the widget's options once the user stops resizing it
// and relays close, move and drag requests from the item to the sidebar and widgets managers.
class TSidebarWidgetControllerBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem* gameWindowQuickItem READ gameWindowQuickItem CONSTANT)
    Q_PROPERTY(uint parentSidebarId READ parentSidebarId NOTIFY sidebarIdChanged)

public:
    // A sidebar has no widget taller than this when the item knows no height of its own.
    static constexpr int FallbackInitialHeight = 57;

    // Throws std::runtime_error when the document does not load or create.
    TSidebarWidgetControllerBase(const QUrl& QmlUrl, QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TSidebarWidgetControllerBase() override;

    QQuickItem* gameWindowQuickItem() const { return m_pGameWindowQuickItem; }
    uint parentSidebarId() const { return sidebarId(); }

    // Subclasses first disconnect m_GameSessionConnections and drop m_pSidebarOptions, then take the session's
    // sidebar options, follow their widget entry with onWidgetOptionsChanged and apply it once.
    virtual void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) = 0;
    virtual void hideWidget();
    virtual void showWidget();
    virtual QQmlEngine* qmlEngine() const;
    virtual QQuickItem* widgetQuickItem() const;
    virtual void setSidebarId(TSidebarID SidebarId);
    virtual void resetSidebarId();
    virtual TSidebarID sidebarId() const;
    // The row in the sidebar; -1 without item.
    virtual int identifier() const;
    virtual void setMinContentHeight(int Height);
    virtual void setMaxContentHeight(int Height);
    // Both leave a widget alone that the user resized within the last 100 ms.
    virtual void setInitialContentHeight(int Height);
    virtual void setMaximized(bool Maximized);
    virtual void setInitialContentHeightAndMaximized(int Height, bool Maximized);
    virtual void minimize();
    virtual void maximize();
    virtual int initialHeight() const;
    virtual int maximizedContentHeight() const;
    virtual bool isMaximized() const;

    Q_INVOKABLE void setCursorToResizeVertical(bool Enabled);
    // The clock the resize delay is measured on; by default a monotonic clock of the widget's own.
    void setClock(std::shared_ptr<::shared::IClockService> pClock);

Q_SIGNALS:
    void widgetClosed();
    void widgetWantsToMoveToSidebar(
        zarno::gamewindow::TSidebarID TargetSidebarId, zarno::gamewindow::TSidebarWidgetControllerBase* pWidgetToMove);
    void widgetDragChanged(zarno::gamewindow::TSidebarID SidebarId, bool IsDragging);
    void contentSizeChanged();
    void positionInSidebarChanged();
    void sidebarIdChanged();
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

public Q_SLOTS:
    virtual void onCloseClicked();
    virtual void onRequestClose();
    virtual void onRequestMoveToSidebar(int TargetSidebar);
    virtual void onSetDragActive(bool Active);
    virtual void onSidebarDestroyed();
    virtual void onLevelUpClicked();
    // Writes the widget's entry of the sidebar options; nothing without sidebar options.
    virtual void saveWidgetOptions() = 0;

protected Q_SLOTS:
    // Applies the widget's entry of the sidebar options (height and maximized state first).
    virtual void onWidgetOptionsChanged() = 0;

private Q_SLOTS:
    void onWidgetQuickItemDestroyed();
    void onManuallyResizing();

protected:
    QQuickItem* m_pGameWindowQuickItem = nullptr;
    QQmlEngine* m_pQmlEngine = nullptr;
    ::shared::TQtConnectionManager m_GameSessionConnections;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::config::TSidebarOptions> m_pSidebarOptions;

private:
    void applyInitialContentHeight();
    bool isManualResizeRunning() const;

    ::shared::TQtConnectionManager m_WidgetItemConnections;
    QQuickItem* m_pWidgetQuickItem = nullptr;
    // A manual resize counts as settled once no resize signal came for a while.
    ::shared::TClockDebounce m_ContentSizeChangedDelay;
    TSidebarID m_SidebarId = NoSidebarId;
};

} // namespace zarno::gamewindow

#pragma once

#include <QCursor>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>

#include <memory>
#include <vector>

namespace shared {
class IClockService;
}
namespace zarno::config {
class TClientOptions;
}
namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

class TWindowsNativeEventFilter;

// The process's one mouse-cursor controller: it shows the game's own cursor pictures (some animated) as the
// application's override cursor, chosen by a priority of states: the window frame, a drag, lens help, resize
// handles, links, open-container slots and last the region under the pointer. The client core creates it with the
// QML engine and the options and installs it with setInstance; QML reaches it as "zarnoMouseCursorController".
class TMouseCursorController : public QObject
{
    Q_OBJECT

public:
    enum EMouseCursorType {
        Attack = 0,
        Crosshair = 1,
        CrosshairReject = 2,
        Default = 3,
        DefaultReject = 4,
        Look = 5,
        Open = 6,
        Reject = 7,
        ResizeHorizontal = 8,
        ResizeVertical = 9,
        Talk = 10,
        Use = 11,
        Walk = 12,
        LensHelp = 13,
        PointingHand = 14,
        QuickLoot = 15,
    };
    Q_ENUM(EMouseCursorType)

    enum EMouseCursorRegion {
        NoRegion = 0,
        MapWindow = 1,
        BattleList = 2,
        Container = 3,
        ContainerNoDrop = 4,
        Minimap = 5,
        TutorialOverlay = 6,
        CyclopediaMap = 7,
    };
    Q_ENUM(EMouseCursorRegion)

    // Without a clock the animation follows the client's clock, or the system's when the client has none.
    TMouseCursorController(QQmlEngine* pQmlEngine, std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
        std::shared_ptr<::shared::IClockService> pClockService = nullptr);
    ~TMouseCursorController() override;

    static std::shared_ptr<TMouseCursorController> instance();
    static void setInstance(std::shared_ptr<TMouseCursorController> pInstance);

    QQmlEngine* qmlEngine() const { return m_pQmlEngine; }

    Q_INVOKABLE void setResizeHorizontal(bool Enabled);
    Q_INVOKABLE void setResizeVertical(bool Enabled);
    Q_INVOKABLE void setPointingHand(bool Enabled);
    Q_INVOKABLE void setOpenContainer(bool Enabled);
    Q_INVOKABLE void setDefaultCursor();
    // The pointer has left a slot or an object view: the cursors its hover asked for go, while a running drag or
    // target selection keeps its crosshair until it ends.
    void endHoverCursors();
    Q_INVOKABLE void onEnterRegion(zarno::gamewindow::TMouseCursorController::EMouseCursorRegion Region);
    Q_INVOKABLE void onExitRegion(zarno::gamewindow::TMouseCursorController::EMouseCursorRegion Region);
    Q_INVOKABLE void onMapWindowEntered() { onEnterRegion(MapWindow); }
    Q_INVOKABLE void onMapWindowExited() { onExitRegion(MapWindow); }
    Q_INVOKABLE void onBattleListEntered() { onEnterRegion(BattleList); }
    Q_INVOKABLE void onBattleListExited() { onExitRegion(BattleList); }
    Q_INVOKABLE void onContainerEntered() { onEnterRegion(Container); }
    Q_INVOKABLE void onContainerExited() { onExitRegion(Container); }
    Q_INVOKABLE void onContainerNoDropEntered() { onEnterRegion(ContainerNoDrop); }
    Q_INVOKABLE void onContainerNoDropExited() { onExitRegion(ContainerNoDrop); }
    Q_INVOKABLE void onMinimapEntered() { onEnterRegion(Minimap); }
    Q_INVOKABLE void onMinimapExited() { onExitRegion(Minimap); }
    Q_INVOKABLE void onTutorialOverlayEntered() { onEnterRegion(TutorialOverlay); }
    Q_INVOKABLE void onTutorialOverlayExited() { onExitRegion(TutorialOverlay); }
    Q_INVOKABLE void onCyclopediaMapEntered() { onEnterRegion(CyclopediaMap); }
    Q_INVOKABLE void onCyclopediaMapExited() { onExitRegion(CyclopediaMap); }

    // Takes effect at the next update, at the latest with the next refresh.
    void setRegionCursorType(EMouseCursorRegion Region, EMouseCursorType CursorType);
    // A drag or a target selection runs.
    void setDragMode(bool Enabled);
    void setLensHelpMode(bool Enabled);
    // The pointer is over the window frame, where the system's own cursor shows.
    void setNonClientArea(bool NonClientArea);
    bool isNonClientArea() const { return m_NonClientArea; }

    // The cursor type the current state asks for, before the frame is picked.
    EMouseCursorType currentCursorType() const;
    // The top of the region stack; NoRegion when it is empty.
    EMouseCursorRegion topRegion() const;
    static EMouseCursorType mouseCursorTypeForGameAction(const std::shared_ptr<zarno::input::IGameAction>& pGameAction);

public Q_SLOTS:
    void updateCursor();

private Q_SLOTS:
    void onOptionsChanged();

private:
    struct TCursorEntry
    {
        std::vector<QCursor> frames;
        int framesPerSecond = 0;
    };

    void setFlag(bool& Flag, bool Enabled);
    void buildSystemCursors();
    void loadPictureCursor(EMouseCursorType Type, const QString& Path, QPoint HotSpot, int FramesPerSecond, int Scale,
        QStringList& PicturesWithoutFrame);
    const QCursor* frameToShow(EMouseCursorType Type) const;
    qint64 currentMillisecondsSinceEpoch() const;
    bool optionEnabled(int Option, bool Fallback) const;

    QPointer<QQmlEngine> m_pQmlEngine;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    QTimer m_RefreshTimer;
    QVector<int> m_RegionStack;
    QMap<int, int> m_RegionCursorTypes;
    QMap<int, TCursorEntry> m_Cursors;
    bool m_LensHelpMode = false;
    bool m_DragMode = false;
    bool m_ResizeHorizontal = false;
    bool m_ResizeVertical = false;
    bool m_PointingHand = false;
    bool m_OpenContainer = false;
    bool m_NonClientArea = false;
    // Set while an override cursor of ours is in place, so that the destructor removes only its own.
    bool m_OverrideCursorApplied = false;
    std::unique_ptr<TWindowsNativeEventFilter> m_pNativeEventFilter;
};

} // namespace zarno::gamewindow

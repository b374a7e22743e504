/*
 * Turns a handful of state flags and a stack of hovered regions into one cursor type, then into a
 * frame of a prebuilt cursor table, and puts that frame up as the application's override cursor.
 * The table is rebuilt from the options at construction and on their change signal. State setters
 * mostly refresh the cursor at once, while a repeating timer moves animations on and picks up
 * whatever changed without a refresh. The process-wide instance sits behind a mutex; the
 * controller's own state has no lock.
 */
#include "gamewindow/pointer/TMouseCursorController.h"

#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/pointer/TWindowsNativeEventFilter.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/objects/TGameActionSmartClick.h"
#include "shared/platform/IClockService.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QQmlContext>
#include <QQmlEngine>

#include <exception>
#include <mutex>

namespace zarno::gamewindow {

namespace {

// Guards the pointer below only, not the controller it points to.
std::mutex mouseCursorControllerMutex;
std::shared_ptr<TMouseCursorController> mouseCursorControllerInstance;

// Must stay shorter than the quickest frame in the table: 10 frames per second is 100 ms a frame,
// so a 60 ms tick skips none.
constexpr int MOUSE_CURSOR_REFRESH_INTERVAL_MS = 60;
// Width and height of one strip frame in picture pixels, before the big cursor option scales it.
constexpr int MOUSE_CURSOR_FRAME_SIZE = 32;

using TCursorType = TMouseCursorController::EMouseCursorType;

// One row per cursor type, used both for the picture set and for the system set. Rows are looked
// up by type, so their order carries no meaning.
struct TMouseCursorPicture
{
    TCursorType type;
    const char* path;
    // In pixels of the unscaled picture; loadPictureCursor multiplies it along with the image.
    QPoint hotSpot;
    // 0 marks a still picture that is used whole; from 1 up the picture is a horizontal strip of
    // square frames.
    int framesPerSecond;
    Qt::CursorShape systemShape;
    // When set, the system set ignores systemShape and copies the entry of the Default type.
    bool systemShapeAsDefault;
};

// The action cursors are the animated ones; with animation off they show the default arrow.
const TMouseCursorPicture MOUSE_CURSOR_PICTURES[] = {
    { TCursorType::Attack, ":/cursors/cursor-attack.png", { 0, 0 }, 10, Qt::ArrowCursor, true },
    { TCursorType::Crosshair, ":/cursors/cursor-crosshair.png", { 9, 9 }, 0, Qt::CrossCursor, false },
    { TCursorType::CrosshairReject, ":/cursors/cursor-crosshair-reject.png", { 9, 9 }, 0, Qt::ForbiddenCursor, false },
    { TCursorType::Default, ":/cursors/cursor-default.png", { 0, 0 }, 0, Qt::ArrowCursor, false },
    { TCursorType::DefaultReject, ":/cursors/cursor-default-reject.png", { 0, 0 }, 0, Qt::ForbiddenCursor, false },
    { TCursorType::Look, ":/cursors/cursor-look.png", { 0, 0 }, 6, Qt::WhatsThisCursor, false },
    { TCursorType::Open, ":/cursors/cursor-open.png", { 0, 0 }, 8, Qt::OpenHandCursor, false },
    { TCursorType::Reject, ":/cursors/cursor-reject.png", { 0, 0 }, 0, Qt::ForbiddenCursor, false },
    { TCursorType::ResizeHorizontal, ":/cursors/cursor-resize-horizontal.png", { 9, 4 }, 0, Qt::SizeHorCursor, false },
    { TCursorType::ResizeVertical, ":/cursors/cursor-resize-vertical.png", { 4, 9 }, 0, Qt::SizeVerCursor, false },
    { TCursorType::Talk, ":/cursors/cursor-talk.png", { 0, 0 }, 6, Qt::ArrowCursor, true },
    { TCursorType::Use, ":/cursors/cursor-use.png", { 0, 0 }, 8, Qt::OpenHandCursor, false },
    { TCursorType::Walk, ":/cursors/cursor-walk.png", { 0, 0 }, 10, Qt::ArrowCursor, true },
    { TCursorType::LensHelp, ":/cursors/cursor-lenshelp.png", { 6, 6 }, 0, Qt::WhatsThisCursor, false },
    { TCursorType::PointingHand, ":/cursors/cursor-pointinghand.png", { 0, 0 }, 0, Qt::PointingHandCursor, false },
    { TCursorType::QuickLoot, ":/cursors/cursor-quick-loot.png", { 0, 0 }, 10, Qt::OpenHandCursor, false },
};

// The cast also yields null when there is no application object or only a QCoreApplication;
// override cursors need the GUI one.
bool hasGuiApplication()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace

TMouseCursorController::TMouseCursorController(QQmlEngine* pQmlEngine,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
    std::shared_ptr<::shared::IClockService> pClockService)
    : m_pQmlEngine(pQmlEngine)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pClockService(std::move(pClockService))
{
    // The cursor table has to be filled before the timer's first tick asks for a frame.
    onOptionsChanged();
    if (m_pQmlEngine != nullptr) {
        // QML gets a bare pointer that does not keep the controller alive, which is why the
        // destructor withdraws the name.
        m_pQmlEngine->rootContext()->setContextProperty(QStringLiteral("zarnoMouseCursorController"), this);
    }
    if (m_pClientOptions) {
        connect(m_pClientOptions.get(), &zarno::config::TClientOptions::mouseCursorControllerOptionsChanged, this,
            &TMouseCursorController::onOptionsChanged);
    }
    m_RefreshTimer.setInterval(MOUSE_CURSOR_REFRESH_INTERVAL_MS);
    m_RefreshTimer.setSingleShot(false);
    connect(&m_RefreshTimer, &QTimer::timeout, this, &TMouseCursorController::updateCursor);
    m_RefreshTimer.start();
    m_pNativeEventFilter = std::make_unique<TWindowsNativeEventFilter>(this);
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->installNativeEventFilter(m_pNativeEventFilter.get());
    }
}

TMouseCursorController::~TMouseCursorController()
{
    // The engine may hold on to the name longer than we live.
    const QString PublishedName = QStringLiteral("zarnoMouseCursorController");
    // The pointer is null if the engine went first. The comparison leaves the name alone when a
    // newer controller has already published itself under it.
    if (!m_pQmlEngine.isNull()
        && m_pQmlEngine->rootContext()->contextProperty(PublishedName).value<QObject*>() == this) {
        m_pQmlEngine->rootContext()->setContextProperty(PublishedName, QVariant::fromValue<QObject*>(nullptr));
    }
    if (QCoreApplication::instance() != nullptr) {
        // The filter object is destroyed with the members right after this body, so the
        // application has to let go of it here.
        QCoreApplication::instance()->removeNativeEventFilter(m_pNativeEventFilter.get());
    }
    // Another controller (or nobody) decides the cursor from now on; ours must not stay behind.
    if (m_OverrideCursorApplied && hasGuiApplication() && QGuiApplication::overrideCursor() != nullptr) {
        QGuiApplication::restoreOverrideCursor();
    }
}

// The caller gets shared ownership, so a controller replaced in the meantime lives until the
// caller drops it.
std::shared_ptr<TMouseCursorController> TMouseCursorController::instance()
{
    const std::lock_guard<std::mutex> Lock(mouseCursorControllerMutex);
    return mouseCursorControllerInstance;
}

void TMouseCursorController::setInstance(std::shared_ptr<TMouseCursorController> pInstance)
{
    // Declared ahead of the lock on purpose: locals are destroyed in reverse order, so the mutex
    // is free again before the old controller goes. With the two lines swapped, a destructor that
    // calls instance() would lock the same mutex twice.
    std::shared_ptr<TMouseCursorController> pPrevious;
    const std::lock_guard<std::mutex> Lock(mouseCursorControllerMutex);
    // The previous controller goes after the lock is left: its destructor may ask for the instance.
    pPrevious = std::exchange(mouseCursorControllerInstance, std::move(pInstance));
}

void TMouseCursorController::setResizeHorizontal(bool Enabled)
{
    setFlag(m_ResizeHorizontal, Enabled);
}

void TMouseCursorController::setResizeVertical(bool Enabled)
{
    setFlag(m_ResizeVertical, Enabled);
}

void TMouseCursorController::setPointingHand(bool Enabled)
{
    setFlag(m_PointingHand, Enabled);
}

void TMouseCursorController::setOpenContainer(bool Enabled)
{
    setFlag(m_OpenContainer, Enabled);
}

void TMouseCursorController::setDragMode(bool Enabled)
{
    setFlag(m_DragMode, Enabled);
}

void TMouseCursorController::setLensHelpMode(bool Enabled)
{
    setFlag(m_LensHelpMode, Enabled);
}

// Ends a drag's crosshair as well, which endHoverCursors leaves alone. The region stack is kept,
// so the region under the pointer decides next.
void TMouseCursorController::setDefaultCursor()
{
    m_DragMode = false;
    endHoverCursors();
}

// Clears the flags directly instead of through setFlag, so the cursor is updated once at the end
// and no cursor of a half-cleared state appears in between.
void TMouseCursorController::endHoverCursors()
{
    m_LensHelpMode = false;
    m_ResizeHorizontal = false;
    m_ResizeVertical = false;
    m_PointingHand = false;
    m_OpenContainer = false;
    updateCursor();
}

// Moves the region to the top and keeps it at most once in the stack, so a repeated enter needs
// only one exit.
void TMouseCursorController::onEnterRegion(EMouseCursorRegion Region)
{
    m_RegionStack.removeOne(Region);
    m_RegionStack.append(Region);
    updateCursor();
}

void TMouseCursorController::onExitRegion(EMouseCursorRegion Region)
{
    // Removes the region wherever it lies, since the enter of a new region may come before the
    // exit of the old one: enter MapWindow, enter Container, exit MapWindow leaves Container on
    // top. Leaving a region that is not in the stack changes nothing.
    m_RegionStack.removeOne(Region);
    updateCursor();
}

void TMouseCursorController::setRegionCursorType(EMouseCursorRegion Region, EMouseCursorType CursorType)
{
    m_RegionCursorTypes.insert(Region, CursorType);
}

void TMouseCursorController::setNonClientArea(bool NonClientArea)
{
    if (m_NonClientArea == NonClientArea) {
        return;
    }
    m_NonClientArea = NonClientArea;
    updateCursor();
}

TMouseCursorController::EMouseCursorRegion TMouseCursorController::topRegion() const
{
    return m_RegionStack.isEmpty() ? NoRegion : static_cast<EMouseCursorRegion>(m_RegionStack.last());
}

// The order of the tests is the priority, and the first flag set wins: with both resize flags and
// the pointing hand on, the result is ResizeHorizontal. The window frame is not handled here but
// in updateCursor.
TMouseCursorController::EMouseCursorType TMouseCursorController::currentCursorType() const
{
    if (m_DragMode) {
        // The region matters to a drag only as a no-drop container on top of the stack; elsewhere
        // the plain crosshair shows.
        return topRegion() == ContainerNoDrop ? CrosshairReject : Crosshair;
    }
    if (m_LensHelpMode) {
        return LensHelp;
    }
    if (m_ResizeHorizontal) {
        return ResizeHorizontal;
    }
    if (m_ResizeVertical) {
        return ResizeVertical;
    }
    if (m_PointingHand) {
        return PointingHand;
    }
    if (m_OpenContainer) {
        return Open;
    }
    // A region without a type of its own, NoRegion included, gives the default cursor.
    return static_cast<EMouseCursorType>(m_RegionCursorTypes.value(topRegion(), Default));
}

// Maps an action to the cursor that announces it; a null action or a type not listed gives
// Default.
TMouseCursorController::EMouseCursorType TMouseCursorController::mouseCursorTypeForGameAction(
    const std::shared_ptr<zarno::input::IGameAction>& pGameAction)
{
    if (!pGameAction) {
        return Default;
    }
    switch (pGameAction->type()) {
    case zarno::input::GAMEACTION_Use:
    case zarno::input::GAMEACTION_UseWith:
    case zarno::input::GAMEACTION_UseOnCreature:
    case zarno::input::GAMEACTION_UseOnTarget:
    case zarno::input::GAMEACTION_UseOnYourself:
    case zarno::input::GAMEACTION_TryToEquip:
    case zarno::input::GAMEACTION_Wrap:
    case zarno::input::GAMEACTION_Unwrap:
        return Use;
    case zarno::input::GAMEACTION_Look:
    case zarno::input::GAMEACTION_LookAtCreature:
        return Look;
    case zarno::input::GAMEACTION_QuickLoot:
        return QuickLoot;
    case zarno::input::GAMEACTION_Open:
    case zarno::input::GAMEACTION_OpenInNewWindow:
        return Open;
    case zarno::input::GAMEACTION_Attack:
    case zarno::input::GAMEACTION_StopAttack:
        return Attack;
    case zarno::input::GAMEACTION_MoveObject:
    case zarno::input::GAMEACTION_StartTargetSelection:
    case zarno::input::GAMEACTION_TargetSelected:
    case zarno::input::GAMEACTION_TargetSelectionFinished:
        return Crosshair;
    case zarno::input::GAMEACTION_PlayerMovementIntent:
    case zarno::input::GAMEACTION_Walk:
        return Walk;
    case zarno::input::GAMEACTION_StartTalkingToNpc:
        return Talk;
    case zarno::input::TGameActionSmartClick::Type:
        // A smart click stands for another action, so the answer is that of its default action. If
        // it has none, the recursive call meets null and returns Default.
        if (const auto* pSmartClick = dynamic_cast<const zarno::input::TGameActionSmartClick*>(pGameAction.get())) {
            return mouseCursorTypeForGameAction(pSmartClick->defaultAction());
        }
        return Default;
    default:
        return Default;
    }
}

// Runs on each timer tick as well as after state changes, so it has to be cheap and repeatable.
// Exceptions are logged here because Qt does not support them leaving a slot that the event loop
// called.
void TMouseCursorController::updateCursor()
{
    try {
        if (!hasGuiApplication()) {
            return;
        }
        if (m_NonClientArea) {
            // The frame shows the system's own resize and arrow cursors.
            if (QGuiApplication::overrideCursor() != nullptr) {
                QGuiApplication::restoreOverrideCursor();
                m_OverrideCursorApplied = false;
            }
            return;
        }
        // Points into m_Cursors, so it is valid only until the table is next rebuilt; it is used
        // at once and not kept.
        const QCursor* pFrame = frameToShow(currentCursorType());
        if (pFrame == nullptr) {
            return; // no picture at all: whatever shows now stays
        }
        // Qt keeps override cursors on a stack. Changing the top entry instead of pushing a new
        // one on each tick means that a single restore brings the normal cursor back.
        if (QGuiApplication::overrideCursor() != nullptr) {
            QGuiApplication::changeOverrideCursor(*pFrame);
        } else {
            QGuiApplication::setOverrideCursor(*pFrame);
        }
        m_OverrideCursorApplied = true;
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Updating the mouse cursor failed:" << Error.what();
    }
}

// Rebuilds the whole table without refreshing the cursor; the new set appears with the next
// update, normally one timer tick later.
void TMouseCursorController::onOptionsChanged()
{
    try {
        // If building throws part way, the types still missing fall back to the default cursor in
        // frameToShow.
        m_Cursors.clear();
        if (optionEnabled(zarno::config::EClientOption::mouseSystemCursor, false)) {
            buildSystemCursors();
        } else {
            const int Scale = optionEnabled(zarno::config::EClientOption::mouseBigCursor, false) ? 2 : 1;
            const bool Animated = optionEnabled(zarno::config::EClientOption::mouseAnimatedCursor, true);
            QStringList PicturesWithoutFrame;
            // Still pictures come first because Default is one of them, and the second pass copies
            // its entry when animation is off.
            for (const TMouseCursorPicture& Picture : MOUSE_CURSOR_PICTURES) {
                if (Picture.framesPerSecond == 0) {
                    loadPictureCursor(Picture.type, QString::fromLatin1(Picture.path), Picture.hotSpot,
                        Picture.framesPerSecond, Scale, PicturesWithoutFrame);
                }
            }
            for (const TMouseCursorPicture& Picture : MOUSE_CURSOR_PICTURES) {
                if (Picture.framesPerSecond == 0) {
                    continue;
                }
                if (Animated) {
                    loadPictureCursor(Picture.type, QString::fromLatin1(Picture.path), Picture.hotSpot,
                        Picture.framesPerSecond, Scale, PicturesWithoutFrame);
                } else {
                    // The copied entry has a rate of 0, so frameToShow treats it as a still
                    // cursor.
                    m_Cursors.insert(Picture.type, m_Cursors.value(Default));
                }
            }
            if (!PicturesWithoutFrame.isEmpty()) {
                // Once per build: such a cursor shows the default arrow, or leaves the cursor alone without one.
                qCWarning(lcGamewindow).noquote()
                    << "Mouse cursor pictures that gave no frame:" << PicturesWithoutFrame.join(QStringLiteral(", "));
            }
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Building the mouse cursors failed:" << Error.what();
    }
}

// Takes the member by reference so that the setters share one path: store, then refresh at once
// instead of waiting for the timer.
void TMouseCursorController::setFlag(bool& Flag, bool Enabled)
{
    Flag = Enabled;
    updateCursor();
}

void TMouseCursorController::buildSystemCursors()
{
    // Two passes again: Default has to be in the table before the types that borrow it are filled
    // in.
    for (const TMouseCursorPicture& Picture : MOUSE_CURSOR_PICTURES) {
        if (!Picture.systemShapeAsDefault) {
            TCursorEntry Entry;
            Entry.frames.emplace_back(Picture.systemShape);
            m_Cursors.insert(Picture.type, Entry);
        }
    }
    for (const TMouseCursorPicture& Picture : MOUSE_CURSOR_PICTURES) {
        if (Picture.systemShapeAsDefault) {
            m_Cursors.insert(Picture.type, m_Cursors.value(Default));
        }
    }
}

// Cuts one picture into the frames of a cursor type and stores the entry even when it has no
// frames. The path is then added to the caller's list, so that one warning can name all of them.
void TMouseCursorController::loadPictureCursor(EMouseCursorType Type, const QString& Path, QPoint HotSpot,
    int FramesPerSecond, int Scale, QStringList& PicturesWithoutFrame)
{
    TCursorEntry Entry;
    Entry.framesPerSecond = FramesPerSecond;
    QImage Picture(Path);
    if (!Picture.isNull()) {
        // Fast transformation repeats pixels instead of blending them, which keeps the edges hard
        // at double size. The hot spot grows by the same factor: 9, 9 becomes 18, 18.
        Picture = Picture.scaled(Picture.size() * Scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const QPoint ScaledHotSpot = HotSpot * Scale;
        if (FramesPerSecond < 1) {
            Entry.frames.emplace_back(QPixmap::fromImage(Picture), ScaledHotSpot.x(), ScaledHotSpot.y());
        } else {
            const int FrameSize = MOUSE_CURSOR_FRAME_SIZE * Scale;
            // Only whole frames count: a strip 100 pixels wide at scale 1 gives frames at 0, 32
            // and 64, and the last 4 pixels are dropped.
            for (int Left = 0; Left + FrameSize <= Picture.width(); Left += FrameSize) {
                Entry.frames.emplace_back(QPixmap::fromImage(Picture.copy(Left, 0, FrameSize, FrameSize)),
                    ScaledHotSpot.x(), ScaledHotSpot.y());
            }
        }
    }
    // Has to be tested before the entry is moved into the table.
    if (Entry.frames.empty()) {
        PicturesWithoutFrame << Path;
    }
    m_Cursors.insert(Type, std::move(Entry));
}

// Returns a pointer into the table, or null when neither the type nor Default has a frame.
const QCursor* TMouseCursorController::frameToShow(EMouseCursorType Type) const
{
    auto Found = m_Cursors.constFind(Type);
    if (Found == m_Cursors.constEnd() || Found->frames.empty()) {
        // A missing picture or a strip narrower than one frame: the default's first frame, if there is one.
        Found = m_Cursors.constFind(Default);
        if (Found == m_Cursors.constEnd() || Found->frames.empty()) {
            return nullptr;
        }
        return &Found->frames.front();
    }
    if (Found->framesPerSecond <= 0) {
        return &Found->frames.front();
    }
    // Every animated cursor runs in step with the wall clock.
    const qint64 Elapsed = currentMillisecondsSinceEpoch() * Found->framesPerSecond / 1000;
    const qint64 Count = static_cast<qint64>(Found->frames.size());
    // Worked case: at 10 frames per second, 1234 ms gives step 12, which is frame 0 of a strip of
    // 4. Adding Count keeps the index valid for times before 1970, where the remainder is
    // negative: step -3 gives -3 + 4 = 1.
    const qint64 Index = ((Elapsed % Count) + Count) % Count;
    return &Found->frames[static_cast<std::size_t>(Index)];
}

qint64 TMouseCursorController::currentMillisecondsSinceEpoch() const
{
    // Without a clock of its own the controller asks for the shared one on each call, so one
    // installed later is picked up.
    std::shared_ptr<::shared::IClockService> pClock
        = m_pClockService ? m_pClockService : ::shared::IClockService::instance();
    return pClock ? pClock->currentDateTime().toMSecsSinceEpoch() : QDateTime::currentMSecsSinceEpoch();
}

// The fallback counts only when the controller was built without options; otherwise the stored
// option decides.
bool TMouseCursorController::optionEnabled(int Option, bool Fallback) const
{
    return m_pClientOptions ? m_pClientOptions->getBoolOption(static_cast<zarno::config::EClientOption>(Option))
                            : Fallback;
}

} // namespace zarno::gamewindow

/*
 * Presents the start screen and the game screen to QML through a single controller object. QML
 * reads its state from the properties and reads a value again when the matching change signal
 * fires, so a changed member without its signal leaves the old value on screen. User input arrives
 * through the invokable methods and leaves as request signals or as game actions on
 * publishGameAction. The slots bring in outside news such as downloaded hints, login state, option
 * changes and the event schedule. The view must be created before the accessors for its items and
 * its drag and drop controller give anything but null.
 */
#pragma once

#include "config/EClientOption.h"
#include "news/TEventInformation.h"
#include "shared/TZarnoEnumsQmlType.h"
#include "shared/net/TDownloadPool.h"
#include "shared/THint.h"

#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <vector>

// Forward declarations are enough where this header only passes or stores pointers. Types held by
// value, such as the hint pool and the vector elements, come in through their full headers
// instead.
class QQmlEngine;
class QQuickItem;

namespace shared {
// This is the global shared namespace, and zarno::shared exists beside it. Inside
// zarno::gamewindow a plain shared::IClockService would be looked up in zarno::shared and not be
// found, so uses below need the leading colons of ::shared.
class IClockService;
class QNetworkAccessManagerWrapper;
} // namespace shared
namespace zarno::appearances {
class TAppearanceInstanceFactory;
}
namespace zarno::config {
class TClientOptions;
}
namespace zarno::game {
class TBoostedCreatureRequestUploader;
class TGameActionRouter;
class TLiveInformationRequestUploader;
} // namespace zarno::game
namespace zarno::input {
class IGameAction;
class TEventFilterManager;
} // namespace zarno::input
namespace zarno::qmlcomponents {
class TRenderDriver;
}
namespace zarno::shared {
class ICapsLockProbe;
class TZarnoFileSystemHelper;
} // namespace zarno::shared

namespace zarno::gamewindow {

class TDragAndDropController;
class TMessageDialogController;
class TStatusBarController;
class TTargetSelectionController;

// The one view that fills the client window: the start screen (login, hints, event schedule, live figures, links)
// and the game screen. Relays the start screen's requests to the client, turns its buttons into game actions and
// owns the status bar.
class TGameWindowController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString dragonLogoSource READ dragonLogoSource CONSTANT)
    Q_PROPERTY(bool createAccountEnabled READ createAccountEnabled CONSTANT)
    Q_PROPERTY(QString gameWindowState READ gameWindowState NOTIFY gameWindowStateChanged)
    Q_PROPERTY(QString hintAreaTitle READ hintAreaTitle NOTIFY hintAreaTitleChanged)
    Q_PROPERTY(QString hintAreaRichText READ hintAreaRichText NOTIFY hintAreaRichTextChanged)
    Q_PROPERTY(QString initialLoginEmail READ initialLoginEmail NOTIFY initialLoginEmailChanged)
    Q_PROPERTY(
        bool showEmailAsPlainText READ showEmailAsPlainText WRITE setShowEmailAsPlainText NOTIFY showEmailChanged)
    Q_PROPERTY(bool rememberEmail READ rememberEmail WRITE setRememberEmail NOTIFY rememberEmailChanged)
    Q_PROPERTY(bool isAuthenticated READ isAuthenticated NOTIFY authenticatedStateChanged)
    Q_PROPERTY(int onlinePlayerCount READ onlinePlayerCount NOTIFY liveInformationChanged)
    Q_PROPERTY(int twitchStreamCount READ twitchStreamCount NOTIFY liveInformationChanged)
    Q_PROPERTY(int twitchViewerCount READ twitchViewerCount NOTIFY liveInformationChanged)
    Q_PROPERTY(int youTubeStreamCount READ youTubeStreamCount NOTIFY liveInformationChanged)
    Q_PROPERTY(int youTubeViewerCount READ youTubeViewerCount NOTIFY liveInformationChanged)
    Q_PROPERTY(bool anthemMuted READ anthemMuted NOTIFY anthemEnabledChanged)
    Q_PROPERTY(bool musicMuted READ musicMuted NOTIFY anthemEnabledChanged)
    Q_PROPERTY(int boostedCreatureRace READ boostedCreatureRace NOTIFY boostedCreatureRaceChanged)
    Q_PROPERTY(int boostedBossRace READ boostedBossRace NOTIFY boostedCreatureRaceChanged)
    Q_PROPERTY(QString boostedCreatureName READ boostedCreatureName NOTIFY boostedCreatureRaceChanged)
    Q_PROPERTY(QString boostedBossName READ boostedBossName NOTIFY boostedCreatureRaceChanged)
    Q_PROPERTY(QObject* statusBarController READ statusBarController CONSTANT)
    Q_PROPERTY(bool statusBarVisible READ statusBarVisible NOTIFY statusBarVisibilityChanged)
    Q_PROPERTY(bool isCapsLockActive READ isCapsLockActive NOTIFY isCapsLockActiveChanged)
    Q_PROPERTY(QList<QObject*> eventsScheduleCurrent READ eventsScheduleCurrent NOTIFY eventScheduleChanged)
    Q_PROPERTY(QList<QObject*> eventsScheduleUpcoming READ eventsScheduleUpcoming NOTIFY eventScheduleChanged)
    Q_PROPERTY(bool newEventToday READ newEventToday NOTIFY eventScheduleChanged)
    Q_PROPERTY(QString eventsScheduleCurrentSeasonalTooltip READ eventsScheduleCurrentSeasonalTooltip NOTIFY
            eventScheduleChanged)
    Q_PROPERTY(QString eventsScheduleUpcomingSeasonalTooltip READ eventsScheduleUpcomingSeasonalTooltip NOTIFY
            eventScheduleChanged)
    Q_PROPERTY(QString eventsScheduleCurrentTooltip READ eventsScheduleCurrentTooltip NOTIFY eventScheduleChanged)
    Q_PROPERTY(QString eventsScheduleUpcomingTooltip READ eventsScheduleUpcomingTooltip NOTIFY eventScheduleChanged)
    Q_PROPERTY(uint upperPaneHeight READ upperPaneHeight WRITE setUpperPaneHeight NOTIFY layoutChanged)
    Q_PROPERTY(uint lowerPaneHeight READ lowerPaneHeight WRITE setLowerPaneHeight NOTIFY layoutChanged)
    Q_PROPERTY(zarno::qmlcomponents::TZarnoEnumsQmlType::EGameWindowResizingMode resizingMode READ resizingMode WRITE
            setResizingMode NOTIFY layoutChanged)
    Q_PROPERTY(QString operatingSystemWarningMessage READ operatingSystemWarningMessage CONSTANT)

public:
    using EGameWindowResizingMode = zarno::qmlcomponents::TZarnoEnumsQmlType::EGameWindowResizingMode;

    // The file-system helper serves the uploaders' caches; the Caps Lock probe defaults to the keyboard's own.
    TGameWindowController(std::shared_ptr<zarno::game::TGameActionRouter> pGameActionRouter,
        std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        QQmlEngine* pQmlEngine, std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QObject* pParentItem,
        std::shared_ptr<zarno::input::TEventFilterManager> pEventFilterManager, QUrl HintsUrl, QUrl ClientWebServiceUrl,
        std::shared_ptr<::shared::QNetworkAccessManagerWrapper> pNetworkAccessManager,
        std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper,
        std::shared_ptr<::shared::IClockService> pClock,
        std::shared_ptr<zarno::shared::ICapsLockProbe> pCapsLockProbe = nullptr,
        QString OperatingSystemWarningMessage = QString());
    // Has to be defined where TStatusBarController is a complete type, because
    // m_pStatusBarController is a unique_ptr to a class that is only declared here. Defaulting it
    // in this header would not compile.
    ~TGameWindowController() override;

    // Builds the view inside the parent item, once; raises std::runtime_error when the document does not load.
    void createGameWindowItem();
    void showStartScreen();
    void showGameScreen();
    // Asks whether to keep the renderer that this start was switched to; YES keeps it for good.
    void askKeepRendererAfterRestart(int Renderer);

    // Null before the view is created and again once the item has been destroyed, since the
    // QPointer behind it clears itself. Test the result on each use and do not keep it.
    QQuickItem* gameWindowItem() const { return m_pGameWindowItem; }
    // A descendant of the view by object name ("mapWindowPane", "cooldownBar", ...); null when absent.
    QQuickItem* findItem(const QString& ObjectName) const;
    // The item the client polishes before every frame; null before the view exists.
    QQuickItem* renderDriverItem() const;
    // Made with the view and published as "zarnoDragAndDropController"; null before the view exists.
    TDragAndDropController* dragAndDropController() const;
    // Backed by a QPointer, so the result turns null when the controller is destroyed, whoever
    // deletes it.
    TTargetSelectionController* targetSelectionController() const;
    // Gives C++ callers the concrete type, while statusBarController() hands the same role to QML
    // as a plain QObject. The pointer stays owned by this class and must not be deleted by the
    // caller.
    TStatusBarController* statusBarControllerObject() const { return m_pStatusBarController.get(); }
    // Tests only whether the pointer is set. That pointer is a raw one and does not clear itself,
    // so it has to be reset when the dialog goes away or this keeps answering true.
    bool hasKeepRendererQuestion() const { return m_pKeepRendererDialog != nullptr; }

    QString dragonLogoSource() const;
    // A fixed answer, which fits the CONSTANT property: QML is given no signal for it and would
    // not notice a value that varied at run time.
    bool createAccountEnabled() const { return true; }
    QString gameWindowState() const { return m_GameWindowState; }
    QString hintAreaTitle() const { return m_HintAreaTitle; }
    QString hintAreaRichText() const { return m_HintAreaRichText; }
    QString initialLoginEmail() const;
    bool showEmailAsPlainText() const;
    void setShowEmailAsPlainText(bool Value);
    bool rememberEmail() const;
    void setRememberEmail(bool Value);
    bool isAuthenticated() const { return m_IsAuthenticated; }
    int onlinePlayerCount() const;
    int twitchStreamCount() const;
    int twitchViewerCount() const;
    int youTubeStreamCount() const;
    int youTubeViewerCount() const;
    bool anthemMuted() const;
    bool musicMuted() const;
    int boostedCreatureRace() const;
    int boostedBossRace() const;
    QString boostedCreatureName() const;
    QString boostedBossName() const;
    // Defined outside the header because turning the pointer into a QObject* needs the full class.
    // The property is CONSTANT, so the status bar controller has to stay the same object for as
    // long as QML can use it.
    QObject* statusBarController() const;
    bool statusBarVisible() const { return m_StatusBarVisible; }
    // Returns the state from the last reading and does not ask the probe, so the answer is only as
    // fresh as the latest readCapsLockState().
    bool isCapsLockActive() const { return m_IsCapsLockActive; }
    // Returns a copy of the list but not of the events: the copied pointers refer to the same
    // objects and dangle once those are deleted.
    QList<QObject*> eventsScheduleCurrent() const { return m_CurrentEvents; }
    QList<QObject*> eventsScheduleUpcoming() const { return m_UpcomingEvents; }
    bool newEventToday() const { return m_NewEventToday; }
    QString eventsScheduleCurrentSeasonalTooltip() const { return m_CurrentSeasonalTooltip; }
    QString eventsScheduleUpcomingSeasonalTooltip() const { return m_UpcomingSeasonalTooltip; }
    QString eventsScheduleCurrentTooltip() const { return m_CurrentTooltip; }
    QString eventsScheduleUpcomingTooltip() const { return m_UpcomingTooltip; }
    uint upperPaneHeight() const;
    // The height is unsigned, so a negative result must be caught before the call. Passing 10 - 20
    // as int arrives here as 4294967286, not as a small or zero height.
    void setUpperPaneHeight(uint Height);
    uint lowerPaneHeight() const;
    void setLowerPaneHeight(uint Height);
    EGameWindowResizingMode resizingMode() const;
    // The property declaration spells this enum out with its namespaces because moc records type
    // names as text and does not resolve the alias.
    void setResizingMode(EGameWindowResizingMode Mode);
    QString operatingSystemWarningMessage() const { return m_OperatingSystemWarningMessage; }

    // QML finds the invokable methods by name at run time. Renaming one, or changing its
    // parameters, still compiles here and fails only when the QML handler runs.
    Q_INVOKABLE void handleCreateNewAccount();
    // Has the same two arguments as loginRequested. This class has no member for the password, so
    // it is not part of the state kept between calls.
    Q_INVOKABLE void loginPressed(QString EMailAddress, QString Password);
    Q_INVOKABLE void optionsPressed();
    Q_INVOKABLE void manageAccountPressed();
    Q_INVOKABLE void muteAnthemPressed();
    Q_INVOKABLE void quitPressed();
    Q_INVOKABLE void manageClientsPressed();
    Q_INVOKABLE void forgotEMailAddressOrPasswordPressed();
    Q_INVOKABLE void createNewAccountPressed();
    Q_INVOKABLE void halvornLogoPressed();
    Q_INVOKABLE void zarnoLogoPressed();
    Q_INVOKABLE void twitchLogoPressed();
    Q_INVOKABLE void youTubeLogoPressed();
    Q_INVOKABLE void linkClicked(QString Url);
    Q_INVOKABLE void linkHoverChanged(bool IsOverLink);
    Q_INVOKABLE void leftAndRightStatusActionBarWidthChanged(int NewWidth);
    Q_INVOKABLE void requestOpenCalendar();

Q_SIGNALS:
    void gameWindowClosed();
    // The action travels as a shared pointer, so one instance is seen by all receivers, and a
    // change made by one of them is visible to the others.
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void bindFocusToChatInput();
    void releaseFocusFromChatInput();
    void gameWindowStateChanged();
    void hintAreaTitleChanged();
    void hintAreaRichTextChanged();
    void authenticatedStateChanged();
    // One signal covers the online player count and the four stream and viewer counts, so bindings
    // on all five are evaluated again even if a single figure moved.
    void liveInformationChanged();
    // Serves both anthemMuted and musicMuted, despite naming only the anthem.
    void anthemEnabledChanged();
    void statusBarVisibilityChanged();
    void isCapsLockActiveChanged();
    // Seven properties depend on this: both event lists, the new event flag and four tooltips.
    // Directly connected bindings run during the emit, so the whole set must be consistent before
    // it; emitting halfway would show new lists with old tooltips.
    void eventScheduleChanged();
    void rememberEmailChanged();
    void showEmailChanged();
    void initialLoginEmailChanged();
    void newLeftAndRightStatusActionBarWidth(int NewWidth);
    void createAccountRequested();
    void loginRequested(QString EMailAddress, QString Password);
    void gameExitRequested();
    void openLauncherRequested();
    // Also announces the boss race and both names, so a change in any of the four needs this
    // signal.
    void boostedCreatureRaceChanged();
    void startScreenNowDisplayed();
    void gameScreenNowDisplayed();
    // Shared by both pane heights and the resizing mode. A handler cannot tell from the signal
    // which of the three changed.
    void layoutChanged();

public Q_SLOTS:
    void onGameWindowClosed();
    void onRequestBindFocusToChatInput();
    void onRequestReleaseFocusFromChatInput();
    void onClientOptionsChangedAfterShowGameWindows();
    void updateHint();
    // The cache starts out empty and this slot is public, so it can be called before any hint has
    // been stored.
    void selectRandomHintFromCache();
    void onHintDownloadFailed(QUrl Url, QNetworkReply::NetworkError Code, QString ErrorString);
    void onHintDownloadSuccess(QUrl Url, QByteArray Data);
    void onAuthenticatedChanged(bool HasAuthenticated);
    void onOptionChanged(zarno::config::EClientOption ClientOption);
    // Carries no value, unlike onAuthenticatedChanged, so the new visibility has to be read from
    // its source.
    void onStatusBarVisibilityChanged();
    // Takes the list by value, which gives the slot its own copy that later changes on the
    // sender's side cannot touch.
    void onEventScheduleUpdated(std::vector<zarno::news::TEventInformation> EventList);
    void onEventsSchedulePreviewUpdateTimerTimeout();

protected:
    // Caps Lock is read again after every key release while the start screen shows.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    // Writes the start screen's log line once a frame that holds it has been drawn.
    void logStartScreenOnNextFrame();
    void publish(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    // The type is a plain int, so the compiler accepts any number here and does not check that it
    // names an action.
    void publishSimple(int Type);
    void setHintAreaTitle(const QString& Text);
    void setHintAreaRichText(const QString& Text);
    void readCapsLockState();
    void clearEventSchedule();
    // The list comes in by reference. If m_Events itself is passed, clearing or reassigning that
    // member during the rebuild would also empty or change the argument.
    void rebuildEventSchedule(const std::vector<zarno::news::TEventInformation>& EventList);
    QDateTime berlinNow() const;
    qint64 nowInSeconds() const;
    void setClearColor(const QColor& Color);
    void setParentItemProperty(const char* pName, const QVariant& Value);

    std::shared_ptr<zarno::game::TGameActionRouter> m_pGameActionRouter;
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> m_pAppearances;
    // A raw pointer that is not owned here and does not turn null by itself, so the engine has to
    // outlive every use made of it.
    QQmlEngine* m_pQmlEngine = nullptr;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    // The parent can be destroyed independently of this object. The QPointer then reads null, so
    // it needs a test before each access.
    QPointer<QObject> m_pParentItem;
    std::shared_ptr<zarno::input::TEventFilterManager> m_pEventFilterManager;
    QString m_GameWindowState;
    // Unlike the guarded view pointers below, this one keeps its old address after the dialog is
    // deleted.
    TMessageDialogController* m_pKeepRendererDialog = nullptr;
    bool m_IsAuthenticated = false;
    bool m_StatusBarVisible = false;
    // Sole owner of the status bar controller. It is released with the members, before the QObject
    // base class deletes this object's children, so a child must not use it while being destroyed.
    std::unique_ptr<TStatusBarController> m_pStatusBarController;
    QPointer<QQuickItem> m_pGameWindowItem;
    QPointer<zarno::qmlcomponents::TRenderDriver> m_pRenderDriver;
    QPointer<TDragAndDropController> m_pDragAndDropController;
    QPointer<TTargetSelectionController> m_pTargetSelectionController;

    QString m_HintAreaTitle;
    QString m_HintAreaRichText;
    QUrl m_HintsUrl;
    ::shared::TDownloadPool m_HintDownloadPool;
    std::vector<::shared::THint> m_HintCache;
    qint64 m_LastHintDownload = 0;

    std::vector<zarno::news::TEventInformation> m_Events;
    // Holds plain pointers: clearing or replacing the list frees no event object, and deleting an
    // event does not remove its entry.
    QList<QObject*> m_CurrentEvents;
    QList<QObject*> m_UpcomingEvents;
    bool m_NewEventToday = false;
    QString m_CurrentSeasonalTooltip;
    QString m_UpcomingSeasonalTooltip;
    QString m_CurrentTooltip;
    QString m_UpcomingTooltip;
    QTimer m_EventScheduleTimer;
    bool m_BeforeServerSave = true;

    std::shared_ptr<zarno::game::TLiveInformationRequestUploader> m_pLiveInformation;
    std::shared_ptr<zarno::game::TBoostedCreatureRequestUploader> m_pBoostedCreature;
    // Declared after the two uploaders, and members are initialised in declaration order. An
    // initialiser for either uploader must therefore use the constructor's clock parameter, as
    // this member is not yet constructed at that point.
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<zarno::shared::ICapsLockProbe> m_pCapsLockProbe;
    bool m_IsCapsLockActive = false;
    // An event filter installed on the application sees events for every object in its thread, so
    // eventFilter must return false for whatever it does not mean to swallow.
    bool m_IsApplicationEventFilter = false;
    // The start screen came into view (first, or back from the game screen) and its log line waits for the first
    // frame that shows it.
    bool m_StartScreenLinePending = true;
    bool m_CanAskWebService = false;
    QString m_OperatingSystemWarningMessage;
};

} // namespace zarno::gamewindow

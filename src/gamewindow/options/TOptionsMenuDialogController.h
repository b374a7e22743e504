/*
 * Ties a QML options view to sixteen page objects, which are held by value and handed to QML as
 * constant properties. The view reads the controller's state through properties without a WRITE
 * part and changes it by calling the public slots; the NOTIFY signals then tell it to read again.
 * The game session, the minimap marker storage and the frame rate are supplied from outside while
 * the controller lives. Questions and results go through message dialogs that are members too, and
 * imports of older clients' data leave as signals that carry only a path.
 */
#pragma once

#include "config/pages/TActionBarsQMLOptionsPage.h"
#include "config/pages/TBattleSoundsQMLOptionsPage.h"
#include "config/pages/TButtonBarQMLOptionsPage.h"
#include "config/pages/TConsoleQMLOptionsPage.h"
#include "config/pages/TControlsQMLOptionsPage.h"
#include "config/pages/TEffectsQMLOptionsPage.h"
#include "config/pages/TGameWindowQMLOptionsPage.h"
#include "config/pages/TGameplayQMLOptionsPage.h"
#include "config/pages/TGraphicsQMLOptionsPage.h"
#include "config/pages/THudQMLOptionsPage.h"
#include "config/pages/TInterfaceQMLOptionsPage.h"
#include "config/pages/TMiscQMLOptionsPage.h"
#include "config/pages/TScreenshotsQMLOptionsPage.h"
#include "config/pages/TUISoundsQMLOptionsPage.h"
#include "gamewindow/options/THotkeysQMLOptionsPage.h"
#include "gamewindow/options/TSoundQMLOptionsPage.h"
#include "gamewindow/shell/TAboutDialogController.h"
#include "gamewindow/shell/TDialogControllerBase.h"
#include "gamewindow/shell/TMessageDialogButton.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "shared/TQtConnectionManager.h"

#include <QString>

#include <memory>

namespace systemsurvey {
class TSlidingFPSCounter;
}
namespace zarno::appearances {
class TAppearanceInstanceFactory;
}
namespace zarno::config {
class TClientOptions;
}
namespace zarno::game {
class IGameSession;
class TSpellInfoStorage;
} // namespace zarno::game
namespace zarno::input {
class IGameAction;
class TEventFilterManager;
} // namespace zarno::input
namespace zarno::minimap {
class TMinimapDiskIO;
class TMinimapMarkerStorage;
class TMinimapTileStorage;
} // namespace zarno::minimap
namespace zarno::shared {
class TZarnoFileSystemHelper;
}

namespace zarno::gamewindow {

// The options dialog: categories on the left, the chosen page on the right, OK, Apply and Cancel. The pages hold
// the edited values; the dialog loads them on opening, writes them on Apply and saves the options on closing. It
// also resets pages, exports and imports configuration backups, exports the minimap and opens the help pages.
class TOptionsMenuDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool showAdvancedOptions READ showAdvancedOptions NOTIFY showAdvancedOptionsChanged)
    Q_PROPERTY(bool isInGame READ isInGame NOTIFY gameSessionChanged)
    Q_PROPERTY(EDialogCategories dialogCategory READ dialogCategory NOTIFY dialogCategoryChanged)
    Q_PROPERTY(QString currentFrameRate READ currentFrameRate NOTIFY frameRateChanged)
    Q_PROPERTY(QObject* actionBarsOptions READ actionBarsOptions CONSTANT)
    Q_PROPERTY(QObject* buttonBarOptions READ buttonBarOptions CONSTANT)
    Q_PROPERTY(QObject* consoleOptions READ consoleOptions CONSTANT)
    Q_PROPERTY(QObject* interfaceOptions READ interfaceOptions CONSTANT)
    Q_PROPERTY(QObject* gameWindowOptions READ gameWindowOptions CONSTANT)
    Q_PROPERTY(QObject* hudOptions READ hudOptions CONSTANT)
    Q_PROPERTY(QObject* miscOptions READ miscOptions CONSTANT)
    Q_PROPERTY(QObject* gameplayOptions READ gameplayOptions CONSTANT)
    Q_PROPERTY(QObject* graphicsOptions READ graphicsOptions CONSTANT)
    Q_PROPERTY(QObject* effectsOptions READ effectsOptions CONSTANT)
    Q_PROPERTY(QObject* hotkeyOptions READ hotkeyOptions CONSTANT)
    Q_PROPERTY(QObject* controlsOptions READ controlsOptions CONSTANT)
    Q_PROPERTY(QObject* screenshotsOptions READ screenshotsOptions CONSTANT)
    Q_PROPERTY(QObject* soundOptions READ soundOptions CONSTANT)
    Q_PROPERTY(QObject* battleSoundsOptions READ battleSoundsOptions CONSTANT)
    Q_PROPERTY(QObject* uiSoundsOptions READ uiSoundsOptions CONSTANT)

public:
    // Categories and page objects do not match one to one. The three hotkey categories (3, 4 and
    // 5) have just m_HotkeysPage between them, and Basic and Help have no page member at all, so
    // twenty real categories stand beside sixteen pages. A new page needs a category here as well
    // as a property, a getter and a member.
    enum EDialogCategories {
        // The value before a category is chosen. It lets the first choice, even Basic, count as a
        // change.
        NoCategoryInitialState = 0,
        Basic = 1,
        Controls = 2,
        DefaultHotkeys = 3,
        ActionButtonsHotkeys = 4,
        CustomHotkeys = 5,
        Interface = 6,
        HUD = 7,
        Console = 8,
        GameWindow = 9,
        ActionBars = 10,
        Graphics = 11,
        Effects = 12,
        Misc = 13,
        Gameplay = 14,
        Help = 15,
        Screenshots = 16,
        ButtonBar = 17,
        Sound = 18,
        BattleSounds = 19,
        UISounds = 20,
    };
    // Registers the enum with Qt's meta-object system, which the dialogCategory property and the
    // slot taking a category rely on to pass the value between QML and C++.
    Q_ENUM(EDialogCategories)

    using EMessageDialogButtonIdentifier = TMessageDialogButton::EMessageDialogButtonIdentifier;

    // The event-filter manager comes last here and may be left out, so m_pEventFilterManager can
    // be null. The other constructor takes it in fourth place, where this one expects the spell
    // info storage; check the order when changing a call from one form to the other.
    TOptionsMenuDialogController(std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
        std::shared_ptr<::systemsurvey::TSlidingFPSCounter> pFpsCounter,
        std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper,
        std::shared_ptr<zarno::game::TSpellInfoStorage> pSpellInfoStorage,
        std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<zarno::minimap::TMinimapDiskIO> pMinimapDiskIO,
        std::shared_ptr<zarno::minimap::TMinimapTileStorage> pMinimapTileStorage, QQmlEngine* pQmlEngine,
        QQuickItem* pParentItem, std::shared_ptr<zarno::input::TEventFilterManager> pEventFilterManager = nullptr);
    // The game window's form, which also hands over the event-filter manager.
    TOptionsMenuDialogController(std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
        std::shared_ptr<::systemsurvey::TSlidingFPSCounter> pFpsCounter,
        std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper,
        std::shared_ptr<zarno::input::TEventFilterManager> pEventFilterManager,
        std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<zarno::minimap::TMinimapDiskIO> pMinimapDiskIO,
        std::shared_ptr<zarno::minimap::TMinimapTileStorage> pMinimapTileStorage,
        std::shared_ptr<zarno::game::TSpellInfoStorage> pSpellInfoStorage, QQmlEngine* pQmlEngine,
        QQuickItem* pParentItem);
    ~TOptionsMenuDialogController() override;

    // This class has no member for the flag, unlike the category. The property is read-only for
    // QML, which changes the flag through setShowAdvancedOptions.
    bool showAdvancedOptions() const;
    // Derived from the session pointer instead of being stored, so it cannot disagree with it. The
    // property is notified by gameSessionChanged, which therefore has to follow every change of
    // m_pGameSession.
    bool isInGame() const { return m_pGameSession != nullptr; }
    EDialogCategories dialogCategory() const { return m_DialogCategory; }
    // A text for display, while the figure itself is kept as a double in m_CurrentFrameRate.
    QString currentFrameRate() const;

    // The page getters return addresses of members, so the pointers stay the same for the
    // controller's whole life and the properties can be CONSTANT. Only the pointer is constant:
    // values inside a page change and are announced by the page's own signals. Ownership stays
    // with the controller, and nobody may delete a page or use it after the controller is gone.
    QObject* actionBarsOptions() { return &m_ActionBarsPage; }
    QObject* buttonBarOptions() { return &m_ButtonBarPage; }
    QObject* consoleOptions() { return &m_ConsolePage; }
    QObject* interfaceOptions() { return &m_InterfacePage; }
    QObject* gameWindowOptions() { return &m_GameWindowPage; }
    QObject* hudOptions() { return &m_HudPage; }
    QObject* miscOptions() { return &m_MiscPage; }
    QObject* gameplayOptions() { return &m_GameplayPage; }
    QObject* graphicsOptions() { return &m_GraphicsPage; }
    QObject* effectsOptions() { return &m_EffectsPage; }
    QObject* hotkeyOptions() { return &m_HotkeysPage; }
    QObject* controlsOptions() { return &m_ControlsPage; }
    QObject* screenshotsOptions() { return &m_ScreenshotsPage; }
    QObject* soundOptions() { return &m_SoundPage; }
    QObject* battleSoundsOptions() { return &m_BattleSoundsPage; }
    QObject* uiSoundsOptions() { return &m_UISoundsPage; }

    // The client core hands over the primary session (also none) whenever it changes; the dialog closes first.
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    // The markers the minimap export writes again with the tiles.
    void setMinimapMarkerStorage(std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> pMarkerStorage);
    // Once per rendered frame.
    void refreshFrameRate();
    // Replaces the base's close, so a close from outside, such as the one on a change of session,
    // takes the same path as the dialog's own buttons.
    void closeDialog() override;

    // These accessors hand out references to members, which exist whether or not the dialog is
    // being shown. The references are valid only as long as this controller.
    TMessageDialogController& restartDialog() { return m_RestartDialog; }
    TMessageDialogController& rotationKeyWarningDialog() { return m_RotationKeyWarningDialog; }
    TMessageDialogController& resetPageDialog() { return m_ResetPageDialog; }
    TMessageDialogController& resetAllDialog() { return m_ResetAllDialog; }
    TMessageDialogController& fileResultDialog() { return m_FileResultDialog; }
    TMessageDialogController& importConfirmationDialog() { return m_ImportConfirmationDialog; }
    TMessageDialogController& ruleViolationDialog() { return m_RuleViolationDialog; }
    TAboutDialogController& aboutDialog() { return m_AboutDialog; }

Q_SIGNALS:
    void showAdvancedOptionsChanged();
    void gameSessionChanged();
    void dialogCategoryChanged();
    void frameRateChanged();
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    // The three import requests only pass a path on. A signal brings no result back, so whether
    // the import worked cannot be learned from emitting it.
    void standAloneClientConfigImportRequest(QString ConfigFile);
    // Carries a directory, whereas the other two import requests carry a single file.
    void standAloneClientMinimapImportRequest(QString AutomapDirectory);
    void flashClientMinimapImportRequest(QString MinimapExportFile);

public Q_SLOTS:
    // The parameter type is written out in full because Qt's meta-object system matches types by
    // their spelled name; a shortened name can fail to resolve from QML or in a string-based
    // connection.
    void setDialogCategory(zarno::gamewindow::TOptionsMenuDialogController::EDialogCategories Category);
    void setShowAdvancedOptions(bool Show);
    // The request slots and the plain reset slots below are separate entry points: these two
    // belong to the question put to the player, the others do the reset itself. Code that calls a
    // plain reset slot directly skips the question.
    void requestResetCurrentPageToDefault();
    void requestResetAllOptionsToDefault();
    void cancelButtonClicked();
    void applyButtonClicked();
    void okButtonClicked();
    void activateLensehelp();
    void openHelpChannel();
    void showRuleViolationsText();
    void showAboutDialog();
    void openManuelUrl();
    void openFaqUrl();
    void showCompendium();
    void showImportStandaloneConfigDialog();
    void showImportStandaloneMinimapDialog();
    void showImportFlashMinimapDialog();
    void requestExportAllOptions(QString OutputFilename);
    void requestImportAllOptions(QString InputFilename);
    void requestExportMinimap(QString OutputFilename);
    void openScreenshotDirectory();
    // Takes no category, so the page to reset has to come from the controller's own state at the
    // time of the call.
    void resetCurrentPageToDefault();
    void resetAllOptionsToDefault();
    // Receives the button as an identifier, so one slot can serve every answer of the restart
    // question.
    void onResartMessageControllerClicked(
        zarno::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier);
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private Q_SLOTS:
    void processAndPublishGameActions(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void onControlOptionsChanged();

protected:
    void createDialogItem() override;
    // Seams for tests: the file choosers for the older clients' data; an empty text when cancelled.
    virtual QString chooseOpenFileName(const QString& Caption, const QString& NameFilter);
    // Has no name filter because a directory is picked, not a file. An empty text means that
    // nothing was chosen and must not be passed on as a path.
    virtual QString chooseDirectory(const QString& Caption);

private:
    // The counterpart of loadAllPages: one moves the edited values from the pages to the options,
    // the other moves the stored values into the pages. A page left out of either would lose edits
    // or show stale values.
    void applyAllPages();
    void loadAllPages();
    // The Basic category needs its own reset, since no single page object stands behind it.
    void resetBasicPage();
    // Caption and text are parameters because m_RestartDialog is the one dialog for every restart
    // question; a later question replaces an earlier one.
    void showRestartQuestion(const QString& Caption, const QString& Text);
    // Takes no argument, so the file to import has to be remembered in m_PendingImportFileName
    // while the question is open.
    void importConfirmed();
    void reportRefusedOptionsImport();
    // For actions that carry nothing beyond their type.
    void publishSimpleAction(int Type);
    // Slots reached from QML and from dialogs: a failure is logged and shown nowhere else.
    template <typename TStep> void guardedOptionsStep(const char* pWhat, TStep&& Step);

    ::shared::TQtConnectionManager m_Connections;
    // The services are held by shared pointer, so they live at least as long as this controller,
    // whatever their other owners do.
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<::systemsurvey::TSlidingFPSCounter> m_pFpsCounter;
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<zarno::minimap::TMinimapDiskIO> m_pMinimapDiskIO;
    std::shared_ptr<zarno::minimap::TMinimapTileStorage> m_pMinimapTileStorage;
    // Not a constructor argument: it is null until setMinimapMarkerStorage has been called.
    std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> m_pMinimapMarkerStorage;
    std::shared_ptr<zarno::input::TEventFilterManager> m_pEventFilterManager;
    // The message dialogs are separate members, one for each purpose, so showing a result or a
    // warning does not overwrite the text or the answer handling of another question.
    TMessageDialogController m_RuleViolationDialog;
    TMessageDialogController m_RestartDialog;
    TMessageDialogController m_RotationKeyWarningDialog;
    TMessageDialogController m_ResetPageDialog;
    TMessageDialogController m_ResetAllDialog;
    TMessageDialogController m_FileResultDialog;
    TMessageDialogController m_ImportConfirmationDialog;
    TAboutDialogController m_AboutDialog;
    // The pages hold the edited values apart from m_pClientOptions. That separation is what allows
    // Cancel to drop edits without undoing anything in the options.
    zarno::config::TActionBarsQMLOptionsPage m_ActionBarsPage;
    zarno::config::TConsoleQMLOptionsPage m_ConsolePage;
    zarno::config::TInterfaceQMLOptionsPage m_InterfacePage;
    zarno::config::TGameWindowQMLOptionsPage m_GameWindowPage;
    zarno::config::THudQMLOptionsPage m_HudPage;
    zarno::config::TButtonBarQMLOptionsPage m_ButtonBarPage;
    zarno::config::TMiscQMLOptionsPage m_MiscPage;
    zarno::config::TGameplayQMLOptionsPage m_GameplayPage;
    zarno::config::TGraphicsQMLOptionsPage m_GraphicsPage;
    zarno::config::TEffectsQMLOptionsPage m_EffectsPage;
    zarno::config::THotkeysQMLOptionsPage m_HotkeysPage;
    zarno::config::TControlsQMLOptionsPage m_ControlsPage;
    zarno::config::TScreenshotsQMLOptionsPage m_ScreenshotsPage;
    zarno::config::TSoundQMLOptionsPage m_SoundPage;
    zarno::config::TBattleSoundsQMLOptionsPage m_BattleSoundsPage;
    zarno::config::TUISoundsQMLOptionsPage m_UISoundsPage;
    EDialogCategories m_DialogCategory = NoCategoryInitialState;
    // Stays 0 until the first refresh from outside.
    double m_CurrentFrameRate = 0;
    bool m_HiddenForTargetSelection = false;
    QString m_PendingImportFileName;
    // Null while there is no session. As the last member it is released first on destruction,
    // while the pages and dialogs above still exist.
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
};

} // namespace zarno::gamewindow

/*
 * Keeps one page object per group of settings as an editable copy of the client options:
 * loadAllPages fills the copies when the dialog is opened or an import has replaced the files, and
 * applyAllPages writes them back. Closing the dialog saves the client options to their file, so
 * OK, the lens help and the help channel apply first and close afterwards, while cancel closes
 * without applying. Resets other than those of the hotkeys load default values into the page
 * copies and take effect with the next apply. Archives are written and unpacked through the backup
 * writer and reader; the minimap export and the import first wait for the minimap's disk thread.
 * Requests to the rest of the game leave as actions through publishGameAction. Most entry points
 * run inside guardedOptionsStep, which turns an exception into a log line.
 */
#include "gamewindow/options/TOptionsMenuDialogController.h"

#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "chat/channels/THelpChannelIdentifier.h"
#include "config/ConfigBackupEntries.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "config/TConfigBackupReader.h"
#include "config/TConfigBackupWriter.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/options/TAssignObjectActionDialogController.h"
#include "gamewindow/options/TAssignSpellActionDialogController.h"
#include "gamewindow/options/TAssignTextActionDialogController.h"
#include "gamewindow/options/TRecordKeyboardShortcutDialogController.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/chat/TGameActionChatChannel.h"
#include "gameactions/actions/client/TGameActionOpenOptionsMenuDialog.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/features/TGameActionOpenNewsDialog.h"
#include "gamewindow/shell/TGenericEnterTextDialogController.h"
#include "minimap/TMinimapDiskIO.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapTileStorage.h"
#include "sessioninterface/IGameSession.h"
#include "shared/io/EDirectory.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "systemsurvey/TSlidingFPSCounter.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QQuickItem>
#include <QUrl>

#include <algorithm>
#include <stdexcept>

namespace zarno::gamewindow {

namespace {

// The local file behind a URL from the view's file dialogs; a plain path stays as it is.
QString localFileOfUrlText(const QString& UrlText)
{
    const QUrl Url(UrlText);
    return Url.isLocalFile() ? Url.toLocalFile() : UrlText;
}

// The folder whose subfolders conf, characterdata and minimap are backed up; exports name entries below it.
QDir backupBaseDirectory(const zarno::shared::TZarnoFileSystemHelper& FileSystemHelper)
{
    // With the conf folder at /data/conf the result is /data, so an archive entry named
    // "minimap/x" lands in /data/minimap.
    QDir Base(FileSystemHelper.getDirectoryPath(zarno::shared::EDirectory::CONF));
    Base.cdUp();
    return Base;
}

// The minimap files an import wrote hold the archive's minimap now: a failed write of what was there before no longer
// stands, and a tile kept after one must not be written over them. Only files directly in the folder are tiles or
// markers.
void forgetMinimapWritesReplacedBy(zarno::minimap::TMinimapDiskIO* pDiskIO, const QStringList& WrittenEntries)
{
    // Without disk access there is no record of failed writes to correct, so the names are
    // dropped.
    if (pDiskIO == nullptr) {
        return;
    }
    QStringList FileNames;
    for (const QString& Entry : WrittenEntries) {
        const QFileInfo File(Entry);
        // "minimap/a.png" has the path "minimap" and is passed on as "a.png"; "minimap/old/a.png"
        // has the path "minimap/old" and is left out, as is everything below conf.
        if (File.path() == QLatin1String("minimap")) {
            FileNames.append(File.fileName());
        }
    }
    pDiskIO->forgetWritesReplacedBy(FileNames);
}

// Copies the named values through Qt's property system, which looks the names up at run time. A
// page property that is renamed without changing the lists in resetBasicPage still compiles, but
// its value is no longer copied.
void copyPageProperties(QObject& Target, const QObject& Source, std::initializer_list<const char*> Names)
{
    for (const char* pName : Names) {
        Target.setProperty(pName, Source.property(pName));
    }
}

// The signal is called by name because the parameter is a plain QObject, which has no such member
// to call directly. The direct call runs it before this function returns.
void emitPageChanged(QObject& Page)
{
    QMetaObject::invokeMethod(&Page, "changed", Qt::DirectConnection);
}

} // namespace

// Takes the same arguments as the constructor below in another order and hands them all on; the
// setup is done there alone.
TOptionsMenuDialogController::TOptionsMenuDialogController(
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
    std::shared_ptr<::systemsurvey::TSlidingFPSCounter> pFpsCounter,
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<zarno::input::TEventFilterManager> pEventFilterManager,
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<zarno::minimap::TMinimapDiskIO> pMinimapDiskIO,
    std::shared_ptr<zarno::minimap::TMinimapTileStorage> pMinimapTileStorage,
    std::shared_ptr<zarno::game::TSpellInfoStorage> pSpellInfoStorage, QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TOptionsMenuDialogController(std::move(pClientOptions), std::move(pFpsCounter), std::move(pFileSystemHelper),
        std::move(pSpellInfoStorage), std::move(pAppearanceInstanceFactory), std::move(pMinimapDiskIO),
        std::move(pMinimapTileStorage), pQmlEngine, pParentItem, std::move(pEventFilterManager))
{
}

// Most pointers are moved into members, so m_AboutDialog is given the member m_pFileSystemHelper,
// the parameter being empty by then. This relies on that member being declared before the dialog
// in the class, since members are initialised in declaration order and not in the order of this
// list.
TOptionsMenuDialogController::TOptionsMenuDialogController(
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
    std::shared_ptr<::systemsurvey::TSlidingFPSCounter> pFpsCounter,
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<zarno::game::TSpellInfoStorage> pSpellInfoStorage,
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<zarno::minimap::TMinimapDiskIO> pMinimapDiskIO,
    std::shared_ptr<zarno::minimap::TMinimapTileStorage> pMinimapTileStorage, QQmlEngine* pQmlEngine,
    QQuickItem* pParentItem, std::shared_ptr<zarno::input::TEventFilterManager> pEventFilterManager)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pFpsCounter(std::move(pFpsCounter))
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pMinimapDiskIO(std::move(pMinimapDiskIO))
    , m_pMinimapTileStorage(std::move(pMinimapTileStorage))
    , m_RuleViolationDialog(pQmlEngine, pParentItem, nullptr)
    , m_RestartDialog(pQmlEngine, pParentItem, nullptr)
    , m_RotationKeyWarningDialog(pQmlEngine, pParentItem, nullptr)
    , m_ResetPageDialog(pQmlEngine, pParentItem, nullptr)
    , m_ResetAllDialog(pQmlEngine, pParentItem, nullptr)
    , m_FileResultDialog(pQmlEngine, pParentItem, nullptr)
    , m_ImportConfirmationDialog(pQmlEngine, pParentItem, nullptr)
    , m_AboutDialog(pQmlEngine, pParentItem, m_pFileSystemHelper)
    , m_HotkeysPage(pQmlEngine, pParentItem, std::move(pSpellInfoStorage), std::move(pAppearanceInstanceFactory),
          pEventFilterManager)
{
    // The hotkeys page was given this pointer in the initialiser list, so it may be moved from
    // only now; moved earlier, the page would receive an empty one.
    m_pEventFilterManager = std::move(pEventFilterManager);
    // The handlers connected below do only their work and contain no call that closes the question
    // they answer, which is left to the message dialogs through this flag.
    for (TMessageDialogController* pDialog : { &m_RuleViolationDialog, &m_RestartDialog, &m_RotationKeyWarningDialog,
             &m_ResetPageDialog, &m_ResetAllDialog, &m_FileResultDialog, &m_ImportConfirmationDialog }) {
        pDialog->m_CloseOnButtonClick = true;
    }
    // Error messages of an export or import may carry file names: never read as markup.
    m_FileResultDialog.setMessageDialogTextFormat(TMessageDialogController::PLAIN_TEXT);

    using Self = TOptionsMenuDialogController;
    // The questions are asked by the request methods and the work is done only from these accept
    // signals, so declining a question changes nothing. The connections are kept in m_Connections
    // so that the destructor can cut them.
    m_Connections.add(connect(&m_ResetPageDialog, &TMessageDialogController::acceptClicked, this,
        [this](bool) { resetCurrentPageToDefault(); }));
    m_Connections.add(connect(&m_ResetAllDialog, &TMessageDialogController::acceptClicked, this,
        [this](bool) { resetAllOptionsToDefault(); }));
    m_Connections.add(connect(&m_ImportConfirmationDialog, &TMessageDialogController::acceptClicked, this,
        [this](bool) { importConfirmed(); }));
    m_Connections.add(connect(&m_HotkeysPage, &zarno::config::THotkeysQMLOptionsPage::publishGameAction, this,
        &Self::processAndPublishGameActions));
    m_Connections.add(connect(
        &m_ControlsPage, &zarno::config::TControlsQMLOptionsPage::changed, this, &Self::onControlOptionsChanged));
    m_Connections.add(
        connect(&m_AboutDialog, &TAboutDialogController::publishGameAction, this, &Self::publishGameAction));
    // This dialog reports every button rather than acceptance alone, because its restart button is
    // a user-defined one; the handler picks that button out and ignores OK.
    connect(&m_RestartDialog, &TMessageDialogController::buttonClicked, this,
        [this](EMessageDialogButtonIdentifier Button, bool) { onResartMessageControllerClicked(Button); });
}

TOptionsMenuDialogController::~TOptionsMenuDialogController()
{
    // Cut while all members still exist: the handlers behind these connections use the pages and
    // dialogs, which are destroyed right after this body.
    m_Connections.disconnectAll();
}

// Runs a step on behalf of the view or a signal and keeps standard exceptions from travelling up
// into the caller. What the step did before the exception stays done and the rest is skipped: if
// applying fails in okButtonClicked, closeDialog is not reached and the dialog stays open. The
// text in pWhat completes the sentence "The options dialog could not ...", so it has to start with
// a verb.
template <typename TStep> void TOptionsMenuDialogController::guardedOptionsStep(const char* pWhat, TStep&& Step)
{
    try {
        Step();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The options dialog could not" << pWhat << ":" << Error.what();
    }
}

bool TOptionsMenuDialogController::showAdvancedOptions() const
{
    // Without client options the answer is false, which leads to the basic page and the default
    // hotkeys when the dialog is opened.
    return m_pClientOptions && m_pClientOptions->getBoolOption(zarno::config::EClientOption::optionsShowAdvanced);
}

QString TOptionsMenuDialogController::currentFrameRate() const
{
    // Two decimals are always shown: 59.987 gives "59.99" and 60 gives "60.00".
    return QString::number(m_CurrentFrameRate, 'f', 2);
}

void TOptionsMenuDialogController::setMinimapMarkerStorage(
    std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> pMarkerStorage)
{
    // The storage is handed in after construction and may be null; the minimap export then skips
    // the step that saves markers.
    m_pMinimapMarkerStorage = std::move(pMarkerStorage);
}

void TOptionsMenuDialogController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // The dialog is closed before the session is exchanged, so whoever reacts to dialogClosed
    // still finds the old session, and no open page carries edits over into the new one.
    closeDialog();
    m_pGameSession = std::move(pGameSession);
    Q_EMIT gameSessionChanged();
}

void TOptionsMenuDialogController::refreshFrameRate()
{
    // An unchanged rate sends no signal, which spares the view needless updates. The unrounded
    // values are compared, so a step from 59.991 to 59.992 is still announced although the text
    // stays "59.99".
    if (!m_pFpsCounter || m_pFpsCounter->m_CurrentFPS == m_CurrentFrameRate) {
        return;
    }
    m_CurrentFrameRate = m_pFpsCounter->m_CurrentFPS;
    Q_EMIT frameRateChanged();
}

void TOptionsMenuDialogController::closeDialog()
{
    // Used for cancel and OK alike as well as for a session change. It never applies the pages:
    // whoever wants the edits kept must call applyAllPages before it.
    destroyDialogItem();
    Q_EMIT dialogClosed();
    // These dialogs are raised from the options dialog or its hotkeys page and would otherwise
    // stay on screen after it has gone.
    for (TDialogControllerBase* pDialog : std::initializer_list<TDialogControllerBase*> { &m_RuleViolationDialog,
             &m_ResetPageDialog, &m_ResetAllDialog, &m_FileResultDialog, &m_ImportConfirmationDialog, &m_AboutDialog,
             &m_HotkeysPage.presetNameDialog(), &m_HotkeysPage.messageDialog(), &m_HotkeysPage.assignSpellDialog(),
             &m_HotkeysPage.assignObjectDialog(), &m_HotkeysPage.assignTextDialog(), &m_HotkeysPage.recordDialog() }) {
        pDialog->closeDialog();
    }
    // The restart question and the turn-key warning stay: they were raised by OK and are read after it.
    if (m_pClientOptions) {
        // Saves what the client options hold, not what the pages show. After a cancel that still
        // includes values from an earlier click on apply and the advanced-options switch, which is
        // stored without an apply.
        m_pClientOptions->saveToJsonFile();
    }
}

void TOptionsMenuDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/OptionsMenuDialog.qml")));
}

void TOptionsMenuDialogController::setDialogCategory(EDialogCategories Category)
{
    if (Category == m_DialogCategory) {
        return;
    }
    m_DialogCategory = Category;
    using EHotkeyMode = zarno::config::THotkeysQMLOptionsPage::EHotkeyMode;
    // Three categories share one hotkeys page, and the mode tells it which of them to present; any
    // other category leaves the mode as it was. The category is stored before this step, so if
    // switching fails the error is logged and the view still learns of the new category.
    guardedOptionsStep("switch the hotkey mode", [&] {
        if (Category == DefaultHotkeys) {
            m_HotkeysPage.setHotkeyMode(EHotkeyMode::DefaultHotkeys);
        } else if (Category == ActionButtonsHotkeys) {
            m_HotkeysPage.setHotkeyMode(EHotkeyMode::ActionButtons);
        } else if (Category == CustomHotkeys) {
            m_HotkeysPage.setHotkeyMode(EHotkeyMode::CustomHotkeys);
        }
    });
    Q_EMIT dialogCategoryChanged();
}

void TOptionsMenuDialogController::setShowAdvancedOptions(bool Show)
{
    // The comparison also stops a view that writes the same value back from throwing the player
    // out of the current category.
    if (!m_pClientOptions || showAdvancedOptions() == Show) {
        return;
    }
    // Written straight to the client options instead of a page, so it holds without an apply and
    // cancel does not undo it. It has to come before the signal at the end, because
    // showAdvancedOptions reads the value from there.
    m_pClientOptions->setBoolOption(zarno::config::EClientOption::optionsShowAdvanced, Show);
    // Each of the two views has its own first category; handleGameAction makes the same choice for
    // page 0.
    setDialogCategory(Show ? Controls : Basic);
    Q_EMIT showAdvancedOptionsChanged();
}

void TOptionsMenuDialogController::requestResetCurrentPageToDefault()
{
    guardedOptionsStep("ask to reset the page", [this] {
        // The three hotkey categories are reset together, so their warning names all of them. Only
        // the wording is decided here: resetCurrentPageToDefault reads the category again once the
        // player accepts.
        const bool HotkeyPage = m_DialogCategory == DefaultHotkeys || m_DialogCategory == ActionButtonsHotkeys
            || m_DialogCategory == CustomHotkeys;
        QString Text = HotkeyPage
            ? qtTrId("optionsmenu_reset_hotkeys_page_warning")
                  .arg(qtTrId("optionsmenu_individual_hotkeys"), qtTrId("optionsmenu_default_hotkeys"),
                      qtTrId("optionsmenu_action_buttons_hotkeys"))
            : qtTrId("optionsmenu_reset_current_page_warning");
        Text += QStringLiteral("\n\n") + qtTrId("optionsmenu_reset_confirmation");
        m_ResetPageDialog.showMessage(
            qtTrId("optionsmenu_reset_current_page_caption"), Text, okCancelMessageDialogButtons());
    });
}

void TOptionsMenuDialogController::requestResetAllOptionsToDefault()
{
    guardedOptionsStep("ask to reset all pages", [this] {
        m_ResetAllDialog.showMessage(qtTrId("optionsmenu_reset_all_options"),
            qtTrId("optionsmenu_reset_all_options_warning") + QStringLiteral("\n\n")
                + qtTrId("optionsmenu_reset_confirmation"),
            okCancelMessageDialogButtons());
    });
}

void TOptionsMenuDialogController::cancelButtonClicked()
{
    // The edits remain in the page objects and are overwritten by loadAllPages the next time the
    // dialog is opened through its action.
    guardedOptionsStep("close", [this] { closeDialog(); });
}

void TOptionsMenuDialogController::applyButtonClicked()
{
    // The values go into the client options in memory; the explicit save to the file follows when
    // the dialog closes.
    guardedOptionsStep("apply", [this] { applyAllPages(); });
}

void TOptionsMenuDialogController::okButtonClicked()
{
    guardedOptionsStep("apply and close", [this] {
        // The order matters: closeDialog saves the client options, so closing first would write
        // the old values to the file.
        applyAllPages();
        closeDialog();
    });
}

void TOptionsMenuDialogController::activateLensehelp()
{
    guardedOptionsStep("start the lens help", [this] {
        // Handled like OK, so edits are not lost by leaving the dialog this way. The action is
        // sent last, when the dialog no longer covers the elements the player may want explained.
        applyAllPages();
        closeDialog();
        publishSimpleAction(input::GAMEACTION_ActivateLenshelp);
    });
}

void TOptionsMenuDialogController::openHelpChannel()
{
    guardedOptionsStep("open the help channel", [this] {
        applyAllPages();
        closeDialog();
        Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionChatChannel>(
            input::GAMEACTION_OpenChatChannel, std::make_shared<zarno::chat::THelpChannelIdentifier>()));
    });
}

void TOptionsMenuDialogController::showRuleViolationsText()
{
    guardedOptionsStep("show the rule-violation text", [this] {
        m_RuleViolationDialog.showMessage(qtTrId("howtoruleviolationreport_caption"),
            qtTrId("howtoruleviolationreport_text"), okMessageDialogButtons());
    });
}

void TOptionsMenuDialogController::showAboutDialog()
{
    guardedOptionsStep("show the about dialog", [this] { m_AboutDialog.showDialog(); });
}

void TOptionsMenuDialogController::openManuelUrl()
{
    // Neither applies nor closes: the dialog stays open with its edits, unlike with the lens help
    // and the help channel.
    publishSimpleAction(input::GAMEACTION_OpenManualUrl);
}

void TOptionsMenuDialogController::openFaqUrl()
{
    publishSimpleAction(input::GAMEACTION_OpenFaqUrl);
}

void TOptionsMenuDialogController::showCompendium()
{
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenNewsDialog>(0));
}

void TOptionsMenuDialogController::showImportStandaloneConfigDialog()
{
    guardedOptionsStep("choose a configuration file", [this] {
        // A cancelled file dialog returns an empty string and the signal is sent all the same, so
        // receivers must be ready for an empty name. The same holds for the two minimap requests
        // below.
        Q_EMIT standAloneClientConfigImportRequest(
            chooseOpenFileName(qtTrId("optionsmenu_import_standalone_config_caption"),
                qtTrId("optionsmenu_import_standalone_config_filter")));
    });
}

void TOptionsMenuDialogController::showImportStandaloneMinimapDialog()
{
    guardedOptionsStep("choose a minimap folder", [this] {
        Q_EMIT standAloneClientMinimapImportRequest(
            chooseDirectory(qtTrId("optionsmenu_import_standalone_minimap_caption")));
    });
}

void TOptionsMenuDialogController::showImportFlashMinimapDialog()
{
    guardedOptionsStep("choose a minimap export file", [this] {
        Q_EMIT flashClientMinimapImportRequest(chooseOpenFileName(
            qtTrId("optionsmenu_import_flash_minimap_caption"), qtTrId("optionsmenu_import_flash_minimap_filter")));
    });
}

QString TOptionsMenuDialogController::chooseOpenFileName(const QString& Caption, const QString& NameFilter)
{
    // The call blocks until the player has chosen or cancelled. With an empty start folder Qt
    // begins in the working directory.
    return QFileDialog::getOpenFileName(nullptr, Caption, QString(), NameFilter);
}

QString TOptionsMenuDialogController::chooseDirectory(const QString& Caption)
{
    return QFileDialog::getExistingDirectory(nullptr, Caption, QString(), QFileDialog::ShowDirsOnly);
}

void TOptionsMenuDialogController::requestExportAllOptions(QString OutputFilename)
{
    guardedOptionsStep("export the options", [&] {
        using zarno::config::EClientOption;
        // The login e-mail address never reaches an archive; it is back in memory afterwards in any case.
        const QString EMailAddress = m_pClientOptions->getStringOption(EClientOption::loginEmailAddress);
        // Blanked before the options are written, so the file that gets packed holds no address.
        // The file on disk stays without it until the next save, at the latest the one in
        // closeDialog.
        m_pClientOptions->setStringOption(EClientOption::loginEmailAddress, QString());
        try {
            // The archive packs the files as they are on disk, so each must be written now or the export fails.
            // The tutorial's temporary options are never written, and the file then still holds the address.
            if (m_pClientOptions->isTemporaryOptionsMode()) {
                throw std::runtime_error(qtTrId("optionsmenu_file_export_tutorial_text").toStdString());
            }
            m_pClientOptions->writeToJsonFile();
            // Without a session or its configuration manager there is nothing newer in memory, and
            // the character files are packed as they stand on disk.
            if (m_pGameSession) {
                if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager()) {
                    pConfiguration->writeConfiguration();
                }
            }
            // The files are collected after the writes above, so one that was created by them is
            // already found.
            zarno::config::TConfigBackupWriter Writer(m_pFileSystemHelper->getFileSystemHelper(),
                zarno::config::collectConfigurationFiles(*m_pFileSystemHelper));
            Writer.writeBackup(localFileOfUrlText(OutputFilename));
            m_FileResultDialog.showMessage(qtTrId("optionsmenu_file_export_success_caption"),
                qtTrId("optionsmenu_file_export_success_text"), okMessageDialogButtons());
        } catch (const std::runtime_error& Error) {
            m_FileResultDialog.showMessage(qtTrId("optionsmenu_file_export_error_caption"),
                QString::fromStdString(Error.what()), okMessageDialogButtons());
        }
        // The handler above sits inside the step so that this line is also reached after a failed
        // export, such as one refused during the tutorial.
        m_pClientOptions->setStringOption(EClientOption::loginEmailAddress, EMailAddress);
    });
}

void TOptionsMenuDialogController::requestExportMinimap(QString OutputFilename)
{
    guardedOptionsStep("export the minimap", [&] {
        // A runtime error is shown to the player with its own text, which is why the texts thrown
        // here are translated; other standard exceptions only reach the log through the guard.
        try {
            // Tiles whose write failed earlier are written again first, so that a newer state of one that the
            // storage holds lands after them.
            if (m_pMinimapDiskIO) {
                m_pMinimapDiskIO->saveAgainTheTilesNotWritten();
            }
            if (m_pMinimapTileStorage) {
                m_pMinimapTileStorage->saveAllTilesToDisk();
            }
            // An earlier write of the markers may have failed: they are written again, so that the archive holds
            // the markers the player has.
            if (m_pMinimapMarkerStorage) {
                m_pMinimapMarkerStorage->saveMarkersChangedSinceRead();
            }
            // The tiles and markers just handed over are written on the disk thread: the archive waits for them,
            // and packs nothing while a file could not be written, since its file on disk is not what the player
            // has. Every file not written was just tried again, so the player reads why this export failed, not
            // the text of an older write.
            if (m_pMinimapDiskIO) {
                m_pMinimapDiskIO->waitForAllDiskOperations();
                // Asked only after the wait: a write still in the queue could fail later and would
                // be missing from this list. A single name in it is enough to refuse the whole
                // export.
                const QStringList NotWritten = m_pMinimapDiskIO->filesNotWritten();
                if (!NotWritten.isEmpty()) {
                    qCWarning(lcGamewindow) << "The minimap export packs nothing:" << NotWritten.size()
                                            << "minimap files could not be written, the first" << NotWritten.first();
                    throw std::runtime_error(qtTrId("optionsmenu_file_export_minimap_not_written_text").toStdString());
                }
            }
            // Collected after the wait as well, so a tile that was written for the first time just
            // now is part of the archive.
            zarno::config::TConfigBackupWriter Writer(
                m_pFileSystemHelper->getFileSystemHelper(), zarno::config::collectMinimapFiles(*m_pFileSystemHelper));
            Writer.writeBackup(localFileOfUrlText(OutputFilename));
            m_FileResultDialog.showMessage(qtTrId("optionsmenu_file_export_success_caption"),
                qtTrId("optionsmenu_file_export_success_text"), okMessageDialogButtons());
        } catch (const std::runtime_error& Error) {
            m_FileResultDialog.showMessage(qtTrId("optionsmenu_file_export_error_caption"),
                QString::fromStdString(Error.what()), okMessageDialogButtons());
        }
    });
}

void TOptionsMenuDialogController::requestImportAllOptions(QString InputFilename)
{
    // Nothing is unpacked before the player confirms.
    m_PendingImportFileName = InputFilename;
    // The accept signal carries no file name, so the name waits in m_PendingImportFileName. A
    // second request replaces it, and accepting imports the latest one.
    guardedOptionsStep("ask to import", [this] {
        m_ImportConfirmationDialog.showMessage(qtTrId("optionsmenu_confirm_options_import_caption"),
            qtTrId("optionsmenu_confirm_options_import_text"), okCancelMessageDialogButtons());
    });
}

// Unpacks over the folders in use and then reads the new files back, minimap first, options and
// character configuration after it. Nothing is rolled back: if unpacking fails midway, the files
// written so far stay, the player sees the error, and neither the options nor the minimap are
// reloaded.
void TOptionsMenuDialogController::importConfirmed()
{
    guardedOptionsStep("import", [this] {
        using zarno::config::EClientOption;
        try {
            zarno::config::TConfigBackupReader Reader(m_pFileSystemHelper->getFileSystemHelper(),
                localFileOfUrlText(m_PendingImportFileName),
                { QStringLiteral("conf"), QStringLiteral("characterdata"), QStringLiteral("minimap") });
            // Tile and marker saves still queued on the disk thread would land over what the archive brings.
            if (m_pMinimapDiskIO) {
                m_pMinimapDiskIO->waitForAllDiskOperations();
            }
            // The inner handler exists only to correct the minimap records for a partly unpacked
            // archive, which must happen on both ways out.
            try {
                Reader.extractTo(backupBaseDirectory(*m_pFileSystemHelper));
            } catch (const std::runtime_error&) {
                // What was written before the failure stays written.
                forgetMinimapWritesReplacedBy(m_pMinimapDiskIO.get(), Reader.writtenEntryNames());
                // Passed on unchanged so that the outer handler can show the original text.
                throw;
            }
            forgetMinimapWritesReplacedBy(m_pMinimapDiskIO.get(), Reader.writtenEntryNames());
            const QStringList Names = Reader.entryNames();
            // Any entry with "minimap" somewhere in its name counts, so "conf/minimap.json" would
            // too. This is wider than the folder test in forgetMinimapWritesReplacedBy, and an
            // extra match leads merely to a reload.
            const bool HasMinimap = std::any_of(Names.cbegin(), Names.cend(),
                [](const QString& Name) { return Name.contains(QLatin1String("minimap")); });
            if (HasMinimap) {
                if (m_pMinimapDiskIO) {
                    // The files changed underneath the running game, so the marker content is
                    // fetched again first and the tile storage is then told to reload the part in
                    // view.
                    m_pMinimapDiskIO->loadMinimapMarkerFileContentFromDiskIfPossible();
                }
                if (m_pMinimapTileStorage) {
                    Q_EMIT m_pMinimapTileStorage->reloadVisibleMinimap();
                }
            }
            // An archive with minimap files alone ends here, leaving the options, the pages and
            // any edits in them untouched.
            if (!Reader.containsConfiguration()) {
                return;
            }
            // Remembered before loading overwrites them, because both take effect only at the next
            // start. If the renderer index was 0 and is 1 after loading, the player gets the
            // restart question below instead of the plain success message.
            const bool VSync = m_pClientOptions->getBoolOption(EClientOption::vSyncEnabled);
            const int Renderer = m_pClientOptions->getRendererIndex();
            const bool OptionsTaken = m_pClientOptions->loadFromJsonFile();
            // Unapplied edits are replaced here; left in the pages, they would go back over the
            // imported values at the next apply.
            loadAllPages();
            if (m_pGameSession) {
                if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager()) {
                    // The current character's configuration is read again from the unpacked files,
                    // otherwise the old state in memory would be written over them by the next
                    // writeConfiguration.
                    pConfiguration->loadConfigurationForCharacter(pConfiguration->currentCharacterId());
                }
            }
            // Looked at only after the character configuration has been loaded, because the
            // archive's character files are in place even when its options file was refused.
            if (!OptionsTaken) {
                reportRefusedOptionsImport();
                return;
            }
            if (VSync == m_pClientOptions->getBoolOption(EClientOption::vSyncEnabled)
                && Renderer == m_pClientOptions->getRendererIndex()) {
                m_FileResultDialog.showMessage(qtTrId("optionsmenu_file_import_success_caption"),
                    qtTrId("optionsmenu_file_import_success_text"), okMessageDialogButtons());
            } else {
                showRestartQuestion(
                    qtTrId("optionsmenu_file_import_info_caption"), qtTrId("optionsmenu_file_import_info_text"));
            }
        } catch (const std::runtime_error& Error) {
            m_FileResultDialog.showMessage(qtTrId("optionsmenu_file_import_error_caption"),
                QString::fromStdString(Error.what()), okMessageDialogButtons());
        }
    });
}

void TOptionsMenuDialogController::reportRefusedOptionsImport()
{
    // The archive's file was set aside and the options in use kept: they go back into the file the archive
    // replaced, and the player learns that the import failed.
    m_pClientOptions->saveToJsonFile();
    m_FileResultDialog.showMessage(qtTrId("optionsmenu_file_import_error_caption"),
        m_pClientOptions->getLoadErrorText(), okMessageDialogButtons());
}

void TOptionsMenuDialogController::openScreenshotDirectory()
{
    guardedOptionsStep("open the screenshot folder",
        [this] { m_pFileSystemHelper->openDirectoryInFileBrowser(m_pFileSystemHelper->getScreenshotsDirectory()); });
}

void TOptionsMenuDialogController::resetCurrentPageToDefault()
{
    guardedOptionsStep("reset the page", [this] {
        // The defaults are read into the page copy only. The client options keep their values
        // until the player applies, and a cancel still discards the reset.
        const zarno::config::TClientOptions& Defaults = zarno::config::defaultClientOptions();
        // There is no default label, so a compiler that warns about unhandled enumerators points
        // here when a category is added.
        switch (m_DialogCategory) {
        case Basic:
            resetBasicPage();
            break;
        case DefaultHotkeys:
        case ActionButtonsHotkeys:
        case CustomHotkeys:
            m_HotkeysPage.resetCurrentChatModeToDefaults();
            break;
        case Help:
        case NoCategoryInitialState:
            break;
        case Controls:
            m_ControlsPage.readFromClientOptions(Defaults);
            break;
        case Interface:
            m_InterfacePage.readFromClientOptions(Defaults);
            break;
        case HUD:
            m_HudPage.readFromClientOptions(Defaults);
            break;
        case Console:
            m_ConsolePage.readFromClientOptions(Defaults);
            break;
        case GameWindow:
            m_GameWindowPage.readFromClientOptions(Defaults);
            break;
        case ActionBars:
            m_ActionBarsPage.readFromClientOptions(Defaults);
            break;
        case Graphics:
            m_GraphicsPage.readFromClientOptions(Defaults);
            break;
        case Effects:
            m_EffectsPage.readFromClientOptions(Defaults);
            break;
        case Misc:
            m_MiscPage.readFromClientOptions(Defaults);
            break;
        case Gameplay:
            m_GameplayPage.readFromClientOptions(Defaults);
            break;
        case Screenshots:
            m_ScreenshotsPage.readFromClientOptions(Defaults);
            break;
        case ButtonBar:
            m_ButtonBarPage.readFromClientOptions(Defaults);
            break;
        case Sound:
            m_SoundPage.readFromClientOptions(Defaults);
            break;
        case BattleSounds:
            m_BattleSoundsPage.readFromClientOptions(Defaults);
            break;
        case UISounds:
            m_UISoundsPage.readFromClientOptions(Defaults);
            break;
        }
    });
}

void TOptionsMenuDialogController::resetBasicPage()
{
    // Exactly the values the basic page shows, the loot colouring style excepted; the defaults come through
    // pages of the same kinds so that each value takes the page's own conversion.
    const zarno::config::TClientOptions& Defaults = zarno::config::defaultClientOptions();
    // The temporary page takes all defaults and only the listed values are copied from it. Reading
    // the defaults straight into m_ControlsPage would also reset what the basic page does not
    // show, such as the turning keys. The blocks below work the same way.
    zarno::config::TControlsQMLOptionsPage ControlsDefaults;
    ControlsDefaults.readFromClientOptions(Defaults);
    copyPageProperties(m_ControlsPage, ControlsDefaults, { "controlSchemeIndex", "lootSchemeIndex" });
    // Sent once the whole list is copied, so listeners read a finished page; here that includes
    // onControlOptionsChanged.
    emitPageChanged(m_ControlsPage);

    zarno::config::TGameplayQMLOptionsPage GameplayDefaults;
    GameplayDefaults.readFromClientOptions(Defaults);
    copyPageProperties(m_GameplayPage, GameplayDefaults,
        { "allowAllToInspectPlayer", "autoChaseOff", "quickLootAllCorpsesOnCoordinate" });
    emitPageChanged(m_GameplayPage);

    zarno::config::THudQMLOptionsPage HudDefaults;
    HudDefaults.readFromClientOptions(Defaults);
    copyPageProperties(m_HudPage, HudDefaults, { "playerHudShowBars", "playerHudShowArcs" });
    emitPageChanged(m_HudPage);

    zarno::config::TActionBarsQMLOptionsPage ActionBarsDefaults;
    ActionBarsDefaults.readFromClientOptions(Defaults);
    copyPageProperties(m_ActionBarsPage, ActionBarsDefaults,
        { "showBottomActionBar1", "showBottomActionBar2", "showBottomActionBar3", "showBottomActionBars",
            "showLeftActionBar1", "showLeftActionBar2", "showLeftActionBar3", "showLeftActionBars",
            "showRightActionBar1", "showRightActionBar2", "showRightActionBar3", "showRightActionBars" });
    emitPageChanged(m_ActionBarsPage);

    zarno::config::TGraphicsQMLOptionsPage GraphicsDefaults;
    GraphicsDefaults.readFromClientOptions(Defaults);
    copyPageProperties(m_GraphicsPage, GraphicsDefaults, { "borderlessWindow", "antialiasingModeIndex" });
    emitPageChanged(m_GraphicsPage);

    zarno::config::TSoundQMLOptionsPage SoundDefaults;
    SoundDefaults.readFromClientOptions(Defaults);
    // The rest of the sound page, which the basic page does not show, keeps its values.
    copyPageProperties(m_SoundPage, SoundDefaults, { "masterVolume" });
    emitPageChanged(m_SoundPage);
}

void TOptionsMenuDialogController::resetAllOptionsToDefault()
{
    guardedOptionsStep("reset all pages", [this] {
        // The hotkeys and the three sound pages keep their values.
        const zarno::config::TClientOptions& Defaults = zarno::config::defaultClientOptions();
        // Only page copies change here too, so the checks for a new renderer or vertical sync come
        // with the next apply.
        for (zarno::config::TOptionPageQMLWrapperBase* pPage :
            std::initializer_list<zarno::config::TOptionPageQMLWrapperBase*> { &m_ControlsPage, &m_InterfacePage,
                &m_HudPage, &m_ConsolePage, &m_GameWindowPage, &m_ActionBarsPage, &m_ButtonBarPage, &m_GraphicsPage,
                &m_EffectsPage, &m_MiscPage, &m_GameplayPage, &m_ScreenshotsPage }) {
            pPage->readFromClientOptions(Defaults);
        }
    });
}

void TOptionsMenuDialogController::onResartMessageControllerClicked(EMessageDialogButtonIdentifier ButtonIdentifier)
{
    // OK needs no action: the changed setting simply waits for the next start.
    if (ButtonIdentifier == TMessageDialogButton::USER_DEFINED) {
        publishSimpleAction(input::GAMEACTION_StartLauncherAndCloseClient);
    }
}

void TOptionsMenuDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    guardedOptionsStep("handle a game action", [&] {
        // A null action ends here and does not reach the hotkeys page either.
        if (!pGameAction) {
            return;
        }
        // The cast gives access to the page number, and the type check keeps out an action of a
        // derived class that reports another type.
        if (const auto* pOpen = dynamic_cast<const zarno::input::TGameActionOpenOptionsMenuDialog*>(pGameAction.get());
            pOpen != nullptr && pGameAction->type() == zarno::input::TGameActionOpenOptionsMenuDialog::Type) {
            // Page 1 opens the custom hotkeys with advanced options on and the default hotkeys
            // with them off, while page 2 opens the button bar in both cases. An unknown number,
            // such as 7, keeps the category used last and still opens the dialog.
            switch (pOpen->page()) {
            case 0:
                setDialogCategory(showAdvancedOptions() ? Controls : Basic);
                break;
            case 1:
                setDialogCategory(showAdvancedOptions() ? CustomHotkeys : DefaultHotkeys);
                break;
            case 2:
                setDialogCategory(ButtonBar);
                break;
            default:
                break;
            }
            // Loaded before showing, so edits from a cancelled visit are gone. If the dialog is
            // already open, its unapplied edits are replaced as well.
            loadAllPages();
            showDialogWithView();
        } else if (pGameAction->type() == input::GAMEACTION_TargetSelectionFinished && m_HiddenForTargetSelection
            && m_pDialogItem != nullptr && !m_pDialogItem->isVisible()) {
            // Shown again without loading the pages, so edits made before the selection survive.
            // The flag and the visibility test make sure that a selection started elsewhere does
            // not bring up a dialog the player never hid this way.
            showDialog();
            m_HiddenForTargetSelection = false;
        }
        // The object assignment of the hotkeys follows every action, these two included.
        m_HotkeysPage.handleGameAction(pGameAction);
    });
}

void TOptionsMenuDialogController::processAndPublishGameActions(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    guardedOptionsStep("pass on a hotkey action", [&] {
        if (pGameAction && pGameAction->type() == input::GAMEACTION_StartTargetSelection) {
            // Out of the way while an object is picked on the map; the end of the selection brings it back.
            hideDialog();
            m_HiddenForTargetSelection = true;
        }
        // Sent only after the dialog is hidden and the flag is set: with a direct connection the
        // receiver runs within this call, and handleGameAction needs both to bring the dialog
        // back. Actions of other types pass through unchanged.
        Q_EMIT publishGameAction(pGameAction);
    });
}

void TOptionsMenuDialogController::onControlOptionsChanged()
{
    guardedOptionsStep("copy the turning keys", [this] {
        // Taken from the controls page rather than the client options, so the hotkeys page knows
        // of turning keys that are not applied yet. The order is Ctrl, Shift, Alt; the compiler
        // would not notice two swapped.
        m_HotkeysPage.setRotationKeys(m_ControlsPage.property("rotateWithCtrl").toBool(),
            m_ControlsPage.property("rotateWithShift").toBool(), m_ControlsPage.property("rotateWithAlt").toBool());
    });
}

// The comparisons have to come before the pages are written in the last step. Afterwards the
// client options would hold the new values, no difference would be found, and neither the server
// nor the player would be told.
void TOptionsMenuDialogController::applyAllPages()
{
    using zarno::config::EClientOption;
    // 1. The inspection permission is the server's to know.
    const bool AllowInspection = m_GameplayPage.property("allowAllToInspectPlayer").toBool();
    // Only a difference is reported: with the option off and the page on, permission is sent,
    // while equal values send nothing, so a repeated apply does not repeat the message.
    if (m_pClientOptions
        && AllowInspection != m_pClientOptions->getBoolOption(EClientOption::inspectPlayerAllowAllEnabled)) {
        publishSimpleAction(
            AllowInspection ? input::GAMEACTION_AllowEveryoneToInspect : input::GAMEACTION_DisallowEveryoneToInspect);
    }
    // 2. Without any turning key the character cannot turn on the spot; the player is told, the values still apply.
    if (!m_ControlsPage.property("rotateWithAlt").toBool() && !m_ControlsPage.property("rotateWithCtrl").toBool()
        && !m_ControlsPage.property("rotateWithShift").toBool()) {
        // Nothing is compared with the stored options here, so the warning comes with each apply
        // as long as all three keys are off, even if they were off before.
        m_RotationKeyWarningDialog.showMessage(
            qtTrId("warning"), qtTrId("optionsmenu_keys_for_rotation_no_key_warning"), okMessageDialogButtons());
    }
    // 3. A renderer or vertical-sync change takes effect at the next start.
    if (m_pClientOptions) {
        const bool RendererChanged = m_pClientOptions->getRendererIndex() != m_GraphicsPage.renderer();
        const bool VSyncChanged
            = m_pClientOptions->getBoolOption(EClientOption::vSyncEnabled) != m_GraphicsPage.vSyncMember();
        if (RendererChanged) {
            // Set for a changed renderer only; a change of vertical sync alone leads to the
            // restart question without it.
            m_pClientOptions->setRendererChangeConfirmationRequired(true);
        }
        if (RendererChanged || VSyncChanged) {
            showRestartQuestion(
                qtTrId("graphics_setting_requires_restart_caption"), qtTrId("graphics_setting_requires_restart_text"));
        }
    }
    // 4. Action bars marked for clearing lose their hotkey mappings.
    for (int Index = 0; Index < zarno::config::TActionBarsQMLOptionsPage::ClearMarkCount; ++Index) {
        // Marks count from 0 and bars from 1, so mark 0 clears bar 1. This happens before the
        // hotkeys page is written below, so the removal is part of the same apply.
        if (m_ActionBarsPage.clearMark(Index)) {
            m_HotkeysPage.clearActionBarMappings(static_cast<quint8>(Index + 1));
        }
    }
    // Without this the next apply would clear the same bars again, along with any mapping assigned
    // to them since.
    m_ActionBarsPage.resetClearMarks();
    // 5. The pages' values.
    if (!m_pClientOptions) {
        return;
    }
    // The same pages are listed in loadAllPages. A new page has to be added to both: missing here,
    // its edits are never stored; missing there, it never shows the stored values.
    for (zarno::config::TOptionPageQMLWrapperBase* pPage :
        std::initializer_list<zarno::config::TOptionPageQMLWrapperBase*> { &m_ActionBarsPage, &m_ButtonBarPage,
            &m_ConsolePage, &m_InterfacePage, &m_GameWindowPage, &m_HudPage, &m_MiscPage, &m_GameplayPage,
            &m_GraphicsPage, &m_EffectsPage, &m_HotkeysPage, &m_ControlsPage, &m_ScreenshotsPage, &m_SoundPage,
            &m_BattleSoundsPage, &m_UISoundsPage }) {
        pPage->writeToClientOptions(*m_pClientOptions);
    }
}

void TOptionsMenuDialogController::loadAllPages()
{
    // Without client options the pages keep what they hold. Otherwise every page is overwritten,
    // unapplied edits included, so this must not run while edits are meant to survive.
    if (!m_pClientOptions) {
        return;
    }
    for (zarno::config::TOptionPageQMLWrapperBase* pPage :
        std::initializer_list<zarno::config::TOptionPageQMLWrapperBase*> { &m_ActionBarsPage, &m_ButtonBarPage,
            &m_ConsolePage, &m_InterfacePage, &m_GameWindowPage, &m_HudPage, &m_MiscPage, &m_GameplayPage,
            &m_GraphicsPage, &m_EffectsPage, &m_HotkeysPage, &m_ControlsPage, &m_ScreenshotsPage, &m_SoundPage,
            &m_BattleSoundsPage, &m_UISoundsPage }) {
        pPage->readFromClientOptions(*m_pClientOptions);
    }
}

void TOptionsMenuDialogController::showRestartQuestion(const QString& Caption, const QString& Text)
{
    // Enter and Escape both belong to OK, so dismissing the question from the keyboard never
    // restarts the game; the restart button has no key assigned. Both applyAllPages and a finished
    // import ask through here, and onResartMessageControllerClicked takes the answer.
    m_RestartDialog.showMessage(Caption, Text,
        { TMessageDialogButton(TMessageDialogButton::OK, qtTrId("ok"),
              TMessageDialogButton::RETURN_AND_ENTER_KEYS | TMessageDialogButton::ESCAPE_KEY),
            TMessageDialogButton(TMessageDialogButton::USER_DEFINED, qtTrId("restart")) });
}

void TOptionsMenuDialogController::publishSimpleAction(int Type)
{
    // For actions that consist of their type alone; those with further data, such as the help
    // channel, are built where they are sent.
    Q_EMIT publishGameAction(std::make_shared<zarno::input::gameactions::TGameActionSimple>(Type));
}

} // namespace zarno::gamewindow

/*
 * Supplies the about dialog's texts and opens it, the licence dialog and the product page. Opening
 * runs through showDialog, which closes an earlier view, has createDialogItem load the QML
 * document and then lets the base show it. The web page is not opened here but requested through
 * publishGameAction.
 */
#include "gamewindow/shell/TAboutDialogController.h"

#include "gamewindow/GamewindowLogging.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "shared/BuildNumber.h"
#include "shared/crash/ClientIdentity.h"
#include "shared/io/TZarnoFileSystemHelper.h"

#include <QUrl>

namespace zarno::gamewindow {

namespace {
// The version the login and the crash reports name too.
const char* const ClientVersion = "13.34";
const char* const CopyrightPeriod = "2025-2026";
} // namespace

// The licence dialog gets the same engine and parent item as this one, so it is a sibling on
// screen and not part of this dialog's view.
TAboutDialogController::TAboutDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_LicensesDialog(pQmlEngine, pParentItem, nullptr)
{
}

TAboutDialogController::~TAboutDialogController() = default;

QString TAboutDialogController::clientType() const
{
    return qtTrId("aboutdialog_clientype_regular");
}

QString TAboutDialogController::operatingSystemName() const
{
    // The numbers are the codes of currentOperatingSystem; an unlisted code yields an empty name,
    // not an error.
    switch (::shared::currentOperatingSystem()) {
    case 1:
        return qtTrId("aboutdialog_windows");
    case 2:
        return qtTrId("aboutdialog_macosx");
    case 3:
        return qtTrId("aboutdialog_linux");
    default:
        return QString();
    }
}

QString TAboutDialogController::zarnoVersion() const
{
    return zarno::shared::appendBuildNumber(QString::fromLatin1(ClientVersion));
}

QString TAboutDialogController::copyrightPeriod() const
{
    return QString::fromLatin1(CopyrightPeriod);
}

void TAboutDialogController::requestClose()
{
    closeDialog();
}

void TAboutDialogController::requestOpenWebsite()
{
    Q_EMIT publishGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(input::GAMEACTION_OpenProductUrl));
}

void TAboutDialogController::requestShowLicensesDialog()
{
    // The slot is called from QML, and an exception must not travel through Qt's event handling,
    // so a failure ends as a log entry. Without a file system helper the dialog opens with an
    // empty text.
    try {
        const QString Texts = m_pFileSystemHelper ? m_pFileSystemHelper->getAllLicenseTexts() : QString();
        m_LicensesDialog.showReadOnlyText(qtTrId("aboutdialog_licenses"), Texts);
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "The licence texts cannot be shown:" << Error.what();
    }
}

void TAboutDialogController::showDialog()
{
    // A fresh view every time: nothing of an earlier opening stays.
    closeDialog();
    // Checked after closing, so an open dialog goes away even when there is no engine to build a
    // new one.
    if (m_pQmlEngine == nullptr) {
        return;
    }
    try {
        // The item has to exist before the base shows it; if creating it throws, the base call is
        // skipped.
        createDialogItem();
        TDialogControllerBase::showDialog();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The about dialog cannot be shown:" << Error.what();
    }
}

void TAboutDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/AboutDialog.qml")));
}

} // namespace zarno::gamewindow

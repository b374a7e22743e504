/*
 * Asks a yes/no question before a text is copied to the clipboard. handleGameAction picks the
 * matching request out of the actions it is given, stores its text in m_PendingText and shows the
 * message dialog. The button signal comes back through onButtonClicked: Yes publishes a new copy
 * action with the stored text, No discards it.
 */
#include "gamewindow/shell/TLinkCopyWarningDialogController.h"

#include "gamewindow/GamewindowLogging.h"
#include "gameactions/actions/client/TGameActionCopyTrustedTextToClipboard.h"
#include "gameactions/actions/client/TGameActionRequestConformationForCopyingTextToClipboard.h"

namespace zarno::gamewindow {

TLinkCopyWarningDialogController::TLinkCopyWarningDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : QObject(nullptr)
    , m_MessageDialog(pQmlEngine, pParentItem, nullptr)
{
    // The answer handlers contain no close call of their own and depend on this setting.
    m_MessageDialog.m_CloseOnButtonClick = true;
    connect(&m_MessageDialog, &TMessageDialogController::buttonClicked, this,
        [this](TMessageDialogButton::EMessageDialogButtonIdentifier Button, bool) { onButtonClicked(Button); });
}

TLinkCopyWarningDialogController::~TLinkCopyWarningDialogController() = default;

void TLinkCopyWarningDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    using zarno::input::TGameActionRequestConformationForCopyingTextToClipboard;
    try {
        // Other action types are ignored quietly, so this can be connected to a general stream of
        // actions. The null test must come first, as type() is called on the pointer.
        if (!pGameAction || pGameAction->type() != TGameActionRequestConformationForCopyingTextToClipboard::Type) {
            return;
        }
        // The cast goes to the type whose text() is needed; a failed cast ends the call before the
        // pending text is touched.
        const auto* pRequest = dynamic_cast<const zarno::input::TGameActionCopyTextToClipboard*>(pGameAction.get());
        if (pRequest == nullptr) {
            return;
        }
        // A later request replaces the earlier one: the answer applies to the text asked about last.
        m_PendingText = pRequest->text();
        m_MessageDialog.showMessage(
            qtTrId("link_copy_warning_caption"), qtTrId("link_copy_warning_body"), yesNoMessageDialogButtons());
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "The link-copy question could not be shown:" << Error.what();
    }
}

void TLinkCopyWarningDialogController::onButtonClicked(
    TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier)
{
    try {
        // Any other button leaves m_PendingText in place until the next request overwrites it.
        if (ButtonIdentifier == TMessageDialogButton::YES) {
            onYesClicked();
        } else if (ButtonIdentifier == TMessageDialogButton::NO) {
            onNoClicked();
        }
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "The link-copy answer failed:" << Error.what();
    }
}

void TLinkCopyWarningDialogController::onYesClicked()
{
    // The text is copied and the member cleared before the signal. A directly connected slot may
    // raise a new request, and clearing afterwards would erase that request's text.
    const QString Text = m_PendingText;
    m_PendingText.clear();
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionCopyTrustedTextToClipboard>(Text));
}

void TLinkCopyWarningDialogController::onNoClicked()
{
    m_PendingText.clear();
}

} // namespace zarno::gamewindow

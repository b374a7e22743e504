/*
 * Turns each request for a text dialog into one set of values in m_pUIData plus the state needed
 * to answer it: kind, identifier, list type and author. Requests arrive through the handler
 * signals connected in setGameSession, or by a direct call to showReadOnlyText. Each show method
 * overwrites all of that state before it calls showFreshView, so nothing of an earlier dialog
 * survives into the next. On confirmation submitNewText closes the view and sendText picks the
 * outgoing message from the stored kind; abortEditing closes without sending.
 */
#include "gamewindow/shell/TEditTextController.h"

#include "appearances/TAppearanceType.h"
#include "appearances/TSpecialMeaningAppearanceIds.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/shell/TEditTextUIData.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/player/TGameActionReportText.h"
#include "player/dialogs/TEditTextProtocolMessageHandler.h"
#include "sessioninterface/IGameSession.h"

#include <QUrl>

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

namespace zarno::gamewindow {

TEditTextController::TEditTextController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_pUIData(new TEditTextUIData())
{
    // Qt can carry these argument types through queued signal deliveries and variants only once
    // they are registered, and string lookups need the names spelled as in the signatures.
    qRegisterMetaType<zarno::game::TEditIdentifier>("zarno::game::TEditIdentifier");
    qRegisterMetaType<zarno::game::EEditListType>("zarno::game::EEditListType");
    qRegisterMetaType<size_t>("size_t");
    qRegisterMetaType<std::shared_ptr<zarno::appearances::TObjectAppearanceInstance>>(
        "std::shared_ptr<zarno::appearances::TObjectAppearanceInstance>");
}

TEditTextController::~TEditTextController()
{
    // Requests are cut off before the UI data goes, because the connected slots write through
    // m_pUIData. That object was created without a parent, so this delete is what frees it.
    m_SessionConnections.disconnectAll();
    delete m_pUIData;
}

QObject* TEditTextController::modelData() const
{
    return m_pUIData;
}

// The order matters: the open dialog belongs to the old session, so it is closed and the old
// handler's signals are disconnected before the pointer is replaced. A null session, or one
// without a handler, leaves the controller unconnected, and gameSession() still returns what was
// passed in.
void TEditTextController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    closeDialog();
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    const auto pHandler = m_pGameSession ? m_pGameSession->getEditTextProtocolMessageHandler() : nullptr;
    if (!pHandler) {
        return;
    }
    using THandler = zarno::game::TEditTextProtocolMessageHandler;
    m_SessionConnections.add(connect(
        pHandler.get(), &THandler::requestEditTextDialog, this, &TEditTextController::showEditTextDialog));
    m_SessionConnections.add(connect(
        pHandler.get(), &THandler::requestEditListDialog, this, &TEditTextController::showEditListDialog));
    m_SessionConnections.add(connect(pHandler.get(), &THandler::requestEditGuildMessageDialog, this,
        &TEditTextController::showEditGuildMessageDialog));
}

void TEditTextController::showEditTextDialog(zarno::game::TEditIdentifier EditIdentifier, QString Text,
    size_t MaximumTextLength, std::shared_ptr<zarno::appearances::TObjectAppearanceInstance> pAppearanceInstance,
    QString TextAuthor, bool RecentlyTraded, QString TextDate)
{
    m_EditKind = EEditKind::Text;
    m_EditIdentifier = EditIdentifier;
    m_EditListType = zarno::game::EEditListType::Unknown;
    m_TextAuthor = TextAuthor;

    // Without an object these defaults stay, which makes the text read-only and hides both the
    // phishing warning and the report button.
    bool Writable = false;
    bool WritableOnce = false;
    bool Reportable = false;
    quint16 TypeId = 0;
    if (pAppearanceInstance) {
        const auto& Type = pAppearanceInstance->appearanceType();
        Writable = Type.writable;
        WritableOnce = Type.writableOnce;
        Reportable = Type.reportable;
        TypeId = Type.id;
    }
    // A write-once object accepts input only while it is still blank: with an empty Text it is
    // editable, with "abc" it is shown read-only. A writable object is editable in both cases.
    const bool Editable = Writable || (WritableOnce && Text.isEmpty());

    QString Description;
    // The first matching case wins, from least to most known about the text. A text with an author
    // but no date gets edit_text_name_only; a date without an author is ignored and gives
    // edit_text_no_author. An editable dialog gets the prompt for new text as an additional line.
    if (Text.isEmpty()) {
        Description = qtTrId(Editable ? "edit_text_writable" : "edit_text_unwritable");
    } else if (TextAuthor.isEmpty()) {
        Description = qtTrId("edit_text_no_author");
    } else if (TextDate.isEmpty()) {
        Description = qtTrId("edit_text_name_only").arg(TextAuthor);
    } else {
        Description = qtTrId("edit_text_name_plus_date").arg(TextAuthor, TextDate);
    }
    if (Editable) {
        Description += QLatin1Char('\n') + qtTrId("edit_text_enter_new_text");
    }

    const auto StampedLetter = zarno::appearances::specialMeaningAppearanceIds.stampedLetterId;
    m_pUIData->setDialogCaption(qtTrId(Editable ? "edit_text_caption" : "edit_text_show_text"));
    m_pUIData->setEditDescription(Description);
    m_pUIData->setEditText(Text);
    // The server's limit is a size; the edit area takes an int.
    m_pUIData->setMaximumEditTextLength(
        int(std::min<size_t>(MaximumTextLength, size_t(std::numeric_limits<int>::max()))));
    m_pUIData->setTextIsEditable(Editable);
    // The pointer is moved away here, so everything needed from the object, such as TypeId, has to
    // be read before this line.
    m_pUIData->setObject(std::move(pAppearanceInstance));
    // TypeId is 0 when there is no object; the first test keeps that from matching a stamped
    // letter id that is itself 0.
    m_pUIData->setShowPhishingWarning(TypeId != 0 && TypeId == StampedLetter && !TextAuthor.isEmpty());
    m_pUIData->setShowRecentlyTradedWarning(RecentlyTraded);
    // A report names the author and quotes the text, so the button needs both in addition to the
    // object's flag.
    m_pUIData->setShowReportButton(Reportable && !Text.isEmpty() && !TextAuthor.isEmpty());
    showFreshView();
}

void TEditTextController::showEditListDialog(
    zarno::game::TEditIdentifier EditIdentifier, QString Text, zarno::game::EEditListType EditListType)
{
    m_EditKind = EEditKind::List;
    m_EditIdentifier = EditIdentifier;
    m_EditListType = EditListType;
    // Lists have no author; clearing it keeps the name from an earlier object text out of
    // reportText.
    m_TextAuthor.clear();
    fillPlainText(qtTrId("edit_text_edit_list"), qtTrId("edit_text_one_per_line"), Text, MaximumListLength, true);
    showFreshView();
}

void TEditTextController::showEditGuildMessageDialog(QString Text)
{
    m_EditKind = EEditKind::GuildMessage;
    // The guild message is sent as text alone, so identifier and list type are merely reset.
    m_EditIdentifier = 0;
    m_EditListType = zarno::game::EEditListType::Unknown;
    m_TextAuthor.clear();
    fillPlainText(qtTrId("edit_text_caption"), QString(), Text, MaximumGuildMessageLength, true);
    showFreshView();
}

void TEditTextController::showReadOnlyText(QString DialogCaption, QString Text)
{
    m_EditKind = EEditKind::Text;
    m_EditIdentifier = 0;
    m_EditListType = zarno::game::EEditListType::Unknown;
    m_TextAuthor.clear();
    // The limit is the text's own length, so the whole text fits it.
    fillPlainText(DialogCaption, QString(), Text, Text.size(), false);
    showFreshView();
}

void TEditTextController::fillPlainText(
    const QString& Caption, const QString& Description, const QString& Text, int MaximumLength, bool Editable)
{
    m_pUIData->setDialogCaption(Caption);
    m_pUIData->setEditDescription(Description);
    m_pUIData->setEditText(Text);
    m_pUIData->setMaximumEditTextLength(MaximumLength);
    m_pUIData->setTextIsEditable(Editable);
    m_pUIData->setObject(nullptr);
    m_pUIData->setShowPhishingWarning(false);
    m_pUIData->setShowRecentlyTradedWarning(false);
    m_pUIData->setShowReportButton(false);
}

// Callers fill m_pUIData first. Closing before showing also covers a request that arrives while a
// dialog is still open.
void TEditTextController::showFreshView()
{
    // The UI data's properties are constant: only a new view reads the new values.
    closeDialog();
    showDialogWithView();
}

// Closing the dialog leaves the kind, identifier and list type untouched, so sendText can still
// use them afterwards. Dropping the object releases this controller's share of the appearance
// instance.
void TEditTextController::submitNewText(const QString& NewText)
{
    closeDialog();
    m_pUIData->setObject(nullptr);
    // Reached from QML: nothing may leave this call.
    try {
        sendText(NewText);
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "The edited text could not be sent:" << Error.what();
    }
}

void TEditTextController::sendText(const QString& NewText)
{
    // The session is looked up at the time of sending. With no session or no handler the text is
    // dropped silently, and the dialog is already closed by then.
    const auto pHandler = m_pGameSession ? m_pGameSession->getEditTextProtocolMessageHandler() : nullptr;
    if (!pHandler) {
        return;
    }
    switch (m_EditKind) {
    case EEditKind::Text:
        pHandler->sendEditTextMessage(m_EditIdentifier, NewText);
        break;
    case EEditKind::List:
        pHandler->sendEditListMessage(m_EditIdentifier, NewText, m_EditListType);
        break;
    case EEditKind::GuildMessage:
        pHandler->sendEditGuildMessageMessage(NewText);
        break;
    }
}

// Sends nothing to the server; only the view and the reference to the object are given up.
void TEditTextController::abortEditing()
{
    closeDialog();
    m_pUIData->setObject(nullptr);
}

void TEditTextController::reportText()
{
    // The text as it was opened: the report is about what the author wrote, not what the player typed since.
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionReportText>(
        m_TextAuthor, m_EditIdentifier, m_pUIData->editText()));
}

void TEditTextController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/EditTextDialog.qml")));
}

} // namespace zarno::gamewindow

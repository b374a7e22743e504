/*
 * Records a key combination by switching the shared event-filter manager into recording mode and
 * taking the sequences it reports. showDialog stores the request, builds a new view and starts
 * following the dialog stack, so that recording runs only while this dialog is open and on top.
 * OK, Clear, Cancel and requestClose meet in finish, which emits a selection or none and then
 * closes. Every way out, the destructor included, switches recording off, because the manager
 * would otherwise go on reporting keys instead of acting on them.
 */
#include "gamewindow/options/TRecordKeyboardShortcutDialogController.h"

#include "config/hotkeys/NormalizeBacktabKeyText.h"
#include "gamewindow/shell/TDialogStackController.h"
#include "input/keyboard/TEventFilterManager.h"

#include <QUrl>

namespace zarno::gamewindow {

namespace {

// Every non-empty combination of the four modifiers without a key, in the order the dialog refuses them.
QList<QKeySequence> modifierOnlyKeySequences()
{
    // Plain ints, because the key sequences are built from an int that joins modifiers and key.
    // There are fifteen entries, 2^4 - 1, since contains() compares whole sequences: Ctrl+Shift
    // needs its own entry beside Ctrl and Shift, and Ctrl+A matches none of them.
    const int Meta = Qt::META;
    const int Shift = Qt::SHIFT;
    const int Alt = Qt::ALT;
    const int Control = Qt::CTRL;
    return { QKeySequence(Meta), QKeySequence(Shift), QKeySequence(Meta | Shift), QKeySequence(Alt),
        QKeySequence(Meta | Alt), QKeySequence(Alt | Shift), QKeySequence(Meta | Alt | Shift), QKeySequence(Control),
        QKeySequence(Meta | Control), QKeySequence(Control | Shift), QKeySequence(Meta | Control | Shift),
        QKeySequence(Control | Alt), QKeySequence(Meta | Control | Alt), QKeySequence(Control | Alt | Shift),
        QKeySequence(Meta | Control | Alt | Shift) };
}

} // namespace

TRecordKeyboardShortcutDialogController::TRecordKeyboardShortcutDialogController(
    std::shared_ptr<zarno::input::TEventFilterManager> pEventFilterManager, QQmlEngine* pQmlEngine,
    QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_RefusedKeySequences(modifierOnlyKeySequences())
    , m_pEventFilterManager(std::move(pEventFilterManager))
{
    // Arrow keys and their keypad forms are different sequences, so both are listed. These keys
    // only raise the warning through keySequenceHardcoded; recording still accepts them.
    for (const char* pText : { "Left", "Right", "Up", "Down", "Num+Left", "Num+Right", "Num+Up", "Num+Down",
             "Num+PgUp", "Num+PgDown", "Num+Home", "Num+End" }) {
        m_ReservedKeySequences << QKeySequence(QString::fromLatin1(pText), QKeySequence::NativeText);
    }
    // Without a manager the dialog still opens and closes, but no keys are reported to it.
    if (m_pEventFilterManager) {
        connect(m_pEventFilterManager.get(), &zarno::input::TEventFilterManager::keyboardShortcutRecorded, this,
            &TRecordKeyboardShortcutDialogController::onKeySequenceEntered);
    }
}

TRecordKeyboardShortcutDialogController::~TRecordKeyboardShortcutDialogController()
{
    // The base's teardown refreshes the stack, whose signal must not reach this part of the object any more; the
    // keys go back to the game.
    disconnect(m_StackConnection);
    setRecording(false);
}

QString TRecordKeyboardShortcutDialogController::keySequenceText() const
{
    return zarno::input::normalizeBacktabKeyText(m_KeySequence.toString(QKeySequence::NativeText));
}

bool TRecordKeyboardShortcutDialogController::keySequenceOccupied() const
{
    // Compares the whole sequence with the set passed to showDialog. The set is a copy from that
    // moment, so later changes of the bindings do not show here.
    return m_OccupiedKeys.count(m_KeySequence) != 0;
}

bool TRecordKeyboardShortcutDialogController::keySequenceHardcoded() const
{
    return m_ReservedKeySequences.contains(m_KeySequence);
}

void TRecordKeyboardShortcutDialogController::showDialog(bool ChatModeOn, bool OnlySingleKey,
    QKeySequence CurrentKeySequence, QString ActionDescription, std::set<QKeySequence> OccupiedKeys)
{
    // The request is stored before the view is built: description, chat mode and single-key flag
    // are CONSTANT properties, which a view does not read again.
    m_ChatModeOn = ChatModeOn;
    m_OnlySingleKey = OnlySingleKey;
    m_ActionDescription = ActionDescription;
    m_OccupiedKeys = std::move(OccupiedKeys);
    m_KeySequence = CurrentKeySequence;
    m_OpeningKeySequence = CurrentKeySequence;
    // A fresh view reads the new constant properties.
    closeDialog();
    // Has to come after closeDialog, which clears the flag and drops the old stack connection. Set
    // earlier, it would be lost and recording would never start.
    m_Open = true;
    // Every change of the stack may cover the dialog or uncover it.
    if (const auto pStack = TDialogStackController::instance()) {
        m_StackConnection = connect(pStack.get(), &TDialogStackController::dialogVisible, this,
            &TRecordKeyboardShortcutDialogController::followStack);
    }
    showDialogWithView();
    // Starts recording even when there is no stack to send a signal. If a signal has already done
    // so, setRecording ignores the repeat.
    followStack();
}

void TRecordKeyboardShortcutDialogController::onKeySequenceEntered(QKeySequence NewKeySequence)
{
    QKeySequence Result = NewKeySequence;
    // Keeps only the last key and strips the four modifiers, so Ctrl+Shift+A becomes A. The keypad
    // modifier is not in the mask, so Num+Left stays distinct from Left. Modifiers pressed alone
    // leave 0, an empty sequence.
    if (m_OnlySingleKey && !Result.isEmpty()) {
        const int LastKey = Result[Result.count() - 1];
        const int Modifiers = Qt::SHIFT | Qt::CTRL | Qt::ALT | Qt::META;
        Result = QKeySequence(LastKey & ~Modifiers);
    }
    // A refused combination clears the shown sequence instead of keeping the previous one, so OK
    // would then select an empty sequence.
    m_KeySequence = m_RefusedKeySequences.contains(Result) ? QKeySequence() : Result;
    Q_EMIT keySequenceChanged(m_KeySequence);
}

void TRecordKeyboardShortcutDialogController::onOkButtonClicked()
{
    // A copy, so that a receiver of the signal that changes m_KeySequence does not change the
    // value being delivered.
    const QKeySequence Selected = m_KeySequence;
    finish(&Selected);
}

void TRecordKeyboardShortcutDialogController::onClearButtonClicked()
{
    // An empty sequence is a real selection, meaning no key, unlike the null pointer that Cancel
    // passes.
    const QKeySequence Cleared;
    finish(&Cleared);
}

void TRecordKeyboardShortcutDialogController::onCancelButtonClicked()
{
    finish(nullptr);
}

void TRecordKeyboardShortcutDialogController::requestClose()
{
    finish(nullptr);
}

void TRecordKeyboardShortcutDialogController::finish(const QKeySequence* pSelected)
{
    // Null means cancelled, and nothing is emitted. The signal goes out before the close, so
    // receivers run while the dialog is still open.
    if (pSelected != nullptr) {
        Q_EMIT keySequenceSelected(*pSelected);
    }
    closeDialog();
}

void TRecordKeyboardShortcutDialogController::closeDialog()
{
    // The flag and the connection go before the base closes the dialog: the base's change of the
    // stack could otherwise call followStack and switch recording on again.
    m_Open = false;
    disconnect(m_StackConnection);
    setRecording(false);
    TDialogControllerBase::closeDialog();
}

void TRecordKeyboardShortcutDialogController::followStack()
{
    // Only the dialog on top answers keys: while another one covers this dialog, its keys are that dialog's.
    const auto pStack = TDialogStackController::instance();
    // With no stack nothing can cover the dialog, so it counts as being on top. An empty stack
    // means that it is not shown.
    const bool OnTop = !pStack || (!pStack->dialogs().empty() && pStack->dialogs().back() == this);
    setRecording(m_Open && OnTop);
}

void TRecordKeyboardShortcutDialogController::setRecording(bool Recording)
{
    // The manager hears only of real changes. A dialog that never recorded thus does not switch
    // the manager's recording off when it is closed or destroyed.
    if (Recording == m_Recording) {
        return;
    }
    m_Recording = Recording;
    if (m_pEventFilterManager) {
        m_pEventFilterManager->setRecordingKeyboardShortcut(Recording);
    }
}

void TRecordKeyboardShortcutDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/RecordKeyboardShortcutDialog.qml")));
}

} // namespace zarno::gamewindow

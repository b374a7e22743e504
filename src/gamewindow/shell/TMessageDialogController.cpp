/*
 * Shows a caption, a text and buttons in a QML view and turns clicks and keys into answer signals.
 * showMessage makes the view, fills its properties and hands it copies of the buttons, which stay
 * in m_Buttons until they are replaced or the controller goes. A click carries its identifier
 * straight to answerButton, while a key is first matched against the shortcuts in m_Buttons and
 * then takes the same path. The view's calls run inside answerGuarded, so an exception thrown by a
 * receiver is logged and goes no further.
 */
#include "gamewindow/shell/TMessageDialogController.h"

#include "gamewindow/GamewindowLogging.h"

#include <QQuickItem>
#include <QUrl>

#include <exception>

namespace zarno::gamewindow {

namespace {
const QUrl MessageDialogUrl(QStringLiteral("qrc:/qmlcomponents/ZarnoMessageDialog.qml"));
// For boxes with one button: Return, Enter and Esc all give the same answer.
constexpr int AllKeys = TMessageDialogButton::RETURN_AND_ENTER_KEYS | TMessageDialogButton::ESCAPE_KEY;

// QML calls the answers: a receiver's exception must end here, not in the QML engine and the event loop.
template <typename TAnswer> void answerGuarded(const char* pWhat, TAnswer&& Answer)
{
    try {
        Answer();
    } catch (const std::exception& Exception) {
        qCCritical(lcGamewindow) << "Answering the message dialog failed in" << pWhat << ":" << Exception.what();
    } catch (...) {
        qCCritical(lcGamewindow) << "Answering the message dialog failed in" << pWhat;
    }
}
} // namespace

TMessageDialogController::TMessageDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
}

TMessageDialogController::~TMessageDialogController()
{
    deleteButtons();
}

void TMessageDialogController::createDialogItem()
{
    createDialogItemFromDocument(MessageDialogUrl);
}

void TMessageDialogController::showMessage(
    const QString& Caption, const QString& Message, const std::vector<TMessageDialogButton>& Buttons)
{
    // Callers are often slots: without an engine, or when the document does not load, nothing shows and the
    // failure is logged, as for every other dialog.
    if (m_pQmlEngine == nullptr) {
        qCWarning(lcGamewindow) << "A message dialog without a QML engine cannot show";
        return;
    }
    try {
        createDialogItem();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The message dialog cannot show its view:" << Error.what();
        return;
    }
    m_pDialogItem->setProperty("textCentered", m_TextCentered);
    m_pDialogItem->setProperty("caption", Caption);
    m_pDialogItem->setProperty("message", Message);
    // Needs the view made above, since setButtons drops the buttons when there is none; showDialog
    // comes last so the dialog opens with its content in place.
    setButtons(Buttons);
    showDialog();
}

void TMessageDialogController::setButtons(const std::vector<TMessageDialogButton>& Buttons)
{
    deleteButtons();
    if (m_pDialogItem == nullptr) {
        return;
    }
    QList<QObject*> ViewButtons;
    for (const TMessageDialogButton& Button : Buttons) {
        // The view gets plain pointers, so the buttons must outlive the caller's vector, which may
        // be a temporary; m_Buttons owns the copies.
        auto* pCopy = new TMessageDialogButton(Button);
        m_Buttons.push_back(pCopy);
        ViewButtons.append(pCopy);
    }
    // Writing an empty list first makes the view rebuild its button row every time.
    m_pDialogItem->setProperty("buttons", QVariant::fromValue(QList<QObject*>()));
    m_pDialogItem->setProperty("buttons", QVariant::fromValue(ViewButtons));
}

bool TMessageDialogController::isCheckBoxChecked() const
{
    return m_pDialogItem != nullptr && m_pDialogItem->property("checkBoxIsChecked").toBool();
}

void TMessageDialogController::setMessageDialogTextFormat(int Format)
{
    m_TextFormat = static_cast<EMessageDialogTextFormat>(Format);
    Q_EMIT messageDialogTextFormatChanged();
}

void TMessageDialogController::setMessageDialogTextFormatFromQml(EMessageDialogTextFormat Format)
{
    // A write of the current value stays silent, unlike setMessageDialogTextFormat, which emits
    // each time.
    if (Format != m_TextFormat) {
        m_TextFormat = Format;
        Q_EMIT messageDialogTextFormatChanged();
    }
}

void TMessageDialogController::onDialogButtonClicked(const QVariant& Identifier, bool CheckBoxIsChecked)
{
    answerGuarded("onDialogButtonClicked", [&] { answerButton(Identifier.toInt(), CheckBoxIsChecked); });
}

// Answers through the shortcuts rather than a fixed button: in a cancel-only box Return gives
// CANCEL, and without a button bound to Return nothing happens.
void TMessageDialogController::onDialogReturnKeyPressed()
{
    answerGuarded("onDialogReturnKeyPressed", [this] { answerKeySequence(QKeySequence(QStringLiteral("Return"))); });
}

void TMessageDialogController::onDialogEscapeKeyPressed()
{
    answerGuarded("onDialogEscapeKeyPressed", [this] { answerKeySequence(QKeySequence(QStringLiteral("Esc"))); });
}

void TMessageDialogController::onDialogKeyPressed(int Key, int Modifiers)
{
    answerGuarded("onDialogKeyPressed", [&] { answerKeySequence(QKeySequence(Key, Modifiers)); });
}

// The specific signal follows the general one: YES (2) emits buttonClicked, then acceptClicked; NO
// (3) ends in discardClicked; USER_DEFINED (4) emits buttonClicked alone.
void TMessageDialogController::answerButton(int Value, bool CheckBoxIsChecked)
{
    Q_EMIT buttonClicked(static_cast<EMessageDialogButtonIdentifier>(Value), CheckBoxIsChecked);
    if (Value == TMessageDialogButton::OK || Value == TMessageDialogButton::YES) {
        Q_EMIT acceptClicked(CheckBoxIsChecked);
    } else if (Value == TMessageDialogButton::CANCEL || Value == TMessageDialogButton::NO) {
        Q_EMIT discardClicked(CheckBoxIsChecked);
    }
    // Read after the signals, so a directly connected receiver can still change the flag for this
    // answer; when it is false, the dialog stays open until someone else closes it.
    if (m_CloseOnButtonClick) {
        closeDialog();
    }
}

void TMessageDialogController::answerKeySequence(const QKeySequence& Sequence)
{
    // A button may close the dialog and so replace the list; answer from a snapshot of identifiers.
    std::vector<EMessageDialogButtonIdentifier> Answers;
    // Esc in a yes/no box collects just NO. If several buttons share the key, each of them
    // answers, in list order.
    for (const TMessageDialogButton* pButton : m_Buttons) {
        for (const QKeySequence& Shortcut : pButton->shortcuts()) {
            if (Shortcut == Sequence) {
                Answers.push_back(pButton->identifier());
            }
        }
    }
    for (EMessageDialogButtonIdentifier Identifier : Answers) {
        // The check box is read anew for each answer and counts as unchecked once the view is
        // gone.
        answerButton(static_cast<int>(Identifier), isCheckBoxChecked());
    }
}

void TMessageDialogController::deleteButtons()
{
    for (TMessageDialogButton* pButton : m_Buttons) {
        delete pButton;
    }
    m_Buttons.clear();
}

std::vector<TMessageDialogButton> okMessageDialogButtons()
{
    return { TMessageDialogButton(TMessageDialogButton::OK, qtTrId("ok"), AllKeys) };
}

std::vector<TMessageDialogButton> cancelMessageDialogButtons()
{
    return { TMessageDialogButton(TMessageDialogButton::CANCEL, qtTrId("cancel"), AllKeys) };
}

// Looks like an OK box but answers CANCEL, so the owner gets discardClicked and not acceptClicked.
std::vector<TMessageDialogButton> okAsCancelMessageDialogButtons()
{
    return { TMessageDialogButton(TMessageDialogButton::CANCEL, qtTrId("ok"), AllKeys) };
}

// Return or Enter accepts and Esc discards; qtTrId returns the id itself when no translation is
// found.
std::vector<TMessageDialogButton> okCancelMessageDialogButtons()
{
    return { TMessageDialogButton(TMessageDialogButton::OK, qtTrId("ok"), TMessageDialogButton::RETURN_AND_ENTER_KEYS),
        TMessageDialogButton(TMessageDialogButton::CANCEL, qtTrId("cancel"), TMessageDialogButton::ESCAPE_KEY) };
}

std::vector<TMessageDialogButton> yesNoMessageDialogButtons()
{
    return { TMessageDialogButton(
                 TMessageDialogButton::YES, qtTrId("yes"), TMessageDialogButton::RETURN_AND_ENTER_KEYS),
        TMessageDialogButton(TMessageDialogButton::NO, qtTrId("no"), TMessageDialogButton::ESCAPE_KEY) };
}

} // namespace zarno::gamewindow

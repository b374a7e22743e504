/*
 * Holds the caption, description, length limit and text for a text entry dialog and reports the
 * confirmed text. The setters share one fieldsChanged signal, and showWithText fills in the text
 * and opens the dialog. OK and Cancel both hide it, but only OK emits textEntered.
 */
#include "gamewindow/TGenericEnterTextDialogController.h"

#include "gamewindow/GamewindowLogging.h"

#include <QUrl>

namespace zarno::gamewindow {

TGenericEnterTextDialogController::TGenericEnterTextDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
}

void TGenericEnterTextDialogController::setCaption(const QString& Caption)
{
    m_Caption = Caption;
    Q_EMIT fieldsChanged();
}

void TGenericEnterTextDialogController::setDescription(const QString& Description)
{
    m_Description = Description;
    Q_EMIT fieldsChanged();
}

// Only stores the limit; a text already held is not shortened.
void TGenericEnterTextDialogController::setMaximumInputLength(int Length)
{
    m_MaximumInputLength = Length;
    Q_EMIT fieldsChanged();
}

// The text is replaced and announced before the dialog is shown, so the last entry does not
// reappear.
void TGenericEnterTextDialogController::showWithText(const QString& InitialText)
{
    m_EnteredText = InitialText;
    Q_EMIT fieldsChanged();
    showDialogWithView();
}

// Hides before emitting, so a slot may open the dialog again without it being closed afterwards.
void TGenericEnterTextDialogController::onOkClicked(const QString& EnteredText)
{
    m_EnteredText = EnteredText;
    hideDialog();
    Q_EMIT textEntered(EnteredText);
}

void TGenericEnterTextDialogController::onCancelClicked()
{
    hideDialog();
}

void TGenericEnterTextDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/GenericEnterTextDialog.qml")));
}

} // namespace zarno::gamewindow

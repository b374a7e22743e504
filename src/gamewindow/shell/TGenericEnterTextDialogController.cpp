/*
 * Keeps the dialog's settings as members and reports their changes through the single signal
 * changed, which makes QML read all bound properties again. showWithText starts a round, and it
 * ends in onOkClicked, onCancelClicked or onControllerFinished. The first two close the dialog
 * before they signal the outcome, so a connected slot can show it again at once without having it
 * closed behind its back.
 */
#include "gamewindow/shell/TGenericEnterTextDialogController.h"

#include <QUrl>

namespace zarno::gamewindow {

TGenericEnterTextDialogController::TGenericEnterTextDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_ConfirmLable(qtTrId("ok"))
{
}

TGenericEnterTextDialogController::TGenericEnterTextDialogController(const QString& Caption, const QString& Description,
    unsigned int MaxInputLength, QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_Caption(Caption)
    , m_Description(Description)
    , m_MaxInputLength(MaxInputLength)
    , m_ConfirmLable(qtTrId("ok"))
{
}

void TGenericEnterTextDialogController::setCaption(const QString& Caption)
{
    m_Caption = Caption;
    Q_EMIT changed();
}

void TGenericEnterTextDialogController::setDescription(const QString& Description)
{
    m_Description = Description;
    Q_EMIT changed();
}

void TGenericEnterTextDialogController::setMaxInputLength(unsigned int Length)
{
    m_MaxInputLength = Length;
    Q_EMIT changed();
}

void TGenericEnterTextDialogController::setReadOnly(bool ReadOnly)
{
    m_ReadOnly = ReadOnly;
    Q_EMIT changed();
}

void TGenericEnterTextDialogController::setDialogWidth(int Width)
{
    m_DialogWidth = Width;
    Q_EMIT changed();
}

void TGenericEnterTextDialogController::setConfirmLable(const QString& Label)
{
    m_ConfirmLable = Label;
    Q_EMIT changed();
}

void TGenericEnterTextDialogController::setIntOnly(bool IntOnly)
{
    // Unlike the other setters, this one signals only on a real change.
    if (IntOnly != m_IntOnly) {
        m_IntOnly = IntOnly;
        Q_EMIT changed();
    }
}

void TGenericEnterTextDialogController::showWithText(const QString& Text)
{
    // The text is stored before the view is created, because the new view takes its field's
    // content from enteredText.
    m_EnteredText = Text;
    Q_EMIT changed();
    showDialogWithView();
}

void TGenericEnterTextDialogController::onOkClicked(const QString& EnteredText)
{
    closeDialog();
    // With an empty field and m_EmptyTextAllowed false, the outcome is abort; with it true,
    // textEntered("") goes out. A field holding "5" is reported as an entry either way.
    if (!EnteredText.isEmpty() || m_EmptyTextAllowed) {
        m_EnteredText = EnteredText;
        Q_EMIT changed();
        Q_EMIT textEntered(EnteredText);
        return;
    }
    m_EnteredText.clear();
    Q_EMIT changed();
    Q_EMIT abort();
}

// Leaves m_EnteredText as it was, whereas OK on a rejected empty field clears it.
void TGenericEnterTextDialogController::onCancelClicked()
{
    closeDialog();
    Q_EMIT abort();
}

void TGenericEnterTextDialogController::onControllerFinished()
{
    finishDialog();
}

void TGenericEnterTextDialogController::createDialogItem()
{
    // The frame with the mouse-shield setting, the item in its placeholder, "controller" set to this.
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/GenericEnterTextDialog.qml")));
}

// Virtual, so a subclass can change what happens when the view ends by itself.
void TGenericEnterTextDialogController::finishDialog()
{
    destroyDialogItem();
}

} // namespace zarno::gamewindow

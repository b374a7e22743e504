/*
 * Keeps the values of a code entry dialog in members and mirrors them into a QML item that exists
 * only part of the time. The setters store first and write through second, so a value set while
 * there is no item is not lost: createDialogItem copies the whole set into a new one. The view
 * answers through the slots, and the answers leave as signals: a filled-in code as textEntered, a
 * cancel or an empty code as abort.
 */
#include "gamewindow/login/TTwoFactorEMailCodeEnterTextDialogController.h"

#include <QQuickItem>
#include <QUrl>
#include <QVariant>

namespace zarno::gamewindow {

TTwoFactorEMailCodeEnterTextDialogController::TTwoFactorEMailCodeEnterTextDialogController(const QString& Caption,
    const QString& Description, const QString& ButtonDescription, bool ButtonVisible, int MaximumInputLength,
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_Caption(Caption)
    , m_Description(Description)
    , m_ButtonDescription(ButtonDescription)
    , m_ButtonVisible(ButtonVisible)
    , m_MaximumInputLength(MaximumInputLength)
{
}

void TTwoFactorEMailCodeEnterTextDialogController::showWithEnteredText(const QString& Text)
{
    // Stored before the dialog is shown, so that an item created for this showing starts with this
    // text.
    m_EnteredText = Text;
    Q_EMIT enteredTextChanged();
    showDialogWithView();
}

void TTwoFactorEMailCodeEnterTextDialogController::setButtonVisible(bool Visible)
{
    m_ButtonVisible = Visible;
    writeItemProperty("buttonVisible", Visible);
}

void TTwoFactorEMailCodeEnterTextDialogController::setAdditionalInfo(const QString& Text)
{
    m_AdditionalInfo = Text;
    writeItemProperty("additionalInfo", Text);
}

void TTwoFactorEMailCodeEnterTextDialogController::setAdditionalInfoTextVisible(bool Visible)
{
    m_AdditionalInfoVisible = Visible;
    writeItemProperty("additionalInfoTextVisible", Visible);
}

void TTwoFactorEMailCodeEnterTextDialogController::onCancelClicked()
{
    closeDialog();
    Q_EMIT abort();
}

void TTwoFactorEMailCodeEnterTextDialogController::onOkClicked(QString EnteredText)
{
    closeDialog();
    // An empty code also wipes the text kept from an earlier entry, so enteredText does not go on
    // offering an old code after the abort.
    if (EnteredText.isEmpty()) {
        m_EnteredText.clear();
        Q_EMIT enteredTextChanged();
        Q_EMIT abort();
        return;
    }
    m_EnteredText = EnteredText;
    Q_EMIT enteredTextChanged();
    Q_EMIT textEntered(EnteredText);
}

void TTwoFactorEMailCodeEnterTextDialogController::onButtonClicked()
{
    Q_EMIT buttonClicked();
}

void TTwoFactorEMailCodeEnterTextDialogController::onControllerFinished()
{
    destroyDialogItem();
}

void TTwoFactorEMailCodeEnterTextDialogController::createDialogItem()
{
    // An item that is already there has been kept up to date by the setters; a second one would
    // replace the pointer to the first.
    if (m_pDialogItem != nullptr) {
        return;
    }
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/TwoFactorEMailTextEnterDialog.qml")));
    m_pDialogItem->setProperty("caption", m_Caption);
    m_pDialogItem->setProperty("description", m_Description);
    m_pDialogItem->setProperty("buttonDescription", m_ButtonDescription);
    m_pDialogItem->setProperty("maxInputLength", m_MaximumInputLength);
    m_pDialogItem->setProperty("enteredText", m_EnteredText);
    m_pDialogItem->setProperty("intOnly", m_DigitsOnly);
    m_pDialogItem->setProperty("buttonVisible", m_ButtonVisible);
    m_pDialogItem->setProperty("additionalInfo", m_AdditionalInfo);
    m_pDialogItem->setProperty("additionalInfoTextVisible", m_AdditionalInfoVisible);
}

// Does nothing without an item, as the caller has stored the value already. The name must match a
// property of the QML document exactly: for an unknown name setProperty only adds a dynamic
// property, and the view would not change.
void TTwoFactorEMailCodeEnterTextDialogController::writeItemProperty(const char* pName, const QVariant& Value)
{
    if (m_pDialogItem != nullptr) {
        m_pDialogItem->setProperty(pName, Value);
    }
}

} // namespace zarno::gamewindow

#include "gamewindow/shell/TGenericEnterTextDialogController.h"

#include "gamewindow/GamewindowLogging.h"

#include <QUrl>

namespace zarno::gamewindow {

TGenericEnterTextDialogController::TGenericEnterTextDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
}

TGenericEnterTextDialogController::TGenericEnterTextDialogController(const QString& Caption, const QString& Description,
    int MaximumInputLength, QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_Caption(Caption)
    , m_Description(Description)
    , m_MaximumInputLength(MaximumInputLength)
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

void TGenericEnterTextDialogController::setMaximumInputLength(int Length)
{
    m_MaximumInputLength = Length;
    Q_EMIT fieldsChanged();
}

void TGenericEnterTextDialogController::setIntOnly(bool IntOnly)
{
    if (IntOnly != m_IntOnly) {
        m_IntOnly = IntOnly;
        Q_EMIT fieldsChanged();
    }
}

void TGenericEnterTextDialogController::showWithText(const QString& InitialText)
{
    m_EnteredText = InitialText;
    Q_EMIT fieldsChanged();
    showDialogWithView();
}

void TGenericEnterTextDialogController::onOkClicked(const QString& EnteredText)
{
    closeDialog();
    if (EnteredText.isEmpty()) {
        Q_EMIT abort();
        return;
    }
    m_EnteredText = EnteredText;
    Q_EMIT fieldsChanged();
    Q_EMIT textEntered(EnteredText);
}

void TGenericEnterTextDialogController::onCancelClicked()
{
    closeDialog();
    Q_EMIT abort();
}

void TGenericEnterTextDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/GenericEnterTextDialog.qml")));
}

} // namespace zarno::gamewindow

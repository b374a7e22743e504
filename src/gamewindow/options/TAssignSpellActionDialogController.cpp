#include "gamewindow/options/TAssignSpellActionDialogController.h"

#include <QUrl>

namespace zarno::gamewindow {

TAssignSpellActionDialogController::TAssignSpellActionDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : TAssignActionDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
}

void TAssignSpellActionDialogController::showEmpty(TActionButtonID ButtonId)
{
    showWithSpell(ButtonId, 0, QString());
}

void TAssignSpellActionDialogController::showWithSpell(
    TActionButtonID ButtonId, zarno::game::ESpell Spell, const QString& Parameters)
{
    m_ButtonId = ButtonId;
    m_Spell = Spell;
    m_Parameters = Parameters;
    showDialogWithView();
}

void TAssignSpellActionDialogController::onAssignClicked(int Spell, const QString& Parameters)
{
    hideDialog();
    Q_EMIT requestAssignSpell(m_ButtonId, static_cast<zarno::game::ESpell>(Spell), Parameters);
}

void TAssignSpellActionDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/AssignSpellActionDialog.qml")));
}

} // namespace zarno::gamewindow

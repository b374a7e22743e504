#pragma once

#include "game/tables/ESpell.h"
#include "gamewindow/options/TAssignActionDialogControllerBase.h"

#include <QString>

namespace zarno::gamewindow {

// Assigns a spell with its parameters to an action button or hotkey.
class TAssignSpellActionDialogController : public TAssignActionDialogControllerBase
{
    Q_OBJECT

public:
    TAssignSpellActionDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);

    void showEmpty(TActionButtonID ButtonId);
    void showWithSpell(TActionButtonID ButtonId, zarno::game::ESpell Spell, const QString& Parameters);

    zarno::game::ESpell spell() const { return m_Spell; }
    QString parameters() const { return m_Parameters; }

    Q_INVOKABLE void onAssignClicked(int Spell, const QString& Parameters);

Q_SIGNALS:
    void requestAssignSpell(zarno::gamewindow::TActionButtonID ButtonId, zarno::game::ESpell Spell, QString Parameters);

protected:
    void createDialogItem() override;

private:
    zarno::game::ESpell m_Spell = 0;
    QString m_Parameters;
};

} // namespace zarno::gamewindow

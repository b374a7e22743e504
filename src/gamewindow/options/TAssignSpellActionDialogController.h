/*
 * Declares the controller that offers QML a spell list, the details of the chosen spell and its
 * parameter text. Everything about the choice, including its row, is announced by
 * selectedSpellChanged, while the known-spells switch has its own signal, spellFilterChanged.
 * Button id, spell and parameters leave together in requestAssignSpell, and the receiver decides
 * what the id refers to.
 */
#pragma once

#include "gamewindow/options/TAssignActionDialogControllerBase.h"
#include "player/tables/ESpell.h"

#include <QString>
#include <QVariant>

#include <memory>

namespace zarno::game {
class TSpellInfoStorage;
}

namespace zarno::gamewindow {

class TSpellListDataModelSortFilterProxy;

// Assigns a spell with its parameters to an action button or hotkey; the choice is reported, never stored here.
class TAssignSpellActionDialogController : public TAssignActionDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(uint spellListIndex READ spellListIndex NOTIFY selectedSpellChanged)
    Q_PROPERTY(QString spellName READ spellName NOTIFY selectedSpellChanged)
    Q_PROPERTY(QString spellFormula READ spellFormula NOTIFY selectedSpellChanged)
    Q_PROPERTY(QString spellIconUrl READ spellIconUrl NOTIFY selectedSpellChanged)
    Q_PROPERTY(QString spellParameterHints READ spellParameterHints NOTIFY selectedSpellChanged)
    Q_PROPERTY(QString spellParameters READ spellParameters NOTIFY selectedSpellChanged)
    Q_PROPERTY(bool spellNeedsParameters READ spellNeedsParameters NOTIFY selectedSpellChanged)
    Q_PROPERTY(bool showOnlyKnownSpells READ showOnlyKnownSpells WRITE setShowOnlyKnownSpells NOTIFY spellFilterChanged)
    Q_PROPERTY(QVariant spellListModel READ spellListModel CONSTANT)

public:
    TAssignSpellActionDialogController(zarno::game::TSpellInfoStorage* pSpellInfoStorage, quint8 ActionBarId,
        QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    // Defined in the .cpp, where the proxy held by the unique_ptr is a complete type.
    ~TAssignSpellActionDialogController() override;

    // Preselects the first spell of the filtered list with empty parameters.
    void openForButton(TActionButtonID ButtonId) override;
    virtual void openWithAction(TActionButtonID ButtonId, zarno::game::ESpell Spell, const QString& Parameters);

    virtual uint spellListIndex() const;
    virtual QString spellName() const;
    virtual QString spellFormula() const;
    virtual QString spellIconUrl() const;
    virtual QString spellParameterHints() const;
    virtual QString spellParameters() const { return m_SpellParameters; }
    // Derived from the hints: a spell with an empty hint text, or one that is not found, needs no
    // parameters.
    virtual bool spellNeedsParameters() const { return !spellParameterHints().isEmpty(); }
    virtual QVariant spellListModel() const;
    virtual bool showOnlyKnownSpells() const { return m_ShowOnlyKnownSpells; }
    // Passes the opposite value to the proxy, whose switch says whether unknown spells are shown.
    virtual void setShowOnlyKnownSpells(bool Show);

    zarno::game::ESpell selectedSpell() const { return m_SelectedSpell; }
    TSpellListDataModelSortFilterProxy& spellList() const { return *m_pSpellList; }

public Q_SLOTS:
    void onOkClicked(QString Parameters);
    void onApplyClicked(QString Parameters);
    void spellSelected(uint SpellEnumId);
    void onCloseClicked() override;

Q_SIGNALS:
    void selectedSpellChanged();
    void spellFilterChanged();
    void requestAssignSpell(zarno::gamewindow::TActionButtonID ButtonId, zarno::game::ESpell Spell, QString Parameters);

protected:
    void createDialogItem() override;

private:
    // Not owned; when null, the getters that look the spell up return empty strings.
    zarno::game::TSpellInfoStorage* m_pSpellInfoStorage;
    std::unique_ptr<TSpellListDataModelSortFilterProxy> m_pSpellList;
    // 0 means no spell, which keeps onApplyClicked() from requesting anything.
    zarno::game::ESpell m_SelectedSpell = 0;
    // Belongs to m_SelectedSpell and is cleared when another spell is picked or the dialog is
    // closed through onCloseClicked().
    QString m_SpellParameters;
    bool m_ShowOnlyKnownSpells = true;
};

} // namespace zarno::gamewindow

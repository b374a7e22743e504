/*
 * Runs the dialog that picks a spell and its parameter text for one target button. Opening sets
 * button, spell and parameters before the view is shown, and the getters look the current spell up
 * in the storage each time they are read. Applying emits requestAssignSpell, and closing forgets
 * spell and parameters. A switch limits the list to known spells without touching the current
 * choice.
 */
#include "gamewindow/options/TAssignSpellActionDialogController.h"

#include "gamewindow/status/TSpellListDataModel.h"
#include "gamewindow/status/TSpellListDataModelSortFilterProxy.h"
#include "player/TSpellInfoStorage.h"
#include "shared/net/ImageUrls.h"

#include <QUrl>

namespace zarno::gamewindow {

TAssignSpellActionDialogController::TAssignSpellActionDialogController(
    zarno::game::TSpellInfoStorage* pSpellInfoStorage, quint8 ActionBarId, QQmlEngine* pQmlEngine,
    QQuickItem* pParentItem, QObject* pParent)
    : TAssignActionDialogControllerBase(ActionBarId, pQmlEngine, pParentItem, pParent)
    , m_pSpellInfoStorage(pSpellInfoStorage)
    , m_pSpellList(std::make_unique<TSpellListDataModelSortFilterProxy>(pSpellInfoStorage))
{
}

TAssignSpellActionDialogController::~TAssignSpellActionDialogController() = default;

void TAssignSpellActionDialogController::openForButton(TActionButtonID ButtonId)
{
    // Stays 0 when the filter leaves no row, so the dialog opens without a spell.
    zarno::game::ESpell First = 0;
    if (m_pSpellList->rowCount() > 0) {
        First = static_cast<zarno::game::ESpell>(
            m_pSpellList->index(0, 0).data(TSpellListDataModel::EnumIdRole).toUInt());
    }
    openWithAction(ButtonId, First, QString());
}

void TAssignSpellActionDialogController::openWithAction(
    TActionButtonID ButtonId, zarno::game::ESpell Spell, const QString& Parameters)
{
    closeDialog();
    m_ButtonID = ButtonId;
    m_SelectedSpell = Spell;
    m_SpellParameters = Parameters;
    showDialogWithView();
}

uint TAssignSpellActionDialogController::spellListIndex() const
{
    // Counts rows of the filtered proxy, so the same spell can have row 5 with all spells shown
    // and row 2 with only the known ones.
    for (int Row = 0; Row < m_pSpellList->rowCount(); ++Row) {
        const QModelIndex Source = m_pSpellList->mapToSource(m_pSpellList->index(Row, 0));
        if (Source.data(TSpellListDataModel::EnumIdRole).toUInt() == m_SelectedSpell) {
            return static_cast<uint>(Row);
        }
    }
    // A spell hidden by the filter ends here too, although it is still the selected one.
    return static_cast<uint>(-1);
}

QString TAssignSpellActionDialogController::spellName() const
{
    const auto Info = m_pSpellInfoStorage ? m_pSpellInfoStorage->findSpellInfo(m_SelectedSpell) : std::nullopt;
    return Info ? Info->name() : QString();
}

QString TAssignSpellActionDialogController::spellFormula() const
{
    const auto Info = m_pSpellInfoStorage ? m_pSpellInfoStorage->findSpellInfo(m_SelectedSpell) : std::nullopt;
    return Info ? Info->formulaRaw : QString();
}

QString TAssignSpellActionDialogController::spellIconUrl() const
{
    const auto Info = m_pSpellInfoStorage ? m_pSpellInfoStorage->findSpellInfo(m_SelectedSpell) : std::nullopt;
    return Info ? zarno::shared::spellIconUrl(Info->iconIndex) : QString();
}

QString TAssignSpellActionDialogController::spellParameterHints() const
{
    const auto Info = m_pSpellInfoStorage ? m_pSpellInfoStorage->findSpellInfo(m_SelectedSpell) : std::nullopt;
    return Info ? Info->parameterHints : QString();
}

QVariant TAssignSpellActionDialogController::spellListModel() const
{
    return QVariant::fromValue<QObject*>(m_pSpellList.get());
}

void TAssignSpellActionDialogController::setShowOnlyKnownSpells(bool Show)
{
    // Setting the same value again must not re-filter or emit.
    if (Show == m_ShowOnlyKnownSpells) {
        return;
    }
    m_ShowOnlyKnownSpells = Show;
    // The proxy re-filters and announces its change itself when its switch moves.
    m_pSpellList->setShowUnknownSpells(!Show);
    // The spell is unchanged, but its row may have moved, and spellListIndex is read again only on
    // this signal.
    Q_EMIT selectedSpellChanged();
    Q_EMIT spellFilterChanged();
}

void TAssignSpellActionDialogController::spellSelected(uint SpellEnumId)
{
    const auto Spell = static_cast<zarno::game::ESpell>(SpellEnumId);
    if (Spell != m_SelectedSpell) {
        m_SelectedSpell = Spell;
        // The parameters belonged to the previous spell and would be wrong for the new one.
        m_SpellParameters.clear();
        Q_EMIT selectedSpellChanged();
    }
}

void TAssignSpellActionDialogController::onApplyClicked(QString Parameters)
{
    // 0 means no spell; nothing is requested and the stored parameters stay as they were.
    if (m_SelectedSpell == 0) {
        return;
    }
    m_SpellParameters = Parameters;
    Q_EMIT selectedSpellChanged();
    Q_EMIT requestAssignSpell(m_ButtonID, m_SelectedSpell, Parameters);
}

void TAssignSpellActionDialogController::onOkClicked(QString Parameters)
{
    // Apply before close, because onCloseClicked() sets the spell to 0 and the request would be
    // skipped.
    onApplyClicked(Parameters);
    onCloseClicked();
}

void TAssignSpellActionDialogController::onCloseClicked()
{
    m_SelectedSpell = 0;
    m_SpellParameters.clear();
    closeDialog();
}

void TAssignSpellActionDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/AssignSpellActionDialog.qml")));
}

} // namespace zarno::gamewindow

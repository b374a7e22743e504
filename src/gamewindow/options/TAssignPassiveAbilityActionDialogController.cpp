/*
 * Runs the dialog that picks a passive ability for one action button. Opening fixes the button and
 * the starting ability before the view is shown; the view then reports clicks through the slots
 * and reads name, icon and list row of the current choice from the getters. Applying emits
 * requestAssignPassiveAbility with the button and the ability, and closing resets the choice to 0,
 * which stands for none.
 */
#include "gamewindow/options/TAssignPassiveAbilityActionDialogController.h"

#include "gamewindow/status/TPassiveAbilityListDataModel.h"
#include "gamewindow/status/TPassiveAbilityListDataModelSortFilterProxy.h"
#include "player/TPassiveAbilityInfoStorage.h"
#include "shared/net/ImageUrls.h"

#include <QUrl>

namespace zarno::gamewindow {

// The storage is kept as a plain pointer and also handed to the list model, so it has to outlive
// this controller.
TAssignPassiveAbilityActionDialogController::TAssignPassiveAbilityActionDialogController(
    zarno::game::TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage, quint8 ActionBarId, QQmlEngine* pQmlEngine,
    QQuickItem* pParentItem, QObject* pParent)
    : TAssignActionDialogControllerBase(ActionBarId, pQmlEngine, pParentItem, pParent)
    , m_pPassiveAbilityInfoStorage(pPassiveAbilityInfoStorage)
    , m_pPassiveAbilityList(std::make_unique<TPassiveAbilityListDataModelSortFilterProxy>(
          std::make_shared<TPassiveAbilityListDataModel>(pPassiveAbilityInfoStorage)))
{
    // Rows are re-sorted when the source model changes, so row 0, which openForButton()
    // preselects, stays the first in sort order.
    m_pPassiveAbilityList->setDynamicSortFilter(true);
    m_pPassiveAbilityList->sort(0, Qt::AscendingOrder);
}

TAssignPassiveAbilityActionDialogController::~TAssignPassiveAbilityActionDialogController() = default;

void TAssignPassiveAbilityActionDialogController::openForButton(TActionButtonID ButtonId)
{
    // With an empty list this stays 0 and the dialog opens without a choice.
    zarno::game::EPassiveAbility First = 0;
    if (m_pPassiveAbilityList->rowCount() > 0) {
        First = static_cast<zarno::game::EPassiveAbility>(
            m_pPassiveAbilityList->index(0, 0).data(TPassiveAbilityListDataModel::EnumIdRole).toUInt());
    }
    openWithAction(ButtonId, First);
}

void TAssignPassiveAbilityActionDialogController::openWithAction(
    TActionButtonID ButtonId, zarno::game::EPassiveAbility PassiveAbility)
{
    closeDialog();
    m_ButtonID = ButtonId;
    m_SelectedPassiveAbility = PassiveAbility;
    showDialogWithView();
}

uint TAssignPassiveAbilityActionDialogController::passiveAbilityListIndex() const
{
    {
        // The returned row counts in the sorted proxy, the list that QML gets; only the id is read
        // from the source model.
        for (int Row = 0; Row < m_pPassiveAbilityList->rowCount(); ++Row) {
            const QModelIndex Source = m_pPassiveAbilityList->mapToSource(m_pPassiveAbilityList->index(Row, 0));
            if (Source.data(TPassiveAbilityListDataModel::EnumIdRole).toUInt() == m_SelectedPassiveAbility) {
                return static_cast<uint>(Row);
            }
        }
    }
    // No match gives the largest uint, 4294967295 with 32 bits.
    return static_cast<uint>(-1);
}

QString TAssignPassiveAbilityActionDialogController::passiveAbilityName() const
{
    // Without a storage the lookup is skipped and the name is empty.
    const auto Info = m_pPassiveAbilityInfoStorage
        ? m_pPassiveAbilityInfoStorage->findPassiveAbilityInfo(m_SelectedPassiveAbility)
        : std::nullopt;
    return Info ? Info->name() : QString();
}

QString TAssignPassiveAbilityActionDialogController::passiveAbilityIconUrl() const
{
    const auto Info = m_pPassiveAbilityInfoStorage
        ? m_pPassiveAbilityInfoStorage->findPassiveAbilityInfo(m_SelectedPassiveAbility)
        : std::nullopt;
    return Info ? zarno::shared::passiveAbilityIconUrl(Info->iconIndex) : QString();
}

QVariant TAssignPassiveAbilityActionDialogController::passiveAbilityListModel() const
{
    return QVariant::fromValue<QObject*>(m_pPassiveAbilityList.get());
}

void TAssignPassiveAbilityActionDialogController::passiveAbilitySelected(uint PassiveAbilityEnumId)
{
    const auto Ability = static_cast<zarno::game::EPassiveAbility>(PassiveAbilityEnumId);
    // Picking the current ability again emits nothing, so a view that writes its selection back
    // causes no further round.
    if (Ability != m_SelectedPassiveAbility) {
        m_SelectedPassiveAbility = Ability;
        Q_EMIT selectedPassiveAbilityChanged();
    }
}

void TAssignPassiveAbilityActionDialogController::onApplyClicked()
{
    // Nothing is requested without a choice, but onOkClicked() still closes the dialog.
    if (m_SelectedPassiveAbility == 0) {
        return;
    }
    Q_EMIT selectedPassiveAbilityChanged();
    Q_EMIT requestAssignPassiveAbility(m_ButtonID, m_SelectedPassiveAbility);
}

void TAssignPassiveAbilityActionDialogController::onOkClicked()
{
    // Applying has to come first: onCloseClicked() sets the choice to 0, and onApplyClicked()
    // would then return without a request.
    onApplyClicked();
    onCloseClicked();
}

void TAssignPassiveAbilityActionDialogController::onCloseClicked()
{
    m_SelectedPassiveAbility = 0;
    closeDialog();
}

void TAssignPassiveAbilityActionDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/AssignPassiveAbilityActionDialog.qml")));
}

} // namespace zarno::gamewindow

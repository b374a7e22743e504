/*
 * Declares the controller through which QML shows and changes the passive ability meant for an
 * action button. The properties describing the choice are read again on
 * selectedPassiveAbilityChanged, while the list model is constant for the controller's life. The
 * result leaves only through requestAssignPassiveAbility, so a receiver has to be connected for a
 * button to change.
 */
#pragma once

#include "gamewindow/options/TAssignActionDialogControllerBase.h"
#include "player/tables/EPassiveAbility.h"

#include <QString>
#include <QVariant>

#include <memory>

namespace zarno::game {
class TPassiveAbilityInfoStorage;
}

namespace zarno::gamewindow {

class TPassiveAbilityListDataModelSortFilterProxy;

// Assigns a passive ability to an action button; the choice is reported, never stored here.
class TAssignPassiveAbilityActionDialogController : public TAssignActionDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(uint passiveAbilityListIndex READ passiveAbilityListIndex NOTIFY selectedPassiveAbilityChanged)
    Q_PROPERTY(QString passiveAbilityName READ passiveAbilityName NOTIFY selectedPassiveAbilityChanged)
    Q_PROPERTY(QString passiveAbilityIconUrl READ passiveAbilityIconUrl NOTIFY selectedPassiveAbilityChanged)
    Q_PROPERTY(QVariant passiveAbilityListModel READ passiveAbilityListModel CONSTANT)

public:
    TAssignPassiveAbilityActionDialogController(zarno::game::TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage,
        quint8 ActionBarId, QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    // Defined in the .cpp, since the unique_ptr can delete the proxy only where its type is
    // complete.
    ~TAssignPassiveAbilityActionDialogController() override;

    // Preselects the first ability of the list.
    void openForButton(TActionButtonID ButtonId) override;
    virtual void openWithAction(TActionButtonID ButtonId, zarno::game::EPassiveAbility PassiveAbility);

    // A row of the sorted proxy, or the largest uint when the choice is not in the list.
    virtual uint passiveAbilityListIndex() const;
    virtual QString passiveAbilityName() const;
    virtual QString passiveAbilityIconUrl() const;
    virtual QVariant passiveAbilityListModel() const;

    zarno::game::EPassiveAbility selectedPassiveAbility() const { return m_SelectedPassiveAbility; }
    TPassiveAbilityListDataModelSortFilterProxy& passiveAbilityList() const { return *m_pPassiveAbilityList; }

public Q_SLOTS:
    void onOkClicked();
    void onApplyClicked();
    void passiveAbilitySelected(uint PassiveAbilityEnumId);
    void onCloseClicked() override;

Q_SIGNALS:
    void selectedPassiveAbilityChanged();
    void requestAssignPassiveAbility(
        zarno::gamewindow::TActionButtonID ButtonId, zarno::game::EPassiveAbility PassiveAbility);

protected:
    void createDialogItem() override;

private:
    // Not owned; when null, name and icon URL are empty.
    zarno::game::TPassiveAbilityInfoStorage* m_pPassiveAbilityInfoStorage;
    std::unique_ptr<TPassiveAbilityListDataModelSortFilterProxy> m_pPassiveAbilityList;
    // 0 means that nothing is chosen, and onApplyClicked() then requests nothing.
    zarno::game::EPassiveAbility m_SelectedPassiveAbility = 0;
};

} // namespace zarno::gamewindow

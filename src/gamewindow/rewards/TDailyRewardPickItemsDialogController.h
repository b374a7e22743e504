#pragma once

#include "dailyreward/TDailyRewardItemWithCount.h"
#include "gamewindow/shell/TDialogControllerBase.h"
#include "shared/TQtConnectionManager.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

namespace zarno::dailyreward {
class TDailyRewardPickItems;
class TQmlObjectToPick;
} // namespace zarno::dailyreward

namespace zarno::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace zarno::game

namespace zarno::gamewindow {

// The choice of the objects of a pick-items reward: as many in total as the reward allows and no heavier than the
// character can carry. Lives inside the reward wall, which opens it for the due reward and hears its answer.
class TDailyRewardPickItemsDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> objectToPickModel READ objectToPickModel CONSTANT)
    Q_PROPERTY(uint totalPickCount READ totalPickCount CONSTANT)
    Q_PROPERTY(uint pickCountLeft READ pickCountLeft NOTIFY selectionChanged)
    Q_PROPERTY(uint currentPickCount READ currentPickCount NOTIFY selectionChanged)
    Q_PROPERTY(QString capacity READ capacity NOTIFY selectionChanged)
    Q_PROPERTY(QString currentTotalWeight READ currentTotalWeight NOTIFY selectionChanged)
    Q_PROPERTY(bool isTooHeavy READ isTooHeavy NOTIFY selectionChanged)

public:
    TDailyRewardPickItemsDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TDailyRewardPickItemsDialogController() override;

    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    void setPremiumTimeStorage(std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage);

    QList<QObject*> objectToPickModel() const { return m_ObjectToPickModel; }
    uint totalPickCount() const;
    uint pickCountLeft() const;
    uint currentPickCount() const { return m_CurrentPickCount; }
    // Free capacity in ounces with two decimals; "0.00" without a session.
    QString capacity() const;
    QString currentTotalWeight() const;
    bool isTooHeavy() const;

public Q_SLOTS:
    // Opens for the due reward when it is a pick-items one; otherwise nothing happens.
    void showDialog() override;
    void closeDialog() override;
    void closeButtonClicked();
    void okButtonClicked();
    void onAmountChagned();

Q_SIGNALS:
    void itemsPicked(zarno::dailyreward::TDailyRewardItemWithCountList PickedItems);
    void selectionChanged();

protected:
    void createDialogItem() override;

private:
    std::shared_ptr<zarno::dailyreward::TDailyRewardPickItems> dueReward() const;
    quint32 freeCapacity() const;
    void forgetSelection();
    void keepObjectsUntilTheViewIsGone();

    ::shared::TQtConnectionManager m_AmountConnections;
    // The free capacity the view compares with can change while the dialog is open.
    ::shared::TQtConnectionManager m_PlayerDataConnections;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::shared_ptr<zarno::dailyreward::TDailyRewardPickItems> m_pReward;
    std::vector<std::shared_ptr<zarno::dailyreward::TQmlObjectToPick>> m_ObjectsToPick;
    QList<QObject*> m_ObjectToPickModel;
    quint8 m_CurrentPickCount = 0;
    quint32 m_CurrentTotalWeight = 0;
};

} // namespace zarno::gamewindow

#pragma once

#include "dailyreward/TDailyRewardItemWithCount.h"
#include "protobuf/ProtocolForward.h"

#include <QObject>
#include <QString>

#include <memory>

namespace zarno::appearances {
class TAppearanceInstanceFactory;
}

namespace zarno::container {
class TObjectAppearanceInstanceInfoStorage;
}

namespace zarno::input {
class IGameAction;
}

namespace zarno::dailyreward {

class TDailyRewardStorage;

// Turns the server's daily reward messages into the state of the daily reward storage, announces the opening and
// closing of the reward wall and the collection state as game actions, passes the resting-area state on to the
// inventory panel and builds the three daily reward requests. Names and weights of the rewards' objects go to the
// session's object info storage, so the dialogs find them later.
class TDailyRewardProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TDailyRewardProtocolMessageHandler(std::shared_ptr<TDailyRewardStorage> pDailyRewardStorage,
        std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<zarno::container::TObjectAppearanceInstanceInfoStorage> pObjectInfoStorage);
    ~TDailyRewardProtocolMessageHandler() override;

    virtual void requestOpenRewardWall();
    virtual void requestDailyRewardHistory();
    virtual void collectFixedItemsDailyReward(bool UseInstantRewardAccess);
    virtual void collectDailyReward(bool UseInstantRewardAccess, TDailyRewardItemWithCountList PickedItems);

public Q_SLOTS:
    // An unknown collectability or history kind throws std::invalid_argument, and a set without two known rewards
    // std::runtime_error: both leave the slot for the packet processing, which logs them. What was stored before
    // the throw stays.
    virtual void handleRestingAreaStateMessage(
        zarno::protobuf::protocol::GameserverMessageRestingAreaState RestingAreaStateMessage);
    virtual void handleOpenRewardWallMessage(
        zarno::protobuf::protocol::GameserverMessageOpenRewardWall OpenRewardWallMessage);
    virtual void handleCloseRewardWallMessage(
        zarno::protobuf::protocol::GameserverMessageCloseRewardWall CloseRewardWallMessage);
    virtual void handleResourceBalanceMessage(
        zarno::protobuf::protocol::GameserverMessageResourceBalance ResourceBalanceMessage);
    virtual void handleDailyRewardBasicMessage(
        zarno::protobuf::protocol::GameserverMessageDailyRewardBasic DailyRewardBasicMessage);
    virtual void handleDailyRewardHistoryMessage(
        zarno::protobuf::protocol::GameserverMessageDailyRewardHistory DailyRewardHistoryMessage);
    virtual void handleDailyRewardCollectionStateMessage(
        zarno::protobuf::protocol::GameserverMessageDailyRewardCollectionState DailyRewardCollectionStateMessage);
    virtual void handleShowMessageDialogMessage(
        zarno::protobuf::protocol::GameserverMessageShowMessageDialog ShowMessageDialogMessage);

Q_SIGNALS:
    void restingAreaStateChanged(bool InRestingArea, bool HasBonus, QString BonusText);
    void sendOpenRewardWall(zarno::protobuf::protocol::GameclientMessageOpenRewardWall OpenRewardWallMessage);
    void sendDailyRewardHistory(
        zarno::protobuf::protocol::GameclientMessageDailyRewardHistory DailyRewardHistoryMessage);
    void sendCollectDailyReward(
        zarno::protobuf::protocol::GameclientMessageCollectDailyReward CollectDailyRewardMessage);
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private:
    void addDailyReward(const zarno::protobuf::protocol::DailyReward& Reward, bool IsPremium);
    void publishSimpleGameAction(int Type);

    std::shared_ptr<TDailyRewardStorage> m_pDailyRewardStorage;
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<zarno::container::TObjectAppearanceInstanceInfoStorage> m_pObjectInfoStorage;
};

} // namespace zarno::dailyreward

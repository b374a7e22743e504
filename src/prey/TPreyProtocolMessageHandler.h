#pragma once

#include "cyclopedia/TRaceInfo.h"
#include "prey/TPreyHuntingTaskRaceInfo.h"
#include "prey/TPreyId.h"
#include "prey/TPreyMonsterInformation.h"
#include "protobuf/ProtocolForward.h"
#include "protocol/types/EPreyAutomaticExtendType.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace google::protobuf {
template <typename TElement> class RepeatedPtrField;
}

namespace zarno::appearances {
class TAppearanceInstanceFactory;
}

namespace zarno::prey {

class TPreyHuntingTaskStorage;
class TPreyStorage;

// The prey area's link to the game server: writes the prey and hunting-task messages into the two storages, keeps
// their cross-references current, passes the server's prey texts on and builds the two prey client messages.
// A message with a value the client does not know is dropped and logged; within a prey data message nothing is
// written before every value has been converted.
class TPreyProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TPreyProtocolMessageHandler(std::shared_ptr<TPreyStorage> pPreyStorage,
        std::shared_ptr<TPreyHuntingTaskStorage> pHuntingTaskStorage,
        std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory);
    ~TPreyProtocolMessageHandler() override;

    virtual void sendBonusReroll(TPreyId PreyId);
    virtual void sendListReroll(TPreyId PreyId);
    virtual void sendSelectMonsterFromList(TPreyId PreyId, quint8 Index);
    virtual void sendFreezeAndShowBestiaryMonsters(TPreyId PreyId);
    virtual void sendSelectBestiaryMonster(TPreyId PreyId, zarno::cyclopedia::TMonsterRaceID RaceId);
    // Throws std::invalid_argument "Invalid enum value" for a type outside 0 to 2; nothing is sent then.
    virtual void sendSetAutomaticExtendType(TPreyId PreyId, EPreyAutomaticExtendType Type);
    virtual void sendHuntingTaskListReroll(TPreyHuntingTaskID TaskId);
    virtual void sendHuntingTaskEnableRaceSelection(TPreyHuntingTaskID TaskId);
    virtual void sendHuntingTaskStart(
        TPreyHuntingTaskID TaskId, zarno::cyclopedia::TMonsterRaceID RaceId, bool BigHuntAmountSelected);
    virtual void sendHuntingTaskCancel(TPreyHuntingTaskID TaskId);
    virtual void sendHuntingTaskRewardReroll(TPreyHuntingTaskID TaskId);
    virtual void sendHuntingTaskClaimReward(TPreyHuntingTaskID TaskId);
    virtual TPreyMonsterInformation makePreyMonsterInformation(
        const zarno::protobuf::protocol::NameAndOutfit& Record) const;

public Q_SLOTS:
    void handlePreyTimeLeftMessage(zarno::protobuf::protocol::GameserverMessagePreyTimeLeft PreyTimeLeftMessage);
    void handlePreyDataMessage(zarno::protobuf::protocol::GameserverMessagePreyData PreyDataMessage);
    void handlePreyPricesMessage(zarno::protobuf::protocol::GameserverMessagePreyPrices PreyPricesMessage);
    // Only the prey wildcards (type 10) and the hunting-task tokens (type 50).
    virtual void handleResourceBalanceMessage(
        zarno::protobuf::protocol::GameserverMessageResourceBalance ResourceBalanceMessage);
    // Only the prey message and prey error dialogs (types 20 and 21).
    virtual void handleShowMessageDialogMessage(
        zarno::protobuf::protocol::GameserverMessageShowMessageDialog ShowMessageDialogMessage);
    void handlePreyHuntingTaskDataMessage(
        zarno::protobuf::protocol::GameserverMessagePreyHuntingTaskData PreyHuntingTaskDataMessage);
    void handlePreyHuntingTaskBaseDataMessage(
        zarno::protobuf::protocol::GameserverMessagePreyHuntingTaskBaseData PreyHuntingTaskBaseDataMessage);

Q_SIGNALS:
    void sendPreyAction(zarno::protobuf::protocol::GameclientMessagePreyAction PreyActionMessage);
    void sendPreyHuntingTaskAction(
        zarno::protobuf::protocol::GameclientMessagePreyHuntingTaskAction PreyHuntingTaskActionMessage);
    // A prey text of the server, for the prey dialog to show.
    void requestShowMessageDialog(QString Message);

private:
    void applyPreyData(const zarno::protobuf::protocol::GameserverMessagePreyData& Message);
    void applyHuntingTaskData(const zarno::protobuf::protocol::GameserverMessagePreyHuntingTaskData& Message);
    void applyHuntingTaskBaseData(const zarno::protobuf::protocol::GameserverMessagePreyHuntingTaskBaseData& Message);
    std::vector<TPreyHuntingTaskRaceInfo> buildHuntingTaskRaceInfos(
        const google::protobuf::RepeatedPtrField<zarno::protobuf::protocol::PreyHuntingTaskRaceAndUnlockState>& Records)
        const;
    void updateCrossReferences();
    void emitPreyAction(TPreyId PreyId, int Action);
    void emitHuntingTaskAction(TPreyHuntingTaskID TaskId, int Action);

    std::shared_ptr<TPreyStorage> m_pPreyStorage;
    std::shared_ptr<TPreyHuntingTaskStorage> m_pHuntingTaskStorage;
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
};

} // namespace zarno::prey

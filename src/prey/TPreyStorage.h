#pragma once

#include "cyclopedia/TRaceInfo.h"
#include "protocol/types/EPreyAutomaticExtendType.h"
#include "protocol/types/EPreyBonusType.h"
#include "prey/EPreyUnlockOption.h"
#include "prey/TPreyId.h"
#include "prey/TPreyMonsterInformation.h"

#include <QObject>

#include <memory>
#include <set>
#include <unordered_set>
#include <vector>

namespace shared {
class IClockService;
}

namespace zarno::prey {

class TPreyData;

// The session's three prey slots, the prices of the prey actions and the prey wildcard balance. The prey protocol
// message handler is its only writer. An operation given a slot id the storage has no slot for does nothing.
class TPreyStorage : public QObject
{
    Q_OBJECT

public:
    using TRaceIdSet = std::unordered_set<zarno::cyclopedia::TMonsterRaceID>;

    // The clock tells "now" for the free list rerolls; without one the client's clock does.
    explicit TPreyStorage(std::shared_ptr<::shared::IClockService> pClockService = nullptr);
    ~TPreyStorage() override;

    virtual void setTimeUntilFreeListReroll(TPreyId PreyId, qint64 Seconds);
    virtual void setTimeLeft(TPreyId PreyId, qint64 Seconds);
    virtual void setAutomaticExtendType(TPreyId PreyId, EPreyAutomaticExtendType Type);
    // The state setters clear the slot first, so every value they do not set reads as cleared; each marks the
    // slot's data as received.
    virtual void setLocked(TPreyId PreyId, EPreyUnlockOption UnlockOption);
    virtual void setInactive(TPreyId PreyId);
    virtual void setActive(TPreyId PreyId, EPreyBonusType BonusType, quint16 BonusValue, quint8 BonusGrade,
        const TPreyMonsterInformation& Monster);
    virtual void setGridSelection(TPreyId PreyId, const std::vector<TPreyMonsterInformation>& Monsters);
    virtual void setGridSelectionChangeMonster(TPreyId PreyId, EPreyBonusType BonusType, quint16 BonusValue,
        quint8 BonusGrade, const std::vector<TPreyMonsterInformation>& Monsters);
    virtual void setBestiarySelection(TPreyId PreyId, const std::vector<zarno::cyclopedia::TMonsterRaceID>& Races);
    virtual void setBestiarySelectionChangeMonster(TPreyId PreyId, EPreyBonusType BonusType, quint16 BonusValue,
        quint8 BonusGrade, const std::vector<zarno::cyclopedia::TMonsterRaceID>& Races);
    // How many slots left the pending ones (0 or 1).
    virtual int markPreyDataReceived(TPreyId PreyId);
    // Whether the server has sent a state for every slot.
    virtual bool isPreyDataComplete() const;
    virtual std::vector<std::shared_ptr<TPreyData>> preyDatas() const;
    virtual void setListRerollPrice(quint32 Price);
    virtual quint32 listRerollPrice() const;
    virtual void setBonusRerollPrice(quint32 Price);
    virtual quint32 bonusRerollPrice() const;
    virtual bool bonusRerollPossible() const;
    virtual void setChoosePreyPrice(quint32 Price);
    virtual quint32 choosePreyPrice() const;
    virtual bool choosePreyPossible() const;
    virtual void setPreyWildcardAmount(quint32 Amount);
    virtual quint32 preyWildcardAmount() const;
    // The bestiary races of the active slots' creatures, matched by name ignoring case; 0 for a name the bestiary
    // lacks.
    virtual TRaceIdSet activePreyRaces() const;
    virtual void setHuntingTaskRaces(const TRaceIdSet& Races);

Q_SIGNALS:
    void listRerollPriceChanged();
    void bonusRerollPriceChanged();
    void bonusRerollPossibleChanged();
    void choosePreyPriceChanged();
    void choosePreyPossibleChanged();
    void preyWildcardAmountChanged();

private:
    TPreyData* slotOf(TPreyId PreyId) const;
    qint64 nowSeconds() const;

    std::vector<std::shared_ptr<TPreyData>> m_Slots;
    std::set<TPreyId> m_PendingSlots;
    quint32 m_ListRerollPrice = 0;
    quint32 m_BonusRerollPrice = 0;
    quint32 m_ChoosePreyPrice = 0;
    quint32 m_PreyWildcardAmount = 0;
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

} // namespace zarno::prey

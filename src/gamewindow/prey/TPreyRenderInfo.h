/*
 * Declares the object through which QML sees a single prey slot. Changes come in as signals of the
 * slot data and go on as the NOTIFY signals of the properties, whose getters then fetch the
 * current value. Clicks leave through publishGameAction or a request signal; the slot data is not
 * modified here, so a result shows up only once the slot reports it. Whoever creates the object
 * has to connect those outgoing signals for the clicks to have an effect.
 */
#pragma once

#include "prey/TPreyId.h"
#include "protocol/types/EPreyAutomaticExtendType.h"
#include "shared/TQtConnectionManager.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace shared {
class IClockService;
}

namespace zarno::input {
class IGameAction;
}

namespace zarno::prey {
class TPreyData;
}

namespace zarno::gamewindow {

class TPreyBestiarySelectionSortProxyModel;

// What the prey views show of one prey slot: its state as flags, its times, bonus and creature as texts and
// pictures, the grid of a list reroll and the filtered bestiary choice. Clicks on paid actions become requests
// that the prey page confirms; the rest become game actions.
class TPreyRenderInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint preyId READ preyId CONSTANT)
    Q_PROPERTY(bool isLocked READ isLocked NOTIFY stateChanged)
    Q_PROPERTY(bool isInactive READ isInactive NOTIFY stateChanged)
    Q_PROPERTY(bool isActive READ isActive NOTIFY stateChanged)
    Q_PROPERTY(bool isSelecting READ isSelecting NOTIFY stateChanged)
    Q_PROPERTY(bool isGridSelecting READ isGridSelecting NOTIFY stateChanged)
    Q_PROPERTY(bool isBestiarySelecting READ isBestiarySelecting NOTIFY stateChanged)
    Q_PROPERTY(EQmlPreyUnlockOption unlockOption READ unlockOption NOTIFY stateChanged)
    Q_PROPERTY(QString timeLeft READ timeLeft NOTIFY timeLeftChanged)
    Q_PROPERTY(double timeLeftProgress READ timeLeftProgress NOTIFY timeLeftChanged)
    Q_PROPERTY(QString bonusIcon READ bonusIcon NOTIFY bonusChanged)
    Q_PROPERTY(QString bonusIconSmall READ bonusIconSmall NOTIFY bonusChanged)
    Q_PROPERTY(QString bonusValueText READ bonusValueText NOTIFY bonusChanged)
    Q_PROPERTY(uint bonusGrade READ bonusGrade NOTIFY bonusChanged)
    Q_PROPERTY(uint maximumBonusGrade READ maximumBonusGrade NOTIFY bonusChanged)
    Q_PROPERTY(QString bonusGradeText READ bonusGradeText NOTIFY bonusChanged)
    Q_PROPERTY(QString bonusTypeText READ bonusTypeText NOTIFY bonusChanged)
    Q_PROPERTY(QString preyDescription READ preyDescription NOTIFY bonusChanged)
    Q_PROPERTY(QString monsterName READ monsterName NOTIFY monsterChanged)
    Q_PROPERTY(uint monsterOutfitId READ monsterOutfitId NOTIFY monsterChanged)
    Q_PROPERTY(QColor monsterHeadColor READ monsterHeadColor NOTIFY monsterChanged)
    Q_PROPERTY(QColor monsterTorsoColor READ monsterTorsoColor NOTIFY monsterChanged)
    Q_PROPERTY(QColor monsterLegsColor READ monsterLegsColor NOTIFY monsterChanged)
    Q_PROPERTY(QColor monsterDetailColor READ monsterDetailColor NOTIFY monsterChanged)
    Q_PROPERTY(bool monsterFirstAddOn READ monsterFirstAddOn NOTIFY monsterChanged)
    Q_PROPERTY(bool monsterSecondAddOn READ monsterSecondAddOn NOTIFY monsterChanged)
    Q_PROPERTY(bool hasFreeListReroll READ hasFreeListReroll NOTIFY timeUntilFreeListRerollChanged)
    Q_PROPERTY(QString timeToFreeListReroll READ timeToFreeListReroll NOTIFY timeUntilFreeListRerollChanged)
    Q_PROPERTY(
        double timeToFreeListRerollProgress READ timeToFreeListRerollProgress NOTIFY timeUntilFreeListRerollChanged)
    Q_PROPERTY(QList<QObject*> listRerollData READ listRerollData NOTIFY listRerollDataChanged)
    Q_PROPERTY(EQMLPreyAutomaticExtendType automaticPreyExtendType READ automaticPreyExtendType NOTIFY
            automaticExtendTypeChanged)
    Q_PROPERTY(QString automaticExtendTypeText READ automaticExtendTypeText NOTIFY automaticExtendTypeChanged)
    Q_PROPERTY(QObject* bestiarySelectionModel READ bestiarySelectionModel NOTIFY bestiarySelectionDataChanged)

public:
    // unlockOption() chooses among these values by number, with 0 and 1 as its explicit cases and
    // UNLOCK_OPTION_NONE for the rest.
    enum EQmlPreyUnlockOption {
        UNLOCK_OPTION_PREMIUM_OR_STORE = 0,
        UNLOCK_OPTION_STORE = 1,
        UNLOCK_OPTION_NONE = 2,
    };
    // Q_ENUM enters the names into the meta-object, which lets QML use them, and has to stand
    // after the enum it names.
    Q_ENUM(EQmlPreyUnlockOption)

    enum EQMLPreyAutomaticExtendType {
        // The numbers are those automaticPreyExtendType() expects from the slot data: 1 and 2 are
        // mapped explicitly, and any other number reads as NOT_EXTENDING.
        NOT_EXTENDING = 0,
        BONUS_REROLL = 1,
        LOCK_PREY = 2,
    };
    Q_ENUM(EQMLPreyAutomaticExtendType)

    // Only for QML's registration, which needs a creatable type: it has no slot and shows nothing.
    explicit TPreyRenderInfo(QObject* pParent = nullptr);
    // Throws std::invalid_argument "PreyRenderInfo created without PreyData" without a slot. The clock tells "now"
    // for the free list reroll; without one the client's clock does.
    TPreyRenderInfo(
        std::shared_ptr<zarno::prey::TPreyData> pPreyData, std::shared_ptr<::shared::IClockService> pClockService);
    // Defined in the source file because the bestiary proxy is only forward-declared here, and
    // unique_ptr needs the complete type to delete it.
    ~TPreyRenderInfo() override;

    uint preyId() const;
    bool isLocked() const;
    bool isInactive() const;
    bool isActive() const;
    bool isSelecting() const;
    bool isGridSelecting() const;
    bool isBestiarySelecting() const;
    EQmlPreyUnlockOption unlockOption() const;
    QString timeLeft() const;
    double timeLeftProgress() const;
    QString bonusIcon() const;
    QString bonusIconSmall() const;
    QString bonusValueText() const;
    uint bonusGrade() const;
    uint maximumBonusGrade() const { return MaximumBonusGrade; }
    QString bonusGradeText() const;
    QString bonusTypeText() const;
    QString preyDescription() const;
    QString monsterName() const;
    uint monsterOutfitId() const;
    QColor monsterHeadColor() const;
    QColor monsterTorsoColor() const;
    QColor monsterLegsColor() const;
    QColor monsterDetailColor() const;
    bool monsterFirstAddOn() const;
    bool monsterSecondAddOn() const;
    bool hasFreeListReroll() const;
    QString timeToFreeListReroll() const;
    double timeToFreeListRerollProgress() const;
    // The entries are deleted at the next change of the monster list, so a copy of this list must
    // not be used after listRerollDataChanged.
    QList<QObject*> listRerollData() const { return m_ListRerollData; }
    EQMLPreyAutomaticExtendType automaticPreyExtendType() const;
    QString automaticExtendTypeText() const;
    QObject* bestiarySelectionModel() const;
    // Seconds until the free list reroll, 0 once it is due; a difference of signed 64-bit times, so a time in the
    // past reads as due.
    qint64 secondsUntilFreeListReroll() const;

    // Sets the number of stars drawn by bonusGradeText() and is what QML reads as
    // maximumBonusGrade, so text and property keep the same limit.
    static constexpr uint MaximumBonusGrade = 10;

public Q_SLOTS:
    void rerollPreyBonusClicked();
    void listRerollClicked();
    void choosePreyClicked();
    void confirmGridPreyCreatureClicked(int Index);
    void confirmBestiaryPreyCreatureClicked(int MonsterRaceID);
    void unlockPermanentlyClicked();
    void unlockWithPermiumClicked();
    // The parameter type is written with its full scope because moc records it as text, and Qt
    // looks the type up by that text when QML calls the slot.
    void autoExtendPreydClicked(zarno::gamewindow::TPreyRenderInfo::EQMLPreyAutomaticExtendType QMLAutoExtendType);
    void setMonsterRacesFilter(const QString& NameFilter);

Q_SIGNALS:
    void stateChanged();
    void unlockOptionChanged();
    void timeLeftChanged();
    void timeUntilFreeListRerollChanged();
    void automaticExtendTypeChanged();
    void bonusChanged();
    void monsterChanged();
    void listRerollDataChanged();
    void bestiarySelectionDataChanged();
    // Carries the actions that need no question from the page: picking a creature from the grid or
    // the bestiary, and opening the store.
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    // Each of the four requests names its slot, so a single listener can serve several slot views
    // and still tell them apart.
    void requestBonusReroll(zarno::prey::TPreyId PreyId);
    void requestListReroll(zarno::prey::TPreyId PreyId);
    void requestChoosePrey(zarno::prey::TPreyId PreyId);
    void requestChangeAutoExtendType(zarno::prey::TPreyId PreyId, zarno::prey::EPreyAutomaticExtendType AutoExtendType);

private Q_SLOTS:
    // Both slots dereference m_pPreyData without a check. They may run only on an object built
    // with slot data, which holds because only that constructor calls and connects them.
    void onMonsterListChanged();
    void onMonsterRaceListChanged();

private:
    // Returns the state as a plain number for the flag getters; without a slot it is the number of
    // EPreyState::Inactive.
    int stateValue() const;
    qint64 nowSeconds() const;
    void clearListRerollData();

    ::shared::TQtConnectionManager m_Connections;
    // Shared ownership keeps the slot data alive as long as this view exists. It is null only in
    // an object made by the QObject-only constructor.
    std::shared_ptr<zarno::prey::TPreyData> m_pPreyData;
    // The entries are created without a parent argument and belong to this object, so replacing
    // the list has to go through clearListRerollData().
    QList<QObject*> m_ListRerollData;
    // Created only by the constructor that takes slot data, so code reachable on a default object
    // has to expect null.
    std::unique_ptr<TPreyBestiarySelectionSortProxyModel> m_pBestiarySelection;
    // The last filter text that was accepted, kept for comparison with the next one.
    QString m_MonsterRacesFilter;
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

} // namespace zarno::gamewindow

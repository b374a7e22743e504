/*
 * Turns the raw data of one prey slot into the flags, texts, fractions and models that QML binds
 * to, and clicks into outgoing signals. The simple getters compute their value from the slot on
 * each call, so forwarding the slot's change signals is enough to refresh the views. The reroll
 * grid and the bestiary rows are stored instead and are rebuilt as a whole when the slot reports a
 * change. Getters that read the slot fall back to a neutral value when there is none.
 */
#include "gamewindow/prey/TPreyRenderInfo.h"

#include "cyclopedia/RaceTables.h"
#include "gamewindow/prey/TListRerollEntryInfo.h"
#include "gamewindow/prey/TPreyBestiarySelectionSortProxyModel.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "gameactions/actions/features/TGameActionSelectPreyMonsterFromBestiary.h"
#include "gameactions/actions/features/TGameActionSelectPreyMonsterFromList.h"
#include "prey/PreyClock.h"
#include "prey/TPreyData.h"
#include "qmlcomponents/appearance/AppearanceInstanceQmlConversions.h"
#include "shared/net/ImageUrls.h"
#include "shared/text/DurationFormatting.h"
#include "shared/text/WordCapitalization.h"

#include <stdexcept>
#include <utility>

namespace zarno::gamewindow {

namespace {

using zarno::prey::EPreyBonusType;
using zarno::prey::EPreyState;

// Seconds of an active prey and of the free-reroll wait that fill their bars.
constexpr double PreyDurationSeconds = 7200.0;
// 7200 seconds are 2 hours and 72000 seconds are 20 hours. Both are doubles so that the divisions
// below keep their fraction: 3600 / 7200.0 is 0.5, while integers would give 0.
constexpr double FreeListRerollWaitSeconds = 72000.0;


} // namespace

TPreyRenderInfo::TPreyRenderInfo(QObject* pParent)
    : QObject(pParent)
{
}

TPreyRenderInfo::TPreyRenderInfo(
    std::shared_ptr<zarno::prey::TPreyData> pPreyData, std::shared_ptr<::shared::IClockService> pClockService)
    : m_pBestiarySelection(std::make_unique<TPreyBestiarySelectionSortProxyModel>())
    , m_pClockService(std::move(pClockService))
{
    // Column and order are set once, before there are any rows. The later rebuilds rely on this
    // and only call invalidate().
    m_pBestiarySelection->sort(0, Qt::AscendingOrder);
    // The check has to come before the connections and the two rebuild calls below, which
    // dereference the slot without looking.
    if (!pPreyData) {
        throw std::invalid_argument("PreyRenderInfo created without PreyData");
    }
    zarno::prey::registerPreyMetaTypes();
    m_pPreyData = std::move(pPreyData);
    using zarno::prey::TPreyData;
    // A raw pointer is enough for the connections, since m_pPreyData keeps the slot alive and the
    // destructor cuts them before that member is released.
    const TPreyData* pSlot = m_pPreyData.get();
    m_Connections.add(connect(pSlot, &TPreyData::stateChanged, this, &TPreyRenderInfo::stateChanged));
    m_Connections.add(connect(pSlot, &TPreyData::unlockOptionChanged, this, &TPreyRenderInfo::unlockOptionChanged));
    m_Connections.add(connect(pSlot, &TPreyData::timeLeftChanged, this, &TPreyRenderInfo::timeLeftChanged));
    m_Connections.add(connect(
        pSlot, &TPreyData::timeUntilFreeListRerollChanged, this, &TPreyRenderInfo::timeUntilFreeListRerollChanged));
    m_Connections.add(
        connect(pSlot, &TPreyData::automaticExtendTypeChanged, this, &TPreyRenderInfo::automaticExtendTypeChanged));
    m_Connections.add(connect(pSlot, &TPreyData::bonusChanged, this, &TPreyRenderInfo::bonusChanged));
    m_Connections.add(connect(pSlot, &TPreyData::monsterInformationChanged, this, &TPreyRenderInfo::monsterChanged));
    m_Connections.add(connect(pSlot, &TPreyData::monsterListChanged, this, &TPreyRenderInfo::onMonsterListChanged));
    m_Connections.add(
        connect(pSlot, &TPreyData::monsterRaceListChanged, this, &TPreyRenderInfo::onMonsterRaceListChanged));
    // The hunting task races change only a flag within the bestiary rows, but rows are always
    // rebuilt together, so both signals end in the same slot.
    m_Connections.add(
        connect(pSlot, &TPreyData::huntingTaskRacesChanged, this, &TPreyRenderInfo::onMonsterRaceListChanged));
    // The signals report later changes only, so what the slot already holds is loaded here once.
    onMonsterRaceListChanged();
    onMonsterListChanged();
}

TPreyRenderInfo::~TPreyRenderInfo()
{
    // Cutting the connections first keeps a change of the slot from refilling the grid while its
    // entries are being deleted.
    m_Connections.disconnectAll();
    clearListRerollData();
}

// The flags below compare this number with literals. Renumbering EPreyState would change their
// meaning without any compile error, so both have to be changed together.
int TPreyRenderInfo::stateValue() const
{
    return m_pPreyData ? static_cast<int>(m_pPreyData->state()) : static_cast<int>(EPreyState::Inactive);
}

qint64 TPreyRenderInfo::nowSeconds() const
{
    return zarno::prey::preyNowSeconds(m_pClockService);
}

uint TPreyRenderInfo::preyId() const
{
    return m_pPreyData ? m_pPreyData->preyId() : 0;
}

bool TPreyRenderInfo::isLocked() const
{
    return stateValue() == 0;
}

// Inactive and selecting do not exclude each other. State 3 is inactive, selecting and grid
// selecting at once; state 4 is selecting and grid selecting, but not inactive. States 5 and 6
// form the same pair for the bestiary.
bool TPreyRenderInfo::isInactive() const
{
    const int State = stateValue();
    return State == 1 || State == 3 || State == 5;
}

bool TPreyRenderInfo::isActive() const
{
    return stateValue() == 2;
}

// The range is the union of the grid states 3 and 4 and the bestiary states 5 and 6. A further
// selection state would have to be added here and in one of the two narrower checks.
bool TPreyRenderInfo::isSelecting() const
{
    const int State = stateValue();
    return State >= 3 && State <= 6;
}

bool TPreyRenderInfo::isGridSelecting() const
{
    const int State = stateValue();
    return State == 3 || State == 4;
}

bool TPreyRenderInfo::isBestiarySelecting() const
{
    const int State = stateValue();
    return State == 5 || State == 6;
}

// The explicit cases keep a number outside the QML enum from reaching the views: whatever is
// neither 0 nor 1 becomes UNLOCK_OPTION_NONE.
TPreyRenderInfo::EQmlPreyUnlockOption TPreyRenderInfo::unlockOption() const
{
    switch (m_pPreyData ? static_cast<int>(m_pPreyData->unlockOption()) : UNLOCK_OPTION_NONE) {
    case 0:
        return UNLOCK_OPTION_PREMIUM_OR_STORE;
    case 1:
        return UNLOCK_OPTION_STORE;
    default:
        return UNLOCK_OPTION_NONE;
    }
}

// There are three cases: 0 or less gives an empty text, 1 to 59 seconds give the "less than one
// minute" text, and from 60 seconds on hours and minutes are formatted.
QString TPreyRenderInfo::timeLeft() const
{
    const qint64 Seconds = m_pPreyData ? m_pPreyData->timeLeft() : 0;
    if (Seconds <= 0) {
        return {};
    }
    return Seconds >= 60 ? zarno::shared::formatHoursMinutes(Seconds) : qtTrId("time_less_than_one_minute");
}

// The fraction shrinks as the prey runs out: 7200 seconds left give 1.0, 1800 give 0.25.
double TPreyRenderInfo::timeLeftProgress() const
{
    return (m_pPreyData ? m_pPreyData->timeLeft() : 0) / PreyDurationSeconds;
}

QString TPreyRenderInfo::bonusIcon() const
{
    return zarno::shared::preyBonusIconPath(
        static_cast<int>(m_pPreyData ? m_pPreyData->bonusType() : EPreyBonusType::None), false);
}

QString TPreyRenderInfo::bonusIconSmall() const
{
    return zarno::shared::preyBonusIconPath(
        static_cast<int>(m_pPreyData ? m_pPreyData->bonusType() : EPreyBonusType::None), true);
}

// Only %1 is a place marker; the last percent sign has no digit after it and stays as it is, so a
// value of 25 becomes "+25%". The question marks depend on the bonus type alone, whatever the
// value is.
QString TPreyRenderInfo::bonusValueText() const
{
    if (!m_pPreyData || m_pPreyData->bonusType() == EPreyBonusType::None) {
        return QStringLiteral("+??%");
    }
    return QStringLiteral("+%1%").arg(m_pPreyData->bonusValue());
}

uint TPreyRenderInfo::bonusGrade() const
{
    return m_pPreyData ? m_pPreyData->bonusGrade() : 0;
}

// The text has ten characters for every grade: grade 3 gives three filled stars and seven hollow
// ones, and a grade above 10 still gives ten filled ones.
QString TPreyRenderInfo::bonusGradeText() const
{
    QString Stars;
    for (uint Position = 0; Position < MaximumBonusGrade; ++Position) {
        Stars += Position < bonusGrade() ? QChar(0x2605) : QChar(0x2606);
    }
    return Stars;
}

QString TPreyRenderInfo::bonusTypeText() const
{
    switch (m_pPreyData ? m_pPreyData->bonusType() : EPreyBonusType::None) {
    case EPreyBonusType::DamageBoost:
        return qtTrId("prey_bonus_type_damage_boost");
    case EPreyBonusType::DamageReduction:
        return qtTrId("prey_bonus_type_damage_reduction");
    case EPreyBonusType::ExperienceBonus:
        return qtTrId("prey_bonus_type_bonus_xp");
    case EPreyBonusType::ImprovedLoot:
        return qtTrId("prey_bonus_type_improved_loot");
    default:
        return qtTrId("prey_bonus_type_name_none");
    }
}

// The value is inserted only into the texts of the four real bonus types. The fallback text gets
// no arg() call, so a translation of it must not contain a place marker.
QString TPreyRenderInfo::preyDescription() const
{
    const quint16 Value = m_pPreyData ? m_pPreyData->bonusValue() : 0;
    switch (m_pPreyData ? m_pPreyData->bonusType() : EPreyBonusType::None) {
    case EPreyBonusType::DamageBoost:
        return qtTrId("prey_bonus_description_damage_boost").arg(Value);
    case EPreyBonusType::DamageReduction:
        return qtTrId("prey_bonus_description_damage_reduction").arg(Value);
    case EPreyBonusType::ExperienceBonus:
        return qtTrId("prey_bonus_description_bonus_xp").arg(Value);
    case EPreyBonusType::ImprovedLoot:
        return qtTrId("prey_bonus_description_improved_loot").arg(Value);
    default:
        return qtTrId("prey_bonus_description_name_none");
    }
}

QString TPreyRenderInfo::monsterName() const
{
    return m_pPreyData ? m_pPreyData->monsterInformation().name : QString();
}

uint TPreyRenderInfo::monsterOutfitId() const
{
    return m_pPreyData ? zarno::qmlcomponents::getQmlTypeID(m_pPreyData->monsterInformation().outfit) : 0;
}

QColor TPreyRenderInfo::monsterHeadColor() const
{
    return m_pPreyData ? zarno::qmlcomponents::getQmlHeadColor(m_pPreyData->monsterInformation().outfit) : QColor();
}

QColor TPreyRenderInfo::monsterTorsoColor() const
{
    return m_pPreyData ? zarno::qmlcomponents::getQmlTorsoColor(m_pPreyData->monsterInformation().outfit) : QColor();
}

QColor TPreyRenderInfo::monsterLegsColor() const
{
    return m_pPreyData ? zarno::qmlcomponents::getQmlLegsColor(m_pPreyData->monsterInformation().outfit) : QColor();
}

QColor TPreyRenderInfo::monsterDetailColor() const
{
    return m_pPreyData ? zarno::qmlcomponents::getQmlDetailColor(m_pPreyData->monsterInformation().outfit) : QColor();
}

bool TPreyRenderInfo::monsterFirstAddOn() const
{
    return m_pPreyData && zarno::qmlcomponents::getQmlFirstAddOn(m_pPreyData->monsterInformation().outfit);
}

bool TPreyRenderInfo::monsterSecondAddOn() const
{
    return m_pPreyData && zarno::qmlcomponents::getQmlSecondAddOn(m_pPreyData->monsterInformation().outfit);
}

// With the next reroll at 1000 and now at 400 the result is 600; with now at 1200 the difference
// is -200 and the result is 0.
qint64 TPreyRenderInfo::secondsUntilFreeListReroll() const
{
    if (!m_pPreyData) {
        return 0;
    }
    const qint64 Remaining = static_cast<qint64>(m_pPreyData->timeOfNextFreeListReroll()) - nowSeconds();
    return Remaining > 0 ? Remaining : 0;
}

// Without a slot this is false although secondsUntilFreeListReroll() returns 0, so 0 seconds alone
// do not prove a free reroll. With a slot the two agree, as both compare the same time with now.
bool TPreyRenderInfo::hasFreeListReroll() const
{
    return m_pPreyData && static_cast<qint64>(m_pPreyData->timeOfNextFreeListReroll()) <= nowSeconds();
}

QString TPreyRenderInfo::timeToFreeListReroll() const
{
    return zarno::shared::formatPreyRerollTime(secondsUntilFreeListReroll());
}

// Measures the wait that remains, not the part that has passed: 72000 seconds give 1.0, 18000 give
// 0.25, and a reroll that is due gives 0.
double TPreyRenderInfo::timeToFreeListRerollProgress() const
{
    return secondsUntilFreeListReroll() / FreeListRerollWaitSeconds;
}

TPreyRenderInfo::EQMLPreyAutomaticExtendType TPreyRenderInfo::automaticPreyExtendType() const
{
    switch (m_pPreyData ? static_cast<int>(m_pPreyData->automaticExtendType()) : 0) {
    case 1:
        return BONUS_REROLL;
    case 2:
        return LOCK_PREY;
    default:
        return NOT_EXTENDING;
    }
}

// Switches on the already mapped QML value, so text and enum cannot disagree. The disabled case
// has a label of its own, because no extension type is selected that could name it.
QString TPreyRenderInfo::automaticExtendTypeText() const
{
    switch (automaticPreyExtendType()) {
    case BONUS_REROLL:
        return QStringLiteral("%1: %2").arg(qtTrId("prey_auto_reroll"), qtTrId("enabled"));
    case LOCK_PREY:
        return QStringLiteral("%1: %2").arg(qtTrId("prey_lock_prey"), qtTrId("enabled"));
    default:
        return QStringLiteral("%1: %2").arg(qtTrId("prey_auto_extend"), qtTrId("disabled"));
    }
}

// The model stays owned by this object; callers get a plain pointer, which is null on an object
// made without a slot.
QObject* TPreyRenderInfo::bestiarySelectionModel() const
{
    return m_pBestiarySelection.get();
}

// Emitting is all that happens, here and in the next two slots. Where nobody listens to the
// requests, a click has no effect.
void TPreyRenderInfo::rerollPreyBonusClicked()
{
    Q_EMIT requestBonusReroll(static_cast<zarno::prey::TPreyId>(preyId()));
}

void TPreyRenderInfo::listRerollClicked()
{
    Q_EMIT requestListReroll(static_cast<zarno::prey::TPreyId>(preyId()));
}

void TPreyRenderInfo::choosePreyClicked()
{
    Q_EMIT requestChoosePrey(static_cast<zarno::prey::TPreyId>(preyId()));
}

// The index must lie between 0 and 255, since the cast keeps only the low eight bits: 256 would be
// sent as 0.
void TPreyRenderInfo::confirmGridPreyCreatureClicked(int Index)
{
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionSelectPreyMonsterFromList>(
        static_cast<quint8>(preyId()), static_cast<quint8>(Index)));
}

// The race id has to fit into 16 bits, so 65535 is the largest value that passes the cast
// unchanged.
void TPreyRenderInfo::confirmBestiaryPreyCreatureClicked(int MonsterRaceID)
{
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionSelectPreyMonsterFromBestiary>(
        static_cast<quint8>(preyId()), static_cast<quint16>(MonsterRaceID)));
}

void TPreyRenderInfo::unlockPermanentlyClicked()
{
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenStore>(
        zarno::store::TStoreOpenParameters { 3, -1, QString(), QString(), 0, 0, 0, 0 }));
}

void TPreyRenderInfo::unlockWithPermiumClicked()
{
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenStore>(
        zarno::store::TStoreOpenParameters { 1, 0, QString(), QString(), -1, 0, 0, 0 }));
}

// The reverse of automaticPreyExtendType(). The choice is not stored here: the views keep showing
// the old type until the slot emits automaticExtendTypeChanged.
void TPreyRenderInfo::autoExtendPreydClicked(EQMLPreyAutomaticExtendType QMLAutoExtendType)
{
    using zarno::prey::EPreyAutomaticExtendType;
    const EPreyAutomaticExtendType Type = QMLAutoExtendType == BONUS_REROLL
        ? EPreyAutomaticExtendType::AutomaticBonusReroll
        : QMLAutoExtendType == LOCK_PREY ? EPreyAutomaticExtendType::LockPrey
                                         : EPreyAutomaticExtendType::NotExtending;
    Q_EMIT requestChangeAutoExtendType(static_cast<zarno::prey::TPreyId>(preyId()), Type);
}

// The stored text serves only to recognise an unchanged filter and save the rebuild; the filtering
// itself is the proxy model's work. The null check covers objects made without a slot, which have
// no model.
void TPreyRenderInfo::setMonsterRacesFilter(const QString& NameFilter)
{
    if (NameFilter == m_MonsterRacesFilter || !m_pBestiarySelection) {
        return;
    }
    m_MonsterRacesFilter = NameFilter;
    onMonsterRaceListChanged();
    m_pBestiarySelection->setNameFilter(NameFilter);
}

// The order matters: the list is emptied and announced while the old entries still exist, so
// bindings can let go of them before they are deleted. Deleting first would leave readers with
// dangling pointers until the signal arrived.
void TPreyRenderInfo::clearListRerollData()
{
    const QList<QObject*> Old = m_ListRerollData;
    m_ListRerollData.clear();
    Q_EMIT listRerollDataChanged();
    qDeleteAll(Old);
}

// Listeners are notified twice per rebuild, first of the empty list by clearListRerollData() and
// then of the filled one. An empty monster list therefore simply leaves the grid empty.
void TPreyRenderInfo::onMonsterListChanged()
{
    clearListRerollData();
    for (const auto& Monster : m_pPreyData->monsterList()) {
        m_ListRerollData.append(new TListRerollEntryInfo(Monster.name, Monster.outfit));
    }
    Q_EMIT listRerollDataChanged();
}

void TPreyRenderInfo::onMonsterRaceListChanged()
{
    const auto Races = m_pPreyData->monsterRaceList();
    const auto HuntingTaskRaces = m_pPreyData->huntingTaskRaces();
    std::vector<TBestiarySelectionInfo> Rows;
    Rows.reserve(Races.size());
    // Each race yields one row with its id, its capitalized name and a flag telling whether it is
    // also a hunting task race. With races 5 and 9 and hunting task race 9, the flags are false
    // and true.
    for (const auto Race : Races) {
        Rows.push_back({ Race, zarno::shared::capitalizeWords(zarno::cyclopedia::getMonsterRaceInfo(Race).name),
            HuntingTaskRaces.count(Race) > 0 });
    }
    m_pBestiarySelection->selectionModel().setRows(Rows);
    // Makes the proxy filter and sort again, now on the new rows.
    m_pBestiarySelection->invalidate();
    Q_EMIT bestiarySelectionDataChanged();
}

} // namespace zarno::gamewindow

/*
 * Feeds the status bar's view from the current game session. The number getters read the player
 * data at the moment they are called, while the skill entries are objects kept here, rebuilt when
 * the session or configuration changes and refreshed in place when player data changes. A menu
 * choice about place, style or skills goes into the character's storage, whose signal leads back
 * to refreshFromConfiguration, so the bar follows the stored settings and not the click itself.
 * Until setGameSession has supplied a session, the numbers are 0, the skill list is empty and the
 * anchor is Invalid.
 */
#include "gamewindow/window/TStatusBarController.h"

#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "cyclopedia/analysers/IExperiencePerHourProvider.h"
#include "cyclopedia/analysers/TProgressStorage.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gamewindow/status/SkillEntryValues.h"
#include "gamewindow/status/TPlayerInventoryAndStatusController.h"
#include "player/TPlayerData.h"
#include "player/TStatusbarStorage.h"
#include "sessioninterface/IGameSession.h"
#include "shared/text/NumberSearchTexts.h"

#include <algorithm>
#include <exception>

namespace zarno::gamewindow {

namespace {

using zarno::game::TSkillsWidgetEntryData;
using zarno::game::TStatusbarStorage;

// Ties a selectable skill to its storage flag, its menu text and its entry type. Rows are found by
// position, so the experience row has to stay at 0, the index that xpSkill and the rebuild treat
// specially. A table with fewer rows than SkillIndexCount would be filled up with null text ids.
struct TStatusBarSkill
{
    TStatusbarStorage::EFlag Flag;
    const char* pMenuTextId;
    int EntryType;
};

// By the bar's own skill index; the storage keeps its flags in another order.
const TStatusBarSkill StatusBarSkills[TStatusBarController::SkillIndexCount] = {
    { TStatusbarStorage::SHOW_EXPERIENCE, "statusbar_show_level", EntryExperience },
    { TStatusbarStorage::SHOW_MAGIC_LEVEL, "statusbar_show_magic_level", EntryMagicLevel },
    { TStatusbarStorage::SHOW_AXE_FIGHTING, "statusbar_show_axe_fighting", EntryAxeFighting },
    { TStatusbarStorage::SHOW_CLUB_FIGHTING, "statusbar_show_club_fighting", EntryClubFighting },
    { TStatusbarStorage::SHOW_DISTANCE_FIGHTING, "statusbar_show_distance_fighting", EntryDistanceFighting },
    { TStatusbarStorage::SHOW_FIST_FIGHTING, "statusbar_show_fist_fighting", EntryFistFighting },
    { TStatusbarStorage::SHOW_SHIELDING, "statusbar_show_shielding", EntryShielding },
    { TStatusbarStorage::SHOW_SWORD_FIGHTING, "statusbar_show_sword_fighting", EntrySwordFighting },
    { TStatusbarStorage::SHOW_FISHING, "statusbar_show_fishing", EntryFishing },
};

// Limited to 0.0 to 1.0; nothing to divide by gives 0.0.
float statusBarFraction(qint64 Current, qint64 Maximum)
{
    // Without this test 0 of 0 would be NaN, which std::min(1.0F, NaN) turns into 1.0, so an empty
    // value would be drawn as a full bar.
    if (Maximum == 0) {
        return 0.0F;
    }
    const float Fraction
        = static_cast<float>(static_cast<quint32>(Current)) / static_cast<float>(static_cast<quint32>(Maximum));
    // 150 of 600 gives 0.25; 700 of 600 gives about 1.17 and is cut to 1.0.
    return std::max(0.0F, std::min(1.0F, Fraction));
}

// Sets the parts that follow the player's values. Bar colour, icon and icon tooltip are left
// alone, because rebuildSkillEntries sets them when it creates the entry.
void updateStatusBarEntryValues(TSkillsWidgetEntryData& Entry, const TSkillEntryValues& Values)
{
    Entry.setValueString(Values.valueString);
    Entry.setProgressBarValue(Values.progressValue);
    Entry.setTooltip(Values.tooltip);
    Entry.setValueStringColor(Values.valueColorType);
}

} // namespace

// The state source starts without a session; setGameSession connects it later.
TStatusBarController::TStatusBarController(
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QObject* pParent)
    : QObject(pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pStateSource(std::make_unique<TPlayerInventoryAndStatusController>(nullptr, nullptr, nullptr))
{
}

// The connections go first so that no session signal reaches a slot while the entries are being
// deleted. The remaining entry is not part of m_SkillEntries and needs its own delete, which does
// nothing when it is null.
TStatusBarController::~TStatusBarController()
{
    m_SessionConnections.disconnectAll();
    qDeleteAll(m_SkillEntries);
    delete m_pRemainingEntry;
}

void TStatusBarController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // The pointer is passed on here before it is moved into the member below; after the move the
    // parameter would be empty.
    m_pStateSource->connectToGameSession(pGameSession);
    // Drops the links to the previous session's objects, which would otherwise go on driving this
    // bar.
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        // One signal is linked straight to the other, so the view hears of new state icons without
        // a slot in between.
        m_SessionConnections.add(
            connect(m_pStateSource.get(), &TPlayerInventoryAndStatusController::playerStatesChanged, this,
                &TStatusBarController::playerStatesChanged));
        // The lookups from here on go through m_pGameSession, so they have to follow its
        // assignment.
        if (const auto pPlayerData = playerData()) {
            m_SessionConnections.add(connect(pPlayerData.get(), &zarno::game::TPlayerData::playerDataChanged, this,
                &TStatusBarController::onPlayerDataChanged));
        }
        if (const auto pStorage = statusbarStorage()) {
            m_SessionConnections.add(connect(pStorage.get(), &TStatusbarStorage::configurationChangedFromUserInput,
                this, &TStatusBarController::refreshFromConfiguration));
        }
        if (const auto pManager = m_pGameSession->getCharacterConfigurationManager()) {
            m_SessionConnections.add(
                connect(pManager.get(), &zarno::config::TCharacterConfigurationManager::configurationLoadedForCharacter,
                    this, &TStatusBarController::refreshFromConfiguration));
        }
    }
    // Runs for an empty session too: that clears the skill entries and takes the anchor back to
    // Invalid.
    refreshAfterSessionChange();
}

int TStatusBarController::maxHitpoints() const
{
    const auto pPlayerData = playerData();
    return pPlayerData ? pPlayerData->getMaxHitpoints() : 0;
}

int TStatusBarController::currentHitpoints() const
{
    const auto pPlayerData = playerData();
    return pPlayerData ? pPlayerData->getHitpoints() : 0;
}

// A fraction from 0.0 to 1.0 despite the name; 0.0 also stands for missing player data.
float TStatusBarController::hitpointsPercent() const
{
    const auto pPlayerData = playerData();
    return pPlayerData ? statusBarFraction(pPlayerData->getHitpoints(), pPlayerData->getMaxHitpoints()) : 0.0F;
}

int TStatusBarController::maxMana() const
{
    const auto pPlayerData = playerData();
    return pPlayerData ? pPlayerData->getMaxMana() : 0;
}

int TStatusBarController::currentMana() const
{
    const auto pPlayerData = playerData();
    return pPlayerData ? pPlayerData->getMana() : 0;
}

float TStatusBarController::manaPercent() const
{
    const auto pPlayerData = playerData();
    return pPlayerData ? statusBarFraction(pPlayerData->getMana(), pPlayerData->getMaxMana()) : 0.0F;
}

int TStatusBarController::manaShield() const
{
    const auto pPlayerData = playerData();
    return pPlayerData ? pPlayerData->getMagicShield() : 0;
}

int TStatusBarController::maxManaShield() const
{
    const auto pPlayerData = playerData();
    return pPlayerData ? pPlayerData->getMaxMagicShield() : 0;
}

float TStatusBarController::manaShieldPercent() const
{
    const auto pPlayerData = playerData();
    return pPlayerData ? statusBarFraction(pPlayerData->getMagicShield(), pPlayerData->getMaxMagicShield()) : 0.0F;
}

// No copy is kept here; the forwarded playerStatesChanged signal tells the view when to read
// again.
QList<QObject*> TStatusBarController::playerStates() const
{
    return m_pStateSource->playerStates();
}

// The entry is a member, so the caller gets a pointer it must not delete. The cast is needed
// because the getter is const while the property hands out a plain QObject pointer.
QObject* TStatusBarController::xpSkill() const
{
    return m_pGameSession && isSkillShown(0) ? const_cast<TSkillsWidgetEntryData*>(&m_ExperienceEntry) : nullptr;
}

QObject* TStatusBarController::remainingSkill() const
{
    return m_RemainingEntryShown ? m_pRemainingEntry : nullptr;
}

// The cast relies on the stored positions using the enum's numbers, and the range test on Top to
// Right staying contiguous. A stored 3 becomes Left; 0 or 5 becomes Invalid.
TStatusBarController::DialogAnchor TStatusBarController::anchorOfPosition(int Position)
{
    return Position >= Top && Position <= Right ? static_cast<DialogAnchor>(Position) : Invalid;
}

// Compact to Parallel are 1 to 3, so a stored 2 gives Large, while 0, 4 or a negative number gives
// Default.
TStatusBarController::DialogStyle TStatusBarController::styleOfStoredStyle(int Style)
{
    return Style >= Compact && Style <= Parallel ? static_cast<DialogStyle>(Style) : Default;
}

int TStatusBarController::skillTypeOfIndex(int Index)
{
    return Index >= 0 && Index < SkillIndexCount ? StatusBarSkills[Index].EntryType : 0;
}

// Fills the shared menu anew at each request, because the offered places and styles and the check
// marks depend on the settings of that moment. Without a menu or a storage it returns before the
// old entries are touched.
void TStatusBarController::requestContextMenu()
{
    const std::shared_ptr<TContextMenuController> pMenu = TContextMenuController::instance();
    const auto pStorage = statusbarStorage();
    if (!pMenu || !pStorage) {
        return;
    }
    pMenu->clearEntries();
    Q_EMIT pMenu->entriesChanged();

    const std::pair<const char*, int> Positions[] = { { "statusbar_position_top", TStatusbarStorage::POSITION_TOP },
        { "statusbar_position_left", TStatusbarStorage::POSITION_LEFT },
        { "statusbar_position_right", TStatusbarStorage::POSITION_RIGHT },
        { "statusbar_position_bottom", TStatusbarStorage::POSITION_BOTTOM } };
    for (const auto& [pTextId, Position] : Positions) {
        // The current place is left out, as choosing it would change nothing. If the stored
        // position matches none of the four, all four are offered.
        if (Position != pStorage->position()) {
            // A plain copy for the lambda, since older C++ standards do not allow capturing a
            // structured binding.
            const int Value = Position;
            // Naming this object as the receiver ends the connection when the controller is
            // destroyed, so the lambda cannot run on a dead pointer.
            connect(pMenu->addEntry(qtTrId(pTextId)), &TContextMenuEntryItem::triggered, this,
                [this, Value]() { setStoragePosition(Value); });
        }
    }
    pMenu->addSeparator();
    const std::pair<const char*, int> Styles[] = { { "statusbar_style_default", TStatusbarStorage::STYLE_DEFAULT },
        { "statusbar_style_compact", TStatusbarStorage::STYLE_COMPACT },
        { "statusbar_style_large", TStatusbarStorage::STYLE_LARGE },
        { "statusbar_style_parallel", TStatusbarStorage::STYLE_PARALLEL } };
    for (const auto& [pTextId, Style] : Styles) {
        if (Style != pStorage->style()) {
            const int Value = Style;
            connect(pMenu->addEntry(qtTrId(pTextId)), &TContextMenuEntryItem::triggered, this,
                [this, Value]() { setStorageStyle(Value); });
        }
    }
    pMenu->addSeparator();
    for (int Index = 0; Index < SkillIndexCount; ++Index) {
        TContextMenuEntryItem* pEntry = pMenu->addEntry(qtTrId(StatusBarSkills[Index].pMenuTextId));
        pEntry->setCheckable(true);
        // The mark is a snapshot taken on opening. The click handler flips the stored flag itself
        // and does not read the mark.
        pEntry->setChecked(pStorage->flag(StatusBarSkills[Index].Flag));
        connect(pEntry, &TContextMenuEntryItem::triggered, this, [this, Index]() { toggleShowSkill(Index); });
    }
    pMenu->addSeparator();
    const std::pair<const char*, zarno::config::EClientOption> Switches[]
        = { { "optionsmenu_statusbar_enabled", zarno::config::EClientOption::statusBarEnabled },
              { "optionsmenu_statuspanel_enabled", zarno::config::EClientOption::statusPanelEnabled } };
    for (const auto& [pTextId, Option] : Switches) {
        TContextMenuEntryItem* pEntry = pMenu->addEntry(qtTrId(pTextId));
        pEntry->setCheckable(true);
        // Without client options both switches appear unchecked, and toggleClientOption does
        // nothing.
        pEntry->setChecked(m_pClientOptions && m_pClientOptions->getBoolOption(Option));
        // Carried as an int because the header does not declare the option enum.
        const int OptionValue = static_cast<int>(Option);
        connect(pEntry, &TContextMenuEntryItem::triggered, this,
            [this, OptionValue]() { toggleClientOption(OptionValue); });
    }
    pMenu->show();
}

void TStatusBarController::onClickedOpenStoreXPBoost()
{
    // A category by kind: the experience boosts.
    zarno::store::TStoreOpenParameters Parameters;
    Parameters.kind = 1;
    Parameters.categoryKind = 1;
    // The controller only publishes the request; opening the store is up to whatever is connected
    // to the signal.
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenStore>(Parameters));
}

// Reached from the storage's signal and after a character's configuration has loaded. Entries are
// rebuilt before the anchor moves, so a view loaded on the anchor change finds the new ones.
// Exceptions are caught here because Qt does not support letting them escape from a slot through
// signal delivery.
void TStatusBarController::refreshFromConfiguration()
{
    try {
        rebuildSkillEntries();
        const auto pStorage = statusbarStorage();
        if (!pStorage) {
            return;
        }
        DialogAnchor Anchor = anchorOfPosition(pStorage->position());
        // With the bar switched off, an Invalid anchor is left as it is and no place is chosen.
        if (Anchor == Invalid && m_pClientOptions
            && m_pClientOptions->getBoolOption(zarno::config::EClientOption::statusBarEnabled)) {
            // The bar is switched on but has no place yet: it goes to the top, and the change is saved.
            pStorage->setPosition(TStatusbarStorage::POSITION_TOP);
            // The storage is written before the signal goes out, because the signal leads straight
            // back into this slot. The nested run then reads the new position; afterwards this
            // outer run carries on with Top.
            Anchor = Top;
            Q_EMIT pStorage->configurationChangedFromUserInput();
        }
        applyAnchorThroughInvalid(Anchor);
        applyStyle(styleOfStoredStyle(pStorage->style()));
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Status bar refresh failed:" << Error.what();
    }
}

// Changes existing entries in place, so the pointers held by the view stay valid. A rebuild is
// needed only when the choice of skills changes.
void TStatusBarController::onPlayerDataChanged()
{
    try {
        Q_EMIT hitpiontManaValuesChanged();
        updateSkillEntryValues();
        Q_EMIT skillsChanged();
        if (const auto pPlayerData = playerData()) {
            const bool Show = pPlayerData->getShowMagicShield();
            // Player data changes for many reasons, so the view is told about the mana shield just
            // when its visibility really flips.
            if (Show != m_ShowManaShield) {
                m_ShowManaShield = Show;
                Q_EMIT showManaShieldChanged();
            }
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Status bar update failed:" << Error.what();
    }
}

std::shared_ptr<zarno::game::TPlayerData> TStatusBarController::playerData() const
{
    return m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
}

// Follows session, configuration manager and progress storage in turn; a null at any step gives a
// null provider, which updateExperienceEntry passes on as a null pointer.
std::shared_ptr<zarno::cyclopedia::IExperiencePerHourProvider> TStatusBarController::experiencePerHourProvider() const
{
    if (!m_pGameSession) {
        return nullptr;
    }
    const auto pManager = m_pGameSession->getCharacterConfigurationManager();
    const auto pProgressStorage = pManager ? pManager->getProgressStorage() : nullptr;
    return pProgressStorage ? pProgressStorage->experiencePerHourProvider() : nullptr;
}

std::shared_ptr<TStatusbarStorage> TStatusBarController::statusbarStorage() const
{
    if (!m_pGameSession) {
        return nullptr;
    }
    const auto pManager = m_pGameSession->getCharacterConfigurationManager();
    return pManager ? pManager->getStatusbarStorage() : nullptr;
}

// The index is tested before the table is read, and a missing session or storage counts as not
// shown. That is why a rebuild without a session ends with no entries.
bool TStatusBarController::isSkillShown(int Index) const
{
    const auto pStorage = statusbarStorage();
    return pStorage && Index >= 0 && Index < SkillIndexCount && pStorage->flag(StatusBarSkills[Index].Flag);
}

// Unlike refreshFromConfiguration, this takes the stored position as it is and does not choose a
// place for a bar that has none. Without a storage the anchor is withdrawn and the style keeps its
// last value.
void TStatusBarController::refreshAfterSessionChange()
{
    rebuildSkillEntries();
    const auto pStorage = statusbarStorage();
    if (!pStorage) {
        if (m_DialogAnchor != Invalid) {
            m_DialogAnchor = Invalid;
            Q_EMIT dialogAnchorChanged();
        }
        return;
    }
    applyAnchorThroughInvalid(anchorOfPosition(pStorage->position()));
    applyStyle(styleOfStoredStyle(pStorage->style()));
}

// From Top to Top it signals twice, with Invalid and then Top; from Invalid to Left once; from Top
// to Invalid once, as the second test finds nothing left to change. The first signal has to go out
// before the new value is set, or a directly connected listener would not see Invalid.
void TStatusBarController::applyAnchorThroughInvalid(DialogAnchor Anchor)
{
    // Passing through Invalid makes the game window reload the bar's view even when the place stays.
    if (m_DialogAnchor != Invalid) {
        m_DialogAnchor = Invalid;
        Q_EMIT dialogAnchorChanged();
    }
    if (Anchor != m_DialogAnchor) {
        m_DialogAnchor = Anchor;
        Q_EMIT dialogAnchorChanged();
    }
}

void TStatusBarController::applyStyle(DialogStyle Style)
{
    if (Style != m_DialogStyle) {
        m_DialogStyle = Style;
        Q_EMIT dialogStyleChanged();
    }
}

// Creates new entry objects for the shown skills and swaps them in. Experience sits outside the
// count, since it has its own line and a permanent entry.
void TStatusBarController::rebuildSkillEntries()
{
    int ShownSkills = 0;
    if (m_pGameSession) {
        for (int Index = 1; Index < SkillIndexCount; ++Index) {
            ShownSkills += isSkillShown(Index) ? 1 : 0;
        }
    }
    // Three shown skills put two in the list and one in the remaining entry; four all go to the
    // list; a single one leaves the list empty.
    m_RemainingEntryShown = ShownSkills % 2 == 1;

    // The old objects are set aside, not deleted, because the view may still hold pointers to them
    // until it has been told of the new ones.
    const QList<QObject*> OldEntries = m_SkillEntries;
    TSkillsWidgetEntryData* pOldRemainingEntry = m_pRemainingEntry;
    m_pRemainingEntry = nullptr;
    m_SkillEntries.clear();

    int SkillsLeft = ShownSkills;
    for (int Index = 0; Index < SkillIndexCount; ++Index) {
        if (!isSkillShown(Index)) {
            continue;
        }
        if (Index == 0) {
            updateExperienceEntry(true);
            continue;
        }
        const int Type = skillTypeOfIndex(Index);
        const TSkillEntryValues Values = skillValuesOfType(Type);
        auto* pEntry = new TSkillsWidgetEntryData(Type, TSkillsWidgetEntryData::NONE);
        // An odd count leaves the last skill alone on a full-width row under the two columns.
        if (m_RemainingEntryShown && SkillsLeft == 1) {
            m_pRemainingEntry = pEntry;
        } else {
            m_SkillEntries.append(pEntry);
        }
        --SkillsLeft;
        pEntry->setValueString(Values.valueString);
        pEntry->setValueStringColor(Values.valueColorType);
        pEntry->setProgressBarValue(Values.progressValue);
        pEntry->setTooltip(Values.tooltip);
        pEntry->setProgressBarColor(Values.progressColor);
        pEntry->setIconSource(skillEntryIconSource(Type));
        pEntry->setIconTooltip(TSkillsWidgetEntryData::getSkillCaption(Type));
    }
    Q_EMIT skillsChanged();
    // Deleted after the signal, once directly connected listeners have had the chance to read the
    // new entries.
    qDeleteAll(OldEntries);
    delete pOldRemainingEntry;
}

void TStatusBarController::updateSkillEntryValues()
{
    if (m_pGameSession && isSkillShown(0)) {
        updateExperienceEntry(false);
    }
    for (QObject* pObject : m_SkillEntries) {
        // The list holds plain QObject pointers so that it can serve as the property's value; the
        // cast recovers the entry type.
        if (auto* pEntry = qobject_cast<TSkillsWidgetEntryData*>(pObject)) {
            updateStatusBarEntryValues(*pEntry, skillValuesOfType(pEntry->skillType()));
        }
    }
    if (m_RemainingEntryShown && m_pRemainingEntry != nullptr) {
        updateStatusBarEntryValues(*m_pRemainingEntry, skillValuesOfType(m_pRemainingEntry->skillType()));
    }
}

// The entry is a member and outlives rebuilds, so colour, icon and caption are set again only when
// Rebuilt is true. Without player data the previous contents stay.
void TStatusBarController::updateExperienceEntry(bool Rebuilt)
{
    const auto pPlayerData = playerData();
    if (!pPlayerData) {
        return;
    }
    // Without a measured rate the tooltip names only the experience still needed.
    const auto pProvider = experiencePerHourProvider();
    const TSkillEntryValues Values = buildExperienceEntryValues(*pPlayerData, pProvider.get());
    m_ExperienceEntry.setValueString(Values.valueString);
    m_ExperienceEntry.setValueStringColor(Values.valueColorType);
    m_ExperienceEntry.setProgressBarValue(Values.progressValue);
    m_ExperienceEntry.setTooltip(Values.tooltip);
    if (Rebuilt) {
        m_ExperienceEntry.setProgressBarColor(Values.progressColor);
        m_ExperienceEntry.setIconSource(skillEntryIconSource(EntryExperience));
        Q_EMIT m_ExperienceEntry.changed();
        m_ExperienceEntry.setIconTooltip(TSkillsWidgetEntryData::getSkillCaption(EntryExperience));
    }
    // The level goes beside the experience value as a second text.
    m_ExperienceEntry.setAdditionalValueString(formatGroupedI64(pPlayerData->getLevel()));
    Q_EMIT m_ExperienceEntry.changed();
}

// Without player data the result is a default-constructed set of values, so a rebuild can still
// create its entries.
TSkillEntryValues TStatusBarController::skillValuesOfType(int Type) const
{
    const auto pPlayerData = playerData();
    if (!pPlayerData) {
        return TSkillEntryValues();
    }
    return buildSkillEntryValues(*pPlayerData, Type, true);
}

// Does not touch m_DialogAnchor. The signal brings refreshFromConfiguration into play, which reads
// the storage, so the value has to be written first.
void TStatusBarController::setStoragePosition(int Position)
{
    if (const auto pStorage = statusbarStorage()) {
        pStorage->setPosition(Position);
        Q_EMIT pStorage->configurationChangedFromUserInput();
    }
}

// Takes the same route as a new position, so the anchor also passes through Invalid although only
// the style differs.
void TStatusBarController::setStorageStyle(int Style)
{
    if (const auto pStorage = statusbarStorage()) {
        pStorage->setStyle(Style);
        Q_EMIT pStorage->configurationChangedFromUserInput();
    }
}

// Index must be 0 to 8, as the menu's loop supplies it, since the table is read directly. Going
// from two to three shown skills brings the remaining entry into being through the rebuild that
// follows.
void TStatusBarController::toggleShowSkill(int Index)
{
    if (const auto pStorage = statusbarStorage()) {
        const TStatusbarStorage::EFlag Flag = StatusBarSkills[Index].Flag;
        pStorage->setFlag(Flag, !pStorage->flag(Flag));
        Q_EMIT pStorage->configurationChangedFromUserInput();
    }
}

// Option is an EClientOption value carried as an int. The new value is the opposite of the one
// stored at the time of the click, not at the time the menu opened.
void TStatusBarController::toggleClientOption(int Option)
{
    if (m_pClientOptions) {
        const auto OptionId = static_cast<zarno::config::EClientOption>(Option);
        m_pClientOptions->setBoolOption(OptionId, !m_pClientOptions->getBoolOption(OptionId));
    }
}

} // namespace zarno::gamewindow

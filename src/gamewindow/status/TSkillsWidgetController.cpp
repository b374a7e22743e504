/*
 * Builds a fixed list of rows for QML and refills them from the player's data. The constructor
 * creates the rows once; connectToGameSession then gives the row updater its data sources,
 * subscribes to changes, applies the saved options and refreshes. Player data, premium time and
 * tooltip signals all end in refreshRows, while the context menu changes the hidden progress bars
 * and saves them. The slots do their work inside guardedSkillsWidgetCall, so a standard exception
 * is logged and does not escape into Qt's signal delivery.
 */
#include "gamewindow/status/TSkillsWidgetController.h"

#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "config/widgets/TSidebarOptions.h"
#include "creatures/TCreature.h"
#include "cyclopedia/analysers/TProgressStorage.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "player/TPlayerData.h"
#include "player/TSkillsWidgetEntryData.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "sessioninterface/IGameSession.h"
#include "shared/TExperienceGainChangeTracker.h"

#include <QLocale>
#include <QQmlEngine>
#include <QQuickItem>

#include <utility>

namespace zarno::gamewindow {

namespace {

const QUrl SkillsWidgetDocument(QStringLiteral("qrc:/qml/skillswidget.qml"));

using TSkillsRow = zarno::game::TSkillsWidgetEntryData;

// Row type and separator kind, in display order.
const std::vector<std::pair<int, TSkillsRow::ESeparatorType>>& skillsWidgetRowTable()
{
    // A type may occur several times, as 3 and 21 do, but at most once with NONE. Those rows are
    // keyed by type in m_ValueRows, where a second emplace would be refused and the new row would
    // lose its owner while m_Rows still pointed to it.
    static const std::vector<std::pair<int, TSkillsRow::ESeparatorType>> Rows = {
        { 2, TSkillsRow::NONE },
        { 1, TSkillsRow::NONE },
        { 3, TSkillsRow::NONE },
        { 3, TSkillsRow::XP_BOOST_BUTTON },
        { 6, TSkillsRow::NONE },
        { 7, TSkillsRow::NONE },
        { 18, TSkillsRow::NONE },
        { 9, TSkillsRow::NONE },
        { 8, TSkillsRow::NONE },
        { 17, TSkillsRow::NONE },
        { 19, TSkillsRow::NONE },
        { 20, TSkillsRow::NONE },
        { 0, TSkillsRow::SEPARATOR },
        { 4, TSkillsRow::NONE },
        { 15, TSkillsRow::NONE },
        { 12, TSkillsRow::NONE },
        { 13, TSkillsRow::NONE },
        { 14, TSkillsRow::NONE },
        { 11, TSkillsRow::NONE },
        { 10, TSkillsRow::NONE },
        { 16, TSkillsRow::NONE },
        { 0, TSkillsRow::SEPARATOR },
        { 21, TSkillsRow::CAPTION },
        { 21, TSkillsRow::NONE },
        { 22, TSkillsRow::NONE },
        { 23, TSkillsRow::NONE },
        { 24, TSkillsRow::NONE },
        { 0, TSkillsRow::BIGGER_SPACE },
        { 25, TSkillsRow::NONE },
        { 26, TSkillsRow::NONE },
        { 27, TSkillsRow::NONE },
        { 28, TSkillsRow::NONE },
    };
    return Rows;
}

// These numbers serve both as row types in the table above and as arguments to getSkill, so they
// have to match in both places.
constexpr int CriticalHitChanceType = 21;
constexpr int CriticalExtraDamageType = 22;
constexpr int ExperienceGainType = 3;

// Handles exceptions derived from std::exception; others pass through. Work done before the throw
// is not undone, so a failed refresh can leave some rows new and others old. The text in pWhat
// completes the logged sentence, as in "refreshing the rows failed".
template <typename TFunction> void guardedSkillsWidgetCall(const char* pWhat, TFunction&& Function)
{
    try {
        Function();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Skills widget:" << pWhat << "failed:" << Error.what();
    }
}

// English digits; two decimals, none for 0.
QString skillsCriticalNumber(double Value)
{
    // 12.5 becomes "12.50" and 1234.5 becomes "1,234.50". Only an exact zero loses its decimals,
    // so 0.001 still gives "0.00".
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(Value, 'f', Value == 0.0 ? 0 : 2);
}

} // namespace

TSkillsWidgetController::TSkillsWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(SkillsWidgetDocument, pGameWindowQuickItem, pQmlEngine)
    , m_RowUpdater(std::make_shared<zarno::shared::TExperienceGainChangeTracker>())
{
    m_RowUpdater.setPrecisePercent(true);
    auto* pItem = widgetQuickItem();
    if (pItem) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
    // The rows are built even without a quick item, so later refreshes need no special case.
    buildRows();
    if (pItem) {
        // These signals are declared in QML and have no C++ member to point to, hence the string
        // form. A misspelt name compiles and shows up only as a warning at run time.
        m_OwnConnections.add(connect(pItem, SIGNAL(requestContextMenu()), this, SLOT(onRequestContextMenu())));
        m_OwnConnections.add(connect(pItem, SIGNAL(beforeTooltipShow()), this, SLOT(onBeforeTooltipShow())));
        m_OwnConnections.add(connect(pItem, SIGNAL(openStoreWithXpBoost()), this, SLOT(onStoreXpBoostButtonClicked())));
    }
}

TSkillsWidgetController::~TSkillsWidgetController()
{
    m_OwnConnections.disconnectAll();
    m_PremiumConnections.disconnectAll();
    m_GameSessionConnections.disconnectAll();
    // The model is emptied and announced while m_ValueRows and m_OtherRows still own the rows, so
    // QML can let go of them before they are destroyed.
    m_Rows.clear();
    Q_EMIT skillsModelChanged();
}

bool TSkillsWidgetController::isProgressBarRowType(int RowType)
{
    return zarno::game::TSkillsWidgetEntryData::canShowProgressBar(RowType);
}

// Everything tied to the old session is detached first, so neither a signal nor the updater can
// reach its data. With a null session the rows keep their last values, because refreshRows returns
// early, and saving does nothing, because m_pSidebarOptions stays null.
void TSkillsWidgetController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_GameSessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_RowUpdater.setPlayerDataProvider(nullptr);
    m_RowUpdater.setExperiencePerHourProvider(nullptr);
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager();
        m_pSidebarOptions = pConfiguration ? pConfiguration->getSidebarOptions() : nullptr;
        const auto pPlayerData = m_pGameSession->getPlayerData();
        m_RowUpdater.setPlayerDataProvider(pPlayerData);
        const auto pProgressStorage = pConfiguration ? pConfiguration->getProgressStorage() : nullptr;
        m_RowUpdater.setExperiencePerHourProvider(
            pProgressStorage ? pProgressStorage->experiencePerHourProvider() : nullptr);
        if (pPlayerData) {
            m_GameSessionConnections.add(connect(pPlayerData.get(), &zarno::game::TPlayerData::playerDataChanged, this,
                &TSkillsWidgetController::onPlayerDataChanged));
        }
        if (m_pSidebarOptions) {
            m_GameSessionConnections.add(
                connect(m_pSidebarOptions.get(), &zarno::config::TSidebarOptions::skillsWidgetOptionsChanged, this,
                    &TSkillsWidgetController::onWidgetOptionsChanged));
        }
        // The signal covers later changes only, so the stored options are loaded here by hand,
        // before the first refresh.
        onWidgetOptionsChanged();
    }
    guardedSkillsWidgetCall("refreshing the rows", [this] { refreshRows(); });
}

// Premium changes share the slot for player data, since both mean a full refresh. Passing null
// takes the provider away but leaves the displayed values until the next refresh.
void TSkillsWidgetController::setPremiumTimeStorage(
    std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_PremiumConnections.disconnectAll();
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    m_RowUpdater.setPremiumStatusProvider(m_pPremiumTimeStorage);
    if (m_pPremiumTimeStorage) {
        m_PremiumConnections.add(
            connect(m_pPremiumTimeStorage.get(), &zarno::game::TPremiumTimeStorage::premiumTimeChanged, this,
                &TSkillsWidgetController::onPlayerDataChanged));
        guardedSkillsWidgetCall("refreshing the rows", [this] { refreshRows(); });
    }
}

void TSkillsWidgetController::saveWidgetOptions()
{
    guardedSkillsWidgetCall("saving its options", [this] {
        if (!m_pSidebarOptions) {
            return;
        }
        // Size and state are read from the widget at the moment of saving; the hidden progress
        // bars are already up to date in m_WidgetOptions.
        m_WidgetOptions.contentMaximized = isMaximized();
        m_WidgetOptions.contentHeight = maximizedContentHeight();
        m_pSidebarOptions->setSkillsWidgetOptions(m_WidgetOptions);
    });
}

void TSkillsWidgetController::onWidgetOptionsChanged()
{
    guardedSkillsWidgetCall("applying its options", [this] {
        if (!m_pSidebarOptions) {
            return;
        }
        m_WidgetOptions = m_pSidebarOptions->getSkillsWidgetOptions();
        setInitialContentHeightAndMaximized(m_WidgetOptions.contentHeight, m_WidgetOptions.contentMaximized);
        for (const auto& [Type, pRow] : m_ValueRows) {
            if (isProgressBarRowType(Type)) {
                // The options list hidden types, so an empty set shows all bars, and a type that
                // was not stored counts as visible.
                pRow->setProgressBarEnabled(m_WidgetOptions.invisibleProgressBars.count(Type) == 0);
            }
        }
    });
}

void TSkillsWidgetController::onPlayerDataChanged()
{
    guardedSkillsWidgetCall("refreshing the rows", [this] { refreshRows(); });
}

void TSkillsWidgetController::onBeforeTooltipShow()
{
    // Speed is copied from the creature only during a refresh, so the tooltip gets fresh values
    // even if no player data signal came.
    guardedSkillsWidgetCall("refreshing the rows", [this] { refreshRows(); });
}

void TSkillsWidgetController::onRequestContextMenu()
{
    guardedSkillsWidgetCall("showing the menu", [this] { fillContextMenu(); });
}

void TSkillsWidgetController::onStoreXpBoostButtonClicked()
{
    guardedSkillsWidgetCall("opening the store", [this] {
        zarno::store::TStoreOpenParameters Parameters;
        Parameters.kind = 1;
        Parameters.categoryKind = 1;
        Parameters.serviceKind = -1;
        Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenStore>(Parameters));
    });
}

// Meant to run once, from the constructor: the containers that own the rows are not cleared here.
void TSkillsWidgetController::buildRows()
{
    m_Rows.clear();
    for (const auto& [Type, Separator] : skillsWidgetRowTable()) {
        auto pRow = std::make_shared<TSkillsRow>(Type, Separator);
        // The rows belong to this controller; QML only reads them.
        QQmlEngine::setObjectOwnership(pRow.get(), QQmlEngine::CppOwnership);
        // m_Rows keeps the display order but owns nothing; the shared pointer must end up in one
        // of the two containers below to keep the row alive.
        m_Rows.append(pRow.get());
        if (Separator == TSkillsRow::NONE) {
            // During construction these are still the default options; onWidgetOptionsChanged
            // applies the character's own later.
            pRow->setProgressBarEnabled(m_WidgetOptions.invisibleProgressBars.count(Type) == 0);
            m_ValueRows.emplace(Type, std::move(pRow));
        } else {
            m_OtherRows.push_back(std::move(pRow));
        }
    }
    Q_EMIT skillsModelChanged();
}

void TSkillsWidgetController::refreshRows()
{
    if (!m_pGameSession) {
        return;
    }
    const auto pPlayerData = m_pGameSession->getPlayerData();
    // The creature is held weakly and may be gone, in which case the last speed stays. The speed
    // is written before the loop, so the rows are updated from the current value.
    if (const auto pPlayer = m_pGameSession->getPlayerCreature().lock(); pPlayer && pPlayerData) {
        pPlayerData->setCurrentSpeed(pPlayer->getSpeed());
    }
    for (const auto& [Type, pRow] : m_ValueRows) {
        m_RowUpdater.updateEntry(pRow.get());
    }
    for (const auto& pRow : m_OtherRows) {
        // Both values start empty for each row, so a tooltip or button from an earlier refresh
        // disappears once its condition no longer holds.
        QString Tooltip;
        bool ShowButton = false;
        if (pRow->skillType() == ExperienceGainType && pRow->separatorType() == TSkillsRow::XP_BOOST_BUTTON) {
            ShowButton = pPlayerData && pPlayerData->getXpBoostButtonFlag();
        } else if (pRow->skillType() == CriticalHitChanceType && pRow->separatorType() == TSkillsRow::CAPTION
            && pPlayerData) {
            // With values 5 and 50 the placeholders receive "5.00" and "50.00". The two-argument
            // form fills both in one pass, so the first text is not searched for placeholders.
            Tooltip = qtTrId("crit_damage_tooltip")
                          .arg(skillsCriticalNumber(pPlayerData->getSkill(CriticalHitChanceType).Value),
                              skillsCriticalNumber(pPlayerData->getSkill(CriticalExtraDamageType).Value));
        }
        pRow->setTooltip(Tooltip);
        pRow->setShowButton(ShowButton);
    }
}

void TSkillsWidgetController::setProgressBarVisibility(int RowType, bool Visible)
{
    // Working on a copy allows the comparison below, so options are saved only if the set really
    // changed. Hiding a bar that is already hidden writes nothing.
    std::set<int> Hidden = m_WidgetOptions.invisibleProgressBars;
    const auto Row = m_ValueRows.find(RowType);
    if (Row != m_ValueRows.end()) {
        Row->second->setProgressBarEnabled(Visible);
    }
    if (Visible) {
        Hidden.erase(RowType);
    } else {
        Hidden.insert(RowType);
    }
    if (Hidden != m_WidgetOptions.invisibleProgressBars) {
        m_WidgetOptions.invisibleProgressBars = Hidden;
        saveWidgetOptions();
    }
}

bool TSkillsWidgetController::allProgressBarsVisible() const
{
    for (const auto& [Type, pRow] : m_ValueRows) {
        // Asks the rows themselves and not the saved set; types that cannot show a bar are left
        // out and do not count as hidden.
        if (isProgressBarRowType(Type) && !pRow->progressBarVisible()) {
            return false;
        }
    }
    return true;
}

void TSkillsWidgetController::fillContextMenu()
{
    const auto pMenu = TContextMenuController::instance();
    if (!pMenu) {
        return;
    }
    // The menu is a shared instance, so entries from its previous use have to go first.
    pMenu->clearEntries();
    connect(pMenu->addEntry(qtTrId("rest_exp_counter"), QString()), &TContextMenuEntryItem::triggered, this, [this] {
        guardedSkillsWidgetCall("resetting the experience count", [this] {
            // The session is looked up when the entry is triggered, not when the menu opens,
            // because it may have changed or ended in between.
            const auto pConfiguration = m_pGameSession ? m_pGameSession->getCharacterConfigurationManager() : nullptr;
            const auto pProgress = pConfiguration ? pConfiguration->getProgressStorage() : nullptr;
            if (pProgress) {
                pProgress->reset();
            }
        });
    });
    pMenu->addSeparator();
    for (const auto& [Type, Separator] : skillsWidgetRowTable()) {
        if (Separator != TSkillsRow::NONE || !isProgressBarRowType(Type)) {
            continue;
        }
        // A plain copy, because lambdas cannot portably capture structured bindings before C++20.
        const int RowType = Type;
        auto* pEntry = pMenu->addEntry(TSkillsRow::getSkillCaption(RowType), QString());
        pEntry->setCheckable(true);
        // The check mark is set before toggled is connected, so filling the menu does not itself
        // switch and save anything. The lookup with at() succeeds because buildRows made a value
        // row for each NONE entry of the same table.
        pEntry->setChecked(m_ValueRows.at(RowType)->progressBarVisible());
        connect(pEntry, &TContextMenuEntryItem::toggled, this, [this, RowType](bool Checked) {
            guardedSkillsWidgetCall(
                "switching a progress bar", [this, RowType, Checked] { setProgressBarVisibility(RowType, Checked); });
        });
    }
    pMenu->addSeparator();
    auto* pAll = pMenu->addEntry(qtTrId("show_all_skill_bars"), QString());
    pAll->setCheckable(true);
    pAll->setChecked(allProgressBarsVisible());
    connect(pAll, &TContextMenuEntryItem::toggled, this, [this](bool Checked) {
        guardedSkillsWidgetCall("switching the progress bars", [this, Checked] {
            // Each row that changes saves the options on its own: with two bars hidden, ticking
            // this entry saves twice, and rows already visible add nothing.
            for (const auto& [Type, Separator] : skillsWidgetRowTable()) {
                if (Separator == TSkillsRow::NONE && isProgressBarRowType(Type)) {
                    setProgressBarVisibility(Type, Checked);
                }
            }
        });
    });
    pMenu->show();
}

} // namespace zarno::gamewindow

/*
 * Shows how fast the character gains experience, as texts, a gauge against a chosen target and a
 * graph. Changes in the progress storage pass through notifyThrottled, which sends separate
 * signals for the three at their own pace, and the getters then read the storage's trackers. Gauge
 * and graph need both the stored wish and premium time. Choices made in the menus and the target
 * dialog are written to the storage and not kept here. Session, premium and dialog connections
 * live in separate sets, because they are replaced at different times.
 */
#include "gamewindow/analysers/TProgressWidgetController.h"

#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "config/widgets/TSidebarOptions.h"
#include "cyclopedia/analysers/TExperienceChangeTracker.h"
#include "cyclopedia/analysers/TProgressStorage.h"
#include "gamewindow/GamewindowLogging.h"
#include "shared/text/NumberSearchTexts.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gamewindow/shell/TGenericEnterTextDialogController.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "player/ExperienceForLevel.h"
#include "player/TPlayerData.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "sessioninterface/IGameSession.h"
#include "shared/text/DurationFormatting.h"
#include "shared/platform/IClockService.h"

#include <QLocale>
#include <QQuickItem>
#include <QVector2D>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zarno::gamewindow {

namespace {

const QUrl ProgressWidgetDocument(QStringLiteral("qrc:/qml/ProgressWidget.qml"));
// Milliseconds, compared with a greater-than in notifyThrottled: with whole milliseconds the texts
// follow after 1000 at the earliest, the gauge after 50 and the graph after 10000.
constexpr qint64 ProgressTextsInterval = 999;
constexpr qint64 ProgressGaugeInterval = 49;
constexpr qint64 ProgressGraphInterval = 9999;
// 99 hours and 59 minutes: longer estimates are no estimates.
constexpr quint64 ProgressLongestMinutesToNextLevel = 5999;

// Logs a std::exception and carries on, so a failing step doesn't throw through a Qt signal. It
// covers only what runs during the call: handlers connected inside Function run later and need
// their own guard.
template <typename TFunction> void guardedProgressWidgetCall(const char* pWhat, TFunction&& Function)
{
    try {
        Function();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Progress widget:" << pWhat << "failed:" << Error.what();
    }
}

// Gives the graph 60 points at zero, with x from -60 to -1, to draw a flat line until the storage
// computes a curve.
QVariantList initialProgressHistory()
{
    QVariantList History;
    for (int Minute = -60; Minute < 0; ++Minute) {
        History.append(QVariant::fromValue(QVector2D(static_cast<float>(Minute), 0.0F)));
    }
    return History;
}

} // namespace

TProgressWidgetController::TProgressWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(ProgressWidgetDocument, pGameWindowQuickItem, pQmlEngine)
    , m_pGaugeTargetDialog(std::make_shared<TGenericEnterTextDialogController>(qtTrId("progress_gaugetarget_caption"),
          qtTrId("progress_gaugetarget_description"), 9, pQmlEngine, pGameWindowQuickItem))
    , m_XPHistory(initialProgressHistory())
{
    if (auto* pItem = widgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
    m_pGaugeTargetDialog->setIntOnly(true);
    // Kept apart from the session's connections, since the dialog lives as long as the controller
    // and must outlast a change of session.
    m_Connections.add(connect(m_pGaugeTargetDialog.get(), &TGenericEnterTextDialogController::textEntered, this,
        &TProgressWidgetController::onXPGaugeTargetValueSelected));
}

TProgressWidgetController::~TProgressWidgetController()
{
    m_Connections.disconnectAll();
    m_PremiumConnections.disconnectAll();
    m_GameSessionConnections.disconnectAll();
}

void TProgressWidgetController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // Closed before the storage is exchanged; otherwise a target typed for the old session would
    // be written into the new one's storage.
    m_pGaugeTargetDialog->closeDialog();
    m_GameSessionConnections.disconnectAll();
    m_pProgressStorage.reset();
    m_pClock.reset();
    m_pPlayerData.reset();
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    // Without a session the pointers stay empty, and the getters fall back to 0, a dash, an empty
    // text or false.
    if (!m_pGameSession) {
        return;
    }
    const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager();
    // A session without a configuration manager leaves both the storage and the options empty, so
    // the connections below test each for itself.
    if (pConfiguration) {
        m_pProgressStorage = pConfiguration->getProgressStorage();
        m_pSidebarOptions = pConfiguration->getSidebarOptions();
    }
    m_pClock = m_pGameSession->getClockService();
    m_pPlayerData = m_pGameSession->getPlayerData();

    if (m_pProgressStorage) {
        using zarno::cyclopedia::TProgressStorage;
        m_GameSessionConnections.add(connect(m_pProgressStorage.get(), &TProgressStorage::experienceDataChanged, this,
            &TProgressWidgetController::onExperienceInProgressStorageChanged));
        // A reset goes straight to the graph and around the throttle, so the view needn't wait up
        // to ten seconds for the new curve.
        m_GameSessionConnections.add(connect(m_pProgressStorage.get(), &TProgressStorage::experienceDataReset, this,
            &TProgressWidgetController::updateXPGraphData));
        m_GameSessionConnections.add(connect(m_pProgressStorage.get(),
            &TProgressStorage::configurationChangedFromUserInput, this, &TProgressWidgetController::optionsChanged));
    }
    if (m_pSidebarOptions) {
        m_GameSessionConnections.add(
            connect(m_pSidebarOptions.get(), &zarno::config::TSidebarOptions::progressAnalyserWidgetOptionsChanged,
                this, &TProgressWidgetController::onWidgetOptionsChanged));
    }
    // A newly loaded configuration can change what the getters return, so the view reads the
    // options again.
    if (pConfiguration) {
        m_GameSessionConnections.add(connect(pConfiguration.get(),
            &zarno::config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
            &TProgressWidgetController::optionsChanged));
    }
    // The signals connected above report later changes only; these three calls show the state the
    // session already has.
    Q_EMIT optionsChanged();
    onWidgetOptionsChanged();
    onExperienceInProgressStorageChanged();
}

// Independent of the game session: the storage may be set before or after it, and a change of
// session leaves its connection in place.
void TProgressWidgetController::setPremiumTimeStorage(
    std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_PremiumConnections.disconnectAll();
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage) {
        m_PremiumConnections.add(connect(m_pPremiumTimeStorage.get(),
            &zarno::game::TPremiumTimeStorage::premiumTimeChanged, this, &TProgressWidgetController::optionsChanged));
    }
    Q_EMIT optionsChanged();
}

bool TProgressWidgetController::isGaugeVisible() const
{
    // The wish and the permission stay separate: when premium ends the gauge disappears, but the
    // stored wish remains and applies again once premium is back.
    return m_pProgressStorage && m_pProgressStorage->isDesiredExperienceGaugeVisible() && isPremium();
}

bool TProgressWidgetController::isGraphVisible() const
{
    return m_pProgressStorage && m_pProgressStorage->isDesiredXpGraphVisible() && isPremium();
}

double TProgressWidgetController::xpGaugeTargetValue() const
{
    // The storage holds the target per second, the widget shows it per hour: 100 per second gives
    // 360000.
    return m_pProgressStorage ? m_pProgressStorage->getExperienceGaugeTargetValue() * 3600.0 : 0.0;
}

QString TProgressWidgetController::xpGaugeTargetValueString() const
{
    if (!m_pProgressStorage) {
        return QString();
    }
    // Grouped in the English manner without decimals, whatever the system's locale: 360000 reads
    // 360,000.
    return QLocale(QLocale::English, QLocale::AnyCountry).toString(xpGaugeTargetValue(), 'f', 0);
}

bool TProgressWidgetController::showBaseXp() const
{
    return m_pProgressStorage && m_pProgressStorage->isShowBaseXp();
}

double TProgressWidgetController::xpGaugeValue() const
{
    return m_pProgressStorage ? m_pProgressStorage->actualExperienceTracker()->getExperiencePerHour() : 0.0;
}

QString TProgressWidgetController::accumulatedXpString() const
{
    if (!m_pProgressStorage) {
        return QStringLiteral("0");
    }
    return makeNumberSearchTextI64(m_pProgressStorage->actualExperienceTracker()->total(), false);
}

QString TProgressWidgetController::xpPerHourString() const
{
    if (!m_pProgressStorage) {
        return QStringLiteral("0");
    }
    // The cast drops the fraction, so 1234.9 per hour reads as 1234.
    return makeNumberSearchTextI64(
        static_cast<qint64>(m_pProgressStorage->actualExperienceTracker()->getExperiencePerHour()), false);
}

QString TProgressWidgetController::baseAccumulatedXpString() const
{
    if (!m_pProgressStorage) {
        return QStringLiteral("0");
    }
    return makeNumberSearchTextI64(m_pProgressStorage->baseExperienceTracker()->total(), false);
}

QString TProgressWidgetController::baseXpPerHourString() const
{
    if (!m_pProgressStorage) {
        return QStringLiteral("0");
    }
    return makeNumberSearchTextI64(
        static_cast<qint64>(m_pProgressStorage->baseExperienceTracker()->getExperiencePerHour()), false);
}

QString TProgressWidgetController::experiencePointsNeededForNextLevel() const
{
    // Held at 0 before the cast, as a negative remainder would turn into a huge unsigned number.
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(static_cast<qulonglong>(std::max<qint64>(experienceStillNeeded(), 0)));
}

double TProgressWidgetController::playerLevelProgress() const
{
    // Turns the percentage into a fraction: 45 becomes 0.45. Without player data the progress is
    // 0.
    return m_pPlayerData ? m_pPlayerData->getLevelPercent() / 100.0 : 0.0;
}

// Divides the missing experience by the current rate per minute: 12000 points at 50 a minute make
// 240 minutes. A dash stands for no estimate.
QString TProgressWidgetController::timeToNextLevel() const
{
    if (!m_pProgressStorage) {
        return QStringLiteral("-");
    }
    const double Rate = m_pProgressStorage->actualExperienceTracker()->getExperiencePerMinute();
    // Written as a negation so that a rate that isn't a number is turned away along with zero and
    // negative ones.
    if (!(Rate > 0.0)) {
        return QStringLiteral("-");
    }
    // Whole minutes first: 5999.5 minutes still read 99 hours and 59 minutes.
    const double Minutes = std::floor(std::max(0.0, static_cast<double>(experienceStillNeeded()) / Rate));
    // Tested while still a double, because a tiny rate can give more minutes than an int holds.
    // 5999 is still shown, 6000 gives the dash.
    if (Minutes > static_cast<double>(ProgressLongestMinutesToNextLevel)) {
        return QStringLiteral("-");
    }
    return zarno::shared::formatShortMinutesOrHours(static_cast<int>(Minutes));
}

void TProgressWidgetController::onShowContextMenu()
{
    guardedProgressWidgetCall("showing the menu", [this] {
        const auto pMenu = TContextMenuController::instance();
        if (!m_pGameSession || !pMenu) {
            return;
        }
        // The menu instance is shared, so what its last user added is removed before new entries
        // go in.
        pMenu->clearEntries();
        connect(pMenu->addEntry(qtTrId("progress_reset"), QString()), &TContextMenuEntryItem::triggered, this, [this] {
            // Guarded again because the click comes after the outer guard has returned. The
            // storage is tested at that time too, since the session may have gone in between.
            guardedProgressWidgetCall("resetting", [this] {
                if (m_pProgressStorage) {
                    m_pProgressStorage->reset();
                }
            });
        });
        pMenu->addSeparator();
        auto* pShowBase = pMenu->addEntry(qtTrId("progress_show_base_xp"), QString());
        pShowBase->setCheckable(true);
        pShowBase->setChecked(showBaseXp());
        connect(pShowBase, &TContextMenuEntryItem::triggered, this, [this] {
            if (m_pProgressStorage) {
                // Flips the stored value as it is at the click and doesn't look at the entry's
                // check mark.
                m_pProgressStorage->setShowBaseXp(!m_pProgressStorage->isShowBaseXp());
            }
        });
        pMenu->addSeparator();
        // Both helpers only add to the shared menu; clearing before and showing after is the
        // caller's part. That lets this menu and the two smaller ones use the same entries.
        appendXPGaugeContextMenuEntries();
        appendXPGraphContextMenuEntries();
        pMenu->show();
    });
}

// Offers the gauge's entries alone, with the same clear, append and show order as the full menu.
void TProgressWidgetController::onShowXPGaugeContextMenu()
{
    guardedProgressWidgetCall("showing the gauge menu", [this] {
        const auto pMenu = TContextMenuController::instance();
        if (!m_pGameSession || !pMenu) {
            return;
        }
        pMenu->clearEntries();
        appendXPGaugeContextMenuEntries();
        pMenu->show();
    });
}

void TProgressWidgetController::onShowXPGraphContextMenu()
{
    guardedProgressWidgetCall("showing the graph menu", [this] {
        const auto pMenu = TContextMenuController::instance();
        if (!m_pGameSession || !pMenu) {
            return;
        }
        pMenu->clearEntries();
        appendXPGraphContextMenuEntries();
        pMenu->show();
    });
}

// Takes the dialog's text as a target per hour. 7200 is stored as 2 per second, and 0 is raised to
// 1 per hour before the division.
void TProgressWidgetController::onXPGaugeTargetValueSelected(QString GaugeTargetString)
{
    guardedProgressWidgetCall("taking the gauge target", [this, &GaugeTargetString] {
        bool IsNumber = false;
        const double Value = GaugeTargetString.toDouble(&IsNumber);
        if (!IsNumber || !m_pProgressStorage) {
            return;
        }
        // The storage counts per second, the player thinks per hour; below 1 per hour makes no gauge.
        m_pProgressStorage->setExperienceGaugeTargetValue(std::max(Value, 1.0) / 3600.0);
        Q_EMIT optionsChanged();
    });
}

void TProgressWidgetController::saveWidgetOptions()
{
    guardedProgressWidgetCall("saving its options", [this] {
        if (!m_pSidebarOptions) {
            return;
        }
        // Starts from the stored options, so fields other than height and maximized state survive
        // the save.
        auto Options = m_pSidebarOptions->getProgressAnalyserWidgetOptions();
        Options.contentHeight = maximizedContentHeight();
        Options.contentMaximized = isMaximized();
        m_pSidebarOptions->setProgressAnalyserWidgetOptions(Options);
    });
}

void TProgressWidgetController::onWidgetOptionsChanged()
{
    guardedProgressWidgetCall("applying its options", [this] {
        if (!m_pSidebarOptions) {
            return;
        }
        const auto Options = m_pSidebarOptions->getProgressAnalyserWidgetOptions();
        // The size comes from the options, then the view is told to read the remaining settings,
        // and the experience signals follow as far as the throttle lets them.
        setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
        Q_EMIT optionsChanged();
        notifyThrottled();
    });
}

void TProgressWidgetController::onExperienceInProgressStorageChanged()
{
    guardedProgressWidgetCall("following the experience", [this] { notifyThrottled(); });
}

// Expects a cleared menu and leaves showing it to the caller. The target entry appears only with
// premium, the gauge switch with or without it.
void TProgressWidgetController::appendXPGaugeContextMenuEntries()
{
    const auto pMenu = TContextMenuController::instance();
    if (!pMenu) {
        return;
    }
    const bool Premium = isPremium();
    if (Premium) {
        connect(pMenu->addEntry(qtTrId("progress_set_gauge_target"), QString()), &TContextMenuEntryItem::triggered,
            this, [this] {
                guardedProgressWidgetCall("asking for the gauge target", [this] {
                    const double Target
                        = m_pProgressStorage ? m_pProgressStorage->getExperienceGaugeTargetValue() : 0.0;
                    // The dialog starts with the target per hour, the unit in which
                    // onXPGaugeTargetValueSelected takes the answer.
                    m_pGaugeTargetDialog->showWithText(QString::number(Target * 3600.0, 'g', 6));
                });
            });
    }
    auto* pShowGauge
        = pMenu->addEntry(qtTrId("progress_show_gauge"), Premium ? QString() : qtTrId("context_premium_feature"));
    pShowGauge->setCheckable(true);
    // Shows the mark only if the gauge is really visible, so without premium it stays off even
    // when the stored wish is on.
    pShowGauge->setChecked(isGaugeVisible());
    // Connected after setChecked, so setting the first mark can't run the handler.
    connect(pShowGauge, &TContextMenuEntryItem::toggled, this, [this](bool Checked) {
        guardedProgressWidgetCall("switching the gauge", [this, Checked] {
            // Asked again at the click, as premium can begin or end while the menu is open.
            // Without it the store is requested and the stored wish stays untouched.
            if (!isPremium()) {
                publishStoreAction();
            } else if (m_pProgressStorage) {
                m_pProgressStorage->setDesiredExperienceGaugeVisible(Checked);
            }
        });
    });
}

// Works like the gauge's switch with the graph's own stored wish: the premium hint stands beside
// the entry, and a click without premium leads to the store.
void TProgressWidgetController::appendXPGraphContextMenuEntries()
{
    const auto pMenu = TContextMenuController::instance();
    if (!pMenu) {
        return;
    }
    const bool Premium = isPremium();
    auto* pShowGraph
        = pMenu->addEntry(qtTrId("progress_show_graph"), Premium ? QString() : qtTrId("context_premium_feature"));
    pShowGraph->setCheckable(true);
    pShowGraph->setChecked(isGraphVisible());
    connect(pShowGraph, &TContextMenuEntryItem::toggled, this, [this](bool Checked) {
        guardedProgressWidgetCall("switching the graph", [this, Checked] {
            if (!isPremium()) {
                publishStoreAction();
            } else if (m_pProgressStorage) {
                m_pProgressStorage->setDesiredXpGraphVisible(Checked);
            }
        });
    });
}

void TProgressWidgetController::updateXPGraphData()
{
    guardedProgressWidgetCall("drawing the graph", [this] {
        if (m_pProgressStorage) {
            // Computed before the signal goes out, so the view reads the new curve. Without a
            // storage the signal is still sent and the previous points remain.
            m_pProgressStorage->computeExperienceGraph(m_XPHistory, m_XPGraphMaxY);
        }
        Q_EMIT experienceDataChangedForGraph();
    });
}

bool TProgressWidgetController::isPremium() const
{
    // An unset premium storage counts as no premium.
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

// Can be negative if the player already has more than the next level needs; both callers hold it
// at 0 for display. Without player data nothing is missing.
qint64 TProgressWidgetController::experienceStillNeeded() const
{
    if (!m_pPlayerData) {
        return 0;
    }
    const quint16 Level = m_pPlayerData->getLevel();
    // At 65535 one more would wrap to level 0 in the quint16, so the level itself is used there.
    const quint16 NextLevel = Level < std::numeric_limits<quint16>::max() ? Level + 1 : Level;
    return zarno::game::remainingExperienceForLevel(NextLevel, static_cast<qint64>(m_pPlayerData->getExperience()));
}

// Keeps a last time for each of the three signals, so the gauge can follow often while the graph
// waits. No timer is involved: a change that comes too early sends nothing and isn't queued, and
// the next change after the interval brings the current values. Without a clock nothing is sent.
void TProgressWidgetController::notifyThrottled()
{
    if (!m_pClock) {
        return;
    }
    const ::shared::TMilliseconds Now = m_pClock->currentMilliseconds();
    if (Now - m_LastTextsUpdate > ProgressTextsInterval) {
        m_LastTextsUpdate = Now;
        Q_EMIT experienceDataChangedForTexts();
    }
    // After a gauge update at 1000, a change at 1040 is skipped and one at 1060 goes through. The
    // time is noted before the signal, so a receiver that leads back here doesn't set it off
    // again.
    if (Now - m_LastGaugeUpdate > ProgressGaugeInterval) {
        m_LastGaugeUpdate = Now;
        Q_EMIT experienceDataChangedForGauge();
    }
    if (Now - m_LastGraphUpdate > ProgressGraphInterval) {
        m_LastGraphUpdate = Now;
        // The curve is recomputed only when the graph is due, not on every gain of experience.
        if (m_pProgressStorage) {
            m_pProgressStorage->computeExperienceGraph(m_XPHistory, m_XPGraphMaxY);
        }
        Q_EMIT experienceDataChangedForGraph();
    }
}

// Shared by the gauge and graph switches for a player without premium. The request leaves as a
// game action; nothing is opened here.
void TProgressWidgetController::publishStoreAction()
{
    zarno::store::TStoreOpenParameters Parameters;
    Parameters.kind = 1;
    Parameters.categoryKind = 0;
    Parameters.serviceKind = -1;
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenStore>(Parameters));
}

} // namespace zarno::gamewindow

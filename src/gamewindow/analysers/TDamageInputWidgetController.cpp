/*
 * Shows the damage a character has taken as totals, a graph and lists by type and by source. Store
 * signals run handlers that turn the figures into rows for three sorted models and points for the
 * graph, then tell the view to read again. The figures and switches stay in the damage input
 * store, which is looked up through m_pGameSession at each use, so without a session the getters
 * fall back to false or a placeholder text. Menu entries change the store and leave the redraw to
 * its signals. m_DetailedDamageSource links a clicked source to the third list across refreshes.
 */
#include "gamewindow/analysers/TDamageInputWidgetController.h"

#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "config/widgets/TSidebarOptions.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/analysers/DamageListModels.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gamewindow/sidebars/SidebarWidgetOptionsAccess.h"
#include "gameactions/actions/client/TGameActionCopyTrustedTextToClipboard.h"
#include "sessioninterface/IGameSession.h"
#include "shared/ScaleMaximum.h"
#include "shared/text/NumberFormatting.h"

#include <QVector2D>

#include <algorithm>

namespace zarno::gamewindow {

namespace {

const QUrl DamageInputWidgetDocument(QStringLiteral("qrc:/qml/DamageInputWidget.qml"));
constexpr const char* DamageInputWidgetName = "Damage input";

template <typename TCall> void guardedDamageInputCall(const char* pWhat, TCall&& Call)
{
    // Keeps a failing refresh or menu choice from reaching Qt's event loop. Steps already done
    // before the exception stay done.
    try {
        std::forward<TCall>(Call)();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Damage input widget:" << pWhat << "failed:" << Error.what();
    }
}

// A part of a total; nothing of nothing is 0 rather than a division by zero.
double damageInputFraction(quint64 Part, quint64 Whole)
{
    // Both sides are converted before dividing, as integer division would turn every part smaller
    // than the whole into 0. For example, 25 of 200 gives 0.125.
    return Whole == 0 ? 0.0 : static_cast<double>(Part) / static_cast<double>(Whole);
}

QString damageSourceDisplayName(const QString& Name)
{
    // Unnamed damage gets a readable label. The same function is used when looking up the chosen
    // source, so that a click on this label finds the unnamed entry again.
    return Name.isEmpty() ? qtTrId("damageinput_other_damage_source") : Name;
}

// Makes one row per type, with its share of Whole. The caller chooses Whole: the overall total for
// the main list, one source's total for the detail list. Sums of 30 and 70 with a Whole of 100
// give fractions 0.3 and 0.7.
std::vector<TDamageWithType> damageInputTypeRows(
    const zarno::cyclopedia::TDamageInputStorage::TTypeSums& Sums, quint64 Whole)
{
    std::vector<TDamageWithType> Rows;
    Rows.reserve(Sums.size());
    for (const auto& [Type, Damage] : Sums) {
        Rows.push_back({ static_cast<qint32>(Type), Damage, damageInputFraction(Damage, Whole) });
    }
    return Rows;
}

// Lines "  name damage (percentage%)" of a proxy in display order, or the no-data line for an empty one.
void appendDamageInputRows(
    QStringList& Lines, const QAbstractItemModel& Proxy, int NameRole, int ValueRole, int PercentageRole)
{
    // Adds nothing for an empty proxy; buildSummaryText appends the no-data line itself.
    for (int Row = 0; Row < Proxy.rowCount(); ++Row) {
        const QModelIndex Index = Proxy.index(Row, 0);
        // All three texts go into a single arg call, which replaces the markers in one pass, so a
        // source name that happens to contain "%2" is left as it is. Name Rat, value 50 and
        // percentage 25 give "  Rat 50 (25%)".
        Lines.append(QStringLiteral("  %1 %2 (%3%)")
                         .arg(Index.data(NameRole).toString(), Index.data(ValueRole).toString(),
                             Index.data(PercentageRole).toString()));
    }
}

std::shared_ptr<zarno::cyclopedia::TDamageInputStorage> damageInputStorageOf(
    const std::shared_ptr<zarno::game::IGameSession>& pGameSession)
{
    // The store belongs to the character configuration, so a missing session and a missing
    // configuration both end in an empty pointer, which callers must test.
    const auto pConfiguration = pGameSession ? pGameSession->getCharacterConfigurationManager() : nullptr;
    return pConfiguration ? pConfiguration->getDamageInputStorage() : nullptr;
}

} // namespace

TDamageInputWidgetController::TDamageInputWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(DamageInputWidgetDocument, pGameWindowQuickItem, pQmlEngine)
    , m_pDamageTypes(std::make_unique<TSortedDamageTypedModel>())
    , m_pDamageSources(std::make_unique<TSortedDamageSourceModel>())
    , m_pDamageTypesFromSource(std::make_unique<TSortedDamageTypedModel>())
{
    // The models are created in the initializer list, so they exist by the time the view gets the
    // controller and reads its constant model properties.
    if (auto* pItem = widgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
}

TDamageInputWidgetController::~TDamageInputWidgetController()
{
    // Comes first so that no store signal can refill the lists while the view is being detached.
    m_GameSessionConnections.disconnectAll();
    // The view lets go of the lists before they go.
    if (auto* pItem = widgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(nullptr));
    }
}

std::shared_ptr<zarno::cyclopedia::TDamageInputStorage> TDamageInputWidgetController::damageInputStorage() const
{
    return damageInputStorageOf(m_pGameSession);
}

void TDamageInputWidgetController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // Same order as for any rebind: cut the old connections, forget the old options, then swap the
    // session. From the swap on, damageInputStorage answers for the new session.
    m_GameSessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession) {
        return;
    }
    using TStorage = zarno::cyclopedia::TDamageInputStorage;
    const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager();
    const auto pStorage = damageInputStorage();
    if (pStorage) {
        // Connects signal to signal: the store's change is passed on as
        // widgetConfigurationChanged, which makes the view read the four show switches again.
        m_GameSessionConnections.add(connect(pStorage.get(), &TStorage::configurationChangedFromUserInput, this,
            &TDamageInputWidgetController::widgetConfigurationChanged));
    }
    if (pConfiguration) {
        // A newly loaded character can bring other switch settings, so the view is told to read
        // them again here too.
        m_GameSessionConnections.add(connect(pConfiguration.get(),
            &zarno::config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
            &TDamageInputWidgetController::widgetConfigurationChanged));
    }
    m_pSidebarOptions = sidebarOptionsOfSession(m_pGameSession);
    if (m_pSidebarOptions) {
        m_GameSessionConnections.add(
            connect(m_pSidebarOptions.get(), &zarno::config::TSidebarOptions::damageInputAnalyserWidgetOptionsChanged,
                this, &TDamageInputWidgetController::onWidgetOptionsChanged));
    }
    if (pStorage) {
        // Lists and graph have separate signals and handlers, so either can be refreshed without
        // rebuilding the other.
        m_GameSessionConnections.add(connect(pStorage.get(), &TStorage::damageTakenDataChanged, this,
            &TDamageInputWidgetController::onDamageTakenDataChanged));
        m_GameSessionConnections.add(connect(pStorage.get(), &TStorage::damageTakenGraphChanged, this,
            &TDamageInputWidgetController::onDamageTakenGraphChanged));
    }
    // Fills the widget with what the store already holds, since the connections above only bring
    // later changes. The final signal does the same for the switches.
    onWidgetOptionsChanged();
    onDamageTakenDataChanged();
    onDamageTakenGraphChanged();
    Q_EMIT widgetConfigurationChanged();
}

bool TDamageInputWidgetController::showDamageGraph() const
{
    const auto pStorage = damageInputStorage();
    // Without a store the answer is false, so the view treats the graph as switched off; the three
    // getters below follow the same rule.
    return pStorage && pStorage->showDamageGraph();
}

bool TDamageInputWidgetController::showDamageTypeList() const
{
    const auto pStorage = damageInputStorage();
    return pStorage && pStorage->showDamageTypes();
}

bool TDamageInputWidgetController::showDamageSourceList() const
{
    const auto pStorage = damageInputStorage();
    return pStorage && pStorage->showDamageSources();
}

bool TDamageInputWidgetController::showSessionValues() const
{
    const auto pStorage = damageInputStorage();
    return pStorage && pStorage->showSessionValues();
}

QString TDamageInputWidgetController::totalDamageString() const
{
    const auto pStorage = damageInputStorage();
    if (!pStorage) {
        return qtTrId("dummy_unknown");
    }
    // The total follows the same switch as the lists, so the figure and the rows describe the same
    // period.
    return zarno::shared::formatNumberWithGroupSeparators(
        pStorage->showSessionValues() ? pStorage->total() : pStorage->recentTotal());
}

QString TDamageInputWidgetController::maxDpsTakenString() const
{
    const auto pStorage = damageInputStorage();
    // The maximum is a single figure that does not depend on whether session or recent values are
    // shown.
    return pStorage ? zarno::shared::formatNumberWithGroupSeparators(pStorage->maximum()) : qtTrId("dummy_unknown");
}

QObject* TDamageInputWidgetController::damageSourcesModel() const
{
    return m_pDamageSources.get();
}

QObject* TDamageInputWidgetController::damageTypesModel() const
{
    return m_pDamageTypes.get();
}

QObject* TDamageInputWidgetController::damageTypesFromSourceModel() const
{
    return m_pDamageTypesFromSource.get();
}

TDamageInputWidgetController::TSources TDamageInputWidgetController::currentSources() const
{
    const auto pStorage = damageInputStorage();
    if (!pStorage) {
        return {};
    }
    // Returned by value, so the caller works on its own list for the whole refresh.
    return pStorage->showSessionValues() ? pStorage->sessionTopSources() : pStorage->recentSources();
}

void TDamageInputWidgetController::onDamageTakenDataChanged()
{
    guardedDamageInputCall("listing the damage taken", [this] {
        const auto pStorage = damageInputStorage();
        if (!pStorage) {
            return;
        }
        // Read once and used for both the total and the type sums, so the fractions are not taken
        // from two different periods.
        const bool Session = pStorage->showSessionValues();
        const quint64 Total = Session ? pStorage->total() : pStorage->recentTotal();
        m_pDamageTypes->listModel().setItems(
            damageInputTypeRows(Session ? pStorage->sessionTypeSums() : pStorage->recentTypeSums(), Total));
        const TSources Sources = currentSources();
        std::vector<TDamageWithSource> SourceRows;
        SourceRows.reserve(Sources.size());
        for (const auto& Source : Sources) {
            // A source's share is measured against the overall total and not against the sum of
            // the listed rows: 100 out of a total of 400 gives 0.25 whatever else is listed.
            SourceRows.push_back(
                { damageSourceDisplayName(Source.name), Source.total, damageInputFraction(Source.total, Total) });
        }
        m_pDamageSources->listModel().setItems(SourceRows);
        // Gets the same source list as the rows above, so the detail list matches them. It also
        // drops the chosen source if that is no longer listed.
        updateDamageTypesFromSource(Sources);
        // Sent last, when the models are already up to date, so that the total and maximum texts
        // are read together with the new rows.
        Q_EMIT damageTakenValuesChanged();
    });
}

void TDamageInputWidgetController::updateDamageTypesFromSource(const TSources& Sources)
{
    // Compares display names, because the choice is kept as the text the view passed in. If two
    // sources show the same name, the first one is taken.
    const auto Found = std::find_if(Sources.begin(), Sources.end(),
        [this](const auto& Source) { return damageSourceDisplayName(Source.name) == m_DetailedDamageSource; });
    if (Found != Sources.end()) {
        // Each type's part of this source's own damage.
        zarno::cyclopedia::TDamageInputStorage::TTypeSums Sums(Found->typeAmounts.begin(), Found->typeAmounts.end());
        // The divisor is the source's own total: 20 of one type from a source that dealt 80 gives
        // 0.25, even when the character took 400 in all.
        m_pDamageTypesFromSource->listModel().setItems(damageInputTypeRows(Sums, Found->total));
        return;
    }
    // Reached when the chosen source has left the list and also when nothing is chosen, so the
    // signal can arrive without the text having changed.
    m_DetailedDamageSource.clear();
    Q_EMIT detailedDamageSourceChanged();
    m_pDamageTypesFromSource->listModel().setItems({});
}

void TDamageInputWidgetController::onDamageSourceDetailsRequested(QString DamageSourceName)
{
    guardedDamageInputCall("choosing a source", [this, &DamageSourceName] {
        // A second click on the chosen source, or on the detail caption (which passes ""), lets go of it.
        if (DamageSourceName == m_DetailedDamageSource) {
            DamageSourceName.clear();
        }
        // Without a session there are no sources to choose from, so the earlier choice stays
        // untouched.
        if (!m_pGameSession) {
            return;
        }
        m_DetailedDamageSource = DamageSourceName;
        Q_EMIT detailedDamageSourceChanged();
        // Fills the detail list right away and does not wait for the next damage. A name that is
        // not in the current list is cleared again in there.
        updateDamageTypesFromSource(currentSources());
    });
}

void TDamageInputWidgetController::onDamageTakenGraphChanged()
{
    guardedDamageInputCall("drawing the graph", [this] {
        const auto pStorage = damageInputStorage();
        if (!pStorage) {
            return;
        }
        m_DamageGraph.clear();
        // The mode sets how wide the 60 points are spread. Session values use a step of 60 / 60 =
        // 1, so x runs from -60 to -1; recent values use 4 / 60, about 0.067, so x runs from -4 to
        // about -0.067.
        const float Span = pStorage->showSessionValues() ? 60.0F : 4.0F;
        const float Step = Span / 60.0F;
        const auto& Values = pStorage->graphValues();
        quint32 Largest = 0;
        // Reads indexes 0 to 59, so graphValues has to hold at least 60 entries. Index 0 becomes
        // the leftmost point and 59 the one closest to zero.
        for (int Index = 0; Index < 60; ++Index) {
            const quint32 Value = Values[static_cast<std::size_t>(Index)];
            m_DamageGraph.append(
                QVariant::fromValue(QVector2D(static_cast<float>(Index - 60) * Step, static_cast<float>(Value))));
            Largest = std::max(Largest, Value);
        }
        // The previous maximum goes in along with the new peak, so the scale can take its last
        // value into account. The first call starts from 1.0.
        m_DamageGraphMaxY = zarno::shared::adjustScaleMaximum(m_DamageGraphMaxY, static_cast<double>(Largest));
        Q_EMIT damageTakenGraphChanged();
    });
}

QString TDamageInputWidgetController::buildSummaryText() const
{
    if (!m_pGameSession) {
        return QString();
    }
    QStringList Lines { qtTrId("damageinput_summary_caption"),
        QStringLiteral("%1 %2").arg(qtTrId("damageinput_total"), totalDamageString()),
        QStringLiteral("%1 %2").arg(qtTrId("damageinput_maximum"), maxDpsTakenString()),
        qtTrId("damageinput_damagetype_caption") };
    // Rows come from the sorted models as last refreshed, while the total and maximum above are
    // read from the store at this moment.
    appendDamageInputRows(Lines, *m_pDamageTypes, TDamageTypedModel::TypeNameRole,
        TDamageTypedModel::DamageValueStringRole, TDamageTypedModel::PercentageFromTotalStringRole);
    if (m_pDamageTypes->rowCount() == 0) {
        Lines.append(qtTrId("damageinput_nodata"));
    }
    Lines.append(qtTrId("damageinput_damagesource_caption"));
    appendDamageInputRows(Lines, *m_pDamageSources, TDamageSourceModel::SourceNameRole,
        TDamageSourceModel::DamageValueStringRole, TDamageSourceModel::PercentageFromTotalStringRole);
    if (m_pDamageSources->rowCount() == 0) {
        Lines.append(qtTrId("damageinput_nodata"));
    }
    // The chosen source is added only when its list has rows; otherwise its heading is left out
    // too, with no no-data line.
    if (m_pDamageTypesFromSource->rowCount() > 0) {
        Lines.append(m_DetailedDamageSource);
        appendDamageInputRows(Lines, *m_pDamageTypesFromSource, TDamageTypedModel::TypeNameRole,
            TDamageTypedModel::DamageValueStringRole, TDamageTypedModel::PercentageFromTotalStringRole);
    }
    return Lines.join(QLatin1Char('\n'));
}

void TDamageInputWidgetController::addSwitchEntry(
    const char* pText, bool Checked, void (zarno::cyclopedia::TDamageInputStorage::*pSetter)(bool))
{
    // Uses the menu instance without a test, so it may be called only after the caller has checked
    // it, as onShowContextMenu does.
    auto* pEntry = TContextMenuController::instance()->addEntry(qtTrId(pText), QString());
    pEntry->setCheckable(true);
    // Set before the connection is made, so giving the entry its first check mark cannot call the
    // setter.
    pEntry->setChecked(Checked);
    connect(pEntry, &TContextMenuEntryItem::toggled, this, [this, pSetter](bool Now) {
        guardedDamageInputCall("switching a list", [this, pSetter, Now] {
            // The store is looked up when the switch is flipped, so the setting goes to the store
            // of the session bound at that time.
            if (const auto pStorage = damageInputStorage()) {
                ((*pStorage).*pSetter)(Now);
            }
        });
    });
}

void TDamageInputWidgetController::onShowContextMenu()
{
    guardedDamageInputCall("showing the menu", [this] {
        const auto pMenu = TContextMenuController::instance();
        if (!pMenu) {
            return;
        }
        pMenu->clearEntries();
        connect(
            pMenu->addEntry(qtTrId("damageinput_reset"), QString()), &TContextMenuEntryItem::triggered, this, [this] {
                guardedDamageInputCall("resetting", [this] {
                    if (const auto pStorage = damageInputStorage()) {
                        pStorage->reset();
                    }
                });
            });
        // Kept as a value so that the entry does what its text says: if session values are shown,
        // it offers the recent ones and later sets the switch to false, even if the mode has
        // changed while the menu was open.
        const bool SessionShown = showSessionValues();
        connect(
            pMenu->addEntry(
                qtTrId(SessionShown ? "damageinput_show_recent_values" : "damageinput_show_session_values"), QString()),
            &TContextMenuEntryItem::triggered, this, [this, SessionShown] {
                guardedDamageInputCall("switching the values", [this, SessionShown] {
                    if (const auto pStorage = damageInputStorage()) {
                        pStorage->setShowSessionValues(!SessionShown);
                    }
                });
            });
        pMenu->addSeparator();
        addSwitchEntry(
            "damageinput_show_graph", showDamageGraph(), &zarno::cyclopedia::TDamageInputStorage::setShowDamageGraph);
        addSwitchEntry("damageinput_show_types_list", showDamageTypeList(),
            &zarno::cyclopedia::TDamageInputStorage::setShowDamageTypes);
        addSwitchEntry("damageinput_show_sources_list", showDamageSourceList(),
            &zarno::cyclopedia::TDamageInputStorage::setShowDamageSources);
        pMenu->addSeparator();
        connect(
            pMenu->addEntry(qtTrId("copy_to_clipboard"), QString()), &TContextMenuEntryItem::triggered, this, [this] {
                // The summary is built when the entry is chosen and not when the menu opens, so it
                // holds the figures of that moment.
                guardedDamageInputCall("copying the summary", [this] {
                    Q_EMIT publishGameAction(
                        std::make_shared<zarno::input::TGameActionCopyTrustedTextToClipboard>(buildSummaryText()));
                });
            });
        pMenu->show();
    });
}

void TDamageInputWidgetController::saveWidgetOptions()
{
    guardedWidgetOptionsCall(DamageInputWidgetName, "saving its options", [this] {
        if (m_pSidebarOptions) {
            // Passes the stored options through the size helper and writes them back. Only the
            // widget's size is handled here, since the show switches are kept in the damage input
            // store.
            m_pSidebarOptions->setDamageInputAnalyserWidgetOptions(
                withWidgetSize(m_pSidebarOptions->getDamageInputAnalyserWidgetOptions(), *this));
        }
    });
}

void TDamageInputWidgetController::onWidgetOptionsChanged()
{
    guardedWidgetOptionsCall(DamageInputWidgetName, "applying its options", [this] {
        if (m_pSidebarOptions) {
            const auto Options = m_pSidebarOptions->getDamageInputAnalyserWidgetOptions();
            // Restores the height and maximized state; without options the widget keeps its
            // current size.
            setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
        }
    });
}

} // namespace zarno::gamewindow

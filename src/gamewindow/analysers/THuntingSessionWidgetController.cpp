/*
 * Turns the analyser stores of the bound character into display texts, a text export, a JSON
 * export and a context menu. Binding a session connects the stores' change signals to the
 * controller's own notify signals; the view then reads the getters again, and these look the store
 * up through the session at that moment. The exports use the same getters with plain numbers, so
 * they show the figures the view shows. Menu choices do not write files or reset anything here:
 * they publish game actions, except the base experience switch, which changes the hunting store
 * directly.
 */
#include "gamewindow/analysers/THuntingSessionWidgetController.h"

#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "config/widgets/TSidebarOptions.h"
#include "cyclopedia/analysers/TExperienceChangeTracker.h"
#include "cyclopedia/analysers/TGainWasteStorage.h"
#include "cyclopedia/analysers/THuntingSessionStorage.h"
#include "cyclopedia/analysers/TImpactStorage.h"
#include "cyclopedia/analysers/TProgressStorage.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/analysers/HuntingSessionTimeTexts.h"
#include "shared/text/NumberSearchTexts.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gamewindow/sidebars/SidebarWidgetOptionsAccess.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionCopyTrustedTextToClipboard.h"
#include "gameactions/actions/client/TGameActionSaveJsonDocumentToFile.h"
#include "gameactions/actions/client/TGameActionSaveTextToFile.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "sessioninterface/IGameSession.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "shared/text/DurationFormatting.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zarno::gamewindow {

namespace {

const QUrl HuntingSessionWidgetDocument(QStringLiteral("qrc:/qml/HuntingSessionWidget.qml"));
constexpr const char* HuntingSessionWidgetName = "Hunting session";

// Runs a callable and turns a std::exception into a critical log line, so that a failing menu
// handler does not unwind into Qt's signal delivery. Whatever the callable did before it threw
// stays done, and exceptions of other types still pass through.
template <typename TCall> void guardedHuntingSessionCall(const char* pWhat, TCall&& Call)
{
    try {
        std::forward<TCall>(Call)();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Hunting session widget:" << pWhat << "failed:" << Error.what();
    }
}

// An hourly rate cut toward zero to whole points, held within the signed 64-bit range.
qint64 huntingSessionHourlyRate(double PerHour)
{
    // NaN and the infinities must go before the clamp and the cast: converting such a double to an
    // integer is undefined in C++, and a clamp does not remove NaN. They are shown as a rate of 0.
    if (!std::isfinite(PerHour)) {
        return 0;
    }
    // The limit sits a little below 2^63, about 9.223e18, because the largest qint64 is not
    // exactly representable as a double and would round up to a value that no longer fits. For
    // ordinary rates just the fraction goes: 1234.9 gives 1234 and -1234.9 gives -1234.
    constexpr double Largest = 9.2e18;
    return static_cast<qint64>(std::trunc(std::clamp(PerHour, -Largest, Largest)));
}

// "subentry_prefix" around a counted line ("huntinganalyser_item" or "huntinganalyser_monster").
QString huntingSessionSubentry(const char* pLineId, qint64 Count, const QString& Name)
{
    // The count is made a string first because the two-argument form of arg takes strings. That
    // form fills both places in one pass, so a name that itself contains "%1" is left as it is.
    return qtTrId("subentry_prefix").arg(qtTrId(pLineId).arg(QString::number(Count), Name));
}

// The translated file name pattern may only name a file: whatever it holds before a separator is dropped and
// ".." is not kept, so the export always lands in the log directory.
QString huntingSessionExportBaseName(const QString& Stamp, const QString& Extension)
{
    QString Name = qtTrId("huntinganalyser_session_export_file_name").arg(Stamp, Extension);
    // lastIndexOf gives -1 when there is no separator, so the sum is 0 and the whole name stays.
    // For "logs/a.txt" the slash is at 4 and the name is cut from 5, leaving "a.txt". Both kinds
    // of slash count on every platform.
    Name = Name.mid(std::max(Name.lastIndexOf(QLatin1Char('/')), Name.lastIndexOf(QLatin1Char('\\'))) + 1);
    // One pass is not enough: "a...b" becomes "a..b" in the first and "a.b" in the second. Each
    // pass shortens the name, so the loop ends.
    while (Name.contains(QLatin1String(".."))) {
        Name.replace(QLatin1String(".."), QLatin1String("."));
    }
    // A pattern that ends in a separator leaves nothing, and one made of dots alone has shrunk to
    // a single dot by now. Neither can name a file, so a fixed name with the same stamp and
    // extension takes over.
    if (Name.isEmpty() || Name == QLatin1String(".")) {
        Name = QStringLiteral("huntingsession_%1.%2").arg(Stamp, Extension);
    }
    return Name;
}

// One entry of the exported monster or item list. The keys are translated texts, so they change
// with the client language, and the two must differ in each language because a QJsonObject holds
// one value per key.
QJsonObject huntingSessionCountObject(const QString& Name, qint32 Count)
{
    // The count's 32 bits are read as unsigned before widening, so a stored -1 would be written as
    // 4294967295. A double holds each 32-bit value exactly.
    return QJsonObject { { qtTrId("name"), Name },
        { qtTrId("Count"), static_cast<double>(static_cast<quint32>(Count)) } };
}

} // namespace

THuntingSessionWidgetController::THuntingSessionWidgetController(QQuickItem* pGameWindowQuickItem,
    QQmlEngine* pQmlEngine, std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper)
    : TSidebarWidgetControllerBase(HuntingSessionWidgetDocument, pGameWindowQuickItem, pQmlEngine)
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
{
    // The QML item reaches the getters and the menu request through this property. The controller
    // is passed as a plain QObject pointer, the form QML understands, and the step is skipped when
    // there is no item.
    if (auto* pItem = widgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
}

THuntingSessionWidgetController::~THuntingSessionWidgetController()
{
    // The stores are shared and can outlive the widget, so their signals are cut first, while the
    // object is still whole.
    m_GameSessionConnections.disconnectAll();
    m_pFileSystemHelper.reset();
}

// This and the three lookups below give null as soon as one link is missing: no session, no
// configuration manager or no store. Nothing is cached, so callers test the result, and their
// local shared pointer keeps the store alive while they read.
std::shared_ptr<zarno::cyclopedia::TGainWasteStorage> THuntingSessionWidgetController::gainWasteStorage() const
{
    const auto pManager = m_pGameSession ? m_pGameSession->getCharacterConfigurationManager() : nullptr;
    return pManager ? pManager->getGainWasteStorage() : nullptr;
}

std::shared_ptr<zarno::cyclopedia::TImpactStorage> THuntingSessionWidgetController::impactStorage() const
{
    const auto pManager = m_pGameSession ? m_pGameSession->getCharacterConfigurationManager() : nullptr;
    return pManager ? pManager->getImpactStorage() : nullptr;
}

std::shared_ptr<zarno::cyclopedia::TProgressStorage> THuntingSessionWidgetController::progressStorage() const
{
    const auto pManager = m_pGameSession ? m_pGameSession->getCharacterConfigurationManager() : nullptr;
    return pManager ? pManager->getProgressStorage() : nullptr;
}

std::shared_ptr<zarno::cyclopedia::THuntingSessionStorage>
THuntingSessionWidgetController::huntingSessionStorage() const
{
    const auto pManager = m_pGameSession ? m_pGameSession->getCharacterConfigurationManager() : nullptr;
    return pManager ? pManager->getHuntingSessionStorage() : nullptr;
}

// Rebinds the widget, or unbinds it when given null. It can be called repeatedly, since the old
// connections and options are dropped before the new session is taken.
void THuntingSessionWidgetController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // Without this, signals from the previous character's stores would go on refreshing the
    // widget, and a second binding to the same session would deliver them twice.
    m_GameSessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    // The session member has to be set by now, because connectStorages and the store lookups read
    // it rather than a parameter.
    if (m_pGameSession) {
        connectStorages();
        // The options signal reports later changes, so the stored size is applied once by hand
        // here.
        onWidgetOptionsChanged();
        Q_EMIT characterConfigurationChanged();
    }
    // Also unbound: the view reads every value afresh.
    Q_EMIT lootedItemsChanged();
    Q_EMIT gainOrWasteChanged();
    Q_EMIT sessionLengthChanged();
    Q_EMIT damageOrHealingChanged();
    Q_EMIT experienceChanged();
    Q_EMIT killedMonstersChanged();
}

// Needs a bound session: the manager is fetched below without testing the session pointer. Every
// connection goes into the shared connection list, which is what lets disconnectAll undo them
// together. A missing store is skipped and its values stay at their defaults.
void THuntingSessionWidgetController::connectStorages()
{
    using Self = THuntingSessionWidgetController;
    auto& Connections = m_GameSessionConnections;
    if (const auto pGainWaste = gainWasteStorage()) {
        using TGainWaste = zarno::cyclopedia::TGainWasteStorage;
        Connections.add(connect(pGainWaste.get(), &TGainWaste::lootedItemsChanged, this, &Self::lootedItemsChanged));
        // Loot and supply totals share one notify signal because the balance depends on both.
        Connections.add(
            connect(pGainWaste.get(), &TGainWaste::lootedItemsMetricsChanged, this, &Self::gainOrWasteChanged));
        Connections.add(
            connect(pGainWaste.get(), &TGainWaste::wastedItemsMetricsChanged, this, &Self::gainOrWasteChanged));
    }
    if (const auto pImpact = impactStorage()) {
        using TImpact = zarno::cyclopedia::TImpactStorage;
        Connections.add(connect(pImpact.get(), &TImpact::damageDataChanged, this, &Self::damageOrHealingChanged));
        Connections.add(connect(pImpact.get(), &TImpact::healingDataChanged, this, &Self::damageOrHealingChanged));
    }
    if (const auto pHunting = huntingSessionStorage()) {
        using THunting = zarno::cyclopedia::THuntingSessionStorage;
        Connections.add(connect(pHunting.get(), &THunting::sessionLengthChanged, this, &Self::sessionLengthChanged));
        Connections.add(connect(pHunting.get(), &THunting::killedMonstersChanged, this, &Self::killedMonstersChanged));
        // Closes the loop for the menu switch: toggleShowBaseXp emits this signal on the store,
        // and here it becomes the notification on which the view reads showBaseXp again.
        Connections.add(connect(
            pHunting.get(), &THunting::configurationChangedFromUserInput, this, &Self::characterConfigurationChanged));
    }
    if (const auto pProgress = progressStorage()) {
        Connections.add(connect(pProgress.get(), &zarno::cyclopedia::TProgressStorage::experienceDataChanged, this,
            &Self::experienceChanged));
    }
    const auto pManager = m_pGameSession->getCharacterConfigurationManager();
    // Stays null without a manager, in which case saving and applying the widget options do
    // nothing.
    m_pSidebarOptions = pManager ? pManager->getSidebarOptions() : nullptr;
    if (m_pSidebarOptions) {
        Connections.add(connect(m_pSidebarOptions.get(),
            &zarno::config::TSidebarOptions::huntingSessionAnalyserWidgetOptionsChanged, this,
            &Self::onWidgetOptionsChanged));
    }
    if (pManager) {
        // Loading a configuration can replace the switch without any user input, so the view is
        // told to read it again here too.
        Connections.add(
            connect(pManager.get(), &zarno::config::TCharacterConfigurationManager::configurationLoadedForCharacter,
                this, &Self::characterConfigurationChanged));
    }
}

bool THuntingSessionWidgetController::showBaseXp() const
{
    const auto pHunting = huntingSessionStorage();
    return pHunting && pHunting->showBaseXp;
}

// An unbound widget shows the text for 0 minutes. The 64-bit count is narrowed to int, which has
// room for roughly 4000 years of minutes.
QString THuntingSessionWidgetController::sessionLengthString() const
{
    const auto pHunting = huntingSessionStorage();
    const qint64 Minutes = pHunting ? pHunting->sessionLengthMinutes() : 0;
    return zarno::shared::formatMinutesSeconds(static_cast<int>(Minutes)) + QLatin1Char('h');
}

QString THuntingSessionWidgetController::accumulatedXpString(bool WithVariants) const
{
    const auto pProgress = progressStorage();
    const auto pTracker = pProgress ? pProgress->actualExperienceTracker() : nullptr;
    return formatNumberI64(pTracker ? pTracker->total() : 0, WithVariants);
}

// Without a tracker the text is empty, whereas the total above falls back to 0: an absent rate
// stays distinct from a measured rate of 0. In the text export the label is then followed by
// nothing.
QString THuntingSessionWidgetController::xpPerHourString(bool WithVariants) const
{
    const auto pProgress = progressStorage();
    const auto pTracker = pProgress ? pProgress->actualExperienceTracker() : nullptr;
    return pTracker ? formatNumberI64(huntingSessionHourlyRate(pTracker->getExperiencePerHour()), WithVariants)
                    : QString();
}

QString THuntingSessionWidgetController::baseAccumulatedXpString(bool WithVariants) const
{
    const auto pProgress = progressStorage();
    const auto pTracker = pProgress ? pProgress->baseExperienceTracker() : nullptr;
    return formatNumberI64(pTracker ? pTracker->total() : 0, WithVariants);
}

// Mirrors the rate above with the base tracker. The value is available whether or not the base
// rows are switched on; the exports test showBaseXp themselves.
QString THuntingSessionWidgetController::baseXpPerHourString(bool WithVariants) const
{
    const auto pProgress = progressStorage();
    const auto pTracker = pProgress ? pProgress->baseExperienceTracker() : nullptr;
    return pTracker ? formatNumberI64(huntingSessionHourlyRate(pTracker->getExperiencePerHour()), WithVariants)
                    : QString();
}

QString THuntingSessionWidgetController::gainString(bool WithVariants) const
{
    const auto pGainWaste = gainWasteStorage();
    return formatNumberU64(pGainWaste ? pGainWaste->lootedItemsMetrics.totalValue : 0, WithVariants);
}

QString THuntingSessionWidgetController::wasteString(bool WithVariants) const
{
    const auto pGainWaste = gainWasteStorage();
    return formatNumberU64(pGainWaste ? pGainWaste->wastedItemsMetrics.totalValue : 0, WithVariants);
}

// With loot of 300 and supplies of 500 the subtraction wraps to 18446744073709551416, which read
// as signed is -200. This holds as long as the true difference fits in a signed 64-bit number.
qlonglong THuntingSessionWidgetController::gainWasteSum() const
{
    const auto pGainWaste = gainWasteStorage();
    if (!pGainWaste) {
        return 0;
    }
    // Unsigned 64-bit arithmetic, read as signed: a loss is negative.
    return static_cast<qlonglong>(
        pGainWaste->lootedItemsMetrics.totalValue - pGainWaste->wastedItemsMetrics.totalValue);
}

QString THuntingSessionWidgetController::gainWasteSumString(bool WithVariants) const
{
    return formatNumberI64(gainWasteSum(), WithVariants);
}

QString THuntingSessionWidgetController::damageString(bool WithVariants) const
{
    const auto pImpact = impactStorage();
    return formatNumberU64(pImpact ? pImpact->getSessionDamage() : 0, WithVariants);
}

// Passes on the store's recent damage as an unsigned 32-bit number; no scaling to an hour happens
// here. The text is empty without a store, as with the experience rates.
QString THuntingSessionWidgetController::damagePerHourString(bool WithVariants) const
{
    const auto pImpact = impactStorage();
    return pImpact ? formatNumberU32(static_cast<quint32>(pImpact->getRecentDamage()), WithVariants) : QString();
}

QString THuntingSessionWidgetController::healingString(bool WithVariants) const
{
    const auto pImpact = impactStorage();
    return formatNumberU64(pImpact ? pImpact->getSessionHealing() : 0, WithVariants);
}

QString THuntingSessionWidgetController::healingPerHourString(bool WithVariants) const
{
    const auto pImpact = impactStorage();
    return pImpact ? formatNumberU32(static_cast<quint32>(pImpact->getRecentHealing()), WithVariants) : QString();
}

// Keeps the order in which the store returns the items. An empty list means either no store or no
// loot, and the text export puts its own placeholder line in that case.
QStringList THuntingSessionWidgetController::lootedItems() const
{
    QStringList Lines;
    if (const auto pGainWaste = gainWasteStorage()) {
        for (const auto& Item : pGainWaste->getLootedItems()) {
            Lines.append(huntingSessionSubentry("huntinganalyser_item", Item.count, Item.name));
        }
    }
    return Lines;
}

QStringList THuntingSessionWidgetController::killedMonsters() const
{
    QStringList Lines;
    if (const auto pHunting = huntingSessionStorage()) {
        for (const auto& [Name, Count] : pHunting->killedMonsters()) {
            Lines.append(huntingSessionSubentry("huntinganalyser_monster", Count, Name));
        }
    }
    return Lines;
}

// Builds a snapshot in a fixed line order, passing false to the number getters because the length
// variants are meant for the view and not for a file or the clipboard.
QString THuntingSessionWidgetController::buildSessionText() const
{
    if (!m_pGameSession) {
        return QString();
    }
    // Read once, so the two base experience lines are both present or both absent.
    const bool BaseXp = showBaseXp();
    const auto line
        = [](const char* pLabel, const QString& Value) { return QStringLiteral("%1: %2").arg(qtTrId(pLabel), Value); };
    QStringList Lines {
        qtTrId("huntinganalyser_session_time").arg(sessionStartTimeText(m_pGameSession), currentTimeText()),
        line("huntinganalyser_sessionlength", sessionLengthString())
    };
    if (BaseXp) {
        Lines.append(line("huntinganalyser_base_xpgain", baseAccumulatedXpString(false)));
    }
    Lines.append(line("huntinganalyser_xpgain", accumulatedXpString(false)));
    if (BaseXp) {
        Lines.append(line("huntinganalyser_base_xp_per_hour", baseXpPerHourString(false)));
    }
    Lines << line("huntinganalyser_xp_per_hour", xpPerHourString(false))
          << line("huntinganalyser_gain", gainString(false)) << line("huntinganalyser_waste", wasteString(false))
          << line("huntinganalyser_gain_waste_sum", gainWasteSumString(false)) << line("damage", damageString(false))
          << line("huntinganalyser_dph", damagePerHourString(false)) << line("healing", healingString(false))
          << line("huntinganalyser_hph", healingPerHourString(false));
    Lines.append(qtTrId("huntinganalyser_killed_monsters") + QLatin1Char(':'));
    const QStringList Monsters = killedMonsters();
    // An empty list gets an indented placeholder, so the heading is never left without a line
    // below it. The JSON export writes an empty array instead.
    Lines.append(Monsters.isEmpty() ? QStringList { qtTrId("subentry_prefix").arg(qtTrId("huntinganalyser_no_kills")) }
                                    : Monsters);
    Lines.append(qtTrId("huntinganalyser_looted_items") + QLatin1Char(':'));
    const QStringList Items = lootedItems();
    Lines.append(
        Items.isEmpty() ? QStringList { qtTrId("subentry_prefix").arg(qtTrId("huntinganalyser_no_loot")) } : Items);
    return Lines.join(QLatin1Char('\n'));
}

// The totals and rates are stored as formatted strings, while the monster and item counts are JSON
// numbers. QJsonObject orders its entries by key, so the order of the insertions here does not
// show in the file.
QJsonDocument THuntingSessionWidgetController::buildSessionJsonDocument() const
{
    if (!m_pGameSession) {
        return QJsonDocument(QJsonObject());
    }
    QJsonObject Session { { qtTrId("huntinganalyser_session_start"), sessionStartTimeText(m_pGameSession) },
        { qtTrId("huntinganalyser_session_end"), currentTimeText() },
        { qtTrId("huntinganalyser_session_length"), sessionLengthString() },
        { qtTrId("huntinganalyser_xpgain"), accumulatedXpString(false) },
        { qtTrId("huntinganalyser_xp_per_hour"), xpPerHourString(false) },
        { qtTrId("huntinganalyser_gain"), gainString(false) }, { qtTrId("huntinganalyser_waste"), wasteString(false) },
        { qtTrId("huntinganalyser_gain_waste_sum"), gainWasteSumString(false) },
        { qtTrId("damage"), damageString(false) }, { qtTrId("huntinganalyser_dph"), damagePerHourString(false) },
        { qtTrId("healing"), healingString(false) }, { qtTrId("huntinganalyser_hph"), healingPerHourString(false) } };
    // When the switch is off these keys are missing altogether, so a reader of the file must not
    // rely on them.
    if (showBaseXp()) {
        Session.insert(qtTrId("huntinganalyser_base_xpgain"), baseAccumulatedXpString(false));
        Session.insert(qtTrId("huntinganalyser_base_xp_per_hour"), baseXpPerHourString(false));
    }
    // The lists are built from the stores again rather than from killedMonsters and lootedItems,
    // since those return finished display lines and the file needs name and count apart.
    QJsonArray Monsters;
    if (const auto pHunting = huntingSessionStorage()) {
        for (const auto& [Name, Count] : pHunting->killedMonsters()) {
            Monsters.append(huntingSessionCountObject(Name, Count));
        }
    }
    Session.insert(qtTrId("huntinganalyser_killed_monsters"), Monsters);
    QJsonArray Items;
    if (const auto pGainWaste = gainWasteStorage()) {
        for (const auto& Item : pGainWaste->getLootedItems()) {
            Items.append(huntingSessionCountObject(Item.name, Item.count));
        }
    }
    Session.insert(qtTrId("huntinganalyser_looted_items"), Items);
    return QJsonDocument(Session);
}

// Needs the file system helper, which both callers test first. The stamp is taken anew on every
// call, so a caller that needs the path twice has to keep the result.
QString THuntingSessionWidgetController::exportFilePath(const QString& Extension) const
{
    return m_pFileSystemHelper->getLogFilePath(huntingSessionExportBaseName(currentTimeFileStamp(), Extension));
}

void THuntingSessionWidgetController::saveSessionToTextFile()
{
    if (!m_pFileSystemHelper) {
        return;
    }
    // The path is fetched once and used for both the file and the notice; a second call could
    // carry a later stamp and announce a different file.
    const QString Path = exportFilePath(QStringLiteral("txt"));
    auto pSave = std::make_shared<zarno::input::TGameActionSaveTextToFile>(buildSessionText(), Path);
    // The notice must be attached before publishing, because a directly connected handler runs
    // during the emit.
    pSave->setSavedNotice(qtTrId("huntinganalyser_session_saved").arg(Path));
    Q_EMIT publishGameAction(pSave);
}

void THuntingSessionWidgetController::saveSessionToJsonFile()
{
    // Without a helper there is no path to build, so no action is published.
    if (!m_pFileSystemHelper) {
        return;
    }
    const QString Path = exportFilePath(QStringLiteral("json"));
    auto pSave = std::make_shared<zarno::input::TGameActionSaveJsonDocumentToFile>(buildSessionJsonDocument(), Path);
    pSave->setSavedNotice(qtTrId("huntinganalyser_session_saved").arg(Path));
    Q_EMIT publishGameAction(pSave);
}

void THuntingSessionWidgetController::toggleShowBaseXp()
{
    const auto pHunting = huntingSessionStorage();
    if (!pHunting) {
        return;
    }
    // The switch lives in the store, not in the widget, so the new value has to be announced
    // through the store's signal. Without the emit the view would keep showing the old state.
    pHunting->showBaseXp = !pHunting->showBaseXp;
    Q_EMIT pHunting->configurationChangedFromUserInput();
}

void THuntingSessionWidgetController::requestConfigurationContextMenu()
{
    guardedHuntingSessionCall("showing the menu", [this] {
        const auto pMenu = TContextMenuController::instance();
        if (!pMenu) {
            return;
        }
        // The menu controller is a shared instance, so entries left from an earlier use are
        // removed before new ones are added.
        pMenu->clearEntries();
        connect(pMenu->addEntry(qtTrId("huntinganalyser_reset_session"), QString()), &TContextMenuEntryItem::triggered,
            this, [this] {
                // Publishes a request and clears nothing itself; the widget follows when the
                // stores signal their changes.
                Q_EMIT publishGameAction(std::make_shared<zarno::input::gameactions::TGameActionSimple>(
                    input::GAMEACTION_ResetHuntingSession));
            });
        pMenu->addSeparator();
        auto* pBaseXp = pMenu->addEntry(qtTrId("huntinganalyser_show_base_xp"), QString());
        pBaseXp->setCheckable(true);
        // The initial state is set before the toggled signal is connected. The other way round,
        // opening the menu with the switch on could itself fire the handler and turn it off.
        pBaseXp->setChecked(showBaseXp());
        // The handler ignores the state the signal carries and flips the stored value, which
        // matches the check mark because that was set from the same value.
        connect(pBaseXp, &TContextMenuEntryItem::toggled, this,
            [this] { guardedHuntingSessionCall("switching the base experience", [this] { toggleShowBaseXp(); }); });
        pMenu->addSeparator();
        connect(
            pMenu->addEntry(qtTrId("copy_to_clipboard"), QString()), &TContextMenuEntryItem::triggered, this, [this] {
                // A click can arrive after the outer guarded call has ended, so the handler brings
                // a guard of its own. The text is built at the click, not when the menu opens, and
                // so holds the figures of that moment.
                guardedHuntingSessionCall("copying the session", [this] {
                    Q_EMIT publishGameAction(
                        std::make_shared<zarno::input::TGameActionCopyTrustedTextToClipboard>(buildSessionText()));
                });
            });
        connect(pMenu->addEntry(qtTrId("huntinganalyser_save_data_to_file"), QString()),
            &TContextMenuEntryItem::triggered, this,
            [this] { guardedHuntingSessionCall("saving the session as text", [this] { saveSessionToTextFile(); }); });
        connect(pMenu->addEntry(qtTrId("huntinganalyser_save_data_to_json"), QString()),
            &TContextMenuEntryItem::triggered, this,
            [this] { guardedHuntingSessionCall("saving the session as JSON", [this] { saveSessionToJsonFile(); }); });
        pMenu->show();
    });
}

// Starts from the stored options and has withWidgetSize put the widget's current size into them,
// instead of building a new set from nothing.
void THuntingSessionWidgetController::saveWidgetOptions()
{
    guardedWidgetOptionsCall(HuntingSessionWidgetName, "saving its options", [this] {
        if (m_pSidebarOptions) {
            m_pSidebarOptions->setHuntingSessionAnalyserWidgetOptions(
                withWidgetSize(m_pSidebarOptions->getHuntingSessionAnalyserWidgetOptions(), *this));
        }
    });
}

// Runs once on binding and again whenever the sidebar options report a change for this widget.
// Without options the widget keeps the size it has.
void THuntingSessionWidgetController::onWidgetOptionsChanged()
{
    guardedWidgetOptionsCall(HuntingSessionWidgetName, "applying its options", [this] {
        if (m_pSidebarOptions) {
            const auto Options = m_pSidebarOptions->getHuntingSessionAnalyserWidgetOptions();
            setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
        }
    });
}

} // namespace zarno::gamewindow

/*
 * Keeps three things in step: the proxy's filter flags, the check marks in the context menu and
 * the options record of the current character. A toggled entry sets a flag on the proxy, the proxy
 * emits configChanged, and saveWidgetOptions writes flags and size to the record. The other way
 * round, a change of the record reaches onWidgetOptionsChanged, which sets size and flags from it.
 * Without a session or its sidebar options the filters still work, but nothing is stored.
 */
#include "gamewindow/status/TSpellListWidgetController.h"

#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "config/widgets/TSidebarOptions.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "sessioninterface/IGameSession.h"

#include <QQuickItem>

#include <functional>

namespace zarno::gamewindow {

namespace {

const QUrl SpellListDocument(QStringLiteral("qrc:/qml/spelllistwidget.qml"));

// Runs the body of a slot and logs a std::exception instead of letting it escape, because Qt does
// not support exceptions thrown out of a slot into its signal delivery. pWhat completes the log
// line, as in "saving its options failed".
template <typename TFunction> void guardedSpellListCall(const char* pWhat, TFunction&& Function)
{
    try {
        Function();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Spell list widget:" << pWhat << "failed:" << Error.what();
    }
}

} // namespace

TSpellListWidgetController::TSpellListWidgetController(
    zarno::game::TSpellInfoStorage* pSpellInfoStorage, QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(SpellListDocument, pGameWindowQuickItem, pQmlEngine)
    , m_SpellListProxy(pSpellInfoStorage)
{
    // By now the proxy member is built, so QML bindings that read spellListModel as soon as the
    // property is set get a usable model.
    if (auto* pItem = widgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
    // Kept apart from m_GameSessionConnections: the proxy lives as long as the controller, and a
    // change of session must not cut this link.
    m_Connections.add(connect(&m_SpellListProxy, &TSpellListDataModelSortFilterProxy::configChanged, this,
        &TSpellListWidgetController::saveWidgetOptions));
}

TSpellListWidgetController::~TSpellListWidgetController()
{
    // Cut before the members go, so that a late configChanged or options signal cannot start a
    // save or a load during teardown.
    m_Connections.disconnectAll();
    m_GameSessionConnections.disconnectAll();
    // The view's list must let go of the proxy before the proxy goes.
    if (auto* pItem = widgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(nullptr));
    }
}

void TSpellListWidgetController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_GameSessionConnections.disconnectAll();
    // Dropped before the new session is looked at: with no record set, saveWidgetOptions returns
    // early and cannot write to the previous character's options.
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager();
        m_pSidebarOptions = pConfiguration ? pConfiguration->getSidebarOptions() : nullptr;
        if (m_pSidebarOptions) {
            m_GameSessionConnections.add(
                connect(m_pSidebarOptions.get(), &zarno::config::TSidebarOptions::spellListWidgetOptionsChanged, this,
                    &TSpellListWidgetController::onWidgetOptionsChanged));
            // The signal reports later changes only, so the values already stored are applied here
            // by hand. This also puts the filters in place before the proxy gets the session
            // below.
            onWidgetOptionsChanged();
        }
    }
    // Called for a null session too, so that the proxy does not stay on the old one.
    m_SpellListProxy.connectToGameSession(m_pGameSession);
}

QVariant TSpellListWidgetController::spellListModel() const
{
    // The const getter has to hand QML a mutable QObject pointer, hence the cast. The proxy is a
    // member, so the pointer stays the same for the controller's lifetime, as CONSTANT promises;
    // ownership remains here.
    return QVariant::fromValue<QObject*>(const_cast<TSpellListDataModelSortFilterProxy*>(&m_SpellListProxy));
}

void TSpellListWidgetController::onShowContextMenu()
{
    guardedSpellListCall("showing the menu", [this] { fillContextMenu(); });
}

void TSpellListWidgetController::saveWidgetOptions()
{
    guardedSpellListCall("saving its options", [this] {
        if (!m_pSidebarOptions) {
            return;
        }
        zarno::config::TSpellListWidgetOptions Options;
        Options.contentHeight = maximizedContentHeight();
        Options.contentMaximized = isMaximized();
        m_SpellListProxy.writeFlagsTo(Options);
        m_pSidebarOptions->setSpellListWidgetOptions(Options);
    });
}

void TSpellListWidgetController::onWidgetOptionsChanged()
{
    guardedSpellListCall("applying its options", [this] {
        if (!m_pSidebarOptions) {
            return;
        }
        // A copy: every applied flag saves at once and replaces the stored record.
        const zarno::config::TSpellListWidgetOptions Options = m_pSidebarOptions->getSpellListWidgetOptions();
        // Size before flags: a changed flag triggers saveWidgetOptions, which reads height and
        // state back from the widget. The other way round, that save would store the old size over
        // the one just loaded.
        setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
        m_SpellListProxy.applyFlagsFrom(Options);
    });
}

void TSpellListWidgetController::fillContextMenu()
{
    const auto pMenu = TContextMenuController::instance();
    if (!pMenu) {
        return;
    }
    pMenu->clearEntries();
    auto& Proxy = m_SpellListProxy;
    // The check mark is set before toggled is connected, so building the menu changes no filter.
    // Apply is captured by value because the entry calls it long after this helper has returned.
    const auto addFlagEntry = [this, &pMenu](const char* pTextId, bool Checked, std::function<void(bool)> Apply) {
        auto* pEntry = pMenu->addEntry(qtTrId(pTextId), QString());
        pEntry->setCheckable(true);
        pEntry->setChecked(Checked);
        connect(pEntry, &TContextMenuEntryItem::toggled, this,
            [Apply](bool Value) { guardedSpellListCall("changing a filter", [&Apply, Value] { Apply(Value); }); });
    };
    // Capturing Proxy by reference binds to the member behind it, not to the local name, so the
    // callbacks stay valid once this method has returned.
    addFlagEntry("spelllist_only_current_vocation", Proxy.showOnlyCurrentVocation(),
        [&Proxy](bool Value) { Proxy.setShowOnlyCurrentVocation(Value); });
    addFlagEntry("spelllist_only_current_level", Proxy.showOnlyCurrentLevel(),
        [&Proxy](bool Value) { Proxy.setShowOnlyCurrentLevel(Value); });
    // Text and flag are opposites, so both directions negate: with showUnknownSpells false the
    // entry is checked, and unchecking it passes false, which sets the flag to true.
    addFlagEntry("spelllist_show_only_known_spells", !Proxy.showUnknownSpells(),
        [&Proxy](bool Value) { Proxy.setShowUnknownSpells(!Value); });
    pMenu->addSeparator();
    addFlagEntry("druid", Proxy.showDruidSpells(), [&Proxy](bool Value) { Proxy.setShowDruidSpells(Value); });
    addFlagEntry("knight", Proxy.showKnightSpells(), [&Proxy](bool Value) { Proxy.setShowKnightSpells(Value); });
    addFlagEntry("paladin", Proxy.showPaladinSpells(), [&Proxy](bool Value) { Proxy.setShowPaladinSpells(Value); });
    addFlagEntry("sorcerer", Proxy.showSorcererSpells(), [&Proxy](bool Value) { Proxy.setShowSorcererSpells(Value); });
    // Checked only if all four flags are set. With druid off and the rest on it starts unchecked,
    // and checking it turns druid on; unchecking it from the full state clears all four, each
    // change emitting its own configChanged.
    addFlagEntry("spelllist_all_vocations",
        Proxy.showDruidSpells() && Proxy.showKnightSpells() && Proxy.showPaladinSpells() && Proxy.showSorcererSpells(),
        [&Proxy](bool Value) {
            Proxy.setShowDruidSpells(Value);
            Proxy.setShowKnightSpells(Value);
            Proxy.setShowPaladinSpells(Value);
            Proxy.setShowSorcererSpells(Value);
        });
    pMenu->addSeparator();
    addFlagEntry(
        "spell_attack", Proxy.showAttackSpellGroup(), [&Proxy](bool Value) { Proxy.setShowAttackSpellGroup(Value); });
    addFlagEntry("spell_healing", Proxy.showHealingSpellGroup(),
        [&Proxy](bool Value) { Proxy.setShowHealingSpellGroup(Value); });
    addFlagEntry("spell_support", Proxy.showSupportSpellGroup(),
        [&Proxy](bool Value) { Proxy.setShowSupportSpellGroup(Value); });
    // Same pattern as the entry for all vocations, over the three group flags.
    addFlagEntry("spelllist_all_spell_groups",
        Proxy.showAttackSpellGroup() && Proxy.showHealingSpellGroup() && Proxy.showSupportSpellGroup(),
        [&Proxy](bool Value) {
            Proxy.setShowAttackSpellGroup(Value);
            Proxy.setShowHealingSpellGroup(Value);
            Proxy.setShowSupportSpellGroup(Value);
        });
    pMenu->addSeparator();
    // Despite the text id, this entry does not exclude free spells: it and the next one drive
    // separate flags, and both are on by default.
    addFlagEntry("spelllist_premium_only", Proxy.showPremiumOnlySpells(),
        [&Proxy](bool Value) { Proxy.setShowPremiumOnlySpells(Value); });
    addFlagEntry(
        "spelllist_free_account", Proxy.showFreeSpells(), [&Proxy](bool Value) { Proxy.setShowFreeSpells(Value); });
    pMenu->show();
}

} // namespace zarno::gamewindow

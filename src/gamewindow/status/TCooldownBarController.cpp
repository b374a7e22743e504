/*
 * Feeds the cooldown bar item with two lists of entry objects, one for spell groups and one for
 * single spells. Change signals from the session's cooldown storage only mark the bar dirty; the
 * next updateWithTimestamp rebuilds both lists for the given time, so many changes between two
 * updates cost one rebuild. The lists reach the item as properties, and setGameSession puts both
 * back to their idle state before it follows another session's storage.
 */
#include "gamewindow/status/TCooldownBarController.h"

#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/status/TCooldownProgressDataForQML.h"
#include "player/TCooldownStorage.h"
#include "player/TSpellInfoStorage.h"
#include "player/tables/StaticSpellTables.h"
#include "sessioninterface/IGameSession.h"
#include "shared/SharedQmlNames.h"
#include "shared/images/ImageStrips.h"
#include "shared/net/ImageUrls.h"
#include "shared/text/DisplayNames.h"

#include <QQmlEngine>
#include <QVariant>

#include <algorithm>
#include <limits>

namespace zarno::gamewindow {

namespace {

// Group 5 (conjuring) has no entry on the bar.
constexpr quint8 CooldownBarSpellGroups[] = { 1, 2, 3, 4, 6, 7, 8, 9, 10 };

int cooldownBarMilliseconds(qint64 Milliseconds)
{
    // Out-of-range input is pinned, not wrapped: -5 becomes 0, and a span beyond the int range
    // becomes the largest int.
    return static_cast<int>(std::clamp<qint64>(Milliseconds, 0, std::numeric_limits<int>::max()));
}

// The view drops the entries of a rebuilt list; the engine then frees them.
QObject* cooldownBarEntry(QString SourceUrl, qint64 Remaining, qint64 Total, QString Tooltip)
{
    auto* pEntry = new TCooldownProgressDataForQML(
        std::move(SourceUrl), cooldownBarMilliseconds(Remaining), cooldownBarMilliseconds(Total), std::move(Tooltip));
    QQmlEngine::setObjectOwnership(pEntry, QQmlEngine::JavaScriptOwnership);
    return pEntry;
}

QObject* cooldownBarGroupEntry(quint8 Group, qint64 Remaining, qint64 Total)
{
    return cooldownBarEntry(
        zarno::shared::spellGroupIconUrl(Group), Remaining, Total, zarno::shared::spellGroupDisplayName(Group));
}

} // namespace

TCooldownBarController::TCooldownBarController(zarno::game::TSpellInfoStorage* pSpellInfoStorage, QQuickItem* pBarItem)
    : m_pSpellInfoStorage(pSpellInfoStorage)
    , m_pBarItem(pBarItem)
{
    setInitialSpellGroupCooldowns();
}

TCooldownBarController::~TCooldownBarController()
{
    m_Connections.disconnectAll();
}

void TCooldownBarController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // The reset runs before the null check, so ending a session also leaves an idle bar. The old
    // connections go before the new one is made, or a former storage could still mark the bar
    // dirty.
    m_pCooldownStorage.reset();
    setInitialSpellGroupCooldowns();
    setBarProperty("spellCooldowns", {});
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession) {
        return;
    }
    m_pCooldownStorage = m_pGameSession->getCooldownStorage();
    if (m_pCooldownStorage) {
        m_Connections.add(
            connect(m_pCooldownStorage.get(), &zarno::game::TCooldownStorage::spellOrSpellGroupCooldownChanged, this,
                &TCooldownBarController::onCooldownsChanged));
    }
}

void TCooldownBarController::updateWithTimestamp(::shared::TMilliseconds Now)
{
    // Without a session or storage a set flag stays set, and the rebuild waits until both exist.
    if (!m_Dirty || !m_pGameSession || !m_pCooldownStorage) {
        return;
    }
    try {
        rebuildLists(Now);
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The cooldown bar could not be rebuilt:" << Error.what();
    }
    // Cleared after a failure too, so a lasting error is logged once per change and not at each
    // update.
    m_Dirty = false;
}

void TCooldownBarController::onCooldownsChanged()
{
    m_Dirty = true;
}

void TCooldownBarController::setInitialSpellGroupCooldowns()
{
    QList<QObject*> Entries;
    for (const quint8 Group : CooldownBarSpellGroups) {
        // Remaining 0 of 1 stands for an idle group; a total of 0 would leave the ratio of the two
        // undefined.
        Entries.append(cooldownBarGroupEntry(Group, 0, 1));
    }
    setBarProperty("spellGroupCooldowns", Entries);
}

void TCooldownBarController::rebuildLists(::shared::TMilliseconds Now)
{
    QList<QObject*> Groups;
    for (const auto& Entry : m_pCooldownStorage->getGroupCooldowns(Now)) {
        Groups.append(cooldownBarGroupEntry(Entry.Group, Entry.Remaining, Entry.Duration));
    }
    setBarProperty("spellGroupCooldowns", Groups);

    QList<QObject*> Spells;
    const int IconCount = zarno::shared::spellIconCount();
    for (const auto& Entry : m_pCooldownStorage->getSpellCooldowns(Now)) {
        // Without a spell storage, or for a spell it does not know, the entry is dropped below, as
        // there is no icon index to show.
        const auto Info = m_pSpellInfoStorage ? m_pSpellInfoStorage->findSpellInfo(Entry.Spell) : std::nullopt;
        // A spell whose icon lies beyond the strip would show a broken image.
        if (!Info || Info->iconIndex >= IconCount) {
            continue;
        }
        Spells.append(cooldownBarEntry(zarno::shared::imageProviderUrl(QStringLiteral("spell-icons-20x20"), QString::number(Info->iconIndex)),
            Entry.Remaining, Entry.Duration, spellTooltip(Entry.Spell)));
    }
    setBarProperty("spellCooldowns", Spells);
}

void TCooldownBarController::setBarProperty(const char* pName, const QList<QObject*>& Entries)
{
    if (!m_pBarItem) {
        // Nobody will read them: free what no engine will ever own.
        qDeleteAll(Entries);
        return;
    }
    m_pBarItem->setProperty(pName, QVariant::fromValue(Entries));
}

QString TCooldownBarController::spellTooltip(quint16 Spell) const
{
    const auto Info = m_pSpellInfoStorage ? m_pSpellInfoStorage->findSpellInfo(Spell) : std::nullopt;
    if (!Info) {
        return QString();
    }
    qint64 Cooldown = Info->cooldown;
    quint16 RuneObjectType = 0;
    // For a spell with a rune object, the cooldown in the rune table replaces the spell's own.
    if (zarno::game::findRuneObjectTypeForSpell(Spell, RuneObjectType)) {
        Cooldown = zarno::game::staticRuneInfoTable().at(RuneObjectType).cooldown;
    }
    // The division gives whole seconds, so a cooldown of 2000 reads as 2.
    return qtTrId("spellcooldown_individual_spell").arg(Info->name()).arg(Cooldown / 1000);
}

} // namespace zarno::gamewindow

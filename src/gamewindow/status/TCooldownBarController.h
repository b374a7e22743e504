#pragma once

#include "shared/TMilliseconds.h"
#include "shared/TQtConnectionManager.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>

#include <memory>

namespace zarno::game {
class IGameSession;
class TCooldownStorage;
class TSpellInfoStorage;
} // namespace zarno::game

namespace zarno::gamewindow {

// Fills the cooldown bar under the map: one entry per spell group and one per spell on cooldown. The lists are
// rebuilt only on the first frame after the session's cooldowns changed.
class TCooldownBarController : public QObject
{
    Q_OBJECT

public:
    TCooldownBarController(zarno::game::TSpellInfoStorage* pSpellInfoStorage, QQuickItem* pBarItem);
    ~TCooldownBarController() override;

    // Empties the spell list at once; the groups show unblocked until the new session's first change.
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);

public Q_SLOTS:
    virtual void updateWithTimestamp(::shared::TMilliseconds Now);
    virtual void onCooldownsChanged();

private:
    void setInitialSpellGroupCooldowns();
    void rebuildLists(::shared::TMilliseconds Now);
    void setBarProperty(const char* pName, const QList<QObject*>& Entries);
    QString spellTooltip(quint16 Spell) const;

    zarno::game::TSpellInfoStorage* m_pSpellInfoStorage;
    QPointer<QQuickItem> m_pBarItem;
    std::shared_ptr<zarno::game::TCooldownStorage> m_pCooldownStorage;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_Connections;
    bool m_Dirty = false;
};

} // namespace zarno::gamewindow

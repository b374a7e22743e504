/*
 * Declares a sidebar widget controller that adds the numbered filter keys of the battle list to
 * its base.
 */
#pragma once

#include "gamewindow/TSidebarWidgetControllerBase.h"

namespace zarno::gamewindow {

// The battle list widget. QML names the type and reads its enumerations.
class TBattleListController : public TSidebarWidgetControllerBase
{
    Q_OBJECT

public:
    enum class EBattleListWidgetFilterKey {
        HIDE_PLAYERS = 0,
        HIDE_KNIGHTS = 1,
        HIDE_PALADINS = 2,
        HIDE_DRUIDS = 3,
        HIDE_SORCERERS = 4,
        HIDE_NPCS = 5,
        HIDE_MONSTERS = 6,
        HIDE_NON_SKULLED_PLAYERS = 7,
        HIDE_PARTY_MEMBERS = 8,
        HIDE_PLAYER_SUMMONS = 9,
        HIDE_MEMBERS_OF_OWN_GUILD = 10,
        // One past the last key, and so also their number while they run from 0 without a gap. A
        // new key goes before it and raises it.
        _EBattleListWidgetFilterKey_AfterLast = 11,
    };
    // Puts the key names into the meta-object, where QML can find them.
    Q_ENUM(EBattleListWidgetFilterKey)

    TBattleListController(const QUrl& QmlUrl, QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TBattleListController() override;
};

} // namespace zarno::gamewindow

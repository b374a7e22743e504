#pragma once

#include "config/ICharacterConfigurationBase.h"
#include "cyclopedia/analysers/TDroppedLoot.h"
#include "cyclopedia/analysers/TTrackedItem.h"
#include "gameactions/IGameAction.h"
#include "shared/TMilliseconds.h"

#include <QTimer>

#include <deque>
#include <memory>
#include <vector>

namespace shared {
class IClockService;
}
namespace zarno::appearances {
class TAppearanceInstanceFactory;
}
namespace zarno::chat {
class TChatChannelStorage;
class TTextStorage;
} // namespace zarno::chat
namespace zarno::config {
class TClientOptions;
}
namespace zarno::game {
class TPremiumTimeStorage;
}

namespace zarno::cyclopedia {

class TItemPriceStorage;

// The loot tracker's memory: the object types the player tracks (most recently dropped first), the drops of
// tracked types of the last minute, and, with premium time, types it starts tracking itself above a chosen loot
// value. A tracked drop is told in the chat and on the game window and asks for a screenshot. Per-character store
// "itemtracking": the tracked types the player chose, with their counts, and the automatic threshold.
class TItemTrackingStorage : public zarno::config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    static constexpr int TrackingLimit = 5;
    static constexpr int PremiumTrackingLimit = 50;
    static constexpr int SignalDelayMilliseconds = 100;
    static constexpr int ValuableLootEvent = 52;
    // The chat's colour of loot notices (message mode 8) and of the separators between coloured names.
    static constexpr int NotificationMessageMode = 8;

    // The clock gives the time tracking starts and the time of the chat notice.
    TItemTrackingStorage(std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage,
        std::shared_ptr<zarno::chat::TChatChannelStorage> pChatChannelStorage,
        std::shared_ptr<zarno::chat::TTextStorage> pTextStorage,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
        std::shared_ptr<TItemPriceStorage> pItemPriceStorage, std::shared_ptr<::shared::IClockService> pClockService);
    ~TItemTrackingStorage() override;

    QString getConfigurationName() const override;
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& Object) override;
    // Once per frame with the frame's session-clock time: drops expire a minute after their kill, and the types
    // tracked automatically go with their last drop.
    virtual void update(const ::shared::TMilliseconds& Now);

    // False when the type is tracked already, the limit is reached or the type is unknown.
    bool addTrackedItem(quint16 TypeId, bool Automatic, bool Announce);
    bool removeTrackedItem(quint16 TypeId);
    // Stops tracking every type and forgets the recent drops.
    void removeAllTrackedItems();
    bool isTracked(quint16 TypeId) const;
    // Newest first.
    std::vector<TDroppedLoot> getRecentDropsOfType(quint16 TypeId) const;
    // The drops of one kill.
    void addKillLoot(std::vector<TDroppedLoot> Drops);
    // Forgets the recent drops; the hunting-session reset calls it.
    virtual void clearRecentLootDrops();

    // 5 types, 50 with premium time: only so many of the queue are matched against loot.
    int trackingLimit() const;
    const std::deque<TTrackedItem>& trackedItems() const { return m_TrackedItems; }
    const std::vector<TDroppedLoot>& recentDrops() const { return m_RecentDrops; }
    const std::vector<TDroppedLoot>& deferredDrops() const { return m_DeferredDrops; }
    // The loot value above which types are tracked automatically (with premium time); 0 is off.
    qint32 autoTrackAboveValue() const { return m_AutoTrackAboveValue; }
    void setAutoTrackAboveValue(qint32 Value);

Q_SIGNALS:
    void itemDropTracked(zarno::cyclopedia::TTrackedItem TrackedItem, zarno::cyclopedia::TDroppedLoot Loot);
    void recentLootDropAddedOrRemoved();
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private Q_SLOTS:
    void onMarketPricesAvailable();
    void onUpdateSignalTimerExpired();
    void onItemTrackingStorageOptionsChanged();

private:
    bool isPremium() const;
    // The queue position of the type among the first Limit items, or -1.
    int findTracked(quint16 TypeId, int Limit) const;
    std::shared_ptr<zarno::appearances::TAppearanceInstance> createTrackedInstance(quint16 TypeId) const;
    void announceDrops(QStringList Names, const QString& CreatureName);

    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::shared_ptr<zarno::chat::TChatChannelStorage> m_pChatChannelStorage;
    std::shared_ptr<zarno::chat::TTextStorage> m_pTextStorage;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<TItemPriceStorage> m_pItemPriceStorage;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    qint32 m_AutoTrackAboveValue = 0;
    std::deque<TTrackedItem> m_TrackedItems;
    std::vector<TDroppedLoot> m_RecentDrops;
    std::vector<TDroppedLoot> m_DeferredDrops;
    QTimer m_SignalTimer;
    bool m_ConfigurationPending = false;
    bool m_RecentDropsPending = false;
    bool m_ScreenshotPending = false;
    int m_ColorLoot = 0;
};

} // namespace zarno::cyclopedia

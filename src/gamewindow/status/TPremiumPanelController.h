/*
 * Declares a controller that QML reads through three notifying properties and drives through two
 * invokable methods. The owner supplies the quick item, the session and the premium time storage,
 * and the slots react to what these send. The private helpers keep the expanded flag, the
 * highlight flag and the timer in step, so these members should change through them and not
 * directly.
 */
#pragma once

#include "gamewindow/sidebars/TSidebarPanelControllerBase.h"
#include "player/premium/EPremiumFeature.h"
#include "protocol/types/TStoreOpenParameters.h"
#include "shared/TQtConnectionManager.h"

#include <QList>
#include <QObject>
#include <QTimer>

#include <map>
#include <memory>
#include <vector>

namespace shared {
class IClockService;
}

namespace zarno::config {
class TClientOptions;
}

namespace zarno::game {
class IGameSession;
class TPremiumMessage;
class TPremiumMessageRenewPremium;
class TPremiumTimeStorage;
} // namespace zarno::game

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

// The last panel of the first sidebar: advertises premium features, collapsed to its caption or expanded to the
// feature messages the server last listed, and draws attention to its maximize button for a while.
class TPremiumPanelController : public TSidebarPanelControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> premiumMessages READ premiumMessages NOTIFY premiumMessagesChanged)
    Q_PROPERTY(bool isMaximized READ isMaximized NOTIFY maximziedChanged)
    Q_PROPERTY(bool highlightMaximizeButton READ highlightMaximizeButton NOTIFY highlightMaximizeButtonChanged)

public:
    // Five seconds, requested for each feature list, even an empty one.
    static constexpr int FeatureListHighlightMilliseconds = 5000;
    // Ten minutes; a feature list that arrives meanwhile does not cut it short until less than
    // five seconds remain.
    static constexpr int DeeplinkHighlightMilliseconds = 600000;

    // The clock measures what is left of a running highlight; without one the client's clock does.
    explicit TPremiumPanelController(std::shared_ptr<config::TClientOptions> pClientOptions,
        std::shared_ptr<::shared::IClockService> pClockService = nullptr);
    ~TPremiumPanelController() override;

    void setPanelQuickItem(QQuickItem* pPanelQuickItem) override;
    void destroyPanelItem() override;

    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    void connectToPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);

    QList<QObject*> premiumMessages() const { return m_PremiumMessageList; }
    bool isMaximized() const { return m_IsMaximized; }
    bool highlightMaximizeButton() const { return m_HighlightMaximizeButton; }

    Q_INVOKABLE void maximizePanel();
    Q_INVOKABLE void minimizePanel();

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void premiumMessagesChanged();
    void maximziedChanged();
    void highlightMaximizeButtonChanged();
    void isVisibleChanged(bool Visible);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void onNewPremiumFeatureList(std::vector<zarno::game::EPremiumFeature> PremiumFeatureList);
    void onStoreDeeplinkChanged(zarno::store::TStoreOpenParameters OpenParameters);
    void stopHighlight();
    void onPremiumTimeChanged();
    void onIsVisibleChanged();

private:
    void setMaximized(bool Maximized);
    void startHighlight(int Milliseconds);
    void switchHighlightOff();
    qint64 remainingHighlightMilliseconds() const;
    bool shouldShowPanel() const;
    void showPanelCollapsed();
    void toggleFromGameAction();

    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    // Owns the messages, keyed by the numeric value of the feature. It is filled in the
    // constructor and not changed afterwards, which keeps the pointers in m_PremiumMessageList
    // valid.
    std::map<quint8, std::shared_ptr<game::TPremiumMessage>> m_PremiumMessages;
    std::shared_ptr<game::TPremiumMessageRenewPremium> m_pRenewPremiumMessage;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_GameSessionConnections;
    // Null until connectToPremiumTimeStorage supplies it, and its users check for that.
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    // Non-owning and possibly holding nulls; rebuilt from scratch with each feature list.
    QList<QObject*> m_PremiumMessageList;
    bool m_IsMaximized = false;
    // Not left set on an expanded panel: startHighlight refuses while m_IsMaximized is true, and
    // setMaximized clears the flag when the state changes.
    bool m_HighlightMaximizeButton = false;
    QTimer m_HighlightTimer { this };
    // Clock time at which the running highlight ends. It is meaningful only while m_HighlightTimer
    // is active, since stopping the timer does not reset it.
    qint64 m_HighlightEndMilliseconds = 0;
};

} // namespace zarno::gamewindow

/*
 * Declares the object behind the analyser buttons' QML document, which reads the properties, calls
 * the click methods and reads again when a notify signal comes. The visibility flags are fed from
 * outside through onWidgetVisible and onWidgetHidden, so they mirror reports and not clicks.
 * Premium status is not stored here but asked of the storage at each read.
 */
#pragma once

#include "gamewindow/sidebars/EWidgetType.h"
#include "gamewindow/sidebars/TSidebarWidgetControllerBase.h"

namespace zarno::game {
// The shared pointer member needs no more than this declaration; code that calls the storage must
// include its header.
class TPremiumTimeStorage;
}

namespace zarno::gamewindow {

// The analytics selector: one button per analyser widget that opens or closes it, each lit while its widget is
// open. The hunting session analyser is for premium players; a free player's click on it opens the store instead.
class TAnalyticsSelectorWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumTimeChanged)
    Q_PROPERTY(bool lootTrackerVisible READ lootTrackerVisible NOTIFY widgetVisibilityChanged)
    Q_PROPERTY(bool lootAnalyserVisible READ lootAnalyserVisible NOTIFY widgetVisibilityChanged)
    Q_PROPERTY(bool wasteAnalyserVisible READ wasteAnalyserVisible NOTIFY widgetVisibilityChanged)
    Q_PROPERTY(bool impactAnalyserVisible READ impactAnalyserVisible NOTIFY widgetVisibilityChanged)
    Q_PROPERTY(bool damageInputAnalyserVisible READ damageInputAnalyserVisible NOTIFY widgetVisibilityChanged)
    Q_PROPERTY(bool huntingSessionAnalyserVisible READ huntingSessionAnalyserVisible NOTIFY widgetVisibilityChanged)
    Q_PROPERTY(bool progressAnalyserVisible READ progressAnalyserVisible NOTIFY widgetVisibilityChanged)
    Q_PROPERTY(bool partyHuntAnalyserVisible READ partyHuntAnalyserVisible NOTIFY widgetVisibilityChanged)
    Q_PROPERTY(bool bossTrackerVisible READ bossTrackerVisible NOTIFY widgetVisibilityChanged)

public:
    // Hands this object to the widget's item, so the document can use it from then on.
    TAnalyticsSelectorWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TAnalyticsSelectorWidgetController() override;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;
    // Null is allowed and makes isPremium false. Independent of connectToGameSession, so the two
    // can be called in either order.
    void setPremiumTimeStorage(std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage);

    // No premium time storage counts as no premium.
    bool isPremium() const;
    // This getter and those below return the last report for their widget: true after
    // onWidgetVisible, false after onWidgetHidden and before any report.
    bool lootTrackerVisible() const { return m_LootTrackerVisible; }
    bool lootAnalyserVisible() const { return m_LootAnalyserVisible; }
    bool wasteAnalyserVisible() const { return m_WasteAnalyserVisible; }
    bool impactAnalyserVisible() const { return m_ImpactAnalyserVisible; }
    bool damageInputAnalyserVisible() const { return m_DamageInputAnalyserVisible; }
    bool huntingSessionAnalyserVisible() const { return m_HuntingSessionAnalyserVisible; }
    // Follows reports for XP_ANALYSER.
    bool progressAnalyserVisible() const { return m_ProgressAnalyserVisible; }
    bool partyHuntAnalyserVisible() const { return m_PartyHuntAnalyserVisible; }
    // Follows reports for BOSS_COOLDOWNS; BOSSTIARY_TRACKER does not change it.
    bool bossTrackerVisible() const { return m_BossTrackerVisible; }

    Q_INVOKABLE void lootTrackerButtonClicked();
    Q_INVOKABLE void lootAnalyserButtonClicked();
    Q_INVOKABLE void wasteAnalyserButtonClicked();
    Q_INVOKABLE void impactAnalyserButtonClicked();
    Q_INVOKABLE void damageInputAnalyserButtonClicked();
    Q_INVOKABLE void huntingSessionAnalyserButtonClicked();
    Q_INVOKABLE void progressAnalyserButtonClicked();
    Q_INVOKABLE void partyHuntAnalyserButtonClicked();
    Q_INVOKABLE void bossTrackerButtonClicked();

Q_SIGNALS:
    void premiumTimeChanged();
    // Shared by all the visibility properties, so one report makes the view read each of them
    // again.
    void widgetVisibilityChanged();

public Q_SLOTS:
    // Types without a button of their own change no flag; the change is announced all the same.
    void onWidgetVisible(zarno::gamewindow::EWidgetType WidgetType);
    void onWidgetHidden(zarno::gamewindow::EWidgetType WidgetType);
    // Stores the maximized state with a height of 0; does nothing while there are no sidebar
    // options.
    void saveWidgetOptions() override;

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;

private:
    // The flag that lights the button of that type, or null.
    bool* visibilityFlag(EWidgetType WidgetType);
    void setWidgetVisibility(EWidgetType WidgetType, bool Visible);
    void publishToggle(EWidgetType WidgetType);

    // Null until setPremiumTimeStorage is called.
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    ::shared::TQtConnectionManager m_PremiumConnections;
    // The flags are written through visibilityFlag alone. A change of session does not reset them;
    // they wait for the next report.
    bool m_LootTrackerVisible = false;
    bool m_LootAnalyserVisible = false;
    bool m_WasteAnalyserVisible = false;
    bool m_ImpactAnalyserVisible = false;
    bool m_DamageInputAnalyserVisible = false;
    bool m_HuntingSessionAnalyserVisible = false;
    bool m_ProgressAnalyserVisible = false;
    bool m_PartyHuntAnalyserVisible = false;
    bool m_BossTrackerVisible = false;
};

} // namespace zarno::gamewindow

/*
 * Declares the bridge between the experience storage and a QML sidebar widget. QML reads the
 * properties, and four signals tell it which of them to read again: one for the options, the other
 * three for data refreshed at different rates. Storage reports enter through a slot without
 * arguments, so a report says that something changed but not what. The graph's points and scale
 * are stored in members, which their getters return as they are.
 */
#pragma once

#include "gamewindow/sidebars/TSidebarWidgetControllerBase.h"
#include "shared/TMilliseconds.h"

#include <QString>
#include <QVariantList>

namespace shared {
// The class holds these types through std::shared_ptr alone, so forward declarations are enough
// here; code that dereferences one needs its full header.
class IClockService;
}

namespace zarno::cyclopedia {
class TProgressStorage;
}

namespace zarno::game {
class TPlayerData;
class TPremiumTimeStorage;
} // namespace zarno::game

namespace zarno::gamewindow {

class TGenericEnterTextDialogController;

// The experience analyser widget: experience gained since the last reset and per hour (actual and base), what the
// next level still needs, when it comes, and for premium players a gauge against a target rate and a graph of the
// last hour. The storage reports often; texts, gauge and graph follow at most once a second, 20 times a second
// and every 10 seconds.
class TProgressWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool isGaugeVisible READ isGaugeVisible NOTIFY optionsChanged)
    Q_PROPERTY(bool isGraphVisible READ isGraphVisible NOTIFY optionsChanged)
    Q_PROPERTY(double xpGaugeTargetValue READ xpGaugeTargetValue NOTIFY optionsChanged)
    Q_PROPERTY(QString xpGaugeTargetValueString READ xpGaugeTargetValueString NOTIFY optionsChanged)
    Q_PROPERTY(bool showBaseXp READ showBaseXp NOTIFY optionsChanged)
    Q_PROPERTY(double xpGaugeValue READ xpGaugeValue NOTIFY experienceDataChangedForGauge)
    Q_PROPERTY(QVariantList xpHistory READ xpHistory NOTIFY experienceDataChangedForGraph)
    Q_PROPERTY(double xpGraphMaxY READ xpGraphMaxY NOTIFY experienceDataChangedForGraph)
    Q_PROPERTY(QString accumulatedXpString READ accumulatedXpString NOTIFY experienceDataChangedForTexts)
    Q_PROPERTY(QString xpPerHourString READ xpPerHourString NOTIFY experienceDataChangedForTexts)
    Q_PROPERTY(QString baseAccumulatedXpString READ baseAccumulatedXpString NOTIFY experienceDataChangedForTexts)
    Q_PROPERTY(QString baseXpPerHourString READ baseXpPerHourString NOTIFY experienceDataChangedForTexts)
    Q_PROPERTY(QString experiencePointsNeededForNextLevel READ experiencePointsNeededForNextLevel NOTIFY
            experienceDataChangedForTexts)
    Q_PROPERTY(double playerLevelProgress READ playerLevelProgress NOTIFY experienceDataChangedForTexts)
    Q_PROPERTY(QString timeToNextLevel READ timeToNextLevel NOTIFY experienceDataChangedForTexts)

public:
    TProgressWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TProgressWidgetController() override;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;
    void setPremiumTimeStorage(std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage);

    bool isGaugeVisible() const;
    bool isGraphVisible() const;
    double xpGaugeTargetValue() const;
    QString xpGaugeTargetValueString() const;
    bool showBaseXp() const;
    double xpGaugeValue() const;
    // Returns an implicitly shared copy, so a caller can keep or change its list without touching
    // the stored history.
    QVariantList xpHistory() const { return m_XPHistory; }
    double xpGraphMaxY() const { return m_XPGraphMaxY; }
    QString accumulatedXpString() const;
    QString xpPerHourString() const;
    QString baseAccumulatedXpString() const;
    QString baseXpPerHourString() const;
    QString experiencePointsNeededForNextLevel() const;
    double playerLevelProgress() const;
    QString timeToNextLevel() const;

    // Hands out shared ownership, so the dialog controller can outlive this object if the caller
    // keeps the pointer.
    std::shared_ptr<TGenericEnterTextDialogController> gaugeTargetDialog() const { return m_pGaugeTargetDialog; }

Q_SIGNALS:
    // Seven properties hang on this signal, among them the numeric playerLevelProgress, which
    // therefore moves at the pace of the texts.
    void experienceDataChangedForTexts();
    void experienceDataChangedForGauge();
    void experienceDataChangedForGraph();
    void optionsChanged();

public Q_SLOTS:
    void onShowContextMenu();
    void onShowXPGaugeContextMenu();
    void onShowXPGraphContextMenu();
    void onXPGaugeTargetValueSelected(QString GaugeTargetString);
    void saveWidgetOptions() override;

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;

private Q_SLOTS:
    void onExperienceInProgressStorageChanged();
    void appendXPGaugeContextMenuEntries();
    void appendXPGraphContextMenuEntries();
    void updateXPGraphData();

private:
    bool isPremium() const;
    qint64 experienceStillNeeded() const;
    // Each of the three data signals has its own time stamp below, so a report can be due for one
    // and too early for another. By the rates given for the class, 20 times a second means a gap
    // of 50 ms: 60 ms after all three were sent, only the gauge is due.
    void notifyThrottled();
    void publishStoreAction();

    std::shared_ptr<::shared::IClockService> m_pClock;
    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<TGenericEnterTextDialogController> m_pGaugeTargetDialog;
    std::shared_ptr<zarno::cyclopedia::TProgressStorage> m_pProgressStorage;
    std::shared_ptr<zarno::game::TPlayerData> m_pPlayerData;
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    ::shared::TQtConnectionManager m_PremiumConnections;
    ::shared::TMilliseconds m_LastTextsUpdate = 0;
    ::shared::TMilliseconds m_LastGaugeUpdate = 0;
    ::shared::TMilliseconds m_LastGraphUpdate = 0;
    // Points and scale belong together: both are announced by experienceDataChangedForGraph, so
    // both have to be written before it is emitted, or QML draws new points against the old scale.
    QVariantList m_XPHistory;
    // Starts at 1.0 rather than 0, so the scale has a height even before the first history is
    // stored.
    double m_XPGraphMaxY = 1.0;
};

} // namespace zarno::gamewindow

/*
 * Declares the controller behind the impact widget, with the properties QML binds to and the slots
 * it calls. Figures that change together share a notify signal, so a new property has to name the
 * signal that is emitted when its value changes. The graph points, the graph scales and the damage
 * type list are kept here between signals, while the other figures are read from the storage on
 * demand. Session data and premium time arrive through separate connect methods, in either order.
 */
#pragma once

#include "gamewindow/sidebars/TSidebarWidgetControllerBase.h"
#include "shared/TQtConnectionManager.h"

#include <QTimer>
#include <QVariantList>

#include <array>
#include <memory>

namespace zarno::cyclopedia {
// A declaration is enough, since this header uses the class only through a shared pointer and
// pointers to its member functions. The source file needs the full definition.
class TImpactStorage;
}

namespace zarno::game {
class TPremiumTimeStorage;
}

namespace zarno::gamewindow {

class TGenericEnterTextDialogController;
class TSortedTypedDamageModel;

// The impact analyser sidebar widget: damage dealt and healing done with their totals, rates, maxima, the damage
// split by type and, for premium players, gauges against a target rate and graphs over time. The figures and the
// display switches live in the character's impact store; without premium the gauges and graphs stay hidden and
// their switches open the store instead.
class TImpactWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString damageSumString READ damageSumString NOTIFY damageValuesChanged)
    Q_PROPERTY(QString maxDpsString READ maxDpsString NOTIFY damageValuesChanged)
    Q_PROPERTY(double damagePerSecond READ damagePerSecond NOTIFY sessionLengthChanged)
    Q_PROPERTY(QString dpsString READ dpsString NOTIFY sessionLengthChanged)
    Q_PROPERTY(bool isDpsGaugeVisible READ isDpsGaugeVisible NOTIFY optionsChanged)
    Q_PROPERTY(double dpsTargetValue READ dpsTargetValue NOTIFY optionsChanged)
    Q_PROPERTY(QString dpsTargetValueString READ dpsTargetValueString NOTIFY optionsChanged)
    Q_PROPERTY(bool isDpsGraphVisible READ isDpsGraphVisible NOTIFY optionsChanged)
    Q_PROPERTY(double dpsGraphMaxY READ dpsGraphMaxY NOTIFY graphValuesChanged)
    Q_PROPERTY(QVariantList dpsGraphData READ dpsGraphData NOTIFY graphValuesChanged)
    Q_PROPERTY(QString damageAllTimeMaxString READ damageAllTimeMaxString NOTIFY allTimeValuesChanged)
    Q_PROPERTY(bool isDamageTypesVisible READ isDamageTypesVisible NOTIFY optionsChanged)
    Q_PROPERTY(QString healingSumString READ healingSumString NOTIFY healingValuesChanged)
    Q_PROPERTY(QString maxHpsString READ maxHpsString NOTIFY healingValuesChanged)
    Q_PROPERTY(double healingPerSecond READ healingPerSecond NOTIFY sessionLengthChanged)
    Q_PROPERTY(QString hpsString READ hpsString NOTIFY sessionLengthChanged)
    Q_PROPERTY(bool isHpsGaugeVisible READ isHpsGaugeVisible NOTIFY optionsChanged)
    Q_PROPERTY(double hpsTargetValue READ hpsTargetValue NOTIFY optionsChanged)
    Q_PROPERTY(QString hpsTargetValueString READ hpsTargetValueString NOTIFY optionsChanged)
    Q_PROPERTY(bool isHpsGraphVisible READ isHpsGraphVisible NOTIFY optionsChanged)
    Q_PROPERTY(double hpsGraphMaxY READ hpsGraphMaxY NOTIFY graphValuesChanged)
    Q_PROPERTY(QVariantList hpsGraphData READ hpsGraphData NOTIFY graphValuesChanged)
    Q_PROPERTY(QString healingAllTimeMaxString READ healingAllTimeMaxString NOTIFY allTimeValuesChanged)
    Q_PROPERTY(QObject* typedDamageModel READ typedDamageModel CONSTANT)
    Q_PROPERTY(bool showSessionValues READ showSessionValues NOTIFY optionsChanged)

public:
    TImpactWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TImpactWidgetController() override;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;
    // May be called again at any time; the previous storage is disconnected first. A null pointer
    // is accepted and means no premium.
    void connectToPremiumTimeStorage(std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage);
    // The widgets manager hands every premium-aware widget its premium storage under this name.
    void setPremiumTimeStorage(std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage)
    {
        connectToPremiumTimeStorage(std::move(pPremiumTimeStorage));
    }
    std::shared_ptr<zarno::game::TPremiumTimeStorage> premiumTimeStorage() const { return m_pPremiumTimeStorage; }
    // Created in the constructor and kept until destruction, so neither dialog pointer is null.
    std::shared_ptr<TGenericEnterTextDialogController> dpsTargetDialog() const { return m_pDpsTargetDialog; }
    std::shared_ptr<TGenericEnterTextDialogController> hpsTargetDialog() const { return m_pHpsTargetDialog; }
    // The reference is valid only as long as the controller, whose destructor deletes the model.
    TSortedTypedDamageModel& typedDamageProxy() const { return *m_pTypedDamageProxy; }

    QString damageSumString() const;
    QString maxDpsString() const;
    // Tied to sessionLengthChanged and not to damageValuesChanged, so a view reads the rate again
    // as the session's length changes, even when no new damage arrives.
    double damagePerSecond() const;
    QString dpsString() const;
    bool isDpsGaugeVisible() const;
    double dpsTargetValue() const;
    QString dpsTargetValueString() const;
    bool isDpsGraphVisible() const;
    // Starts at 1.0, so a graph without data still has an axis with some height.
    double dpsGraphMaxY() const { return m_DpsGraphMaxY; }
    // Holds 60 QVector2D points once a storage has delivered values, and is empty before that.
    QVariantList dpsGraphData() const { return m_DpsGraphData; }
    QString damageAllTimeMaxString() const;
    bool isDamageTypesVisible() const;
    QString healingSumString() const;
    QString maxHpsString() const;
    double healingPerSecond() const;
    QString hpsString() const;
    bool isHpsGaugeVisible() const;
    double hpsTargetValue() const;
    QString hpsTargetValueString() const;
    bool isHpsGraphVisible() const;
    double hpsGraphMaxY() const { return m_HpsGraphMaxY; }
    QVariantList hpsGraphData() const { return m_HpsGraphData; }
    QString healingAllTimeMaxString() const;
    // Defined in the source file because converting the model to QObject* needs its full
    // definition. The pointer stays the same for the controller's whole life, which the CONSTANT
    // property depends on.
    QObject* typedDamageModel() const;
    bool showSessionValues() const;

Q_SIGNALS:
    // Sent after the damage type rows have been refilled, and also on every session change.
    void damageValuesChanged();
    void healingValuesChanged();
    void allTimeValuesChanged();
    void graphValuesChanged();
    void sessionLengthChanged();
    // Covers the display switches, the targets and the premium state, since the visibility getters
    // combine all of these.
    void optionsChanged();

public Q_SLOTS:
    void onShowContextMenu();
    void onShowDpsGaugeContextMenu();
    void setDesiredIsDpsGaugeVisible(bool Visible);
    // Takes the text as typed; anything that is not a whole number is ignored.
    void onDpsTargetValueSelected(QString DpsTargetString);
    void showDpsTargetSelectionDialog();
    void onShowHpsGaugeContextMenu();
    void setDesiredIsHpsGaugeVisible(bool Visible);
    void onHpsTargetValueSelected(QString HpsTargetString);
    void showHpsTargetSelectionDialog();
    void onShowDpsGraphContextMenu();
    void setDesiredIsDpsGraphVisible(bool Visible);
    void onShowHpsGraphContextMenu();
    void setDesiredIsHpsGraphVisible(bool Visible);
    void saveWidgetOptions() override;

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;

private Q_SLOTS:
    // Also called directly on a session change, to fill or clear the graphs without waiting for
    // the storage.
    void onGraphValuesChanged();
    void onDamageValuesChanged();

private:
    using TGraphValues = std::array<double, 60>;

    bool hasPremium() const;
    void openStoreForPremiumFeature();
    // Const because it changes nothing but the two references, through which the caller passes the
    // scale and points of either graph.
    void fillGraphValues(const TGraphValues& Values, double& GraphMaxY, QVariantList& GraphData) const;
    // The four menu helpers only append entries. Clearing the menu, checking that it exists and
    // showing it are left to the callers.
    void addDpsGaugeMenuEntries(bool Premium);
    void addHpsGaugeMenuEntries(bool Premium);
    void addDpsGraphMenuEntries(bool Premium);
    void addHpsGraphMenuEntries(bool Premium);
    // Stores the switch with premium and a storage, else opens the store.
    void setPremiumSwitch(void (zarno::cyclopedia::TImpactStorage::*pSetter)(bool), bool Visible);
    // The setter is a parameter so that both targets follow the same parsing rules.
    void storeTarget(const QString& Text, void (zarno::cyclopedia::TImpactStorage::*pSetter)(double));

    // Null until a session with a character configuration is connected, so every use has to check
    // it.
    std::shared_ptr<zarno::cyclopedia::TImpactStorage> m_pImpactStorage;
    // Outlives session changes; only connectToPremiumTimeStorage replaces it.
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    ::shared::TQtConnectionManager m_Connections;
    ::shared::TQtConnectionManager m_PremiumConnections;
    // Gathers bursts of damage changes into one rebuild of the type list.
    QTimer m_DamageValuesTimer;
    std::shared_ptr<TGenericEnterTextDialogController> m_pDpsTargetDialog;
    std::shared_ptr<TGenericEnterTextDialogController> m_pHpsTargetDialog;
    QVariantList m_DpsGraphData;
    // Carried from one redraw to the next as the basis for the new scale, and put back to 1.0 by
    // the menu's reset entry.
    double m_DpsGraphMaxY = 1.0;
    QVariantList m_HpsGraphData;
    double m_HpsGraphMaxY = 1.0;
    // Owned by this class and created without a parent. Set in the constructor and never replaced.
    TSortedTypedDamageModel* m_pTypedDamageProxy = nullptr;
};

} // namespace zarno::gamewindow

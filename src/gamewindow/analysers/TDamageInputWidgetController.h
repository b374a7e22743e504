#pragma once

#include "cyclopedia/analysers/TDamageInputStorage.h"
#include "gamewindow/sidebars/TSidebarWidgetControllerBase.h"

#include <QString>
#include <QVariantList>

#include <memory>
#include <vector>

namespace zarno::gamewindow {

class TSortedDamageTypedModel;
class TSortedDamageSourceModel;

// The damage input analyser sidebar widget: the damage the character takes, in all and at worst within a second,
// a graph over time, the split by damage type and by source, and for one chosen source its own split by type. It
// computes nothing itself: the figures and the four display switches live in the character's damage input store,
// read through the session on every call.
class TDamageInputWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool showDamageGraph READ showDamageGraph NOTIFY widgetConfigurationChanged)
    Q_PROPERTY(bool showDamageTypeList READ showDamageTypeList NOTIFY widgetConfigurationChanged)
    Q_PROPERTY(bool showDamageSourceList READ showDamageSourceList NOTIFY widgetConfigurationChanged)
    Q_PROPERTY(bool showSessionValues READ showSessionValues NOTIFY widgetConfigurationChanged)
    Q_PROPERTY(QString totalDamageString READ totalDamageString NOTIFY damageTakenValuesChanged)
    Q_PROPERTY(QString maxDpsTakenString READ maxDpsTakenString NOTIFY damageTakenValuesChanged)
    Q_PROPERTY(QObject* damageSourcesModel READ damageSourcesModel CONSTANT)
    Q_PROPERTY(QObject* damageTypesModel READ damageTypesModel CONSTANT)
    Q_PROPERTY(QObject* damageTypesFromSourceModel READ damageTypesFromSourceModel CONSTANT)
    Q_PROPERTY(QVariantList damageGraphModel READ damageGraphModel NOTIFY damageTakenGraphChanged)
    Q_PROPERTY(double damageTakenGraphMaxY READ damageTakenGraphMaxY NOTIFY damageTakenGraphChanged)
    Q_PROPERTY(QString detailedDamageSource READ detailedDamageSource NOTIFY detailedDamageSourceChanged)

public:
    TDamageInputWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TDamageInputWidgetController() override;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;

    bool showDamageGraph() const;
    bool showDamageTypeList() const;
    bool showDamageSourceList() const;
    bool showSessionValues() const;
    QString totalDamageString() const;
    QString maxDpsTakenString() const;
    QObject* damageSourcesModel() const;
    QObject* damageTypesModel() const;
    QObject* damageTypesFromSourceModel() const;
    QVariantList damageGraphModel() const { return m_DamageGraph; }
    double damageTakenGraphMaxY() const { return m_DamageGraphMaxY; }
    QString detailedDamageSource() const { return m_DetailedDamageSource; }

    TSortedDamageTypedModel& damageTypesProxy() const { return *m_pDamageTypes; }
    TSortedDamageSourceModel& damageSourcesProxy() const { return *m_pDamageSources; }
    TSortedDamageTypedModel& damageTypesFromSourceProxy() const { return *m_pDamageTypesFromSource; }
    // The clipboard text: the summary, both lists in display order and the chosen source's types; empty unbound.
    QString buildSummaryText() const;

    Q_INVOKABLE void onShowContextMenu();
    Q_INVOKABLE void onDamageSourceDetailsRequested(QString DamageSourceName);

Q_SIGNALS:
    void widgetConfigurationChanged();
    void damageTakenValuesChanged();
    void damageTakenGraphChanged();
    void detailedDamageSourceChanged();

public Q_SLOTS:
    void saveWidgetOptions() override;

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;

private Q_SLOTS:
    void onDamageTakenDataChanged();
    void onDamageTakenGraphChanged();

private:
    using TSources = std::vector<zarno::cyclopedia::TDamageInputStorage::TDamageSource>;

    // Looked up through the session on every call; empty unbound.
    std::shared_ptr<zarno::cyclopedia::TDamageInputStorage> damageInputStorage() const;
    // The source list of the mode shown.
    TSources currentSources() const;
    void updateDamageTypesFromSource(const TSources& Sources);
    void addSwitchEntry(const char* pText, bool Checked, void (zarno::cyclopedia::TDamageInputStorage::*pSetter)(bool));

    std::unique_ptr<TSortedDamageTypedModel> m_pDamageTypes;
    std::unique_ptr<TSortedDamageSourceModel> m_pDamageSources;
    std::unique_ptr<TSortedDamageTypedModel> m_pDamageTypesFromSource;
    QVariantList m_DamageGraph;
    double m_DamageGraphMaxY = 1.0;
    QString m_DetailedDamageSource;
};

} // namespace zarno::gamewindow

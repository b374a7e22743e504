#pragma once

#include "gamewindow/analysers/TQmlGainWasteModel.h"
#include "gamewindow/sidebars/TSidebarWidgetControllerBase.h"

#include <QString>
#include <QTimer>
#include <QVariantList>

#include <memory>

namespace zarno::cyclopedia {
class TGainWasteStorage;
}

namespace zarno::game {
class TPremiumTimeStorage;
}

namespace zarno::gamewindow {

class TGenericEnterTextDialogController;

// One controller for two analysers: the loot analyser (mode 0, the gold value of the items looted) and the waste
// analyser (mode 1, the gold value of the items used up). The mode picks the half of the gain and waste storage,
// the texts, the picture, the options and the saved layout. Totals, the value per hour and the item grid show to
// everyone; the gauge against a target and the graph of the last hour only to premium players.
class TLootAndWasteWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(int mode READ mode CONSTANT)
    Q_PROPERTY(QString gainWasteValueString READ gainWasteValueString NOTIFY gainWasteValueChanged)
    Q_PROPERTY(QString gainWastePerHourString READ gainWastePerHourString NOTIFY gainWasteValueChanged)
    Q_PROPERTY(double gainWastePerHour READ gainWastePerHour NOTIFY gainWasteValueChanged)
    Q_PROPERTY(QVariantList gainWasteHistory READ gainWasteHistory NOTIFY gainWasteValueChanged)
    Q_PROPERTY(double gainWasteGraphMaxY READ gainWasteGraphMaxY NOTIFY gainWasteValueChanged)
    Q_PROPERTY(QString translationPrefix READ translationPrefix CONSTANT)
    Q_PROPERTY(QString imagePrefix READ imagePrefix CONSTANT)
    Q_PROPERTY(bool isGaugeVisible READ isGaugeVisible NOTIFY characterBasedWidgetOptionsChanged)
    Q_PROPERTY(bool isGraphVisible READ isGraphVisible NOTIFY characterBasedWidgetOptionsChanged)
    Q_PROPERTY(double gaugeTargetValue READ gaugeTargetValue NOTIFY characterBasedWidgetOptionsChanged)
    Q_PROPERTY(QString gaugeTargetValueString READ gaugeTargetValueString NOTIFY characterBasedWidgetOptionsChanged)
    Q_PROPERTY(bool isGaugeMirrored READ isGaugeMirrored CONSTANT)
    Q_PROPERTY(QObject* displayedItems READ displayedItems CONSTANT)

public:
    enum EMode {
        Loot = 0,
        Waste = 1,
    };
    Q_ENUM(EMode)

    TLootAndWasteWidgetController(int Mode, QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TLootAndWasteWidgetController() override;

    int mode() const { return m_Mode; }

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;
    void setPremiumTimeStorage(std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage);
    std::shared_ptr<zarno::game::TPremiumTimeStorage> premiumTimeStorage() const { return m_pPremiumTimeStorage; }

    QString gainWasteValueString() const;
    QString gainWastePerHourString() const;
    double gainWastePerHour() const;
    QVariantList gainWasteHistory() const { return m_History; }
    double gainWasteGraphMaxY() const { return m_GraphMaxY; }
    QString translationPrefix() const;
    QString imagePrefix() const;
    bool isGaugeVisible() const;
    bool isGraphVisible() const;
    double gaugeTargetValue() const;
    QString gaugeTargetValueString() const;
    bool isGaugeMirrored() const { return m_Mode == Waste; }
    QObject* displayedItems() { return &m_ItemModel; }
    const TQmlGainWasteModel& itemModel() const { return m_ItemModel; }
    std::shared_ptr<TGenericEnterTextDialogController> gaugeTargetDialog() const { return m_pGaugeTargetDialog; }

    Q_INVOKABLE void requestConfigurationContextMenu();
    Q_INVOKABLE void requestGaugeContextMenu();
    Q_INVOKABLE void requestGraphContextMenu();

Q_SIGNALS:
    void gainWasteValueChanged();
    void characterBasedWidgetOptionsChanged();

public Q_SLOTS:
    void saveWidgetOptions() override;

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;

private Q_SLOTS:
    void onItemsChanged();
    void onItemsMetricsChanged();
    void onGaugeTargetValueChanged(QString TargetValueString);
    void onCharacterBasedLootWasteOptionsChanged();

private:
    std::shared_ptr<zarno::cyclopedia::TGainWasteStorage> gainWasteStorage() const;
    bool isPremium() const;
    bool gaugeOption() const;
    bool graphOption() const;
    void setGaugeOption(bool Visible);
    void setGraphOption(bool Visible);
    void rebuildItems();
    void resetKind();
    void openGaugeTargetDialog();
    void publishOpenStore();
    // Text id of the kind: "loot_" or "waste_" followed by the name.
    QString kindText(const char* pName) const;

    const int m_Mode;
    std::shared_ptr<TGenericEnterTextDialogController> m_pGaugeTargetDialog;
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    ::shared::TQtConnectionManager m_PremiumConnections;
    ::shared::TQtConnectionManager m_OwnConnections;
    TQmlGainWasteModel m_ItemModel;
    QVariantList m_History;
    double m_GraphMaxY = 1.0;
    QTimer m_RebuildTimer;
};

} // namespace zarno::gamewindow

#pragma once

#include "appearances/instances/TObjectAppearanceInstanceTypeID.h"
#include "config/ICharacterConfigurationBase.h"
#include "cyclopedia/analysers/TAnalyserItemHistory.h"
#include "cyclopedia/analysers/TGainWasteItem.h"
#include "shared/TMilliseconds.h"

#include <QPointF>

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace zarno::container {
class TObjectAppearanceInstanceInfoStorage;
}

namespace zarno::cyclopedia {

class TItemPriceStorage;

// The loot and waste analyser's memory: every looted object (the gain) and every used-up object (the waste), per
// object type and per minute, valued with the item prices, with each side's total and smoothed value per hour.
// Per-character store "gainandwaste": only the widget's display settings are saved, never the counts.
class TGainWasteStorage : public zarno::config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    using TEntries = std::map<quint16, TAnalyserItemHistory>;

    static constexpr int RateMinutes = 15;
    static constexpr int GraphPointCount = 60;
    static constexpr qint64 MinuteMilliseconds = 60000;
    static constexpr double GaugeTargetMaximum = 2147483647.0;

    TGainWasteStorage(std::shared_ptr<TItemPriceStorage> pItemPriceStorage,
        std::shared_ptr<zarno::container::TObjectAppearanceInstanceInfoStorage> pObjectInfoStorage);
    ~TGainWasteStorage() override;

    QString getConfigurationName() const override;
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& Object) override;
    // Once per frame with the frame's session-clock time: recomputes after a price change and starts a new minute
    // at each minute boundary; otherwise does nothing.
    virtual void update(const ::shared::TMilliseconds& Now);

    void addLootedItem(TAnalyserItemHistory Entry);
    void addWastedItem(TAnalyserItemHistory Entry);
    // Every looted type counted at all, by ascending type, with its total count.
    std::vector<TGainWasteItem> getLootedItems() const;
    // The types of one side counted within the last hour (the running minute included), with that count.
    std::vector<TGainWasteItem> getItemsOfLastHour(const TEntries& Entries) const;
    // 60 hourly values of one side, oldest first (x left at 0 for the widget to place); the y bound follows the
    // shared graph scale rule.
    std::vector<QPointF> computeItemsGraph(const TEntries& Entries, double& MaxY) const;
    void resetLootedItems();
    void resetWastedItems();

    const TEntries& lootedEntries() const { return m_LootedEntries; }
    const TEntries& wastedEntries() const { return m_WastedEntries; }
    qint64 nextMinute() const { return m_NextMinute; }

    // The widget's options; each setter emits configurationChangedFromUserInput when the value changed. Targets
    // are held within the range a saved file is read with.
    void setGainGaugeVisible(bool Visible);
    void setGainGraphVisible(bool Visible);
    void setWasteGaugeVisible(bool Visible);
    void setWasteGraphVisible(bool Visible);
    void setGainGaugeTarget(double Target);
    void setWasteGaugeTarget(double Target);

    // Read and written by the loot and waste widget.
    TGainWasteItemMetrics lootedItemsMetrics;
    TGainWasteItemMetrics wastedItemsMetrics;
    double gainGaugeTarget = 0.0;
    double wasteGaugeTarget = 0.0;
    bool gainGaugeVisible = true;
    bool gainGraphVisible = true;
    bool wasteGaugeVisible = true;
    bool wasteGraphVisible = true;

Q_SIGNALS:
    void lootedItemsChanged();
    void lootedItemsMetricsChanged();
    void wastedItemsChanged();
    void wastedItemsMetricsChanged();
    void requestGetObjectInfo(zarno::appearances::TObjectAppearanceInstanceTypeID ObjectInstanceType);

private Q_SLOTS:
    void onItemPriceConfigurationChanged();
    void onObjectInfosChanged();

private:
    TGainWasteItemMetrics computeMetrics(const TEntries& Entries) const;
    template <typename TValue> void setOption(TValue& Option, TValue Value);
    // Fills empty names of one side from the object information; true when any was filled.
    bool fillMissingNames(TEntries& Entries) const;

    std::shared_ptr<TItemPriceStorage> m_pItemPriceStorage;
    std::shared_ptr<zarno::container::TObjectAppearanceInstanceInfoStorage> m_pObjectInfoStorage;
    // The 15-weight kernel: 2k / 240 for k = 1 to 15, the running minute weighted most.
    std::vector<double> m_Kernel;
    TEntries m_LootedEntries;
    TEntries m_WastedEntries;
    qint64 m_NextMinute = 0;
    bool m_Dirty = false;
};

} // namespace zarno::cyclopedia

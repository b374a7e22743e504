#pragma once

#include "gamewindow/map/ICyclopediaMapSelectionInfo.h"
#include "gamewindow/map/TCyclopediaMapSelectionRecords.h"

#include <QString>

namespace zarno::gamewindow {

// A selected area: its exploration and the gold donated to it. A subarea object shows its parent area this way.
class TCyclopediaMapSelectionInfoArea : public ICyclopediaMapSelectionInfo
{
    Q_OBJECT
    Q_PROPERTY(QString areaName READ areaName CONSTANT)
    Q_PROPERTY(int areaID READ areaID CONSTANT)
    Q_PROPERTY(double percentExplored READ percentExplored NOTIFY infoChanged)
    Q_PROPERTY(QString areaDonationString READ areaDonationString NOTIFY infoChanged)
    Q_PROPERTY(QString areaDonationThreshold READ areaDonationThreshold NOTIFY infoChanged)
    Q_PROPERTY(QString areaDonationsTooltip READ areaDonationsTooltip NOTIFY infoChanged)
    Q_PROPERTY(double percentUnlockedImprovedRespawn READ percentUnlockedImprovedRespawn NOTIFY infoChanged)
    Q_PROPERTY(bool rejectDonations READ rejectDonations CONSTANT)

public:
    explicit TCyclopediaMapSelectionInfoArea(QObject* pParent = nullptr);

    // The current object when it is exactly an area object (not a subarea), else a new one without parent;
    // either way refreshed with the record.
    static TCyclopediaMapSelectionInfoArea* reuseOrCreate(
        ICyclopediaMapSelectionInfo* pCurrent, const TCyclopediaMapAreaSelection& Selection);

    zarno::qmlcomponents::TZarnoEnumsQmlType::ECyclopediaMapSelectionType selectionType() const override;

    // Copies the record and emits infoChanged.
    void setAreaSelection(const TCyclopediaMapAreaSelection& Selection);
    const TCyclopediaMapAreaSelection& areaSelection() const { return m_AreaSelection; }

    QString areaName() const { return m_AreaSelection.name; }
    int areaID() const { return m_AreaSelection.areaId; }
    double percentExplored() const { return m_AreaSelection.exploredFraction; }
    QString areaDonationString() const;
    QString areaDonationThreshold() const;
    QString areaDonationsTooltip() const { return m_AreaSelection.donationsTooltip; }
    // The donations towards the improved respawn, capped at 1; 0 while no threshold is known.
    double percentUnlockedImprovedRespawn() const;
    bool rejectDonations() const { return m_AreaSelection.rejectsDonations; }

Q_SIGNALS:
    void infoChanged();

private:
    TCyclopediaMapAreaSelection m_AreaSelection;
};

} // namespace zarno::gamewindow

#pragma once

#include "imbuing/TImbuementSlot.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <optional>

namespace zarno::imbuing {

// The data of the imbuing dialog last opened in the session: the object, its slots, the imbuements the player may
// choose and the astral sources the player owns. It is kept when the dialog closes.
class TImbuingStorage : public QObject
{
    Q_OBJECT

public:
    TImbuingStorage();
    ~TImbuingStorage() override;

    // Replaces all five values and always announces imbuingDataChanged(), even when nothing differs.
    void setImbuingData(quint16 ImbuedItemTypeId, std::optional<quint8> ImbuedItemUpgradeTier,
                        QList<TImbuementSlot> SlotData, QList<TImbuementData> AvailableImbuements,
                        QList<TAstralSourceAmount> AstralSourceAmounts);

    quint16 imbuedItemTypeId() const { return m_ImbuedItemTypeId; }
    std::optional<quint8> imbuedItemUpgradeTier() const { return m_ImbuedItemUpgradeTier; }
    const QList<TImbuementSlot>& slotData() const { return m_SlotData; }
    const QList<TImbuementData>& availableImbuements() const { return m_AvailableImbuements; }
    const QList<TAstralSourceAmount>& astralSourceAmounts() const { return m_AstralSourceAmounts; }

    // The categories of the available imbuements, ascending, each once.
    QStringList imbuementCategoryNames() const;
    QList<TImbuementData> imbuementsOfCategory(const QString& Category) const;
    // The player's owned entries for the sources the imbuement needs; a source the player owns none of has no
    // entry, so callers look entries up by type id. Enough is true only when every requirement is covered.
    QList<TAstralSourceAmount> astralSourceAmountsFor(quint32 ImbuementId, bool& Enough) const;

Q_SIGNALS:
    void imbuingDataChanged();

private:
    quint16 m_ImbuedItemTypeId = 0;
    std::optional<quint8> m_ImbuedItemUpgradeTier;
    QList<TImbuementSlot> m_SlotData;
    QList<TImbuementData> m_AvailableImbuements;
    QList<TAstralSourceAmount> m_AstralSourceAmounts;
};

} // namespace zarno::imbuing

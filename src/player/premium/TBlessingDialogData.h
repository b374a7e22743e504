#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace zarno::game {

// One blessing the character holds. Identifiers are single bits: 1, 2, 4, ... 256.
struct TBlessingWithCharges
{
    qint32 BlessingId = 0;
    quint8 Charges = 0;
    quint8 ChargesFromStore = 0;
};

// One event of the blessing history. Event types 0 and 5 are losses, the others gains.
struct TBlessingHistoryEntry
{
    quint32 Timestamp = 0; // seconds since the Unix epoch
    qint32 EventType = 0;
    QString Description;
};

// The blessings dialog's content as the server sends it; a plain value copied through queued signals.
struct TBlessingDialogData
{
    std::vector<TBlessingWithCharges> Blessings;
    std::vector<TBlessingHistoryEntry> History;
    quint8 PromotionLossReduction = 0;
    quint8 PvpDeathMin = 0;
    quint8 PvpDeathMax = 0;
    quint8 PveDeath = 0;
    // Despite their names, the first backpack and items figures are the loss chances for a death by monsters and
    // the second ones those for a death by players; the dialog's texts say so.
    quint8 BackpackLossPvp = 0;
    quint8 ItemsLossPvp = 0;
    quint8 BackpackLossPve = 0;
    quint8 ItemsLossPve = 0;
    bool IsPromoted = false;
    bool HasSkull = false;
    bool HasAmuletOfLoss = false;
};

} // namespace zarno::game

Q_DECLARE_METATYPE(zarno::game::TBlessingDialogData)

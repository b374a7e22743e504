#pragma once

#include <QString>
#include <QtGlobal>

namespace zarno::store {

// The details of a transaction made in one step.
struct TStoreSingleTransactionDetails
{
    // Seconds since the Unix epoch.
    quint32 time = 0;
    QString description;
    QString characterName;
    qint64 coinBalanceChange = 0;
    qint64 pricePerPiece = 0;
    qint64 goldBalanceChange = 0;
};

} // namespace zarno::store

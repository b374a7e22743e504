/*
 * Offers one blessings message to QML as properties. Those marked CONSTANT rest on m_Data and the
 * rows, which stay as the constructor left them; the two that depend on the premium flag share one
 * change signal.
 */
#pragma once

#include "player/premium/TBlessingDialogData.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace zarno::game {

// The lists hold pointers only, so declaring the row types is enough here.
class TQmlBlessingHistoryEntry;
class TQmlBlessingWithCharges;

// What the blessings dialog shows of one blessings message. Owns its row
// objects; only the premium flag changes during its life.
class TQmlBlessingDialogData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> blessingsWithCharges READ blessingsWithCharges CONSTANT FINAL)
    Q_PROPERTY(QList<QObject*> blessingHistory READ blessingHistory CONSTANT FINAL)
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumStatusChanged FINAL)
    Q_PROPERTY(QString promotionLossReductionText READ promotionLossReductionText NOTIFY premiumStatusChanged FINAL)
    Q_PROPERTY(QStringList deathPenaltyText READ deathPenaltyText CONSTANT FINAL)

public:
    TQmlBlessingDialogData(TBlessingDialogData Data, bool IsPremium);
    ~TQmlBlessingDialogData() override;

    QList<QObject*> blessingsWithCharges() const;
    QList<QObject*> blessingHistory() const;
    bool isPremium() const { return m_IsPremium; }
    QString promotionLossReductionText() const;
    QStringList deathPenaltyText() const;

    void setIsPremium(bool IsPremium);

Q_SIGNALS:
    bool premiumStatusChanged();

private:
    // Kept whole after the rows are built, since both text getters read it at each call.
    TBlessingDialogData m_Data;
    QList<TQmlBlessingWithCharges*> m_BlessingsWithCharges;
    QList<TQmlBlessingHistoryEntry*> m_BlessingHistory;
    // Changed through setIsPremium(), which also emits the signal.
    bool m_IsPremium;
};

} // namespace zarno::game

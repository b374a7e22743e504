#pragma once

#include "imbuing/TImbuementData.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>

namespace zarno::imbuing {

class TQmlAstralSource;

// The imbuement the dialog shows, with its three astral source positions. Costs are 64-bit so that the sum of
// two 32-bit costs cannot overflow and compares correctly with the gold balance.
class TQmlImbuementData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(bool premiumOnly READ premiumOnly CONSTANT)
    Q_PROPERTY(double successRate READ successRate CONSTANT)
    Q_PROPERTY(QString successRateString READ successRateString CONSTANT)
    Q_PROPERTY(qint64 goldCost READ goldCost CONSTANT)
    Q_PROPERTY(QString goldCostString READ goldCostString CONSTANT)
    Q_PROPERTY(qint64 protectionGoldCost READ protectionGoldCost CONSTANT)
    Q_PROPERTY(QString protectionGoldCostString READ protectionGoldCostString CONSTANT)
    Q_PROPERTY(qint64 goldPlusProtectionGoldCost READ goldPlusProtectionGoldCost CONSTANT)
    Q_PROPERTY(QString goldPlusProtectionGoldCostString READ goldPlusProtectionGoldCostString CONSTANT)
    Q_PROPERTY(QList<QObject*> astralSources READ astralSources CONSTANT)
    Q_PROPERTY(bool enoughAstralSourcesForImbuement READ enoughAstralSourcesForImbuement CONSTANT)
    Q_PROPERTY(bool isDummyWhenNoImbuementAvailable READ isDummyWhenNoImbuementAvailable CONSTANT)

public:
    static constexpr int AstralSourcePositions = 3;

    // Takes ownership of the three sources; a missing one becomes an empty source.
    TQmlImbuementData(TImbuementData Imbuement, std::array<TQmlAstralSource*, AstralSourcePositions> AstralSources,
                      bool EnoughAstralSourcesForImbuement);
    ~TQmlImbuementData() override;

    const TImbuementData& imbuement() const { return m_Imbuement; }

    QString name() const { return m_Imbuement.name; }
    QString description() const { return m_Imbuement.description; }
    bool premiumOnly() const { return m_Imbuement.premiumOnly; }
    double successRate() const { return m_Imbuement.successRate; }
    QString successRateString() const;
    qint64 goldCost() const { return m_Imbuement.goldCost; }
    QString goldCostString() const;
    qint64 protectionGoldCost() const { return m_Imbuement.protectionGoldCost; }
    QString protectionGoldCostString() const;
    qint64 goldPlusProtectionGoldCost() const { return goldCost() + protectionGoldCost(); }
    QString goldPlusProtectionGoldCostString() const;
    QList<QObject*> astralSources() const;
    bool enoughAstralSourcesForImbuement() const { return m_EnoughAstralSourcesForImbuement; }
    // The placeholder the dialog shows when a category offers nothing.
    bool isDummyWhenNoImbuementAvailable() const;

private:
    TImbuementData m_Imbuement;
    std::array<TQmlAstralSource*, AstralSourcePositions> m_AstralSources;
    bool m_EnoughAstralSourcesForImbuement = false;
};

} // namespace zarno::imbuing

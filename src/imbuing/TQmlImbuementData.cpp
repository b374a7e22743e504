#include "imbuing/TQmlImbuementData.h"

#include "imbuing/TQmlAstralSource.h"

#include <QLocale>

namespace zarno::imbuing {

namespace {

QString formatImbuementGold(qint64 Gold)
{
    return QLocale(QLocale::English).toString(Gold);
}

} // namespace

TQmlImbuementData::TQmlImbuementData(TImbuementData Imbuement,
                                     std::array<TQmlAstralSource*, AstralSourcePositions> AstralSources,
                                     bool EnoughAstralSourcesForImbuement)
    : m_Imbuement(std::move(Imbuement))
    , m_AstralSources(AstralSources)
    , m_EnoughAstralSourcesForImbuement(EnoughAstralSourcesForImbuement)
{
    for (TQmlAstralSource*& pSource : m_AstralSources) {
        if (pSource == nullptr) {
            pSource = new TQmlAstralSource();
        }
        pSource->setParent(this);
    }
}

TQmlImbuementData::~TQmlImbuementData() = default;

QString TQmlImbuementData::successRateString() const
{
    return QStringLiteral("%1%").arg(m_Imbuement.successRate * 100.0, 0, 'f', 0);
}

QString TQmlImbuementData::goldCostString() const
{
    return formatImbuementGold(goldCost());
}

QString TQmlImbuementData::protectionGoldCostString() const
{
    return formatImbuementGold(protectionGoldCost());
}

QString TQmlImbuementData::goldPlusProtectionGoldCostString() const
{
    return formatImbuementGold(goldPlusProtectionGoldCost());
}

QList<QObject*> TQmlImbuementData::astralSources() const
{
    QList<QObject*> Sources;
    for (TQmlAstralSource* pSource : m_AstralSources) {
        Sources.append(pSource);
    }
    return Sources;
}

bool TQmlImbuementData::isDummyWhenNoImbuementAvailable() const
{
    const QString Dummy = QStringLiteral("-");
    return m_Imbuement.name == Dummy && m_Imbuement.category == Dummy;
}

} // namespace zarno::imbuing

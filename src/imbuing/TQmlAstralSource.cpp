#include "imbuing/TQmlAstralSource.h"

#include "imbuing/ImbuingLogging.h"
#include "qmlcomponents/appearance/AppearanceInstanceQmlConversions.h"
#include "shared/text/NumberFormatting.h"

#include <stdexcept>

namespace zarno::imbuing {

TQmlAstralSource::TQmlAstralSource() = default;

TQmlAstralSource::TQmlAstralSource(QString Name, std::shared_ptr<zarno::appearances::TAppearanceInstance> pObject,
                                   quint32 RequiredCount, quint32 OwnedCount)
    : m_Name(std::move(Name))
    , m_pObject(std::move(pObject))
    , m_RequiredCount(RequiredCount)
    , m_OwnedCount(OwnedCount)
{
}

TQmlAstralSource::~TQmlAstralSource() = default;

uint TQmlAstralSource::objectID() const
{
    return zarno::qmlcomponents::getQmlTypeID(m_pObject);
}

uint TQmlAstralSource::objectCount() const
{
    return zarno::qmlcomponents::getQmlCumulativeCount(m_pObject);
}

// QML reads these, so a value beyond the enumeration is logged and drawn as the neutral one rather than thrown.
TQmlAstralSource::TLiquidType TQmlAstralSource::liquidType() const
{
    try {
        return zarno::qmlcomponents::getQmlLiquidType(m_pObject);
    } catch (const std::exception& Error) {
        qCWarning(lcImbuing) << "astral source liquid type:" << Error.what();
        return TLiquidType::EMPTY;
    }
}

TQmlAstralSource::THookDirection TQmlAstralSource::hookDirection() const
{
    try {
        return zarno::qmlcomponents::getQmlHookDirection(m_pObject);
    } catch (const std::exception& Error) {
        qCWarning(lcImbuing) << "astral source hook direction:" << Error.what();
        return THookDirection::NONE;
    }
}

QString TQmlAstralSource::resourceString() const
{
    if (m_RequiredCount == 0) {
        return {};
    }
    //: Owned and needed amount of an astral source, for example "12k/10".
    return qtTrId("imbuing_resource_count")
        .arg(zarno::shared::formatAbbreviatedCount(m_OwnedCount))
        .arg(m_RequiredCount);
}

} // namespace zarno::imbuing

/*
 * Turns the raw members of one grid item into the number and texts QML shows, and orders items for
 * sorting.
 */
#include "container/TQMLItemSlotData.h"

#include "shared/text/NumberSearchTexts.h"

#include <algorithm>

namespace zarno::container {

TQMLItemSlotData::TQMLItemSlotData(quint16 TypeID, quint32 Count, QObject* pParent)
    : QObject(pParent)
    , m_TypeID(TypeID)
    , m_DisplayTypeID(TypeID)
    , m_Count(Count)
{
}

TQMLItemSlotData::~TQMLItemSlotData() = default;

int TQMLItemSlotData::cumulativeCount() const
{
    // Capped while still unsigned, so a count beyond the range of int cannot turn negative:
    // 3000000000 gives 255.
    return static_cast<int>(std::min<quint32>(m_Count, 255));
}

QString TQMLItemSlotData::countString() const
{
    return zarno::gamewindow::makeCountSearchText(m_Count);
}

QString TQMLItemSlotData::tooltipString() const
{
    if (m_Name.isEmpty()) {
        return QString();
    }
    // Both texts go in with one arg call, so a "%1" inside a name stays as it is.
    return QStringLiteral("%1x %2").arg(zarno::gamewindow::formatGroupedU32(m_Count), m_Name);
}

bool TQMLItemSlotData::lessThan(const TQMLItemSlotData* pLeft, const TQMLItemSlotData* pRight)
{
    const int Order = pLeft->m_Name.compare(pRight->m_Name, Qt::CaseInsensitive);
    return Order != 0 ? Order < 0 : pLeft->m_TypeID < pRight->m_TypeID;
}

} // namespace zarno::container

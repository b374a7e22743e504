/*
 * Stores the values of one concoction as given; the name is moved in, and the getters stand in the
 * header.
 */
#include "gamewindow/characterinfo/TConcoctionQmlData.h"

namespace zarno::gamewindow {

TConcoctionQmlData::TConcoctionQmlData(quint16 AppearanceTypeId, qint64 SecondsRemaining, QString Name)
    : m_AppearanceTypeId(AppearanceTypeId)
    , m_SecondsRemaining(SecondsRemaining)
    , m_Name(std::move(Name))
{
}

TConcoctionQmlData::~TConcoctionQmlData() = default;

} // namespace zarno::gamewindow

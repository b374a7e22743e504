/*
 * Moves the text into the entry and stores the state beside it; both stay fixed, as the CONSTANT
 * properties promise.
 */
#include "gamewindow/houses/THousStateFilterOption.h"

namespace zarno::gamewindow {

THousStateFilterOption::THousStateFilterOption(
    QString Text, zarno::qmlcomponents::TZarnoEnumsQmlType::EHouseState State, QObject* pParent)
    : QObject(pParent)
    , m_Text(std::move(Text))
    , m_State(State)
{
}

THousStateFilterOption::~THousStateFilterOption() = default;

} // namespace zarno::gamewindow

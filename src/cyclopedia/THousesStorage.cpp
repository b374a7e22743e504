#include "cyclopedia/THousesStorage.h"

namespace zarno::cyclopedia {

THousesStorage::THousesStorage() = default;

THousesStorage::~THousesStorage() = default;

std::vector<THousesStorage::THouse> THousesStorage::houses() const
{
    return m_Houses;
}

void THousesStorage::setHouses(std::vector<THouse> Houses)
{
    m_Houses = std::move(Houses);
}

} // namespace zarno::cyclopedia

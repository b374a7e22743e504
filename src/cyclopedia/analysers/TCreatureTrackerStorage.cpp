/*
 * Creates the storage without a Qt parent, leaving its lifetime to shared pointers.
 */
#include "cyclopedia/analysers/TCreatureTrackerStorage.h"

namespace zarno::cyclopedia {

TCreatureTrackerStorage::TCreatureTrackerStorage()
    : QObject(nullptr)
{
}

TCreatureTrackerStorage::~TCreatureTrackerStorage() = default;

} // namespace zarno::cyclopedia

/*
 * Sets up a character entry as a plain QObject, which a parent, if given, deletes.
 */
#include "gamewindow/TCharacterInformationModelData.h"

namespace zarno::gamewindow {

TCharacterInformationModelData::TCharacterInformationModelData(QObject* pParent)
    : QObject(pParent)
{
}

TCharacterInformationModelData::~TCharacterInformationModelData() = default;

} // namespace zarno::gamewindow

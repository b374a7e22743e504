/*
 * Keeps the outfit dialog's settings as one JSON object and returns it as it was read, without
 * checking or interpreting any key.
 */
#include "game/TOutfitDialogStorage.h"

namespace zarno::game {

QString TOutfitDialogStorage::getConfigurationName() const
{
    return QStringLiteral("outfitdialog");
}

QJsonObject TOutfitDialogStorage::toJson() const
{
    return m_Configuration;
}

void TOutfitDialogStorage::fromJson(const QJsonObject& Object)
{
    m_Configuration = Object;
}

} // namespace zarno::game

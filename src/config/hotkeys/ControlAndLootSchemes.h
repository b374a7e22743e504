#pragma once

#include <QString>
#include <QStringList>

namespace zarno::config {

enum class EControlScheme : int {
    Classic = 1,
    Legacy = 2,
    LeftSmartClick = 3,
};

enum class ELootScheme : int {
    Right = 0,
    ShiftRight = 1,
    Left = 2,
};

// The combo boxes list the schemes by translated name; the options store keeps the list position.
// Positions and schemes are matched through the translated texts, so a translation that gives two schemes
// the same text maps both to the earlier position.
QString controlSchemeText(EControlScheme Scheme);
QStringList controlSchemeListModel();
unsigned FindControlSchemeListModelIndex(EControlScheme Scheme);
EControlScheme FindControlSchemeForListModelIndex(unsigned Index);

QString lootSchemeText(ELootScheme Scheme);
QStringList lootSchemeListModel();
unsigned FindLootSchemeListModelIndex(ELootScheme Scheme);
ELootScheme FindLootSchemeForListModelIndex(unsigned Index);

} // namespace zarno::config

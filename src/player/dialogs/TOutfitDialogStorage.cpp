/*
 * Turns the outfit presets into one JSON object with a key per list and back again. The shared
 * dialog records sit beside them in memory and take no part in that conversion.
 */
#include "player/dialogs/TOutfitDialogStorage.h"

#include "player/dialogs/TSelectOutfitDialogData.h"

namespace zarno::game {

namespace {

const QString OutfitDialogCharacterPresetsKey = QStringLiteral("customiseCharacterPresets");
const QString OutfitDialogSocketPresetsKey = QStringLiteral("configureShowOffSocketPresets");

// A missing key yields an undefined value, whose toArray() is empty, so the list comes back empty.
// From [{...}, 3, null] just the first element survives.
QJsonArray outfitDialogObjectsOf(const QJsonValue& Value)
{
    QJsonArray Objects;
    for (const QJsonValue& Element : Value.toArray()) {
        if (Element.isObject()) {
            Objects.append(Element);
        }
    }
    return Objects;
}

} // namespace

QString TOutfitDialogStorage::getConfigurationName() const
{
    return QStringLiteral("outfitdialog");
}

QJsonObject TOutfitDialogStorage::toJson() const
{
    return { { OutfitDialogCharacterPresetsKey, CharacterPresets },
        { OutfitDialogSocketPresetsKey, ShowOffSocketPresets } };
}

void TOutfitDialogStorage::fromJson(const QJsonObject& Object)
{
    // Each list is replaced before its own signal. A directly connected slot on the first signal
    // therefore still reads the previous socket presets.
    CharacterPresets = outfitDialogObjectsOf(Object.value(OutfitDialogCharacterPresetsKey));
    Q_EMIT customizeCharacterPresetsChanged();
    ShowOffSocketPresets = outfitDialogObjectsOf(Object.value(OutfitDialogSocketPresetsKey));
    Q_EMIT configureShowOffSocketPresetsChanged();
}

std::shared_ptr<TSelectOutfitDialogData> TOutfitDialogStorage::getSelectOutfitDialogData() const
{
    return m_pSelectOutfitDialogData;
}

// Emits no signal. Whoever already fetched the earlier record keeps it alive through their own
// pointer.
void TOutfitDialogStorage::setSelectOutfitDialogData(std::shared_ptr<TSelectOutfitDialogData> pData)
{
    m_pSelectOutfitDialogData = std::move(pData);
}

std::shared_ptr<TConfigureCreaturePodiumData> TOutfitDialogStorage::getConfigureCreaturePodiumData() const
{
    return m_pConfigureCreaturePodiumData;
}

void TOutfitDialogStorage::setConfigureCreaturePodiumData(std::shared_ptr<TConfigureCreaturePodiumData> pData)
{
    m_pConfigureCreaturePodiumData = std::move(pData);
}

} // namespace zarno::game

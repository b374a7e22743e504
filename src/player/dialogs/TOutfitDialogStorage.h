#pragma once

#include "config/ICharacterConfigurationBase.h"

#include <QJsonArray>

#include <memory>

namespace zarno::game {

struct TSelectOutfitDialogData;
struct TConfigureCreaturePodiumData;

// The latest outfit and podium dialog records, and the per-character store "outfitdialog" with the outfit presets.
// The outfit dialog edits the preset lists directly and emits the change signals itself.
class TOutfitDialogStorage : public zarno::config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    using zarno::config::ICharacterConfigurationBase::ICharacterConfigurationBase;

    QString getConfigurationName() const override;
    QJsonObject toJson() const override;
    // Keeps only the objects of each list; both signals are emitted in any case.
    void fromJson(const QJsonObject& Object) override;

    std::shared_ptr<TSelectOutfitDialogData> getSelectOutfitDialogData() const;
    void setSelectOutfitDialogData(std::shared_ptr<TSelectOutfitDialogData> pData);
    std::shared_ptr<TConfigureCreaturePodiumData> getConfigureCreaturePodiumData() const;
    void setConfigureCreaturePodiumData(std::shared_ptr<TConfigureCreaturePodiumData> pData);

    QJsonArray CharacterPresets;
    QJsonArray ShowOffSocketPresets;

Q_SIGNALS:
    void customizeCharacterPresetsChanged();
    void configureShowOffSocketPresetsChanged();

private:
    std::shared_ptr<TSelectOutfitDialogData> m_pSelectOutfitDialogData;
    std::shared_ptr<TConfigureCreaturePodiumData> m_pConfigureCreaturePodiumData;
};

} // namespace zarno::game

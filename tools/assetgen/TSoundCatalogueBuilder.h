#pragma once

#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

namespace zarno::protobuf::sound {
class Sounds;
}

namespace assetgen {

// Builds a sound catalogue record by record and writes it in the catalogue's wire format: the starter set's
// catalogue and the sound tests' catalogues.
class TSoundCatalogueBuilder
{
public:
    using TRange = std::pair<float, float>;

    TSoundCatalogueBuilder();
    ~TSoundCatalogueBuilder();

    TSoundCatalogueBuilder& sound(quint32 Id, const QString& FileName, const QString& OriginalFileName = QString());
    TSoundCatalogueBuilder& simpleEffect(quint32 Id, int NumericSoundType, quint32 SoundId,
        std::optional<TRange> Pitch = std::nullopt, std::optional<TRange> Volume = std::nullopt);
    TSoundCatalogueBuilder& randomEffect(quint32 Id, int NumericSoundType, std::initializer_list<quint32> SoundIds);
    // An effect with neither a single sound nor a list.
    TSoundCatalogueBuilder& effectWithoutSound(quint32 Id, int NumericSoundType);
    TSoundCatalogueBuilder& ambienceStream(
        quint32 Id, quint32 LoopingSoundId, std::initializer_list<std::pair<quint32, quint32>> EffectsAndSeconds);
    TSoundCatalogueBuilder& objectStream(quint32 Id, std::initializer_list<quint32> AppearanceTypes,
        std::initializer_list<std::pair<quint32, quint32>> CountsAndSounds,
        std::optional<quint32> MaxSoundDistance = std::nullopt);
    TSoundCatalogueBuilder& music(quint32 Id, quint32 SoundId, int MusicType);

    zarno::protobuf::sound::Sounds& record() { return *m_pSounds; }
    QByteArray bytes() const;

private:
    std::unique_ptr<zarno::protobuf::sound::Sounds> m_pSounds;
};

} // namespace assetgen

#pragma once

#include "assets/TAsset.h"
#include "sound/catalogue/TAmbienceObjectStream.h"
#include "sound/catalogue/TAmbienceStream.h"
#include "sound/catalogue/TMusicTemplate.h"
#include "sound/catalogue/TNumericSoundEffect.h"
#include "sound/catalogue/TSoundRecord.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

#include <optional>

namespace zarno::sound {

// The sound catalogue's five lookup tables, keyed by 16-bit identifiers. Decides for every sound file how the cache
// keeps it (its memory priority and the two data types that follow) and asks for the files that must be in memory
// in advance.
class TSoundMetadataManager : public QObject
{
    Q_OBJECT

public:
    // DelayMultiplier stretches the delays of the ambience streams' single sounds.
    explicit TSoundMetadataManager(float DelayMultiplier, QObject* pParent = nullptr);
    ~TSoundMetadataManager() override;

    // Parses the catalogue and rebuilds every table; bytes that do not parse to the end give what was read.
    virtual void load(const QByteArray& MetadataFile, const zarno::assets::TAsset& Asset);
    virtual void assignDataTypes();

    virtual TSoundEffectID soundIdByFileName(const QString& FileName) const;
    virtual QString originalFileNameByFileName(const QString& FileName) const;
    virtual std::optional<TSoundRecord> soundByFileName(const QString& FileName) const;
    virtual std::optional<TSoundRecord> soundById(TSoundEffectID SoundId) const;
    virtual std::optional<TNumericSoundEffect> numericSoundEffectById(quint16 EffectId) const;
    virtual std::optional<TAmbienceStream> ambienceStreamById(quint16 StreamId) const;
    virtual std::optional<TMusicTemplate> musicTemplateById(quint16 TemplateId) const;
    virtual std::optional<TMusicTemplate> titleMusic() const;
    virtual std::optional<TAmbienceObjectStream> ambienceObjectStreamById(quint16 StreamId) const;
    const QHash<quint16, TAmbienceObjectStream>& ambienceObjectStreams() const { return m_AmbienceObjectStreams; }

    // For log lines only.
    QString soundDescription(TSoundEffectID SoundId) const;
    static QString describeSound(const TSoundRecord& Record);
    QString numericSoundEffectDescription(quint16 EffectId) const;

    const QHash<TSoundEffectID, TSoundRecord>& sounds() const { return m_Sounds; }
    float delayMultiplier() const { return m_DelayMultiplier; }

Q_SIGNALS:
    void newAssetDataToLoad(zarno::assets::TAsset AssetToLoad, bool Prioritized);
    void metadataChanged();

private:
    void givePriority(TSoundEffectID SoundId, qint32 Priority);
    void givePriorityToEffectSounds(const TNumericSoundEffect& Effect, qint32 Priority);
    const TSoundRecord* findByFileName(const QString& FileName) const;

    QHash<TSoundEffectID, TSoundRecord> m_Sounds;
    QHash<quint16, TNumericSoundEffect> m_NumericSoundEffects;
    QHash<quint16, TAmbienceStream> m_AmbienceStreams;
    QHash<quint16, TMusicTemplate> m_MusicTemplates;
    QHash<quint16, TAmbienceObjectStream> m_AmbienceObjectStreams;
    float m_DelayMultiplier;
};

} // namespace zarno::sound

#include "ClientStageDir.h"
#include "SoundTestFixtures.h"

#include "assetgen/TStarterSoundSet.h"
#include "assets/TSoundCatalog.h"
#include "protobuf/sounds.pb.h"
#include "support/EventLoop.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>

#include <SFML/Audio/SoundBuffer.hpp>

#include <algorithm>
#include <variant>

using assetgen::TStarterSoundSet;

namespace {

QByteArray stagedSoundFile(const QString& Name)
{
    QFile File(QStringLiteral(CLIENT_STAGE_DIR "/sounds/") + Name);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

} // namespace

// The sound catalogue as the build stages it: its entries name the metadata file and every sound file; the
// metadata make an interface sound, a battle sound, title and field music and an ambience stream of the generated
// tones; every tone is short and decodes, and each sound becomes playable in the cache once its file arrives (on
// OpenAL's null device where there is no sound card).
TEST(StarterSounds, TheStagedCatalogueListsItsTonesAndEveryOneLoads)
{
    zarno::assets::TSoundCatalog Catalogue;
    ASSERT_TRUE(Catalogue.loadFromJson(QJsonDocument::fromJson(stagedSoundFile(QStringLiteral("catalog-sound.json")))))
        << "the staged sound catalogue is missing or broken";
    QStringList SoundFiles;
    QString MetadataFile;
    for (const zarno::assets::TAsset& Entry : Catalogue.entries) {
        if (Entry.type == zarno::assets::SOUND_METADATA) {
            MetadataFile = Entry.file;
        } else if (Entry.type == zarno::assets::SOUND_FILE) {
            SoundFiles.append(Entry.file);
        }
    }
    ASSERT_FALSE(MetadataFile.isEmpty());

    soundtest::TSoundCacheFixture Fixture(stagedSoundFile(MetadataFile));
    const zarno::sound::TSoundMetadataManager& Metadata = *Fixture.pMetadata;
    ASSERT_EQ(Metadata.sounds().size(), int(TStarterSoundSet::tones().size()));
    const auto Interface = Metadata.numericSoundEffectById(TStarterSoundSet::InterfaceEffect);
    ASSERT_TRUE(Interface);
    EXPECT_EQ(Interface->numericSoundType, zarno::protobuf::sound::NUMERIC_SOUND_TYPE_UI);
    const auto Battle = Metadata.numericSoundEffectById(TStarterSoundSet::BattleEffect);
    ASSERT_TRUE(Battle);
    EXPECT_EQ(Battle->numericSoundType, zarno::protobuf::sound::NUMERIC_SOUND_TYPE_WEAPON_ATTACK);
    const auto Title = Metadata.titleMusic();
    ASSERT_TRUE(Title);
    EXPECT_TRUE(Metadata.musicTemplateById(TStarterSoundSet::FieldMusic));
    const auto Ambience = Metadata.ambienceStreamById(TStarterSoundSet::MeadowAmbience);
    ASSERT_TRUE(Ambience);
    EXPECT_FALSE(Ambience->delayedEffects.empty());
    for (const zarno::sound::TSoundEffectID Id : { Title->soundId, Ambience->loopingSoundId }) {
        EXPECT_TRUE(Metadata.soundById(Id)) << "sound " << Id << " is referred to but not in the catalogue";
    }

    for (const zarno::sound::TSoundRecord& Record : Metadata.sounds()) {
        SCOPED_TRACE(qPrintable(Record.filename));
        EXPECT_TRUE(SoundFiles.contains(Record.filename)) << "the catalogue file does not list the sound";
        const QByteArray Bytes = stagedSoundFile(Record.filename);
        ASSERT_FALSE(Bytes.isEmpty()) << "the sound file is not staged";
        sf::SoundBuffer Buffer;
        ASSERT_TRUE(Buffer.loadFromMemory(Bytes.constData(), std::size_t(Bytes.size())));
        EXPECT_LT(Buffer.getDuration().asMilliseconds(), 1000);
        EXPECT_GT(Buffer.getSampleCount(), 0u);
        Fixture.arrive(Record.filename, Bytes);
    }
    // Interface and battle sounds are decoded on arrival; once every sound's data is stored, each one plays.
    const auto allStored = [&] {
        return std::all_of(Metadata.sounds().begin(), Metadata.sounds().end(), [&](const auto& Record) {
            return !std::holds_alternative<zarno::sound::ESoundDataState>(Fixture.pCache->entry(Record.id)->storedData);
        });
    };
    ASSERT_TRUE(testsupport::waitUntil(allStored)) << "a staged sound was not taken in";
    for (const zarno::sound::TSoundRecord& Record : Metadata.sounds()) {
        const auto Sound = Fixture.pCache->getPlayableSound(Record.id);
        ASSERT_TRUE(Sound) << qPrintable(Record.filename);
        EXPECT_TRUE(Sound->hasData()) << qPrintable(Record.filename);
    }
}

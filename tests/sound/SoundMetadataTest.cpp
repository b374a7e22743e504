/*
 * Checks how the bytes of a sound catalogue become lookup tables: the protobuf rules that reading
 * relies on, the conversion of ids, ranges and delays, the priority that decides how a sound is
 * kept, and the signals of a load. Where a catalogue is needed, a builder makes its bytes, load()
 * takes them, and the tables are then asked by id. load() has filled the tables and emitted its
 * signals when it returns, so no test here runs the event loop. Lookups of ids that the catalogue
 * lacks come back empty.
 */
#include "protobuf/sounds.pb.h"
#include "shared/TRandomNumberGenerator.h"
#include "sound/catalogue/TSoundMetadataManager.h"
#include "support/TLogCapture.h"
#include "support/TScopedLoggingRules.h"
#include "support/sound/TSoundCatalogueBuilder.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using testsupport::TSoundCatalogueBuilder;
using zarno::sound::TSoundMetadataManager;
using zarno::sound::TSoundRecord;
namespace proto = zarno::protobuf::sound;

namespace {

// Switches the sound category's debug lines on for one test.
class TSoundDebugLines : public testsupport::TScopedLoggingRules
{
public:
    // The rules hold as long as the object lives, so it must be a named local variable made before
    // the load that is to be logged.
    TSoundDebugLines()
        : TScopedLoggingRules(QStringLiteral("sound.debug=true"))
    {
    }
};

// Draws the lower end of every range, the way a fixed-seed generator would, and counts the draws.
class TLowestRandomNumberGenerator : public ::shared::TRandomNumberGenerator
{
public:
    float getRandom(float Min, float Max) override
    {
        // Makes each draw also a check that the caller passes its range in order.
        EXPECT_LE(Min, Max);
        ++draws;
        return Min;
    }
    int draws = 0;
};

} // namespace

TEST(SoundCatalogue, AnEmptyFileHasFiveEmptyLists)
{
    proto::Sounds Catalogue;
    ASSERT_TRUE(Catalogue.ParseFromString(std::string()));
    // Sizes cannot be negative, so a sum of 0 means that each of the five lists is empty.
    EXPECT_EQ(Catalogue.sound_size() + Catalogue.numeric_sound_effect_size() + Catalogue.ambience_stream_size()
            + Catalogue.ambience_object_stream_size() + Catalogue.music_template_size(),
        0);

    TSoundMetadataManager Manager(2.0F);
    QSignalSpy Changed(&Manager, &TSoundMetadataManager::metadataChanged);
    // Empty bytes are a valid protobuf message, so the change is announced as for any other
    // catalogue.
    Manager.load(QByteArray(), {});
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_TRUE(Manager.sounds().isEmpty());
}

TEST(SoundCatalogue, TheLastOfTwoOneofMembersInTheBytesWins)
{
    proto::NumericSoundEffect Simple;
    Simple.set_id(1);
    Simple.mutable_simple_sound_effect()->set_sound_id(7);
    proto::NumericSoundEffect Random;
    Random.mutable_random_sound_effect()->add_random_sound_id(8);
    proto::Sounds Catalogue;
    // Both members encoded in one effect record: simple first, the list after it.
    const std::string Effect = Simple.SerializeAsString() + Random.SerializeAsString();
    std::string Bytes;
    // Writes the record's key by hand: field number 2 and wire type 2, length-delimited, give the
    // byte 18. The length follows as a single byte, which is right only while Effect is shorter
    // than 128 bytes, since a longer varint needs more.
    Bytes.push_back(char((2 << 3) | 2));
    Bytes.push_back(char(Effect.size()));
    Bytes += Effect;
    ASSERT_TRUE(Catalogue.ParseFromString(Bytes));
    EXPECT_FALSE(Catalogue.numeric_sound_effect(0).has_simple_sound_effect());
    EXPECT_EQ(Catalogue.numeric_sound_effect(0).random_sound_effect().random_sound_id(0), 8u);
}

TEST(SoundMetadata, IdentifiersKeepTheirLowSixteenBitsAndRangesDefaultOrOrder)
{
    TSoundCatalogueBuilder Builder;
    // Only the low 16 bits of an id are kept, so 65536 becomes 0 and 65537 becomes 1. The effects
    // below therefore reach the second sound as 1.
    Builder.sound(65536, "wrapped.wav").sound(65537, "one.wav", "First Bell");
    Builder.simpleEffect(10, proto::NUMERIC_SOUND_TYPE_UI, 1);
    // A range written as 0 to 0 is kept as such, unlike a range that is left out, which reads as 1
    // to 1.
    Builder.simpleEffect(11, proto::NUMERIC_SOUND_TYPE_UI, 1, TSoundCatalogueBuilder::TRange { 0, 0 });
    // Reversed in the file; the generator needs the minimum first.
    Builder.simpleEffect(12, proto::NUMERIC_SOUND_TYPE_UI, 1, TSoundCatalogueBuilder::TRange { 1.5F, 0.5F },
        TSoundCatalogueBuilder::TRange { 3.0F, 0.2F });
    Builder.effectWithoutSound(13, proto::NUMERIC_SOUND_TYPE_EVENT);
    Builder.randomEffect(14, proto::NUMERIC_SOUND_TYPE_UI, { 1, 0, 65537 });
    // An empty range record reads as 0 to 0.
    Builder.record().mutable_numeric_sound_effect(1)->mutable_random_volume();

    TSoundMetadataManager Manager(2.0F);
    Manager.load(Builder.bytes(), {});
    EXPECT_EQ(Manager.soundById(0)->filename, "wrapped.wav");
    EXPECT_EQ(Manager.soundIdByFileName("one.wav"), 1);
    EXPECT_EQ(Manager.originalFileNameByFileName("one.wav"), "First Bell");
    // An unknown name gives 0, the same number that the wrapped sound has in this catalogue.
    EXPECT_EQ(Manager.soundIdByFileName("missing.wav"), 0);

    const auto Default = *Manager.numericSoundEffectById(10);
    EXPECT_EQ(std::make_pair(Default.pitchMinimum, Default.pitchMaximum), std::make_pair(1.0F, 1.0F));
    EXPECT_EQ(std::make_pair(Default.volumeMinimum, Default.volumeMaximum), std::make_pair(1.0F, 1.0F));
    const auto Empty = *Manager.numericSoundEffectById(11);
    EXPECT_EQ(std::make_pair(Empty.pitchMinimum, Empty.pitchMaximum), std::make_pair(0.0F, 0.0F));
    EXPECT_EQ(std::make_pair(Empty.volumeMinimum, Empty.volumeMaximum), std::make_pair(0.0F, 0.0F));
    const auto Reversed = *Manager.numericSoundEffectById(12);
    EXPECT_EQ(std::make_pair(Reversed.pitchMinimum, Reversed.pitchMaximum), std::make_pair(0.5F, 1.5F));

    TLowestRandomNumberGenerator Generator;
    EXPECT_EQ(Reversed.drawPitch(Generator), 0.5F);
    // The volume range 3.0 to 0.2 was put in order, so the lowest draw is 0.2, returned as 20 per
    // cent.
    EXPECT_EQ(Reversed.drawRandomVolume(Generator), 20);
    // A volume range beyond 2.55 stays at the loudest 8-bit value instead of wrapping round.
    auto Loud = Reversed;
    // Changes a copy. The maximum is 3.0 as well, so the range stays in order, and the draw of 3.0
    // would be 300 per cent.
    Loud.volumeMinimum = 3.0F;
    EXPECT_EQ(Loud.drawRandomVolume(Generator), 255);
    // One draw for each of the three calls; an extra one would shift the sequence for whoever
    // draws next from the same generator.
    EXPECT_EQ(Generator.draws, 3);

    const auto None = *Manager.numericSoundEffectById(13);
    EXPECT_TRUE(std::holds_alternative<zarno::sound::TNumericSoundEffect::TNoSound>(None.sounds));
    EXPECT_EQ(None.numericSoundType, proto::NUMERIC_SOUND_TYPE_EVENT);
    // The list keeps its order and its duplicates: 1, 0 and 65537 become 1, 0 and 1.
    EXPECT_EQ(
        std::get<std::vector<quint16>>(Manager.numericSoundEffectById(14)->sounds), (std::vector<quint16> { 1, 0, 1 }));
    // A sound is described by its original name where it has one and by its file name otherwise.
    EXPECT_EQ(Manager.numericSoundEffectDescription(14),
        "Numeric sound effect (14, Random Sound Effect(First Bell (1),wrapped.wav (0),First Bell (1)))");
    // An effect without a sound reads "unknown" in small letters, an id that is not in the
    // catalogue "Unknown".
    EXPECT_EQ(Manager.numericSoundEffectDescription(13), "Numeric sound effect (13, unknown)");
    EXPECT_EQ(Manager.numericSoundEffectDescription(99), "Numeric sound effect (99, Unknown)");
}

TEST(SoundMetadata, PrioritiesDecideHowEachSoundIsKept)
{
    // The smallest number wins when a sound has several uses: 1 for music, 2 for a stream's loop,
    // 3 for a stream's delayed effects, 4 for object streams, 5 for creature noises, 6 for the
    // spell and interface effects here.
    TSoundCatalogueBuilder Builder;
    for (quint32 Id = 1; Id <= 9; ++Id) {
        Builder.sound(Id, QStringLiteral("s%1.ogg").arg(Id));
    }
    Builder.simpleEffect(1, proto::NUMERIC_SOUND_TYPE_CREATURE_NOISE, 1); // 5, then 3 by the stream below
    Builder.simpleEffect(2, proto::NUMERIC_SOUND_TYPE_SPELL_ATTACK, 2); // 6, then 1 by the music below
    Builder.simpleEffect(3, proto::NUMERIC_SOUND_TYPE_UI, 3); // 6
    Builder.simpleEffect(4, proto::NUMERIC_SOUND_TYPE_CREATURE_NOISE, 4); // 5
    Builder.ambienceStream(1, 5, { { 1, 30 }, { 77, 4 } }); // 5 loops (2); effect 77 does not exist
    Builder.music(1, 2, proto::MUSIC_TYPE_MUSIC);
    Builder.music(2, 6, proto::MUSIC_TYPE_MUSIC_TITLE);
    Builder.objectStream(1, { 100, 70000 }, { { 3, 7 }, { 1, 8 }, { 3, 9 } });
    Builder.objectStream(2, {}, {}, 4);

    // Must exist before load(), which writes the line about a changed priority at debug level.
    TSoundDebugLines DebugLines;
    testsupport::TLogCapture Log;
    TSoundMetadataManager Manager(2.0F);
    Manager.load(Builder.bytes(), {});

    struct TRow
    {
        quint16 id;
        int priority;
        int stored;
        int playable;
    };
    // The last two columns follow from the priority. Only priority 6 is stored as type 2, the
    // others as type 1; priorities 1 and 2 are played as type 1 and those from 3 on as type 3.
    const std::vector<TRow> Rows = { { 1, 3, 1, 3 }, { 2, 1, 1, 1 }, { 3, 6, 2, 3 }, { 4, 5, 1, 3 }, { 5, 2, 1, 1 },
        { 6, 1, 1, 1 }, { 7, 4, 1, 3 }, { 8, 4, 1, 3 }, { 9, 4, 1, 3 } };
    for (const TRow& Row : Rows) {
        const TSoundRecord Record = *Manager.soundById(Row.id);
        EXPECT_EQ(Record.memoryPriority, Row.priority) << Row.id;
        EXPECT_EQ(int(Record.storedDataType), Row.stored) << Row.id;
        EXPECT_EQ(int(Record.playableDataType), Row.playable) << Row.id;
        EXPECT_EQ(Record.keepForCachingTime, 1) << Row.id;
    }
    // 5 then 3 is worth a line, 6 then 1 is not.
    EXPECT_TRUE(Log.contains("Sound 1 has already sound memory priority of 5 . It will be reset to 3"))
        << Log.messages().join('|').toStdString();
    EXPECT_FALSE(Log.contains("Sound 2 has already"));

    const auto Stream = *Manager.ambienceStreamById(1);
    ASSERT_EQ(Stream.delayedEffects.size(), 2u);
    // The delay is multiplied by the manager's factor and turned into milliseconds: 30 * 2.0 *
    // 1000 = 60000, and 4 gives 8000.
    EXPECT_EQ(Stream.delayedEffects[0].delay, 60000);
    // The entry for effect 77 stays although no such effect exists, so whoever plays the stream
    // has to expect a failed lookup.
    EXPECT_EQ(Stream.delayedEffects[1].numericSoundEffectId, 77);
    EXPECT_EQ(Stream.delayedEffects[1].delay, 8000);

    const auto Objects = *Manager.ambienceObjectStreamById(1);
    // Appearance types are cut to 16 bits too: 70000 - 65536 = 4464.
    EXPECT_EQ(Objects.countedAppearanceTypes, (std::vector<quint16> { 100, 4464 }));
    // The count is the key, so the later entry for 3 objects replaces sound 7 by sound 9. Sound 7
    // still has the priority of an object sound, as its row above shows.
    EXPECT_EQ(Objects.loopingSoundsByCount, (std::map<quint32, quint16> { { 1, 8 }, { 3, 9 } }));
    // The stream was built without a distance and gets 10; the second one keeps its own 4.
    EXPECT_EQ(Objects.maxSoundDistance, 10u);
    EXPECT_EQ(Manager.ambienceObjectStreamById(2)->maxSoundDistance, 4u);
    EXPECT_EQ(Manager.titleMusic()->soundId, 6);
    EXPECT_EQ(Manager.musicTemplateById(1)->musicType, proto::MUSIC_TYPE_MUSIC);
}

TEST(SoundMetadata, AnnouncesTheChangeBeforeAskingForTheFilesItKeepsInMemory)
{
    TSoundCatalogueBuilder Builder;
    // No effect, stream or music uses sound 3, so its file must not be asked for.
    Builder.sound(1, "kept.ogg").sound(2, "decoded.wav").sound(3, "on-disk.wav");
    Builder.music(1, 1, proto::MUSIC_TYPE_MUSIC);
    Builder.simpleEffect(1, proto::NUMERIC_SOUND_TYPE_UI, 2);

    TSoundMetadataManager Manager(2.0F);
    QStringList Order;
    // Both handlers write to one list, which records the order of the signals across the two
    // kinds.
    QObject::connect(&Manager, &TSoundMetadataManager::metadataChanged, [&Order] { Order << "changed"; });
    QObject::connect(&Manager, &TSoundMetadataManager::newAssetDataToLoad,
        [&Order](const zarno::assets::TAsset& Asset, bool Prioritized) {
            EXPECT_EQ(Asset.type, zarno::assets::SOUND_FILE);
            EXPECT_TRUE(Asset.valid && Asset.reportErrors);
            EXPECT_FALSE(Prioritized);
            Order << Asset.file;
        });
    Manager.load(Builder.bytes(), {});
    // One announcement and two files. The change comes first, so a listener can take over the new
    // tables before the first file is requested.
    ASSERT_EQ(Order.size(), 3);
    EXPECT_EQ(Order.first(), "changed");
    // Compared as a set, because the order of the files among themselves is not part of the
    // promise.
    EXPECT_EQ(QSet<QString>(Order.begin() + 1, Order.end()), (QSet<QString> { "kept.ogg", "decoded.wav" }));
}

TEST(SoundMetadata, ASecondLoadReplacesEveryTableAndCutBytesKeepWhatWasRead)
{
    TSoundCatalogueBuilder First;
    First.sound(1, "a.wav").sound(2, "b.wav").simpleEffect(5, 0, 1).music(3, 2, 1);
    TSoundMetadataManager Manager(2.0F);
    Manager.load(First.bytes(), {});

    TSoundCatalogueBuilder Second;
    Second.sound(2, "b.wav").sound(4, "d.wav");
    const QByteArray Bytes = Second.bytes();
    // The second sound's record is cut short: the first stays, the rest is lost.
    testsupport::TLogCapture Log;
    // Two bytes less cut into the record of sound 4, the last one, while sound 2 before it is
    // still complete.
    Manager.load(Bytes.left(Bytes.size() - 2), {});
    // Sound 1, effect 5 and music 3 came only with the first load. They must be gone even though
    // the second catalogue was not read to its end: the old tables are not kept as a fallback.
    EXPECT_FALSE(Manager.soundById(1));
    EXPECT_TRUE(Manager.soundById(2));
    EXPECT_FALSE(Manager.numericSoundEffectById(5));
    EXPECT_FALSE(Manager.musicTemplateById(3));
    EXPECT_TRUE(Log.contains("did not parse to its end"));
}

/*
 * Checks how the outfit colour and preset types take values that do not fit, incomplete JSON and
 * null sources, and how often they announce a change. Each test fills an object through a setter,
 * fromJsonObject() or copyFrom(), then compares the stored values and the count of a signal spy.
 * The ways differ in what they announce, so a listener cannot rely on one signal for all of them.
 */
#include "qmlcomponents/appearance/AppearanceInstanceQmlConversions.h"
#include "qmlcomponents/appearance/TOutfitColorQmlType.h"
#include "qmlcomponents/appearance/TOutfitPresetQmlType.h"
#include "shared/text/ColorCodes.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QSignalSpy>

using zarno::qmlcomponents::TOutfitColorQmlType;
using zarno::qmlcomponents::TOutfitPresetQmlType;

namespace {

// Text that does not parse gives an empty object and no error, so a typo in a literal looks like
// missing parts.
QJsonObject presetJsonOfTest(const char* Text)
{
    return QJsonDocument::fromJson(Text).object();
}

// The colour indices all differ, so a swapped field shows up, and the outfit id is larger than 16
// bits on purpose.
const char* const FullPresetJson = R"({"name": "Dusk Rider",
    "outfit": {"id": 70000, "firstAddOn": true, "secondAddOn": false,
               "color": {"head": 1, "torso": 2, "detail": 4, "legs": 3}},
    "mount": {"id": 12, "color": {"head": 5, "torso": 6, "detail": 8, "legs": 7}},
    "summon": {"id": 9}})";

TEST(OutfitColorAndPresetTest, IndexWritesKeepTheLowByteWithinThePalette)
{
    struct Case
    {
        int written;
        int stored;
    };
    // The low byte is taken first and then limited to 133: 300 - 256 = 44, 134 becomes 133, and -1
    // has the low byte 255, which becomes 133 too.
    for (const Case& Row : std::vector<Case> { { 300, 44 }, { 134, 133 }, { -1, 133 }, { 57, 57 } }) {
        TOutfitColorQmlType Color;
        Color.setHeadColorIndex(Row.written);
        EXPECT_EQ(Color.headColorIndex(), Row.stored) << Row.written;
    }

    TOutfitColorQmlType Color;
    QSignalSpy Changes(&Color, &TOutfitColorQmlType::colorChanged);
    Color.setLegsColorIndex(133);
    Color.setLegsColorIndex(200); // limited back to 133, still announced
    Color.setLegsColorIndex(133);
    // The written value is compared with the stored one before it is limited: 200 differs from 133
    // and is announced, while the second 133 is equal and stays silent.
    EXPECT_EQ(Changes.count(), 2);
    Color.setLegsColor(zarno::shared::createColorFromEightBitHSV(57));
    EXPECT_EQ(Color.legsColorIndex(), 57);
    // A colour that is not in the palette falls to index 0.
    Color.setLegsColor(QColor(1, 2, 3));
    EXPECT_EQ(Color.legsColorIndex(), 0);
}

TEST(OutfitColorAndPresetTest, ColourJsonWithAFractionChangesNothing)
{
    TOutfitColorQmlType Color;
    Color.fromJsonObject(presetJsonOfTest(R"({"head": 1, "torso": 2, "detail": 4, "legs": 3})"));
    QSignalSpy Changes(&Color, &TOutfitColorQmlType::colorChanged);

    const QJsonObject Fraction = presetJsonOfTest(R"({"head": 3.5, "torso": 9, "detail": 9, "legs": 9})");
    EXPECT_FALSE(Color.canBeFilledFromJsonObject(Fraction));
    // One bad field rejects the whole object: torso, detail and legs are valid here and still keep
    // their old values.
    Color.fromJsonObject(Fraction);

    EXPECT_EQ(Changes.count(), 0);
    EXPECT_EQ(Color.toJsonObject(), presetJsonOfTest(R"({"head": 1, "torso": 2, "detail": 4, "legs": 3})"));
}

TEST(OutfitColorAndPresetTest, PresetJsonNeedsEveryPart)
{
    TOutfitPresetQmlType Preset;
    QJsonObject Json = presetJsonOfTest(FullPresetJson);
    EXPECT_TRUE(Preset.canBeFilledFromJsonObject(Json));
    Json.remove("summon");
    EXPECT_FALSE(Preset.canBeFilledFromJsonObject(Json));
    Preset.fromJsonObject(Json);
    // The name was present in the JSON but is not taken over, so a preset is never left half
    // filled by a missing part.
    EXPECT_EQ(Preset.name(), "");
}

TEST(OutfitColorAndPresetTest, PresetFromJsonSetsValuesWithoutAnnouncingThePreset)
{
    TOutfitPresetQmlType Preset;
    QSignalSpy PresetChanges(&Preset, &TOutfitPresetQmlType::presetChanged);
    QSignalSpy ColorChanges(Preset.outfitColor(), &TOutfitColorQmlType::colorChanged);

    Preset.fromJsonObject(presetJsonOfTest(FullPresetJson));

    EXPECT_EQ(PresetChanges.count(), 0);
    // One signal for each of the four colour indices, sent by the colour object while the preset
    // stays silent.
    EXPECT_EQ(ColorChanges.count(), 4);
    EXPECT_EQ(Preset.name(), "Dusk Rider");
    EXPECT_EQ(Preset.outfitID(), 4464); // 70000 keeps its low 16 bits
    EXPECT_TRUE(Preset.outfitFirstAddOn());
    EXPECT_EQ(Preset.mountID(), 12);
    EXPECT_EQ(Preset.mountColor()->legsColorIndex(), 7);
    EXPECT_EQ(Preset.summonID(), 9);
}

TEST(OutfitColorAndPresetTest, CopyFromKeepsTheObjectOutfitFlagAndAnnouncesOnce)
{
    TOutfitPresetQmlType Source;
    Source.fromJsonObject(presetJsonOfTest(FullPresetJson));
    Source.setIsObjectOutfit(true);
    TOutfitPresetQmlType Target;
    QSignalSpy Changes(&Target, &TOutfitPresetQmlType::presetChanged);

    Target.copyFrom(&Source);
    // A null source is ignored without a signal, so the count stays at 1.
    Target.copyFrom(nullptr);

    EXPECT_EQ(Changes.count(), 1);
    EXPECT_FALSE(Target.isObjectOutfit());
    // Equal although the object outfit flags differ, so the flag is not part of the JSON.
    EXPECT_EQ(Target.toJsonObject(), Source.toJsonObject());
}

TEST(OutfitColorAndPresetTest, ColourCopyAnnouncesOnceEvenWithoutChange)
{
    TOutfitColorQmlType Source;
    TOutfitColorQmlType Target;
    QSignalSpy Changes(&Target, &TOutfitColorQmlType::colorChanged);
    // Both objects hold their defaults. Unlike the index setters, a copy announces without
    // comparing.
    Target.copyFrom(&Source);
    Target.copyFrom(nullptr);
    EXPECT_EQ(Changes.count(), 1);
}

TEST(OutfitColorAndPresetTest, ConversionsOfNoInstanceGiveNeutralValues)
{
    const zarno::qmlcomponents::TAppearanceInstancePointer pNone;
    EXPECT_EQ(zarno::qmlcomponents::getQmlTypeID(pNone), 0);
    // A missing instance still counts as one, not as zero.
    EXPECT_EQ(zarno::qmlcomponents::getQmlCumulativeCount(pNone), 1);
    EXPECT_EQ(zarno::qmlcomponents::getQmlUpgradeTier(pNone), 0);
    EXPECT_EQ(zarno::qmlcomponents::getQmlHeadColor(pNone), QColor(Qt::black));
    EXPECT_FALSE(zarno::qmlcomponents::getQmlFirstAddOn(pNone));
}

} // namespace

/*
 * Checks the converters between the client's store values and their protobuf records. Open
 * parameters go both ways: tables send them to a record and back, and values outside the known
 * ranges must be refused. Visualisations go one way, from a record to the client's value, and are
 * compared with a hand-built one. Records with missing parts are included, because they must give
 * defined defaults.
 */
#include "protobuf/creature.pb.h"
#include "protobuf/payload_store.pb.h"
#include "protocol/ProtocolEnumConverters.h"
#include "protocol/types/TStoreOpenParameters.h"
#include "protocol/types/TStoreVisualisation.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace zarno::protocol;
using namespace zarno::protobuf::protocol;
using zarno::store::TStoreOpenParameters;
using zarno::store::TStoreVisualisation;

namespace {

// The parameters are written by position: kind, category kind, text, filter text, service kind,
// offer identifier, sort order, source. The category kind and service kind use -1 for "none", the
// offer identifier 0. The text is the category name for kind 2 and the search text for kind 5.
struct TOpenCase
{
    const char* pName;
    TStoreOpenParameters Parameters;
    StoreOpenParameters::ParameterCase ExpectedChoice;
};

// Compares field by field, so that a failure names the field that differs.
void expectSameVisualisation(const TStoreVisualisation& Actual, const TStoreVisualisation& Expected)
{
    EXPECT_EQ(Actual.kind, Expected.kind);
    EXPECT_EQ(Actual.imageIdentifier, Expected.imageIdentifier);
    EXPECT_EQ(Actual.appearanceTypeId, Expected.appearanceTypeId);
    EXPECT_EQ(Actual.headColor, Expected.headColor);
    EXPECT_EQ(Actual.torsoColor, Expected.torsoColor);
    EXPECT_EQ(Actual.legsColor, Expected.legsColor);
    EXPECT_EQ(Actual.detailColor, Expected.detailColor);
    EXPECT_EQ(Actual.firstAddOn, Expected.firstAddOn);
    EXPECT_EQ(Actual.secondAddOn, Expected.secondAddOn);
    EXPECT_EQ(Actual.maleAppearanceTypeId, Expected.maleAppearanceTypeId);
    EXPECT_EQ(Actual.femaleAppearanceTypeId, Expected.femaleAppearanceTypeId);
    EXPECT_EQ(Actual.genderToShow, Expected.genderToShow);
}

// Uses the same four numbers as outfitVisualisation, so a record filled here must convert to what
// that function returns. Change both together.
void setColors(OutfitColor* pColors)
{
    pColors->set_head(114);
    pColors->set_torso(2);
    pColors->set_legs(3);
    pColors->set_detail(4);
}

// Both add-ons are expected to be on although the records in these tests set none: the converter
// switches them on for the outfit kinds.
TStoreVisualisation outfitVisualisation(int Kind)
{
    TStoreVisualisation Result;
    Result.kind = Kind;
    Result.headColor = 114;
    Result.torsoColor = 2;
    Result.legsColor = 3;
    Result.detailColor = 4;
    Result.firstAddOn = true;
    Result.secondAddOn = true;
    return Result;
}

} // namespace

TEST(StoreConverters, OpenParametersOfEveryKindSurviveTheRoundTrip)
{
    const TOpenCase Cases[] = {
        { "main page", { 0, -1, {}, {}, -1, 0, 2, 0 }, StoreOpenParameters::PARAMETER_NOT_SET },
        { "category by kind", { 1, 7, {}, {}, -1, 0, 0, 3 }, StoreOpenParameters::kCategoryDeeplink },
        { "category by name", { 2, -1, QStringLiteral("Potions"), QString::fromUtf8("Mana \xC3\xA9"), -1, 0, 1, 1 },
            StoreOpenParameters::kCategoryAndFilter },
        { "offer by service kind", { 3, -1, {}, {}, 13, 0, 3, 2 }, StoreOpenParameters::kOfferDeeplink },
        { "offer by identifier", { 4, -1, {}, {}, -1, 4711, 0, 1 }, StoreOpenParameters::kOfferId },
        { "search", { 5, -1, QStringLiteral("sword"), {}, -1, 0, 0, 1 }, StoreOpenParameters::kSearchText },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        const StoreOpenParameters Record = convertStoreOpenParametersToProtocol(Case.Parameters);
        // The kind goes into the record unchanged, so the client's numbers and the protobuf enum
        // values have to agree.
        EXPECT_EQ(Record.type(), Case.Parameters.kind);
        // The target is a protobuf choice, of which one member can be set at a time. The kind
        // decides which; the main page has no target and leaves it unset.
        EXPECT_EQ(Record.parameter_case(), Case.ExpectedChoice);
        EXPECT_EQ(Record.sort_order(), Case.Parameters.sortOrder);
        EXPECT_EQ(Record.deeplink_source(), Case.Parameters.source);
        // The comparison covers the whole struct, including fields that the chosen kind does not
        // use: these must come back as -1, 0 or empty, not as something left over.
        EXPECT_TRUE(convertStoreOpenParametersFromProtocol(Record) == Case.Parameters);
    }
}

TEST(StoreConverters, OpenParametersCarryTextsAsUtf8AndTheMainPageNoSource)
{
    const StoreOpenParameters ByName = convertStoreOpenParametersToProtocol(
        { 2, -1, QStringLiteral("Potions"), QString::fromUtf8("Mana \xC3\xA9"), -1, 0, 0, 0 });
    // The bytes C3 A9 are the UTF-8 form of one accented letter. They must arrive as these two
    // bytes, not as Latin-1 or as a replacement character.
    EXPECT_EQ(ByName.category_and_filter().category_name(), "Potions");
    EXPECT_EQ(ByName.category_and_filter().filter_name(), "Mana \xC3\xA9");

    // The source goes with a target; a main page's source does not come back.
    const TStoreOpenParameters MainPage
        = convertStoreOpenParametersFromProtocol(convertStoreOpenParametersToProtocol({ 0, -1, {}, {}, -1, 0, 1, 3 }));
    // Source 3 went in and 0 comes back, while sort order 1 survives because it does not depend on
    // a target.
    EXPECT_EQ(MainPage.source, 0);
    EXPECT_EQ(MainPage.sortOrder, 1);

    // A record without a target choice reads the choice's default.
    StoreOpenParameters WithoutChoice;
    WithoutChoice.set_type(STORE_CATEGORY_DEEPLINK);
    const TStoreOpenParameters Defaulted = convertStoreOpenParametersFromProtocol(WithoutChoice);
    EXPECT_EQ(Defaulted.kind, 1);
    // The result is 0, the default of the unset field, and not the -1 that stands for "none" in
    // the client's struct.
    EXPECT_EQ(Defaulted.categoryKind, 0);
    // An empty record and a default-constructed struct must mean the same.
    EXPECT_TRUE(convertStoreOpenParametersFromProtocol(StoreOpenParameters()) == TStoreOpenParameters());
}

TEST(StoreConverters, UnknownOpenParameterValuesAreRefused)
{
    // The values lie just outside what the round trip above accepts: kind 5, sort order 3, source
    // 3, category kind 7 and service kind 13 pass, the next number fails. The -1 for "none" is
    // accepted while the kind does not need the field, but kind 1 needs a category kind and kind 3
    // a service kind.
    const std::pair<const char*, TStoreOpenParameters> Cases[] = {
        { "kind 6", { 6, -1, {}, {}, -1, 0, 0, 0 } },
        { "kind -1", { -1, -1, {}, {}, -1, 0, 0, 0 } },
        { "sort order 4", { 0, -1, {}, {}, -1, 0, 4, 0 } },
        { "source 4", { 4, -1, {}, {}, -1, 1, 0, 4 } },
        { "category kind missing", { 1, -1, {}, {}, -1, 0, 0, 0 } },
        { "category kind 8", { 1, 8, {}, {}, -1, 0, 0, 0 } },
        { "service kind missing", { 3, -1, {}, {}, -1, 0, 0, 0 } },
        { "service kind 14", { 3, -1, {}, {}, 14, 0, 0, 0 } },
    };
    for (const auto& [pName, Parameters] : Cases) {
        SCOPED_TRACE(pName);
        try {
            convertStoreOpenParametersToProtocol(Parameters);
            // Records the failure and lets the loop go on to the remaining cases, where FAIL()
            // would end the test.
            ADD_FAILURE() << "accepted";
        } catch (const std::logic_error& Error) {
            EXPECT_STREQ(Error.what(), "unhandled enum value");
        }
    }
}

TEST(StoreConverters, VisualisationOfEveryKind)
{
    // Fill writes the record in place, so a case can also leave parts of it, or all of it, unset.
    struct TCase
    {
        const char* pName;
        std::function<void(StoreVisualisation&)> Fill;
        TStoreVisualisation Expected;
    };
    // The kind stays at the struct's default, which is the one expected for a graphic.
    TStoreVisualisation Image;
    Image.imageIdentifier = QStringLiteral("offer_17.png");
    TStoreVisualisation Mount;
    Mount.kind = 1;
    Mount.appearanceTypeId = 1234;
    TStoreVisualisation Outfit = outfitVisualisation(2);
    Outfit.appearanceTypeId = 130;
    TStoreVisualisation Object;
    Object.kind = 3;
    Object.appearanceTypeId = 3031;
    // The ids go into the male and female fields; the single appearanceTypeId keeps its default
    // for this kind. A genderToShow of 2 corresponds to CREATURE_SEX_FEMALE in the record.
    TStoreVisualisation BothGenders = outfitVisualisation(4);
    BothGenders.maleAppearanceTypeId = 128;
    BothGenders.femaleAppearanceTypeId = 136;
    BothGenders.genderToShow = 2;
    // Without an outfit in the record the colours read as 0, so those of the helper are taken
    // back. The add-ons stay on even then.
    TStoreVisualisation BothGendersDefault = outfitVisualisation(4);
    BothGendersDefault.headColor = 0;
    BothGendersDefault.torsoColor = 0;
    BothGendersDefault.legsColor = 0;
    BothGendersDefault.detailColor = 0;
    // The kind is taken from the type alone. With no id in the record, appearanceTypeId keeps the
    // struct's default.
    TStoreVisualisation MountWithoutChoice;
    MountWithoutChoice.kind = 1;

    const TCase Cases[] = {
        { "image",
            [](StoreVisualisation& Record) {
                Record.set_type(STORE_VISUALISATION_GRAPHIC);
                Record.set_image_identifier("offer_17.png");
            },
            Image },
        { "mount",
            [](StoreVisualisation& Record) {
                Record.set_type(STORE_VISUALISATION_MOUNT_APPEARANCE);
                Record.set_mount_appearance_id(1234);
            },
            Mount },
        { "outfit",
            [](StoreVisualisation& Record) {
                Record.set_type(STORE_VISUALISATION_OUTFIT_APPEARANCE);
                Record.mutable_outfit()->set_outfit_id(130);
                // mutable_colors() creates the nested record on first use; until then the colours
                // would read as 0.
                setColors(Record.mutable_outfit()->mutable_colors());
            },
            Outfit },
        { "object",
            [](StoreVisualisation& Record) {
                Record.set_type(STORE_VISUALISATION_OBJECT_APPEARANCE);
                Record.set_object_appearance_id(3031);
            },
            Object },
        { "both genders",
            [](StoreVisualisation& Record) {
                Record.set_type(STORE_VISUALISATION_BOTH_GENDER_OUTFIT);
                BothGenderOutfits* pOutfits = Record.mutable_both_gender_outfits();
                pOutfits->set_male_outfit_id(128);
                pOutfits->set_female_outfit_id(136);
                pOutfits->set_gender_to_show(CREATURE_SEX_FEMALE);
                setColors(pOutfits->mutable_colors());
            },
            BothGenders },
        { "both genders, nothing set",
            [](StoreVisualisation& Record) { Record.set_type(STORE_VISUALISATION_BOTH_GENDER_OUTFIT); },
            BothGendersDefault },
        { "mount, choice not set",
            [](StoreVisualisation& Record) { Record.set_type(STORE_VISUALISATION_MOUNT_APPEARANCE); },
            MountWithoutChoice },
        { "empty record", [](StoreVisualisation&) {}, TStoreVisualisation() },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        StoreVisualisation Record;
        // Runs on a new record for each case, so no field set by an earlier case can leak in.
        Case.Fill(Record);
        expectSameVisualisation(convertStoreVisualisation(Record), Case.Expected);
    }
}

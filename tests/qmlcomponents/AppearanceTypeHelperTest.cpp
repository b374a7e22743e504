#include "appearances/TAppearancesManager.h"
#include "assetgen/TAppearancesFileBuilder.h"
#include "qmlcomponents/appearance/TAppearanceTypeHelperQmlService.h"
#include "qmlcomponents/scenegraph/TTextureAtlasViewer.h"
#include "support/TScopedEnvironmentVariable.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using assetgen::TAppearancesFileBuilder;
using zarno::qmlcomponents::TAppearanceTypeHelperQmlService;

// Objects, an outfit and an effect with names of their own over the standard file.
TAppearanceTypeHelperQmlService namedTypesHelper()
{
    TAppearancesFileBuilder Builder = TAppearancesFileBuilder::standard();
    auto& Flask = Builder.addObject(900);
    Flask.set_name("glowing  tide flask");
    Flask.set_description("Restores a little.");
    Builder.addObject(901).set_name("twin bell");
    Builder.addObject(902).set_name("TWIN BELL");
    Builder.addOutfit(140).set_name("stone wisp");
    Builder.addEffect(70).set_name("ember burst");
    return TAppearanceTypeHelperQmlService(Builder.load());
}

TEST(AppearanceTypeHelper, NamesAndDescriptionsComeFromObjectTypesOnly)
{
    const auto Helper = namedTypesHelper();
    const struct
    {
        const char* pName;
        int ID;
        QString TypeName;
        QString Description;
    } Cases[] = {
        { "every word capitalised, the double space kept", 900, QStringLiteral("Glowing  Tide Flask"),
            QStringLiteral("Restores a little.") },
        { "the identifier is taken as 16 bits", 900 + 65536, QStringLiteral("Glowing  Tide Flask"),
            QStringLiteral("Restores a little.") },
        { "an unknown identifier", 4000, QString(), QString() },
        { "an outfit's identifier names no object", 140, QString(), QString() },
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(Helper.getObjectAppearanceTypeNameForID(Case.ID), Case.TypeName) << Case.pName;
        EXPECT_EQ(Helper.getObjectAppearanceTypeDescriptionForID(Case.ID), Case.Description) << Case.pName;
    }
}

TEST(AppearanceTypeHelper, AnObjectIsFoundByItsNameIgnoringCase)
{
    const auto Helper = namedTypesHelper();
    const struct
    {
        const char* pName;
        QString Name;
        int ID;
    } Cases[] = {
        { "capitals find the lower-case name", QStringLiteral("GLOWING  TIDE FLASK"), 900 },
        { "only the case may differ", QStringLiteral("glowing tide flask"), 0 },
        { "of two equal names the first object", QStringLiteral("Twin Bell"), 901 },
        { "a name only an outfit has", QStringLiteral("stone wisp"), 0 },
        { "a name only an effect has", QStringLiteral("Ember Burst"), 0 },
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(Helper.getObjectAppearanceTypeIDByName(Case.Name), Case.ID) << Case.pName;
    }
    EXPECT_EQ(TAppearanceTypeHelperQmlService(nullptr).getObjectAppearanceTypeIDByName(QStringLiteral("twin bell")), 0)
        << "without appearances nothing is found";
}

TEST(TextureAtlasViewer, TheAtlasSizeIsReadFromTheEnvironment)
{
    const struct
    {
        const char* pName;
        std::optional<QByteArray> Value;
        int Size;
    } Cases[] = {
        { "a number", QByteArray("2048"), 2048 },
        { "not a number", QByteArray("abc"), 512 },
        { "unset", std::nullopt, 512 },
    };
    for (const auto& Case : Cases) {
        const testsupport::TScopedEnvironmentVariable Width("QSG_ATLAS_WIDTH", Case.Value);
        const testsupport::TScopedEnvironmentVariable Height("QSG_ATLAS_HEIGHT", Case.Value);
        const zarno::qmlcomponents::TTextureAtlasViewer Viewer;
        EXPECT_EQ(Viewer.atlasWidth(), Case.Size) << Case.pName;
        EXPECT_EQ(Viewer.atlasHeight(), Case.Size) << Case.pName;
    }
}

} // namespace

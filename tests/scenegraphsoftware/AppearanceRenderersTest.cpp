/*
 * Loads appearance renderers in a real QML scene on the software scene graph and compares what
 * they draw with exact rectangles, colours and counts. The fixture fills the sprite sheets, builds
 * an appearances file and publishes its storages manager to QML before a scene is loaded. Tests
 * then change properties and call grabFrame, which lets the polish step refresh the instances and
 * rebuild the draw commands, and read the outcome through drawnRects or the grabbed image. A tree
 * read before the grab still shows the previous frame. The later tests add race tables or a list
 * model that must outlive the checks, so they hold them in local variables.
 */
#include "appearances/TAppearanceType.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TAppearanceInstance.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TAppearanceInstanceGenericStorage.h"
#include "appearances/instances/TAppearanceInstanceGenericStoragesManager.h"
#include "appearances/instances/TEffectInstance.h"
#include "assetgen/TSpritesheetImageWriter.h"
#include "config/QtRenderer.h"
#include "cyclopedia/RaceTables.h"
#include "client/RegisterQmlTypes.h"
#include "cyclopedia/TAppearanceInstanceRenderer.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "qmlcomponents/appearance/TObjectAppearanceInstanceInfoQmlType.h"
#include "qmlcomponents/appearance/TOutfitAppearanceInstanceQmlType.h"
#include "qmlcomponents/appearance/TSingleObjectAppearanceInstanceRenderer.h"
#include "renderer/TCameraScenegraphDrawCommand.h"
#include "renderer/TSpriteScenegraphDrawCommand.h"
#include "renderer/TWorldMapCamera.h"
#include "shared/platform/IClockService.h"
#include "sprites/ISpriteIdentifier.h"
#include "sprites/TSpritesheetManager.h"
#include "support/TScopedActiveRenderer.h"
#include "support/TScopedContextProperty.h"
#include "support/TScopedRaceTables.h"
#include "support/scene/TSceneWindowHarness.h"
#include "support/scene/TSolidSpriteFixture.h"

#include "assetgen/TAppearancesFileBuilder.h"

#include <QColor>
#include <QPointer>
#include <QQmlContext>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {

using assetgen::TAppearancesFileBuilder;
using testsupport::TSceneWindowHarness;
using zarno::qmlcomponents::TAppearanceInstanceRenderer;
using zarno::qmlcomponents::TSingleObjectAppearanceInstanceRenderer;

// An object of one 64 x 64 sprite, besides the standard file's 32 x 32 ones.
constexpr quint32 LargeObject = 300;
// An effect that plays its three phases once; the standard file's effects loop.
constexpr quint32 OneShotEffect = 200;

// Counts what the polish step runs.
class TCountingRenderer : public TAppearanceInstanceRenderer
{
public:
    // Counts first and then forwards to the base, so the item still draws like the plain renderer
    // while a test can see how often the step ran.
    void refreshAppearanceInstances() override
    {
        ++refreshes;
        TAppearanceInstanceRenderer::refreshAppearanceInstances();
    }
    // Neither counter is ever set back, so a test compares with a running total or with a value
    // remembered before the change.
    int refreshes = 0;
    int rebuilds = 0;

protected:
    // Forwarding matters here too: without the base call the tree of draw commands would never be
    // built and drawnRects would find nothing.
    void rebuildScenegraphDrawCommands() override
    {
        ++rebuilds;
        TAppearanceInstanceRenderer::rebuildScenegraphDrawCommands();
    }
};

// The drawn rectangle of each sprite, in item pixels: its target through the camera command's matrix.
std::vector<QRect> drawnRects(const zarno::qmlcomponents::TAppearanceInstanceRendererBase& Renderer)
{
    // An empty result has more than one cause: there is no tree, its root is not a camera command,
    // or the camera has no sprite among its direct children. Sprites nested deeper are not
    // collected.
    std::vector<QRect> Rects;
    // A dynamic_cast of a null pointer gives null, so a renderer without a draw command ends in
    // the early return below instead of a crash.
    const auto* pCamera
        = dynamic_cast<const zarno::renderer::TCameraScenegraphDrawCommand*>(Renderer.rootDrawCommand().get());
    if (!pCamera)
        return Rects;
    for (const auto& pChild : pCamera->childs()) {
        const auto* pSprite = dynamic_cast<const zarno::renderer::TSpriteScenegraphDrawCommand*>(pChild.get());
        // The matrix maps to whole pixels, so tests can compare rectangles exactly. At a camera
        // scale of 0.5, for example, a side of 64 becomes 32.
        if (pSprite)
            Rects.push_back(pCamera->matrix().mapRect(pSprite->rect()));
    }
    return Rects;
}

// Gives each test its own sprites, storages and window. Only the QML type registration is shared,
// because that is global to the process.
class AppearanceRenderers : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite. The scenes built by load() import this module
    // by name, so the types must be registered before any of them is loaded.
    static void SetUpTestSuite()
    {
        const char* Uri = "ZarnoAppearanceRendererTest";
        qmlRegisterType<TAppearanceInstanceRenderer>(Uri, 1, 0, "AppearanceInstanceRenderer");
        qmlRegisterType<TCountingRenderer>(Uri, 1, 0, "CountingRenderer");
        // Scenes name the type by exactly this string. A different spelling on either side shows
        // up only at run time, when the scene fails to load.
        qmlRegisterType<TSingleObjectAppearanceInstanceRenderer>(Uri, 1, 0, "SingleObjecAppearanceInstanceRenderer");
        qmlRegisterType<zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType>(
            Uri, 1, 0, "ObjectAppearanceInstance");
        qmlRegisterType<zarno::qmlcomponents::TOutfitAppearanceInstanceQmlType>(Uri, 1, 0, "OutfitAppearanceInstance");
        // The base type is registered so that QML knows it, yet a scene cannot create one; the
        // last argument is the message an attempt would give.
        qmlRegisterUncreatableType<zarno::qmlcomponents::TAppearanceInstanceInfoQmlType>(
            Uri, 1, 0, "AppearanceInstance", QStringLiteral("abstract"));
    }

    AppearanceRenderers()
    {
        // The resolver reads the standard file's sheets as solid cells of the image writer.
        m_Sprites.sheets()->storeDecompressedSpritesheet(
            QStringLiteral("sheet-small.png"), std::make_shared<QImage>(assetgen::TSpritesheetImageWriter::sheet()));
        // This sheet is cut into cells of 64 x 64 instead of the default size. The large object's
        // sprite 145 is its first cell, which the single object test confirms by colour.
        m_Sprites.sheets()->storeDecompressedSpritesheet(QStringLiteral("sheet-large-a.png"),
            std::make_shared<QImage>(assetgen::TSpritesheetImageWriter::sheet(64, 64)));
        // All additions to the builder must come before load() is called below, because the
        // instance factory is made from what load() returns.
        TAppearancesFileBuilder Builder = TAppearancesFileBuilder::standard();
        // Its visible pixels fill the whole sprite.
        TAppearancesFileBuilder::addFrameGroup(Builder.addObject(LargeObject),
            zarno::protobuf::appearances::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, 1, 145)
            .set_bounding_square(64);
        auto* pOneShot = TAppearancesFileBuilder::addFrameGroup(Builder.addEffect(OneShotEffect),
            zarno::protobuf::appearances::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, 1, 44, 3)
                             .mutable_animation();
        // A counted loop with a count of one lets the animation end. The effect test needs that
        // end, as it waits for the effect to leave the storage.
        pOneShot->set_loop_type(zarno::protobuf::shared::ANIMATION_LOOP_TYPE_COUNTED);
        pOneShot->set_loop_count(1);
        m_pStorages = std::make_unique<zarno::appearances::TAppearanceInstanceGenericStoragesManager>(
            std::make_shared<zarno::appearances::TAppearanceInstanceFactory>(Builder.load()));
        // The engine keeps only a raw pointer to the manager, which stays owned by m_pStorages.
        // The property is set in the constructor so that the name already resolves when a test
        // loads its scene.
        m_Harness.engine().rootContext()->setContextProperty(
            QStringLiteral("AppearanceInstanceGenericStorageManager"), m_pStorages.get());
    }

    // Wraps the body in an Item and finds the renderer by object name, so every body must contain
    // objectName "renderer" on an item of type T. Callers check the result for null. Properties
    // written at the top of the body become properties of the wrapping Item, which is the
    // renderer's parent item.
    template <typename T> T* load(const QByteArray& Body)
    {
        m_Harness.load("import QtQuick 2.15\nimport ZarnoAppearanceRendererTest 1.0\nItem {\n" + Body + "\n}\n");
        return m_Harness.find<T>(QStringLiteral("renderer"));
    }

    // The order of these members matters. The harness is built from the sprites' resolver, so the
    // sprites come first. Members are destroyed in reverse, so the harness with its QML engine
    // goes before the storages manager that the engine's context points to.
    testsupport::TSolidSpriteFixture m_Sprites;
    std::unique_ptr<zarno::appearances::TAppearanceInstanceGenericStoragesManager> m_pStorages;
    TSceneWindowHarness m_Harness { m_Sprites.resolver(), true, QSize(128, 128) };
};

// The item is smaller than the 128 x 128 window and sits at its origin, so item pixels and frame
// pixels are the same and one point can be used for both.
TEST_F(AppearanceRenderers, ACentredListDrawsItsContentInTheMiddle)
{
    auto* pRenderer = load<TAppearanceInstanceRenderer>(R"(
        AppearanceInstanceRenderer {
            objectName: "renderer"; width: 96; height: 96; center: true
            appearanceInstances: [ ObjectAppearanceInstance { typeid: 100 } ]
        })");
    ASSERT_NE(pRenderer, nullptr);
    const QImage Frame = m_Harness.grabFrame();
    const std::vector<QRect> Drawn = drawnRects(*pRenderer);
    ASSERT_EQ(Drawn.size(), 1U);
    // QRect::center() rounds down. The item spans 0 to 95, with its centre at 47; the 32 x 32
    // sprite in the middle spans 32 to 63, and its centre is 47 as well.
    EXPECT_EQ(Drawn.front().center(), QRect(0, 0, 96, 96).center());
    EXPECT_EQ(pRenderer->completeBoundingRect().size(), Drawn.front().size());

    // The standard file's plain object is the first cell of the small sheet.
    const QColor Sprite = assetgen::TSpritesheetImageWriter::cellColor(0);
    EXPECT_EQ(Frame.pixelColor(Drawn.front().center()), Sprite);
    // Pixel (4, 4) lies well outside 32 to 63, so this catches a sprite that was drawn at the
    // item's origin.
    EXPECT_NE(Frame.pixelColor(4, 4), Sprite) << "nothing at the corner";
}

// The scale is the smaller of the scale factor and the largest factor at which the content fits. A
// 32 x 16 item gives 16 / 64 = 0.25, and the 16 pixel wide result is centred at x = (32 - 16) / 2
// = 8. A 256 x 256 item would allow 4, but the scale factor 2 caps it, which leaves (256 - 128) /
// 2 = 64 on each side.
TEST_F(AppearanceRenderers, ShrinkToFitNeverScalesBeyondTheScaleFactor)
{
    auto* pRenderer = load<TAppearanceInstanceRenderer>(R"(
        AppearanceInstanceRenderer {
            objectName: "renderer"; cameraPosition: Qt.point(5, 7)
            appearanceInstances: [ ObjectAppearanceInstance { typeid: 300 } ]
        })");
    ASSERT_NE(pRenderer, nullptr);
    // The first group of members is input and the last two are expectations: the camera's scale
    // and the drawn rectangle in item pixels. The camera position (5, 7) counts only where the
    // content is not centred: -32 - 5 = -37 and -32 - 7 = -39. At scale 2 these become -74 and
    // -78.
    struct Case
    {
        const char* what;
        QSizeF size;
        float scaleFactor;
        bool shrinkToFit;
        bool center;
        float scale;
        QRect drawn;
    };
    // The 64 x 64 sprite covers the world pixels (-32, -32) to (31, 31).
    const Case Cases[] = {
        { "fits a square", { 32, 32 }, 1.0F, true, true, 0.5F, QRect(0, 0, 32, 32) },
        { "fits the smaller side", { 32, 16 }, 1.0F, true, true, 0.25F, QRect(8, 0, 16, 16) },
        { "room enough: the scale factor holds", { 256, 256 }, 2.0F, true, true, 2.0F, QRect(64, 64, 128, 128) },
        { "without shrinking", { 32, 32 }, 1.0F, false, false, 1.0F, QRect(-37, -39, 64, 64) },
        { "before layout: plain scale and position", { 0, 0 }, 1.0F, true, true, 1.0F, QRect(-37, -39, 64, 64) },
        { "no height yet", { 32, 0 }, 2.0F, true, true, 2.0F, QRect(-74, -78, 128, 128) },
    };
    // One renderer serves all rows, so each pass writes all four settings; one left out would
    // carry over from the row before. If either side of the item is zero, shrinking and centring
    // are skipped although both are switched on, which the last two rows check.
    for (const Case& Each : Cases) {
        pRenderer->setSize(Each.size);
        pRenderer->setScaleFactor(Each.scaleFactor);
        pRenderer->setShrinkToFit(Each.shrinkToFit);
        pRenderer->setCenter(Each.center);
        m_Harness.grabFrame();
        // Asserted rather than expected, because the next line dereferences the camera.
        ASSERT_NE(pRenderer->camera(), nullptr);
        EXPECT_FLOAT_EQ(pRenderer->camera()->scaleFactor(), Each.scale) << Each.what;
        const std::vector<QRect> Drawn = drawnRects(*pRenderer);
        ASSERT_EQ(Drawn.size(), 1U) << Each.what;
        EXPECT_EQ(Drawn.front(), Each.drawn) << Each.what;
    }
}

// Refreshing is deferred to the polish step, so any number of changes between two frames costs one
// refresh and one rebuild. That holds for loading as well, where completion and two list appends
// fall into the same turn.
TEST_F(AppearanceRenderers, ThreeWritesInOneTurnRefreshAndRebuildOnce)
{
    auto* pRenderer = load<TCountingRenderer>(R"(
        CountingRenderer {
            objectName: "renderer"; width: 64; height: 64
            appearanceInstances: [ ObjectAppearanceInstance { typeid: 100 }, ObjectAppearanceInstance { typeid: 101 } ]
        })");
    ASSERT_NE(pRenderer, nullptr);
    m_Harness.grabFrame();
    EXPECT_EQ(pRenderer->refreshes, 1) << "completion and both appends";
    EXPECT_EQ(pRenderer->rebuilds, 1);

    pRenderer->setAnimated(true);
    pRenderer->setScaleFactor(2.0F);
    pRenderer->setCenter(true);
    // Checked before the next frame is grabbed: a setter that refreshed at once would already have
    // raised the count here.
    EXPECT_EQ(pRenderer->refreshes, 1) << "setters only raise flags";
    m_Harness.grabFrame();
    EXPECT_EQ(pRenderer->refreshes, 2);
    EXPECT_EQ(pRenderer->rebuilds, 2);
    EXPECT_TRUE(pRenderer->storage()->animated) << "the storage follows the item";

    // Clearing removes the root command altogether instead of leaving a camera without children.
    // The complete bounding rectangle is kept, so code that reads it must not take a non-null
    // rectangle as a sign that something is drawn.
    pRenderer->clearAppearanceInstances();
    m_Harness.grabFrame();
    EXPECT_EQ(pRenderer->rootDrawCommand(), nullptr) << "an empty list draws nothing";
    EXPECT_FALSE(pRenderer->completeBoundingRect().isNull()) << "and keeps the last rectangle";
}

// A view binds the outfit to data that arrives after the view is made, as the character page binds its character's
// look to the server's answer: each change of the bound look is drawn.
TEST_F(AppearanceRenderers, AnOutfitBoundToLateDataIsDrawnWhenItArrivesAndChanges)
{
    // Both properties belong to the wrapping Item and not to the renderer, so a write reaches the
    // outfit only through its bindings. With lookType 0 the outfit starts without a look and draws
    // nothing.
    auto* pRenderer = load<TCountingRenderer>(R"(
        property int lookType: 0
        property color head: "white"
        CountingRenderer {
            objectName: "renderer"; width: 64; height: 64; center: true
            appearanceInstances: [ OutfitAppearanceInstance { typeid: lookType; headColor: head } ]
        })");
    ASSERT_NE(pRenderer, nullptr);
    QQuickItem* pView = pRenderer->parentItem();
    m_Harness.grabFrame();
    ASSERT_TRUE(drawnRects(*pRenderer).empty()) << "no look yet";
    // The rows build on each other: the colour changes on the outfit set by the first row. A
    // masked outfit counts as one drawn sprite, so its change of colour is visible only in the
    // number of refreshes.
    const struct
    {
        const char* what;
        const char* property;
        QVariant value;
        std::size_t drawn;
    } Rows[] = {
        { "the look arrives", "lookType", int(TAppearancesFileBuilder::MaskedOutfit), 1 },
        { "its colours change", "head", QColor(Qt::red), 1 },
        { "another look", "lookType", int(TAppearancesFileBuilder::PlainOutfit), 1 },
        { "the look goes", "lookType", 0, 0 },
    };
    for (const auto& Row : Rows) {
        // Remembered per row because the counter keeps running. Expecting exactly one more catches
        // a change that goes unnoticed as well as one that refreshes twice.
        const int Refreshes = pRenderer->refreshes;
        pView->setProperty(Row.property, Row.value);
        m_Harness.grabFrame();
        EXPECT_EQ(pRenderer->refreshes, Refreshes + 1) << Row.what;
        EXPECT_EQ(drawnRects(*pRenderer).size(), Row.drawn) << Row.what;
    }
}

// This renderer takes a type id directly instead of a list of instances. An object of 32 x 32 is
// drawn unscaled with the camera at the origin; one of 64 x 64 is scaled by 32 / 64 = 0.5 and so
// fills the same rectangle from (0, 0) to (31, 31).
TEST_F(AppearanceRenderers, ASingleObjectOfFieldSizeStaysAtItsFieldALargerOneIsScaledDownAndCentred)
{
    auto* pRenderer = load<TSingleObjectAppearanceInstanceRenderer>(R"(
        SingleObjecAppearanceInstanceRenderer { objectName: "renderer"; width: 32; height: 32; typeid: 100 })");
    ASSERT_NE(pRenderer, nullptr);
    m_Harness.grabFrame();
    EXPECT_EQ(pRenderer->info().spriteSize(), QSize(32, 32));
    EXPECT_EQ(pRenderer->camera()->topLeft(), zarno::worldmap::TWorldMapSubfieldCoordinate(0, 0, 0));
    EXPECT_EQ(drawnRects(*pRenderer), std::vector<QRect> { QRect(0, 0, 32, 32) });

    // Changes the type on the live item, so the new sprite size, camera and draw commands must all
    // have followed by the next frame.
    pRenderer->setTypeID(int(LargeObject));
    const QImage Frame = m_Harness.grabFrame();
    EXPECT_EQ(pRenderer->info().spriteSize(), QSize(64, 64));
    EXPECT_FLOAT_EQ(pRenderer->camera()->scaleFactor(), 0.5F);
    EXPECT_EQ(drawnRects(*pRenderer), std::vector<QRect> { QRect(0, 0, 32, 32) });
    EXPECT_EQ(Frame.pixelColor(16, 16), assetgen::TSpritesheetImageWriter::cellColor(0))
        << "the first cell of the large sheet";

    // Not laid out yet: no division by the zero size.
    pRenderer->setSize(QSizeF(0, 0));
    m_Harness.grabFrame();
    // The object is still the large one, so scale 1 and the origin come from the zero size and not
    // from an object that happens to fit.
    EXPECT_FLOAT_EQ(pRenderer->camera()->scaleFactor(), 1.0F);
    EXPECT_EQ(pRenderer->camera()->topLeft(), zarno::worldmap::TWorldMapSubfieldCoordinate(0, 0, 0));
}

// The answer is worked out at each call and not stored when the item is made: the same item says
// no at first and yes inside the loop.
TEST_F(AppearanceRenderers, GraphicEffectsNeedARendererWithShaders)
{
    auto* pRenderer = load<TAppearanceInstanceRenderer>(R"(AppearanceInstanceRenderer { objectName: "renderer" })");
    ASSERT_NE(pRenderer, nullptr);
    EXPECT_FALSE(pRenderer->rendererSupportsGraphicEffects()) << "this program runs the software scene graph";
    for (const auto Renderer : { zarno::config::EQtRenderer::DesktopOpenGL, zarno::config::EQtRenderer::SoftwareOpenGL,
             zarno::config::EQtRenderer::AngleV1 }) {
        // Lives for a single pass of the loop, so each renderer kind is asked about under a choice
        // of its own.
        const testsupport::TScopedActiveRenderer Chosen(Renderer);
        EXPECT_TRUE(pRenderer->rendererSupportsGraphicEffects()) << static_cast<int>(Renderer);
    }
}

// Monsters and bosses come from two tables. The renderer's functions search both, as race 900
// exists only among the bosses, whereas getMonsterRaceInfo looks at the monsters alone and answers
// with race id 0 when it finds nothing.
TEST_F(AppearanceRenderers, RacesAreNamedAndDrawnFromTheRaceTables)
{
    auto* pRenderer = load<TAppearanceInstanceRenderer>(R"(AppearanceInstanceRenderer { objectName: "renderer" })");
    ASSERT_NE(pRenderer, nullptr);
    zarno::cyclopedia::TRaceInfo Rat;
    Rat.raceId = 21;
    Rat.name = QStringLiteral("cave rat");
    Rat.outfitId = TAppearancesFileBuilder::MaskedOutfit;
    Rat.headColor = 19;
    Rat.secondAddOn = true;
    zarno::cyclopedia::TRaceInfo Colossus;
    Colossus.raceId = 900;
    Colossus.name = QStringLiteral("lichen colossus");
    Colossus.outfitId = TAppearancesFileBuilder::MaskedOutfit;
    Colossus.objectTypeId = TAppearancesFileBuilder::PlainObject;
    // Must stay in scope to the end of the test, since the lookups below read the tables while
    // they run.
    const testsupport::TScopedRaceTables RaceTables({ Rat }, { Colossus });

    // The name is stored in lower case and each word gets a capital only in the renderer's answer.
    // Race 0 is in neither table and gives the translated text for an unknown name.
    EXPECT_EQ(pRenderer->getRaceName(21), QStringLiteral("Cave Rat"));
    EXPECT_EQ(pRenderer->getRaceName(900), QStringLiteral("Lichen Colossus")) << "a boss";
    EXPECT_EQ(pRenderer->getRaceName(0), qtTrId("monsters_unknown_name"));
    EXPECT_EQ(zarno::cyclopedia::getBossRaceInfo(900).name, QStringLiteral("lichen colossus")) << "copies keep the case";
    EXPECT_EQ(zarno::cyclopedia::getMonsterRaceInfo(900).raceId, 0) << "no fall-back to the bosses";
    EXPECT_EQ(zarno::cyclopedia::getListedBossRaceIds(), std::vector<zarno::cyclopedia::TMonsterRaceID> { 900 });

    // The concrete type tells what the race looks like: the cast gives null if an object was
    // created where an outfit is expected. The new instance has the renderer as its QObject
    // parent, which therefore deletes it with itself.
    auto* pOutfit = qobject_cast<zarno::qmlcomponents::TOutfitAppearanceInstanceQmlType*>(
        pRenderer->createAppearanceInstanceByRaceID(21));
    ASSERT_NE(pOutfit, nullptr);
    EXPECT_EQ(pOutfit->typeID(), int(TAppearancesFileBuilder::MaskedOutfit));
    EXPECT_EQ(pOutfit->headColorIndex(), 19);
    EXPECT_TRUE(pOutfit->secondAddOn());
    EXPECT_EQ(pOutfit->parent(), pRenderer);
    auto* pObject = qobject_cast<zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType*>(
        pRenderer->createAppearanceInstanceByRaceID(900));
    ASSERT_NE(pObject, nullptr) << "the object wins over the outfit";
    EXPECT_EQ(pObject->typeID(), int(TAppearancesFileBuilder::PlainObject));
    // Race 22 is in neither table, so callers must be ready for a null result.
    EXPECT_EQ(pRenderer->createAppearanceInstanceByRaceID(22), nullptr);
}

} // namespace

// The module's race renderer draws the look of the race tables by race id alone, drops the look it showed before
// and passes its walking to an outfit.
TEST_F(AppearanceRenderers, TheRaceRendererDrawsTheRaceItIsGiven)
{
    // A local static is initialised once per process, so running this test repeatedly does not
    // register the types again.
    static const bool Registered = [] {
        zarno::qmlcomponents::registerQmlTypes();
        return true;
    }();
    ASSERT_TRUE(Registered);
    zarno::cyclopedia::TRaceInfo Rat;
    Rat.raceId = 21;
    Rat.name = QStringLiteral("cave rat");
    Rat.outfitId = TAppearancesFileBuilder::MaskedOutfit;
    zarno::cyclopedia::TRaceInfo Colossus;
    Colossus.raceId = 900;
    Colossus.name = QStringLiteral("lichen colossus");
    Colossus.objectTypeId = TAppearancesFileBuilder::PlainObject;
    const testsupport::TScopedRaceTables RaceTables({ Rat }, { Colossus });
    // Goes to the harness directly instead of through load(), because the race renderer lives in
    // the module registered above and not in the one the suite registers.
    m_Harness.load(R"(import QtQuick 2.15
        import com.halvorn.qmlcomponents 1.0
        Item { RaceAppearanceInstanceRenderer { objectName: "renderer"; width: 64; height: 64; raceID: 21 } })");
    auto* pRenderer = m_Harness.find<TAppearanceInstanceRenderer>(QStringLiteral("renderer"));
    ASSERT_NE(pRenderer, nullptr);
    // Reads the list of instances rather than the drawing, so a change of race can be checked
    // without grabbing a frame.
    const auto shownTypes = [pRenderer] {
        std::vector<int> Types;
        for (const auto* pInfo : pRenderer->appearanceInstanceInfos())
            Types.push_back(pInfo->typeID());
        return Types;
    };

    EXPECT_EQ(shownTypes(), std::vector<int> { int(TAppearancesFileBuilder::MaskedOutfit) });
    m_Harness.grabFrame();
    EXPECT_EQ(drawnRects(*pRenderer).size(), 1U) << "the outfit is drawn";
    // A QPointer turns null when its object is destroyed. It can therefore show later that the old
    // look was deleted and not merely taken out of the list.
    QPointer<QObject> pRatInfo = pRenderer->appearanceInstanceInfos().front();
    pRenderer->setProperty("moving", true);
    EXPECT_TRUE(pRatInfo->property("moving").toBool());

    struct TCase {
        int race;
        std::vector<int> types;
    };
    // The race with an outfit must come last. The check after the loop calls front() on the list,
    // which would be empty after race 22 or race 0.
    for (const TCase& Case : { TCase { 900, { int(TAppearancesFileBuilder::PlainObject) } }, TCase { 22, {} },
             TCase { 0, {} }, TCase { 21, { int(TAppearancesFileBuilder::MaskedOutfit) } } }) {
        pRenderer->setProperty("raceID", Case.race);
        EXPECT_EQ(shownTypes(), Case.types) << "race " << Case.race;
    }
    // deleteLater() only posts an event, and no event loop returns here to deliver it. Sending the
    // deferred deletions by hand makes the old look go now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pRatInfo.isNull()) << "the look shown before is dropped";
    // Walking was switched on while the first look was shown, so this later instance can only have
    // got it from the renderer when it was created.
    EXPECT_TRUE(pRenderer->appearanceInstanceInfos().front()->property("moving").toBool()) << "a new look walks too";
}

TEST_F(AppearanceRenderers, AnEffectJoinsTheDrawingUntilItHasPlayed)
{
    auto* pRenderer = load<TAppearanceInstanceRenderer>(R"(
        AppearanceInstanceRenderer {
            objectName: "renderer"; width: 96; height: 96; animated: true
            appearanceInstances: [ ObjectAppearanceInstance { typeid: 100 } ]
        })");
    ASSERT_NE(pRenderer, nullptr);
    m_Harness.grabFrame();
    ASSERT_EQ(drawnRects(*pRenderer).size(), 1U);
    // Counts effects in the storage, not in the draw commands. The two can differ for a while,
    // because the storage changes at once and the tree only with a rebuild.
    const auto effectCount = [pRenderer] {
        std::size_t Count = 0;
        for (const auto& Entry : pRenderer->storage()->appearanceInstances())
            Count += Entry.second->appearanceType().kind == zarno::appearances::EAppearanceKind::EFFECT ? 1 : 0;
        return Count;
    };

    // No effect 999 was added to the file, so the request must leave the storage as it is.
    pRenderer->showGraphicalEffect(999, QPoint(32, 32));
    EXPECT_EQ(effectCount(), 0U) << "an unknown effect shows nothing";

    // The effect is in the storage right after the call but is drawn only with the next frame,
    // hence the two separate checks.
    pRenderer->showGraphicalEffect(OneShotEffect, QPoint(32, 32));
    EXPECT_EQ(effectCount(), 1U);
    m_Harness.grabFrame();
    EXPECT_EQ(drawnRects(*pRenderer).size(), 2U) << "the object and the effect";

    // Once its phases have played, the next polish takes it out of the storage.
    const auto pClock = ::shared::IClockService::instance();
    const qint64 Shown = pClock ? pClock->currentMilliseconds() : 0;
    // Time starts at the clock service's present value, or at 0 without a service, and moves on by
    // 2000 milliseconds in 41 updates. The span has to exceed the three phases together, otherwise
    // the effect would still be playing. No real waiting is needed.
    for (qint64 Time = Shown; Time <= Shown + 2000; Time += 50)
        m_pStorages->updateAppearanceInstances(Time);
    // polish() merely requests the step; the grab that follows runs it.
    pRenderer->polish();
    m_Harness.grabFrame();
    EXPECT_EQ(effectCount(), 0U);
    // The tree follows with the next rebuild, which the storages' next change brings.
    Q_EMIT pRenderer->storage()->appearancesUpdated();
    m_Harness.grabFrame();
    EXPECT_EQ(drawnRects(*pRenderer).size(), 1U);
}

namespace {

// Outfit 0 is the look the appearances give invisibility: a renderer draws it only when it shows invisible outfits.
TEST_F(AppearanceRenderers, TheInvisibleOutfitIsDrawnOnlyWhereAsked)
{
    auto* pRenderer = load<TAppearanceInstanceRenderer>(R"(
        AppearanceInstanceRenderer {
            objectName: "renderer"; width: 64; height: 64; center: true
            appearanceInstances: [ OutfitAppearanceInstance { typeid: 0 } ]
        })");
    ASSERT_NE(pRenderer, nullptr);
    EXPECT_FALSE(pRenderer->showInvisibleOutfits()) << "off unless a view asks";
    // Each row sets the flag and the outfit together. The first repeats the values the item starts
    // with, and the last has the flag off again, which shows that it matters for outfit 0 only.
    const struct
    {
        const char* what;
        bool show;
        int typeId;
        std::size_t drawn;
    } Rows[] = {
        { "invisible, not shown", false, 0, 0 },
        { "invisible, shown", true, 0, 1 },
        { "a visible outfit either way", false, int(TAppearancesFileBuilder::MaskedOutfit), 1 },
    };
    for (const auto& Row : Rows) {
        pRenderer->setShowInvisibleOutfits(Row.show);
        // Writes to the instance that is already in the list, so the renderer has to notice a
        // change inside an element and not only a change of the list.
        pRenderer->appearanceInstanceInfos().front()->setProperty("typeid", Row.typeId);
        m_Harness.grabFrame();
        EXPECT_EQ(drawnRects(*pRenderer).size(), Row.drawn) << Row.what;
    }
}

// A battle-list row shows an invisible creature by the look of invisibility, and a creature that looks like an
// object by that object alone.
TEST_F(AppearanceRenderers, ABattleListRowShowsInvisibleCreaturesAndObjectLooksAlone)
{
    static const bool Registered = [] {
        zarno::qmlcomponents::registerQmlTypes();
        return true;
    }();
    ASSERT_TRUE(Registered);
    QStandardItemModel Rows;
    const QByteArrayList Roles { "creatureID", "creatureName", "creatureOutfitId", "creatureOutfitIsObject",
        "creatureHeadColor", "creatureTorsoColor", "creatureLegsColor", "creatureDetailColor", "creatureFirstAddOn",
        "creatureSecondAddOn", "healthProgressbarColor", "healthProgressbarPercent", "manaProgressbarPercent",
        "isFiendishMonster", "isInSharedXPDistance", "isInViewport", "isTemporarySelected", "showMana",
        "tutorialMarkerID", "frameColorsOuterToInner", "statusIcons" };
    // Numbers the roles from Qt::UserRole + 1 in list order, so "creatureName" at index 1 becomes
    // Qt::UserRole + 2. The delegate sees the model's data under these names.
    QHash<int, QByteArray> RoleNames;
    for (int Index = 0; Index < Roles.size(); ++Index)
        RoleNames.insert(Qt::UserRole + 1 + Index, Roles[Index]);
    Rows.setItemRoleNames(RoleNames);
    // Uses the same formula as the loop above, and both must change together. A name that is not
    // in the list has index -1 and lands on Qt::UserRole, which has no name in QML.
    const auto role = [&Roles](const char* pName) { return Qt::UserRole + 1 + Roles.indexOf(pName); };
    const struct
    {
        const char* what;
        int outfitId;
        bool isObject;
        std::size_t drawn;
    } Cases[] = {
        { "an invisible creature", 0, false, 1 },
        { "a creature that looks like an object", int(TAppearancesFileBuilder::PlainObject), true, 1 },
        { "a creature in an outfit", int(TAppearancesFileBuilder::MaskedOutfit), false, 1 },
    };
    for (int Index = 0; Index < int(std::size(Cases)); ++Index) {
        auto* pRow = new QStandardItem;
        // Ids start at 1. A property that cannot be read converts to 0, so the row worked out
        // further down becomes -1 and is caught there instead of passing for the first case.
        pRow->setData(Index + 1, role("creatureID"));
        pRow->setData(QStringLiteral("creature %1").arg(Index + 1), role("creatureName"));
        pRow->setData(Cases[Index].outfitId, role("creatureOutfitId"));
        pRow->setData(Cases[Index].isObject, role("creatureOutfitIsObject"));
        // Every role gets a value, because a role without data reaches the delegate's bindings as
        // undefined.
        for (const char* pColour : { "creatureHeadColor", "creatureTorsoColor", "creatureLegsColor",
                 "creatureDetailColor", "healthProgressbarColor" })
            pRow->setData(QColor(Qt::green), role(pColour));
        for (const char* pFlag :
            { "creatureFirstAddOn", "creatureSecondAddOn", "isFiendishMonster", "isTemporarySelected", "showMana" })
            pRow->setData(false, role(pFlag));
        pRow->setData(true, role("isInSharedXPDistance"));
        pRow->setData(true, role("isInViewport"));
        pRow->setData(1.0, role("healthProgressbarPercent"));
        pRow->setData(1.0, role("manaProgressbarPercent"));
        pRow->setData(0, role("tutorialMarkerID"));
        pRow->setData(QVariantList(), role("frameColorsOuterToInner"));
        pRow->setData(QVariantList(), role("statusIcons"));
        // The model takes ownership of the item, so there is no delete for it.
        Rows.appendRow(pRow);
    }
    // Declared after the model, so it goes first at the end of the test. It has to be set before
    // the scene is loaded, since the repeater looks up its model there.
    const testsupport::TScopedContextProperty Published(
        *m_Harness.engine().rootContext(), QStringLiteral("battleListRows"), &Rows);
    QQuickItem* pRoot = m_Harness.load(R"(import QtQuick 2.15
        import "qrc:/qml"
        Column { Repeater { model: battleListRows; delegate: BattleListEntry { width: 160; height: 22 } } })");
    ASSERT_NE(pRoot, nullptr);
    m_Harness.grabFrame();
    // A repeater's rows are items of the visual tree only.
    std::vector<TAppearanceInstanceRenderer*> Renderers;
    for (QQuickItem* pItem : zarno::qmlcomponents::findDescendantItems(pRoot, QStringLiteral("creatureOutfit"))) {
        if (auto* pRenderer = qobject_cast<TAppearanceInstanceRenderer*>(pItem))
            Renderers.push_back(pRenderer);
    }
    // Without this count the loop below would pass unnoticed if a row had made no renderer at all.
    ASSERT_EQ(Renderers.size(), std::size(Cases));
    for (TAppearanceInstanceRenderer* pRenderer : Renderers) {
        // Finds the case by the creature's id, so the order in which the items were found does not
        // matter. The entry that carries creatureId is expected exactly two levels above the
        // renderer; another level in the QML would break this lookup.
        const int Row = pRenderer->parentItem()->parentItem()->property("creatureId").toInt() - 1;
        ASSERT_GE(Row, 0);
        ASSERT_LT(Row, int(std::size(Cases)));
        EXPECT_TRUE(pRenderer->showInvisibleOutfits()) << Cases[Row].what;
        EXPECT_EQ(drawnRects(*pRenderer).size(), Cases[Row].drawn) << Cases[Row].what;
    }
}

} // namespace

/*
 * Puts a live TMinimapRendererQuickItem into a QML view and checks its captions, clicks, failure
 * handling and character options. The view tests start with showMap(), which loads the document,
 * finds the map, gives it a recording draw command provider and moves the camera to the origin. A
 * test that changes map data, scale or tile type then waits with rebuilt(), because captions and
 * draw commands follow at the next polish and not at the call. The map's render info storage is
 * the shared state through which the camera, the static data and the provider meet. The option
 * tests need no view: they work on a bare item, with or without a session.
 */
#include "TQmlViewTest.h"
#include "assetgen/TStaticMapBuilder.h"
#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "cyclopedia/map/TCyclopediaMapCharacterConfigurationStorage.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/map/TMinimapRenderInfoStorage.h"
#include "cyclopedia/map/TMinimapRendererScenegraphDrawCommandProvider.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "gamewindow/map/TMinimapRendererQuickItem.h"
#include "gamewindow/map/TAreaCaptionController.h"
#include "minimap/TMinimapManager.h"
#include "renderer/TScenegraphDrawCommandWithChilds.h"
#include "renderer/TWorldMapCamera.h"
#include "shared/SharedQmlNames.h"
#include "sprites/TResourceSpritesManager.h"
#include "support/EventLoop.h"
#include "support/TIdleGameSession.h"
#include "support/TLogCapture.h"
#include "support/TScopedContextProperty.h"

#include <gtest/gtest.h>

#include <QQmlAbstractUrlInterceptor>
#include <QQmlContext>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocumentFragment>

#include <algorithm>
#include <initializer_list>
#include <memory>

using zarno::cyclopedia::TCyclopediaMapCharacterConfigurationStorage;
using zarno::minimap::TMinimapRendererScenegraphDrawCommandProvider;
using zarno::minimap::TMinimapRenderInfoStorage;
using zarno::qmlcomponents::TMinimapRendererQuickItem;

namespace {

// A session that carries only the character's map options.
class TMinimapTestSession : public testsupport::TIdleGameSession
{
public:
    std::shared_ptr<zarno::config::TCharacterConfigurationManager> getCharacterConfigurationManager() const override
    {
        return pManager;
    }

    std::shared_ptr<TCyclopediaMapCharacterConfigurationStorage> pOptions
        = std::make_shared<TCyclopediaMapCharacterConfigurationStorage>();
    // Built from pOptions, so it has to be declared after it: members are initialised in the order
    // of their declaration. The tests change the options through pOptions and the map reaches the
    // same object through the manager.
    std::shared_ptr<zarno::config::TCharacterConfigurationManager> pManager
        = std::make_shared<zarno::config::TCharacterConfigurationManager>(nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, pOptions, nullptr, nullptr);
};

// Counts what the map asks of it and remembers the extent it was given.
class TRecordingMinimapProvider : public TMinimapRendererScenegraphDrawCommandProvider
{
public:
    using TMinimapRendererScenegraphDrawCommandProvider::TMinimapRendererScenegraphDrawCommandProvider;

    void updateSpriteDrawCommands() override
    {
        // Counted before the base class runs, so a rebuild that ends in an exception is counted
        // too.
        ++m_Rebuilds;
        TMinimapRendererScenegraphDrawCommandProvider::updateSpriteDrawCommands();
    }

    int m_Rebuilds = 0;
};

struct TCaptionedArea
{
    // 1 a subarea's label, 5 an area's.
    int kind;
    // Also the key under which areaCaptions() holds the area's caption.
    quint16 id;
    QString name;
};

// Static map data whose labels stand near the origin of the surface floor, in view of a fresh camera.
std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> captionedMap(
    std::initializer_list<TCaptionedArea> Areas)
{
    assetgen::TStaticMapBuilder Builder;
    quint32 Place = 1;
    for (const TCaptionedArea& Area : Areas) {
        // Kind 1 goes in as 2 and every other kind as 1. The labels step along the diagonal, the
        // first at (1, 1, 7) and the second at (2, 2, 7), so no two share a field.
        Builder.area(Area.id, Area.name, Area.kind == 1 ? 2 : 1, {}, { Place, Place, 7 });
        ++Place;
    }
    auto pStaticData = std::make_shared<zarno::cyclopedia::TCyclopediaMapStaticDataStorage>();
    // The data takes the way of serialized map data through loadMapData(), so the tests cover the
    // reading of kinds, names and label positions as well.
    pStaticData->loadMapData(Builder.bytes());
    return pStaticData;
}

// Gives the filter as the map reports it: 20 entries, where entry i tells whether icon i shows. {
// 3 } gives true at index 3 alone, an empty list gives 20 times false, and numbers outside 0 to 19
// have no effect.
QList<bool> markerFilterWith(std::initializer_list<int> Shown)
{
    QList<bool> Filter;
    for (int Icon = 0; Icon < 20; ++Icon) {
        Filter.append(std::find(Shown.begin(), Shown.end(), Icon) != Shown.end());
    }
    return Filter;
}

// The map fills the 320 x 240 root, and the view extent expected below is worked out from that
// size.
const char* const MinimapDocument = R"(
import QtQuick 2.5
import com.halvorn.qmlcomponents 1.0
Item {
    width: 320; height: 240
    MinimapRenderer { objectName: "map"; anchors.fill: parent }
})";

// Makes the engine load another document in place of the caption template, which is the way to
// break the template without touching the module.
class TBrokenCaptionInterceptor : public QQmlAbstractUrlInterceptor
{
public:
    explicit TBrokenCaptionInterceptor(QUrl Broken)
        : m_Broken(std::move(Broken))
    {
    }
    QUrl intercept(const QUrl& Url, DataType) override
    {
        // Other addresses pass unchanged, so the map itself and its module still load.
        return Url.toString().endsWith("AreaCaptionTemplate.qml") ? m_Broken : Url;
    }

private:
    QUrl m_Broken;
};

class MinimapRendererTest : public qmlcomponentstest::TQmlViewTest
{
protected:
    // Call it inside ASSERT_NO_FATAL_FAILURE: a failed ASSERT here leaves only this method, and
    // the test would go on with a null m_pMap.
    void showMap()
    {
        ASSERT_NO_FATAL_FAILURE(showDocument(QStringLiteral("Minimap.qml"), QString::fromUtf8(MinimapDocument)));
        m_pMap = qobject_cast<TMinimapRendererQuickItem*>(
            zarno::qmlcomponents::findDescendantItem(m_pView->rootObject(), QStringLiteral("map")));
        ASSERT_NE(m_pMap, nullptr);
        // The provider works on the map's own storage, so what a test sets on that camera is what
        // the provider draws from.
        m_pProvider = std::make_shared<TRecordingMinimapProvider>(m_pMap->renderInfoStorage());
        m_pMap->setDrawCommandProvider(m_pProvider);
        // The surface floor from its origin, where the captioned maps put their labels.
        m_pMap->renderInfoStorage()->m_pCamera->setTopLeft(zarno::worldmap::TWorldMapSubfieldCoordinate(0, 0, 7));
    }

    // The next polish of the map has run.
    bool rebuilt()
    {
        // Call it after a change that requests a rebuild. With no request pending the condition
        // holds at once and nothing has been waited for.
        return testsupport::waitUntil([this] { return !m_pMap->isRebuildRequested(); });
    }

    // Belongs to the view's item tree, so it dangles once m_pView is reset.
    TMinimapRendererQuickItem* m_pMap = nullptr;
    std::shared_ptr<TRecordingMinimapProvider> m_pProvider;
};

// The map finds the minimap manager's static data and the resource sprites where the client publishes them.
TEST_F(MinimapRendererTest, TheMapTakesTheManagersPublishedUnderTheSharedNames)
{
    const auto pStaticData = std::make_shared<zarno::cyclopedia::TCyclopediaMapStaticDataStorage>();
    zarno::minimap::TMinimapManager Minimap(pStaticData);
    zarno::sprites::TResourceSpritesManager Sprites;
    QQmlContext& Root = *m_Documents.m_Engine.rootContext();
    // Published before showMap(), since the checks follow directly on the loading of the document.
    // Declared after the managers, so both properties are withdrawn before the objects they point
    // to are destroyed.
    const testsupport::TScopedContextProperty PublishedMinimap(
        Root, zarno::shared::MINIMAP_MANAGER_CONTEXT_NAME, &Minimap);
    const testsupport::TScopedContextProperty PublishedSprites(
        Root, zarno::shared::RESOURCE_SPRITES_MANAGER_CONTEXT_NAME, &Sprites);
    ASSERT_NO_FATAL_FAILURE(showMap());
    EXPECT_EQ(m_pMap->renderInfoStorage()->m_pCyclopediaMapStaticData, pStaticData);
    EXPECT_EQ(m_pMap->renderInfoStorage()->m_pResourceSpritesManager, &Sprites);
    // The map holds the sprites without owning them: it goes first.
    m_pView.reset();
}

TEST_F(MinimapRendererTest, CaptionsFadeWithTheScaleByTheirKind)
{
    ASSERT_NO_FATAL_FAILURE(showMap());
    testsupport::TLogCapture Log;
    m_pMap->setCyclopediaMapStaticData(
        captionedMap({ { 1, 3, QStringLiteral("Oakmere") }, { 5, 4, QStringLiteral("Old Quarry") } }));
    // At 0.05 both kinds are part way through their fade, the subarea at 0.6 and the area at 0.4.
    // At 0.03 further below the subarea is gone and the area stands at full opacity.
    m_pMap->renderInfoStorage()->m_pCamera->setScaleFactorAroundViewPoint(0.05F);
    ASSERT_TRUE(rebuilt());
    const auto& Captions = m_pMap->areaCaptions();
    ASSERT_EQ(Captions.size(), 2U);
    EXPECT_NEAR(Captions.at(3)->m_Opacity, 0.6F, 1e-5F);
    EXPECT_NEAR(Captions.at(4)->m_Opacity, 0.4F, 1e-5F);
    EXPECT_EQ(Captions.at(3)->caption(), QStringLiteral("Oakmere"));
    EXPECT_FALSE(Captions.at(3)->m_AreaData.m_KindFlag);
    EXPECT_TRUE(Captions.at(4)->m_AreaData.m_KindFlag);
    // 320 / 0.05 / 32 fields across, 240 / 0.05 / 32 down, seven floors deep.
    EXPECT_EQ(m_pProvider->m_ViewExtent, (TMinimapRendererScenegraphDrawCommandProvider::TViewExtent { 200, 150, 7 }));
    // Kept to show that a rebuild reuses the caption of an area that stays in view and only
    // updates its opacity.
    const auto* pKept = Captions.at(4).get();

    m_pMap->renderInfoStorage()->m_pCamera->setScaleFactorAroundViewPoint(0.03F);
    ASSERT_TRUE(rebuilt());
    // A caption that has faded out entirely is dropped from the container, not kept at opacity 0.
    ASSERT_EQ(m_pMap->areaCaptions().size(), 1U);
    EXPECT_EQ(m_pMap->areaCaptions().at(4).get(), pKept);
    EXPECT_FLOAT_EQ(m_pMap->areaCaptions().at(4)->m_Opacity, 1.0F);

    // Switched off, the captions go at the next rebuild.
    m_pMap->setShowAreaCaptions(false);
    EXPECT_EQ(m_pMap->areaCaptions().size(), 1U);
    m_pMap->renderInfoStorage()->m_pCamera->setScaleFactorAroundViewPoint(0.04F);
    ASSERT_TRUE(rebuilt());
    EXPECT_TRUE(m_pMap->areaCaptions().empty());
    // The labels of the captions that went are torn down without a complaint of their document.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The capture has run since before the captions came up, so it also holds errors from their
    // creation and rebuilds. TypeError is what the QML engine logs when a binding reads a property
    // of a null object.
    EXPECT_FALSE(Log.contains(QStringLiteral("TypeError"))) << Log.messages().join('\n').toStdString();
}

TEST_F(MinimapRendererTest, AClickOnACaptionNamesItsArea)
{
    ASSERT_NO_FATAL_FAILURE(showMap());
    QSignalSpy Clicked(m_pMap, &TMinimapRendererQuickItem::areaClicked);
    // At scale 1 only the unflagged kind shows.
    m_pMap->setCyclopediaMapStaticData(captionedMap({ { 1, 9, QStringLiteral("Oakmere") } }));
    ASSERT_TRUE(rebuilt());
    ASSERT_EQ(m_pMap->areaCaptions().size(), 1U);
    // Called directly instead of through a mouse event, so the check depends neither on the
    // label's position nor on its being there yet.
    m_pMap->areaCaptions().at(9)->onClicked();
    ASSERT_EQ(Clicked.count(), 1);
    // The signal carries the kind flag and the id together: false for the subarea kind, 9 for its
    // id.
    EXPECT_EQ(Clicked[0][0].value<zarno::cyclopedia::TAreaData>(), (zarno::cyclopedia::TAreaData { false, 9 }));
    // The label item may come later than its caption, hence the wait.
    ASSERT_TRUE(testsupport::waitUntil([this] { return m_pMap->areaCaptions().at(9)->labelItem() != nullptr; }));
}

// The caption is a rich-text link: an area's name reads as the map data writes it, never as markup, and its
// raid tooltip names it as written too.
TEST_F(MinimapRendererTest, AnAreasNameReadsAsWrittenInItsCaptionLink)
{
    ASSERT_NO_FATAL_FAILURE(showMap());
    // Holds a tag pair, a bare ampersand and a picture. Read as markup, the tags would vanish from
    // the text and the picture would be requested.
    const QString Name = QStringLiteral("Ferry <b>&</b> Dock<img src=\"image://none/1\">");
    m_pMap->setCyclopediaMapStaticData(captionedMap({ { 1, 9, Name } }));
    ASSERT_TRUE(rebuilt());
    ASSERT_EQ(m_pMap->areaCaptions().size(), 1U);
    ASSERT_TRUE(testsupport::waitUntil([this] { return m_pMap->areaCaptions().at(9)->labelItem() != nullptr; }));
    // The label item may itself be the text item, so the search includes it.
    const QQuickItem* pText = zarno::qmlcomponents::findItemOrDescendant(
        m_pMap->areaCaptions().at(9)->labelItem(), QStringLiteral("areaCaptionText"));
    ASSERT_NE(pText, nullptr);
    const QString Shown = pText->property("text").toString();
    EXPECT_EQ(pText->property("textFormat").toInt(), int(Qt::RichText));
    EXPECT_FALSE(Shown.contains(QStringLiteral("<img"))) << qPrintable(Shown);
    // Reading the markup back strips the link and decodes the entities once. A name left unescaped
    // would lose its tags, and one escaped twice would come back with &lt; in it.
    EXPECT_EQ(QTextDocumentFragment::fromHtml(Shown).toPlainText(), Name) << qPrintable(Shown);
}

TEST_F(MinimapRendererTest, ABrokenCaptionDocumentLeavesTheCaptionsOff)
{
    // Item has no property called nonsense, so the document exists and can be read but fails to
    // compile.
    const QUrl Broken = m_Documents.writeDocument("BrokenCaption.qml", "import QtQuick 2.5\nItem { nonsense: 1 }\n");
    TBrokenCaptionInterceptor Interceptor(Broken);
    // Set before showMap(), because the map loads the caption template while it is being set up.
    // Taken off again right after, as the engine holds only a pointer to this local object.
    m_Documents.m_Engine.setUrlInterceptor(&Interceptor);
    testsupport::TLogCapture Log;
    ASSERT_NO_FATAL_FAILURE(showMap());
    m_Documents.m_Engine.setUrlInterceptor(nullptr);
    EXPECT_TRUE(Log.contains(QStringLiteral("area captions stay off")));
    m_pMap->setCyclopediaMapStaticData(captionedMap({ { 1, 3, QStringLiteral("Oakmere") } }));
    ASSERT_TRUE(rebuilt());
    EXPECT_TRUE(m_pMap->areaCaptions().empty());
    // Only the captions are lost: the draw commands are still built.
    EXPECT_GE(m_pProvider->m_Rebuilds, 1);
}

TEST_F(MinimapRendererTest, TheEndOfTheTileTypesDrawsNothingAndIsLoggedInsteadOfThrowing)
{
    ASSERT_NO_FATAL_FAILURE(showMap());
    testsupport::TLogCapture Log;
    m_pMap->setTileType(TMinimapRendererQuickItem::_EMinimapTileType_AfterLast);
    // The failed build also ends the rebuild request, otherwise this wait would run out.
    ASSERT_TRUE(rebuilt());
    EXPECT_TRUE(Log.contains(QStringLiteral("Building the map's draw commands failed")));
    // The root command is still there after the failure, with no children below it.
    const auto* pRoot
        = dynamic_cast<const zarno::renderer::TScenegraphDrawCommandWithChilds*>(m_pProvider->drawCommand().get());
    ASSERT_NE(pRoot, nullptr);
    EXPECT_TRUE(pRoot->childs().empty());
}

TEST(MinimapRendererOptionsTest, WithoutASessionTheOptionsReadTheirDefaultsAndIgnoreWrites)
{
    TMinimapRendererQuickItem Map;
    Map.setLevelSeparator(40);
    Map.setShowHouses(true);
    // Two entries are written, yet the getter below gives its full 20, all false.
    Map.setMinimapMarkersFilter(QList<bool> { true, true });
    EXPECT_EQ(Map.levelSeparator(), 0);
    EXPECT_EQ(Map.userSelectedTileType(), TMinimapRendererQuickItem::Satellite);
    EXPECT_FALSE(Map.showHouses());
    EXPECT_EQ(Map.minimapMarkersFilter(), markerFilterWith({}));
}

TEST(MinimapRendererOptionsTest, WritesGoToTheCharactersMapOptions)
{
    auto pSession = std::make_shared<TMinimapTestSession>();
    TCyclopediaMapCharacterConfigurationStorage& Options = *pSession->pOptions;
    // Filled before the session is handed over, so the later filter write has something to
    // replace.
    Options.m_SelectedMarkers = { 1, 3, 7, 19 };
    TMinimapRendererQuickItem Map;
    Map.setGameSession(pSession);
    QSignalSpy OptionsChanged(
        &Options, &TCyclopediaMapCharacterConfigurationStorage::configurationChangedFromUserInput);

    Map.setLevelSeparator(40);
    // The same value again announces nothing, so the count stays at 1. The item counts in percent
    // and the options in fractions: 40 is stored as 0.4 and reads back as 40.
    Map.setLevelSeparator(40);
    EXPECT_EQ(OptionsChanged.count(), 1);
    EXPECT_FLOAT_EQ(Options.m_ShadingValue, 0.4F);
    EXPECT_EQ(Map.levelSeparator(), 40);
    EXPECT_FLOAT_EQ(Map.drawCommandProvider()->m_LevelSeparator, 0.4F);

    const QList<bool> OnlyThree = markerFilterWith({ 3 });
    Map.setMinimapMarkersFilter(OnlyThree);
    // The filter replaces the selection and does not add to it: 1, 7 and 19 are gone.
    EXPECT_EQ(Options.m_SelectedMarkers, QSet<int> { 3 });
    EXPECT_EQ(Map.minimapMarkersFilter(), OnlyThree);
    EXPECT_EQ(Map.renderInfoStorage()->minimapMarkersFilter(), OnlyThree);

    Map.setShowHouses(true);
    EXPECT_TRUE(Options.m_ShowHouseMarker);
    EXPECT_TRUE(Map.renderInfoStorage()->m_ShowHouses);

    // The tile the view shows decides whether the user's choice changes anything.
    EXPECT_EQ(Map.tileType(), TMinimapRendererQuickItem::Satellite);
    // Drops the signals of the writes above, so the next count belongs to the tile type alone.
    OptionsChanged.clear();
    Map.setUserSelectedTileType(TMinimapRendererQuickItem::Satellite);
    EXPECT_EQ(OptionsChanged.count(), 0);
    // The options keep only the m_SurfaceView flag. LocalMinimap clears it, and a cleared flag
    // reads back as Minimap, so the exact choice does not survive.
    Map.setUserSelectedTileType(TMinimapRendererQuickItem::LocalMinimap);
    EXPECT_FALSE(Options.m_SurfaceView);
    EXPECT_EQ(Map.userSelectedTileType(), TMinimapRendererQuickItem::Minimap);
}

} // namespace

/*
 * Follows HUD records to the screen in two stages. The first gives records straight to a render
 * info and checks its colours, icon lists and change signals. The second runs the overlay
 * controller on a real QML document with a canned provider and a scaled camera, and checks the
 * creation, removal, placement and layout of the items. Items are incubated asynchronously there,
 * so a new HUD has a controller before it has an item, and showFrame() brings both to completion.
 */
#include "TOverlayQmlEngine.h"

#include "renderer/TWorldMapCamera.h"
#include "worldmap/overlays/TCreatureHUDController.h"
#include "worldmap/overlays/TCreatureHUDOverlayController.h"
#include "worldmap/overlays/TCreatureHUDQmlRenderInfo.h"
#include "worldmap/overlays/TCreatureHUDRenderProvider.h"
#include "worldmap/overlays/TCreatureOtherIconModel.h"
#include "worldmap/TWorldMapViewport.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QStringList>

using zarno::creatures::TCreatureFurtherIcon;
using zarno::worldmap::TCreatureHUDData;
using zarno::worldmap::TCreatureHUDQmlRenderInfo;

namespace {

// Writes the names of the render info's signals in the order they come.
class TRenderInfoSignals
{
public:
    // Connect it after the first update, or the initial filling is logged too. The lambdas keep a
    // pointer to this object, so it must stay at its address and the info must not emit once it is
    // gone.
    explicit TRenderInfoSignals(TCreatureHUDQmlRenderInfo& Info)
    {
        using T = TCreatureHUDQmlRenderInfo;
        // A signal missing from this table is not logged, so a test would not notice it; a new
        // signal of the info needs a row here.
        const std::pair<const char*, void (T::*)()> Signals[] = {
            { "name", &T::nameChanged },
            { "healthPercent", &T::healthPercentChanged },
            { "manaPercent", &T::manaPercentChanged },
            { "manaShieldPercent", &T::manaShieldPercentChanged },
            { "healthColor", &T::healthColorChanged },
            { "showCreatureName", &T::showCreatureNameChanged },
            { "showHealthBar", &T::showHealthBarChanged },
            { "showManaBar", &T::showManaBarChanged },
            { "showManaShieldBar", &T::showManaShieldBarChanged },
            { "horizontalIcons", &T::horizontalCreatureIconsChanged },
            { "verticalIcons", &T::verticalCreatureIconsChanged },
            { "fiendish", &T::fiendishMonsterChanged },
            { "showBars", &T::showBarsChanged },
            { "showArcs", &T::showArcsChanged },
            { "scaleFactor", &T::scaleFactorChanged },
        };
        for (const auto& Signal : Signals) {
            const QString Name = QString::fromLatin1(Signal.first);
            QObject::connect(&Info, Signal.second, [this, Name] { m_Log << Name; });
        }
    }

    // Empties the log as well, so the next call returns just what came after this one.
    QStringList take()
    {
        QStringList Log = m_Log;
        m_Log.clear();
        return Log;
    }

private:
    QStringList m_Log;
};

// Sets just identifier, name and a position on floor 7; the rest keeps its defaults. Identifier 1
// gives the name "Creature 1".
TCreatureHUDData hudRecord(quint32 ID, qint32 X = 0, qint32 Y = 0)
{
    TCreatureHUDData Record;
    Record.creatureID = ID;
    Record.name = QStringLiteral("Creature %1").arg(ID);
    Record.position = zarno::worldmap::TWorldMapSubfieldCoordinate(X, Y, 7);
    return Record;
}

} // namespace

TEST(CreatureHUDRenderInfo, TheNameTakesTheHealthColourScaledByTheBrightness)
{
    struct Case
    {
        bool greyed;
        bool showHealthBar;
        quint8 healthPercent;
        quint8 brightness;
        QColor color;
    };
    // Grey wins over the health, and without a health bar the name is green at any of the
    // percentages tried. With the bar, the rows 95 and 94, and 4 and 3, stand on both sides of a
    // colour change. Brightness scales each channel: 192 * 128 / 255 = 96.4 becomes 96.
    const Case Cases[] = {
        { true, true, 50, 255, QColor(192, 192, 192) },
        { true, true, 3, 128, QColor(96, 96, 96) },
        { false, false, 50, 255, QColor(0, 192, 0) },
        { false, false, 50, 128, QColor(0, 96, 0) },
        { false, true, 50, 255, QColor(192, 192, 0) },
        { false, true, 94, 255, QColor(96, 192, 96) },
        { false, true, 95, 255, QColor(0, 192, 0) },
        { false, true, 29, 255, QColor(192, 48, 48) },
        { false, true, 4, 255, QColor(192, 0, 0) },
        { false, true, 3, 255, QColor(96, 0, 0) },
        { false, true, 50, 128, QColor(96, 96, 0) },
    };
    for (const Case& Each : Cases) {
        TCreatureHUDData Record;
        Record.greyed = Each.greyed;
        Record.showHealthBar = Each.showHealthBar;
        Record.healthPercent = Each.healthPercent;
        Record.brightness = Each.brightness;
        // A new info for each row, so the colour cannot be left over from the row before.
        TCreatureHUDQmlRenderInfo Info;
        Info.update(Record);
        EXPECT_EQ(Info.healthColor(), Each.color)
            << Each.greyed << Each.showHealthBar << " " << int(Each.healthPercent) << " " << int(Each.brightness);
    }
}

TEST(CreatureHUDRenderInfo, OnlyWhatChangedIsAnnounced)
{
    struct Case
    {
        const char* what;
        std::function<void(TCreatureHUDData&)> change;
        QStringList signalNames;
    };
    // A signal may stand for several fields: the arc values share showArcs. A switch may also
    // announce what depends on it: turning on the health bar changes the name's colour, so
    // healthColor comes with it.
    const Case Cases[] = {
        { "nothing", [](TCreatureHUDData&) {}, {} },
        { "the arc width alone", [](TCreatureHUDData& Data) { Data.arcWidth = 12; }, { "showArcs" } },
        { "two arc values at once",
            [](TCreatureHUDData& Data) {
                // Two fields change in one update, but the shared signal must come once.
                Data.arcOpacity = 0.5F;
                Data.arcHeight = 0.25F;
            },
            { "showArcs" } },
        { "the health bar switch", [](TCreatureHUDData& Data) { Data.showHealthBar = true; },
            { "healthPercent", "healthColor", "showHealthBar" } },
        { "the mana bar switch", [](TCreatureHUDData& Data) { Data.showManaBar = true; },
            { "manaPercent", "showManaBar" } },
        { "the health", [](TCreatureHUDData& Data) { Data.healthPercent = 40; }, { "healthPercent", "healthColor" } },
        { "the brightness", [](TCreatureHUDData& Data) { Data.brightness = 40; }, { "healthColor" } },
        { "the icons", [](TCreatureHUDData& Data) { Data.icons.party = 1; },
            { "horizontalIcons", "verticalIcons", "fiendish" } },
        { "identifier, position and own-player flag",
            [](TCreatureHUDData& Data) {
                // Identifier, position and own-player flag decide which HUD it is, where it stands
                // and how high it lies. That is the overlay's work, so the render info stays
                // silent.
                Data.creatureID = 9;
                Data.position.x = 100;
                Data.ownPlayer = true;
            },
            {} },
        { "the scale", [](TCreatureHUDData& Data) { Data.scaleFactor = 2.0F; }, { "scaleFactor" } },
    };
    for (const Case& Each : Cases) {
        TCreatureHUDQmlRenderInfo Info;
        TCreatureHUDData Record = hudRecord(1);
        // Differs from the 40 set by the health row, so that row is a real change.
        Record.healthPercent = 70;
        Info.update(Record);
        TRenderInfoSignals Signals(Info);
        Each.change(Record);
        Info.update(Record);
        // Compares the order of the signals too, not just which ones came.
        EXPECT_EQ(Signals.take(), Each.signalNames) << Each.what;
    }
}

TEST(CreatureHUDRenderInfo, StateIconsMakeTheTwoIconLists)
{
    struct Case
    {
        const char* what;
        zarno::worldmap::TCreatureIcons icons;
        QStringList horizontal;
        QStringList vertical;
    };
    // The number in an image address is one less than the icon value, as 0 means no icon: party 3
    // asks for picture 2 and player killer 1 for picture 0. In the first row the party icon is set
    // but gives way to speech.
    const Case Cases[] = {
        { "speech hides the others", { 0, 2, 0, 1, 0, {} }, { "image://creaturestateflags-speech/1" }, {} },
        { "party, skull and summon in this order", { 2, 0, 0, 3, 1, {} },
            { "image://creaturestateflags-party/2", "image://creaturestateflags-playerkiller/0",
                "image://creaturestateflags-summon/1" },
            {} },
        { "the guild stands below", { 0, 0, 4, 0, 0, {} }, {}, { "image://creaturestateflags-guild/3" } },
    };
    for (const Case& Each : Cases) {
        TCreatureHUDData Record;
        Record.icons = Each.icons;
        TCreatureHUDQmlRenderInfo Info;
        Info.update(Record);
        EXPECT_EQ(Info.horizontalCreatureIcons(), Each.horizontal) << Each.what;
        EXPECT_EQ(Info.verticalCreatureIcons(), Each.vertical) << Each.what;
    }
}

TEST(CreatureHUDRenderInfo, FurtherIconsBecomeRowsSortedByPicture)
{
    TCreatureHUDData Record;
    // Each entry is kind, identifier and value. The third has value 8 but identifier 0, so it is
    // dropped and three rows remain.
    Record.icons.furtherIcons
        = { { TCreatureFurtherIcon::PlayerIcon, 12, 0 }, { TCreatureFurtherIcon::CreatureIcon, 3, 0 },
              { TCreatureFurtherIcon::CreatureIcon, 0, 8 }, { TCreatureFurtherIcon::CreatureIcon, 2, 40 } };
    TCreatureHUDQmlRenderInfo Info;
    Info.update(Record);
    EXPECT_FALSE(Info.isFiendishMonster());
    const auto& Rows = Info.otherIconModel()->items();
    // The first list is taken in its order; an icon without identifier makes no row.
    ASSERT_EQ(Rows.size(), 3U);
    EXPECT_EQ(Rows[0].image, QStringLiteral("image://creaturestateflags-otherplayericons/11"));
    // A value of 0 is still shown for a player icon, while the creature icon in the next row hides
    // it.
    EXPECT_TRUE(Rows[0].showValue);
    EXPECT_EQ(Rows[1].image, QStringLiteral("image://creaturestateflags-othercreatureicons/2"));
    EXPECT_FALSE(Rows[1].showValue);
    EXPECT_EQ(Rows[2].value, 40);
    EXPECT_TRUE(Rows[2].showValue);

    // Fetched once and read again after the second update, so the update has to change this model
    // in place and not replace it.
    const auto* pModel = Info.otherIconModel();
    EXPECT_EQ(pModel->data(pModel->index(0), zarno::worldmap::TCreatureOtherIconModel::ValueRole).toInt(), 0);
    // The model answers its own roles; Qt's default text role gets an invalid QVariant.
    EXPECT_FALSE(pModel->data(pModel->index(0), Qt::DisplayRole).isValid());

    // A second list is matched by picture: the model ends sorted.
    Record.icons.furtherIcons
        = { { TCreatureFurtherIcon::CreatureIcon, 5, 1 }, { TCreatureFurtherIcon::PlayerIcon, 12, 0 } };
    Info.update(Record);
    EXPECT_TRUE(Info.isFiendishMonster());
    ASSERT_EQ(pModel->items().size(), 2U);
    // "othercreatureicons" sorts before "otherplayericons", so the new picture goes first although
    // the player's picture held row 0 before.
    EXPECT_EQ(pModel->items()[0].image, QStringLiteral("image://creaturestateflags-othercreatureicons/4"));
    EXPECT_EQ(pModel->items()[1].image, QStringLiteral("image://creaturestateflags-otherplayericons/11"));

    // Identifier 5 marks a fiendish monster just among creature icons; the same number as a player
    // icon must clear the flag again.
    Record.icons.furtherIcons = { { TCreatureFurtherIcon::PlayerIcon, 5, 1 } };
    Info.update(Record);
    EXPECT_FALSE(Info.isFiendishMonster());
}

namespace {

// A provider that hands out the records a test sets.
class TCannedHudProvider : public zarno::worldmap::TCreatureHUDRenderProvider
{
public:
    // The base gets no sources at all. That is enough here because hudRecords() is overridden and
    // reads nothing but the list below.
    TCannedHudProvider()
        : TCreatureHUDRenderProvider(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)
    {
    }
    // Returns a copy, so a test can change its list between two frames without touching what the
    // overlay received.
    std::vector<TCreatureHUDData> hudRecords() override { return records; }
    std::vector<TCreatureHUDData> records;
};

// A camera with a chosen scale and no translation.
class TScaledCamera : public zarno::renderer::TWorldMapCamera
{
public:
    // The matrix and the scale factor come from one value, so field positions and the factor given
    // to the HUDs always agree.
    QMatrix4x4 matrix() const override
    {
        QMatrix4x4 Matrix;
        Matrix.scale(scale);
        return Matrix;
    }
    float scaleFactor() const override { return scale; }
    float scale = 1.0F;
};

// Gives each test its own QML engine and map item. The overlay itself is not made until start(),
// so that a test can prepare the engine first.
class CreatureHUDOverlay : public ::testing::Test
{
protected:
    CreatureHUDOverlay()
    {
        // Large enough for 15 by 11 fields of 32. The expected edges in the tests below rest on
        // this size.
        pOverlayItem = Qml.createItem(QStringLiteral("import QtQuick 2.5\nItem { width: 480; height: 352 }"));
    }
    // The overlay goes first because its HUD items hang below this map item. The delete belongs in
    // the body, where the engine, a member, is still alive.
    ~CreatureHUDOverlay() override
    {
        pOverlay.reset();
        delete pOverlayItem;
    }

    // Sources first, then the document. Not part of the constructor, because loading can throw and
    // one test needs exactly that.
    void start()
    {
        pOverlay = std::make_unique<zarno::worldmap::TCreatureHUDOverlayController>(pOverlayItem);
        pOverlay->setSources(pProvider, pViewport, pCamera);
        pOverlay->loadComponent();
    }

    // Creates the HUDs, finishes their items, lets the controllers take them and finishes the bars they load.
    void showFrame()
    {
        pOverlay->update();
        Qml.incubateAll();
        pOverlay->update();
        Qml.incubateAll();
    }

    // Returns null when the creature has no HUD. A caller that keeps the pointer keeps the
    // controller alive even after the overlay has dropped it.
    std::shared_ptr<zarno::worldmap::TCreatureHUDController> hud(quint32 ID) const
    {
        const auto& Controllers = pOverlay->hudControllers();
        const auto Found = Controllers.find(ID);
        return Found == Controllers.end() ? nullptr : Found->second;
    }

    worldmaptest::TOverlayQmlEngine Qml;
    QQuickItem* pOverlayItem = nullptr;
    std::shared_ptr<TCannedHudProvider> pProvider = std::make_shared<TCannedHudProvider>();
    std::shared_ptr<zarno::worldmap::TWorldMapViewport> pViewport
        = std::make_shared<zarno::worldmap::TWorldMapViewport>();
    std::shared_ptr<TScaledCamera> pCamera = std::make_shared<TScaledCamera>();
    std::unique_ptr<zarno::worldmap::TCreatureHUDOverlayController> pOverlay;
};

} // namespace

TEST_F(CreatureHUDOverlay, TheSameListAgainCreatesNothingAndAnnouncesNothing)
{
    start();
    pProvider->records = { hudRecord(1, 64, 64), hudRecord(2, 96, 64) };
    showFrame();
    const auto pFirst = hud(1);
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pFirst->item(), nullptr);
    EXPECT_EQ(pFirst->item()->parentItem(), pOverlayItem);
    // The document reads its data through this property, so it must be the controller's own render
    // info and not a copy.
    EXPECT_EQ(pFirst->item()->property("creatureHUDInfo").value<QObject*>(), pFirst->renderInfo().get());
    EXPECT_EQ(pFirst->renderInfo()->name(), QStringLiteral("Creature 1"));
    // Connected after the frame is complete, so anything logged comes from the repeated list.
    TRenderInfoSignals Signals(*pFirst->renderInfo());
    QQuickItem* pItem = pFirst->item();

    // The records are equal to the last ones: controller and item must be the same objects, not
    // merely equal ones.
    pOverlay->update();
    EXPECT_EQ(hud(1), pFirst);
    EXPECT_EQ(hud(1)->item(), pItem);
    EXPECT_EQ(pOverlay->hudControllers().size(), 2U);
    EXPECT_TRUE(Signals.take().isEmpty());
}

TEST_F(CreatureHUDOverlay, HudsFollowTheListedCreatures)
{
    start();
    pProvider->records = { hudRecord(1), hudRecord(2) };
    showFrame();
    // Taken while the creature is still listed, as hud(2) returns null after the next update. The
    // item must outlive that update for the visibility check.
    QQuickItem* pGone = hud(2)->item();
    ASSERT_NE(pGone, nullptr);

    pProvider->records = { hudRecord(1) };
    pOverlay->update();
    EXPECT_EQ(hud(2), nullptr);
    // Hidden at once, deleted later.
    EXPECT_FALSE(pGone->isVisible());

    pProvider->records = { hudRecord(1), hudRecord(2) };
    pOverlay->update();
    ASSERT_NE(hud(2), nullptr);
    // A creature that comes back gets a new HUD, not the hidden one. Nothing has been incubated
    // since the update, so its item does not exist yet.
    EXPECT_EQ(hud(2)->item(), nullptr);

    pProvider->records.clear();
    pOverlay->update();
    EXPECT_TRUE(pOverlay->hudControllers().empty());
}

TEST_F(CreatureHUDOverlay, TheOwnPlayersHudLiesAboveTheOthers)
{
    start();
    auto Own = hudRecord(1);
    Own.ownPlayer = true;
    // The own player is listed first. With equal z the item made later would cover it, so the
    // order alone would not put it on top.
    pProvider->records = { Own, hudRecord(2) };
    showFrame();
    EXPECT_EQ(hud(1)->item()->z(), 9999.0);
    EXPECT_EQ(hud(2)->item()->z(), 0.0);
    // The height must follow the flag on the existing item, within a single update and without a
    // new HUD.
    Own.ownPlayer = false;
    pProvider->records = { Own };
    pOverlay->update();
    EXPECT_EQ(hud(1)->item()->z(), 0.0);
}

TEST_F(CreatureHUDOverlay, TheHudStandsOnTheScaledFieldOfItsCreature)
{
    // field is the scaled size of the map field, item the top left corner of the HUD. The HUD
    // keeps its width of 32 and is centred on the field: at scale 2 the field starts at 264 * 2 =
    // 528 and is 64 wide, so the item stands at 528 + 16 = 544. Its y has no such shift: 232 * 2 =
    // 464.
    struct Case
    {
        float scale;
        QSizeF field;
        QPointF item;
    };
    // A creature drawn at (40, 8) on floor 7: the field's corner maps to ((40 + 224) s, (8 + 224) s).
    const Case Cases[] = {
        { 1.0F, QSizeF(32, 32), QPointF(264, 232) },
        { 2.0F, QSizeF(64, 64), QPointF(544, 464) },
        { 1.5F, QSizeF(48, 48), QPointF(404, 348) },
    };
    start();
    // The same creature stays listed, so the existing HUD has to move and rescale with the camera.
    for (const Case& Each : Cases) {
        pCamera->scale = Each.scale;
        pProvider->records = { hudRecord(1, 40, 8) };
        showFrame();
        EXPECT_EQ(hud(1)->fieldRect().size(), Each.field) << Each.scale;
        EXPECT_EQ(hud(1)->item()->position(), Each.item) << Each.scale;
        EXPECT_EQ(hud(1)->renderInfo()->scaleFactor(), Each.scale);
    }
}

TEST_F(CreatureHUDOverlay, TheDocumentBindsTheNameAndTheBars)
{
    start();
    auto Record = hudRecord(1, 64, 64);
    Record.showHealthBar = true;
    Record.healthPercent = 50;
    pProvider->records = { Record };
    showFrame();
    // Creature 1 stays listed in every frame below, so this item and the children found in it
    // remain the ones on show.
    QQuickItem* pItem = hud(1)->item();
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->width(), 32.0);
    auto* pName = pItem->findChild<QQuickItem*>(QStringLiteral("creatureName"));
    ASSERT_NE(pName, nullptr);
    EXPECT_TRUE(pName->isVisible());
    auto* pBars = pItem->findChild<QQuickItem*>(QStringLiteral("creatureBars"));
    ASSERT_NE(pBars, nullptr);
    // The bar column ends on the field's top edge, the name one pixel above it.
    EXPECT_EQ(pBars->y() + pBars->height(), 0.0);
    EXPECT_EQ(pBars->height(), 4.0);
    // The bars are 4 high and start at -4; one pixel of gap puts the name's lower edge at -5.
    EXPECT_EQ(pName->y() + pName->height(), -5.0);
    EXPECT_EQ(pItem->property("healthColor").value<QColor>(), QColor(192, 192, 0));

    // Health, the mana shield line and mana, top to bottom; the bars still end on the field's top edge.
    Record.showManaBar = true;
    Record.showManaShieldBar = true;
    Record.manaShieldPercent = 50;
    pProvider->records = { Record };
    showFrame();
    // The column grows upwards: from 4 to 9 in height while y goes from -4 to -9, so the sum stays
    // 0.
    EXPECT_EQ(pBars->height(), 9.0);
    EXPECT_EQ(pBars->y(), -9.0);
    auto* pShield = pItem->findChild<QQuickItem*>(QStringLiteral("manaShieldBar"));
    ASSERT_NE(pShield, nullptr);
    // The width of the line follows the percentage, here 50.
    EXPECT_EQ(pShield->width(), 14.0);

    Record.showArcs = true;
    pProvider->records = { Record };
    showFrame();
    auto* pArcs = pItem->findChild<QQuickItem*>(QStringLiteral("hitpointsManaArcs"));
    ASSERT_NE(pArcs, nullptr);
    // The arcs are sized by the whole map item, 480 by 352, and not by the 32 wide field.
    EXPECT_EQ(pArcs->height(), 352.0);
    EXPECT_EQ(pArcs->width(), 480.0);
}

// An x of -224 maps to 0, the left edge. An x of 224 maps to 448, and with the field's width of 32
// it ends at 480, the right edge.
TEST_F(CreatureHUDOverlay, PartsStayInsideTheMap)
{
    start();
    // At the map's left edge the name would start left of it; at the right edge the icon column would leave it.
    pProvider->records = { hudRecord(1, -224, 100), hudRecord(2, 224, 100) };
    showFrame();
    for (const quint32 ID : { 1U, 2U }) {
        QQuickItem* pItem = hud(ID)->item();
        ASSERT_NE(pItem, nullptr);
        auto* pName = pItem->findChild<QQuickItem*>(QStringLiteral("creatureName"));
        // The name's own coordinates are relative to its HUD, so they must be mapped to the map
        // item before they can be compared with its edges.
        const QRectF NameInMap = pName->mapRectToItem(pOverlayItem, QRectF(0, 0, pName->width(), pName->height()));
        EXPECT_GE(NameInMap.left(), 0.0) << ID;
        EXPECT_LE(NameInMap.right(), 480.0) << ID;
    }
}

TEST_F(CreatureHUDOverlay, ABrokenDocumentThrowsAndShowsNoHud)
{
    // Must come before the component is loaded, so this test sets up the overlay itself and does
    // not call start().
    Qml.breakDocument(QUrl(QStringLiteral("qrc:/qmlcomponents/CreatureHUD.qml")));
    pOverlay = std::make_unique<zarno::worldmap::TCreatureHUDOverlayController>(pOverlayItem);
    pOverlay->setSources(pProvider, pViewport, pCamera);
    EXPECT_THROW(pOverlay->loadComponent(), std::runtime_error);
    pProvider->records = { hudRecord(1) };
    // After the failed load a listed creature must not get a controller, and the update must get
    // by without a component.
    pOverlay->update();
    EXPECT_TRUE(pOverlay->hudControllers().empty());
}

TEST_F(CreatureHUDOverlay, WithoutSourcesEveryHudGoes)
{
    start();
    pProvider->records = { hudRecord(1) };
    showFrame();
    // No update() follows: dropping the session must remove the HUDs by itself.
    pOverlay->setGameSession(nullptr);
    EXPECT_TRUE(pOverlay->hudControllers().empty());
}

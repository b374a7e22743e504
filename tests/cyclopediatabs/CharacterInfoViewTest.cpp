/*
 * Draws the character information tab in an 800 by 600 scene window and judges it by the pixels in
 * a grabbed frame and by the state of named items. One appearance factory feeds both the storages
 * the QML sees and the objects the tests create. The constructor connects the controller to the
 * session and shows its tab, then loads the view and hands the controller to the loaded page. A
 * test then puts data into the session's character storage, has a frame drawn and looks the items
 * up by object name.
 */
#include "TCyclopediaTabFixture.h"

#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TAppearanceInstanceGenericStoragesManager.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "assetgen/TAppearancesFileBuilder.h"
#include "assetgen/TSpritesheetImageWriter.h"
#include "config/TClientOptions.h"
#include "cyclopedia/characterinfo/TCharacterInfoStorage.h"
#include "gamewindow/characterinfo/TCharacterInfoDialogController.h"
#include "protobuf/payload_character_info.pb.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "shared/geometry/TWorldMapCoordinate.h"
#include "sprites/TSpritesheetManager.h"
#include "support/EventLoop.h"
#include "support/PointerMoves.h"
#include "support/scene/TSceneWindowHarness.h"
#include "support/scene/TSolidSpriteFixture.h"

#include <QImage>
#include <QQmlContext>
#include <QQuickItem>
#include <QTest>

#include <memory>

using assetgen::TAppearancesFileBuilder;
using zarno::gamewindow::TCharacterInfoDialogController;

namespace {

// The character information tab's view drawn in a window whose sprites are solid cells of the image writer, over the
// standard appearance file.
class CharacterInfoViewTest : public cyclopediatabstest::TCyclopediaTabFixture
{
protected:
    CharacterInfoViewTest()
    {
        // Stored already decompressed and before the view is loaded, so a frame grabbed later can
        // draw from it.
        m_Sprites.sheets()->storeDecompressedSpritesheet(
            QStringLiteral("sheet-small.png"), std::make_shared<QImage>(assetgen::TSpritesheetImageWriter::sheet()));
        // The property has to be on the root context before load() creates the view, as bindings
        // that name it are evaluated at creation. The engine gets a plain pointer and does not own
        // the storages.
        m_Harness.engine().rootContext()->setContextProperty(
            QStringLiteral("AppearanceInstanceGenericStorageManager"), &m_Storages);
        m_Tab.connectToGameSession(m_pSession);
        m_Tab.showDialogTab();
        m_pView = m_Harness.load("import QtQuick 2.15\nItem {\n width: 800; height: 600\n"
                                 " Loader { objectName: \"page\"; anchors.fill: parent;"
                                 " source: \"qrc:/qml/CharacterInfoDialog.qml\" }\n}\n");
        QQuickItem* pLoader
            = m_pView != nullptr ? zarno::qmlcomponents::findDescendantItem(m_pView, QStringLiteral("page")) : nullptr;
        // Fatal assertions cannot be used in a constructor, so a view or page that fails to load
        // leaves m_pPage null. That is why the tests begin with an assertion on it.
        if (pLoader != nullptr) {
            m_pPage = pLoader->property("item").value<QQuickItem*>();
        }
        if (m_pPage != nullptr) {
            m_pPage->setProperty("controller", QVariant::fromValue<QObject*>(&m_Tab));
        }
    }

    zarno::cyclopedia::TCharacterInfoStorage& storage() { return *m_pSession->getCharacterInfoStorage(); }

    // The pixels inside the box's frame that differ from its background.
    int drawnPixels(const QImage& Frame, const QQuickItem* pBox) const
    {
        // The frame shows the whole window, so the box is mapped to scene coordinates first.
        // Taking 2 pixels off each side leaves the frame out: a 36 by 36 box at (10, 10) is read
        // from 12 to 43 both ways. QRect's right() and bottom() belong to the rectangle, hence the
        // <= in the loops.
        const QRect Inner
            = pBox->mapRectToScene(QRectF(0, 0, pBox->width(), pBox->height())).toRect().adjusted(2, 2, -2, -2);
        const QColor Background = pBox->property("color").value<QColor>();
        int Drawn = 0;
        for (int Y = Inner.top(); Y <= Inner.bottom(); ++Y) {
            for (int X = Inner.left(); X <= Inner.right(); ++X) {
                // The comparison is exact: a pixel blended even slightly with another colour
                // counts as drawn.
                Drawn += Frame.pixelColor(X, Y) != Background ? 1 : 0;
            }
        }
        return Drawn;
    }

    // The members are built in this order because later ones take earlier ones: the storages the
    // factory, the harness the sprites' resolver, the tab the harness's engine and window.
    // Destruction runs backwards, so the tab goes before the engine and window it was given.
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> m_pFactory
        = std::make_shared<zarno::appearances::TAppearanceInstanceFactory>(TAppearancesFileBuilder::standard().load());
    zarno::appearances::TAppearanceInstanceGenericStoragesManager m_Storages { m_pFactory };
    testsupport::TSolidSpriteFixture m_Sprites;
    testsupport::TSceneWindowHarness m_Harness { m_Sprites.resolver(), true, QSize(800, 600) };
    TCharacterInfoDialogController m_Tab { &m_Harness.engine(), m_Harness.window().contentItem(),
        std::make_shared<zarno::config::TClientOptions>() };
    QQuickItem* m_pView = nullptr;
    QQuickItem* m_pPage = nullptr;
};

} // namespace

// The inspection's last record is the character itself: its box shows the outfit beside the worn objects.
TEST_F(CharacterInfoViewTest, TheEleventhInspectionBoxDrawsTheCharactersOutfit)
{
    ASSERT_NE(m_pPage, nullptr);
    // Slot 1 is expected in inspectionBox0: slots count from 1, boxes from 0.
    zarno::cyclopedia::TInspectedObject Helmet;
    Helmet.slot = 1;
    Helmet.name = QStringLiteral("reed helmet");
    Helmet.appearance = m_pFactory->createObject(TAppearancesFileBuilder::PlainObject,
        zarno::worldmap::TWorldMapCoordinate(), zarno::appearances::TAnimationInfo());
    // No slot is set here. The record is expected in inspectionBox10 because it comes last in the
    // list passed to setInspection().
    zarno::cyclopedia::TInspectedObject Character;
    Character.name = QStringLiteral("Elowen Marsh");
    Character.appearance = m_pFactory->createOutfit(TAppearancesFileBuilder::PlainOutfit,
        zarno::creatures::ECreatureLookDirection::SOUTH, zarno::appearances::TAnimationInfo());
    storage().setInspection({ Helmet, Character });
    // The test makes no call to setDialogCategory(), so it relies on the inspection being the page
    // shown at the start.
    ASSERT_EQ(m_Tab.dialogCategory(), TCharacterInfoDialogController::InspectCharacter);

    const QImage Frame = m_Harness.grabFrame();
    QQuickItem* pHelmetBox = zarno::qmlcomponents::findDescendantItem(m_pPage, QStringLiteral("inspectionBox0"));
    QQuickItem* pCharacterBox = zarno::qmlcomponents::findDescendantItem(m_pPage, QStringLiteral("inspectionBox10"));
    QQuickItem* pEmptyBox = zarno::qmlcomponents::findDescendantItem(m_pPage, QStringLiteral("inspectionBox5"));
    ASSERT_NE(pHelmetBox, nullptr);
    ASSERT_NE(pCharacterBox, nullptr);
    ASSERT_NE(pEmptyBox, nullptr);
    EXPECT_GT(drawnPixels(Frame, pHelmetBox), 0) << "the helmet";
    EXPECT_GT(drawnPixels(Frame, pCharacterBox), 0) << "the character's outfit";
    auto* pOutfit = zarno::qmlcomponents::findDescendantItem(pCharacterBox, QStringLiteral("characterOutfit"));
    ASSERT_NE(pOutfit, nullptr);
    EXPECT_EQ(zarno::qmlcomponents::findDescendantItem(pEmptyBox, QStringLiteral("characterOutfit")), nullptr)
        << "only the character's box";
}

// The outfit page's type buttons show the one list shown: a click on it keeps it on, a click on another moves it.
TEST_F(CharacterInfoViewTest, TheOutfitTypeShownStaysOnWhenClickedAgain)
{
    ASSERT_NE(m_pPage, nullptr);
    m_Tab.setDialogCategory(TCharacterInfoDialogController::OutfitsMountsSummonSkins);
    storage().setOutfitsMountsSummonSkins({});
    ASSERT_NE(m_Tab.outfitMountModel(), nullptr);
    m_Harness.grabFrame();
    // Collects the names of the checked buttons, so comparing with a list of one name proves both
    // that this button is on and that the other two are off. A button that is missing counts as
    // off.
    const auto shown = [this] {
        QStringList On;
        for (int Type = 0; Type < 3; ++Type) {
            QQuickItem* pButton
                = zarno::qmlcomponents::findDescendantItem(m_pPage, QStringLiteral("outfitsType%1").arg(Type));
            if (pButton != nullptr && pButton->property("checked").toBool()) {
                On.append(pButton->objectName());
            }
        }
        return On;
    };
    EXPECT_EQ(shown(), QStringList { "outfitsType0" });
    // The first click hits the button that is already on, where a plain checkable button would
    // switch itself off. The second moves the choice from type 0 to type 2, which the model's
    // filter must show afterwards.
    for (const char* pClicked : { "outfitsType0", "outfitsType2" }) {
        QQuickItem* pButton = zarno::qmlcomponents::findDescendantItem(m_pPage, QString::fromLatin1(pClicked));
        ASSERT_NE(pButton, nullptr) << pClicked;
        testsupport::heldClick(&m_Harness.window(), Qt::LeftButton, Qt::NoModifier,
            pButton->mapToScene(QPointF(pButton->width() / 2, pButton->height() / 2)).toPoint());
        testsupport::processEventsFor(0);
        EXPECT_EQ(shown(), QStringList { QString::fromLatin1(pClicked) }) << "after a click on " << pClicked;
    }
    EXPECT_EQ(m_Tab.outfitMountModel()->property("typeFilter").toInt(), 2);
}

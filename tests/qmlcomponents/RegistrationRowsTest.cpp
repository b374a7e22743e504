/*
 * Checks the QML registrations by loading small documents that import the module and looking at
 * the outcome. Types exported for their enumerations must refuse creation with the registered
 * reason, enumeration values must read as fixed numbers, and creatable types must load with the
 * expected starting properties. The fixture's tests register the module once per suite before a
 * document is loaded; the renderer test at the end stands outside the fixture and registers it
 * itself.
 */
#include "QmlDocumentFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class RegistrationRowsTest : public ::testing::Test
{
protected:
    // Must come before the first document, since the import cannot be resolved until the module is
    // registered. Other suites make the same call, and the repeats do nothing.
    static void SetUpTestSuite() { qmlcomponentstest::registerModuleOnce(); }

    // Wraps the rows in an Item whose opening brace is on the third line of the document, so error
    // positions count from there. The caller owns the root; on null the reason is in
    // m_Documents.m_LastError.
    std::unique_ptr<QObject> documentOfRows(const QString& Body)
    {
        return std::unique_ptr<QObject>(m_Documents.createObject(
            "import QtQuick 2.5\nimport com.halvorn.qmlcomponents 1.0\nItem { " + Body + " }\n"));
    }

    qmlcomponentstest::TQmlDocumentFixture m_Documents;
};

TEST_F(RegistrationRowsTest, TypesOnlyForTheirEnumerationsRefuseCreation)
{
    const QStringList Names = { "ActionButton", "ButtonBar", "OutfitDialogController", "CyclopediaDialogController",
        "MonsterDialogController", "CharacterInfoDialogController", "AchievementController",
        "OptionsMenuDialogController", "BattleListController", "SocialDialogController", "FriendsInvitesController",
        "FriendsBadgesController", "FriendsFriendListController", "NewsDialogController", "HotkeyOptions",
        "StatusBarController", "MarketCoinTransactionDetailsDialogController", "QmlChildTransaction",
        "CharacterInformationModelData", "OutfitMountSummonSkinsListDataModelSortFilterProxy", "TitlesModel",
        "PreyDialogController", "ExaltationForgeDialogController", "SkillWheelDialogController",
        "SkillWheelPresetManagmentDialogController", "HighscoresDialogController", "CreatureTrackerWidgetController",
        "MessageDialogController" };
    // One document per name, because a single refused type makes the whole document fail and would
    // hide the outcome for the rest.
    for (const QString& Name : Names) {
        EXPECT_EQ(documentOfRows("property var value: " + Name + " {}"), nullptr) << Name.toStdString();
        // A null root alone would also result from a misspelt or unregistered name. The text
        // proves that the type is known and was refused on purpose.
        EXPECT_TRUE(m_Documents.m_LastError.contains("Only exported for enum values")) << Name.toStdString();
    }
}

TEST_F(RegistrationRowsTest, EnumerationsReadThroughTheQmlNames)
{
    struct Case
    {
        const char* expression;
        int value;
    };
    // Pins the numbers as QML sees them, so reordering an enumeration on the C++ side shows up
    // here. Some rows go through the enumeration's name, as in EManageMode.ImportPreset, and
    // others straight through the type.
    const std::vector<Case> Cases = {
        { "ButtonBar.SKILLS_WIDGET", 0 },
        { "ButtonBar.HIGHSCORES_DIALOG", 23 },
        { "PreyRenderInfo.LOCK_PREY", 2 },
        { "SkillsWidgetEntryData.CAPTION", 3 },
        { "TOffer.STATE_NEW", 1 },
        { "TOfferVisualisation.VISUALISATION_BOTH_GENDER_OUTFITS", 4 },
        { "THistoryEntry.TRANSACTION_TYPE_GIFT_OR_REFUND", 2 },
        { "StatusBarController.Compact", 1 },
        { "BattleListController.EBattleListWidgetFilterKey.HIDE_MONSTERS", 6 },
        { "SkillWheelPresetManagmentDialogController.EManageMode.ImportPreset", 3 },
        { "OptionsMenuDialogController.UISounds", 20 },
        { "SocialDialogController.CloseFriend", 3 },
        { "PreyDialogController.Finished", 5 },
        { "CreatureTrackerWidgetController.Bosstiary", 1 },
        { "FriendsFriendListController.EShowFilter.ShowContacts", 3 },
        { "CyclopediaDialogController.BossSlots", 8 },
        { "ActionButton.COUNTER_COOLDOWN", 2 },
        { "HotkeyOptions.CustomHotkeys", 2 },
        { "MinimapRenderer.LocalMinimap", 2 },
    };
    for (const Case& Row : Cases) {
        const auto pRoot = documentOfRows(QString("property int value: ") + Row.expression);
        // Fatal, because the next line dereferences the root; the first row that fails to load
        // ends the test.
        ASSERT_NE(pRoot, nullptr) << Row.expression << ": " << m_Documents.m_LastError.toStdString();
        EXPECT_EQ(pRoot->property("value").toInt(), Row.value) << Row.expression;
    }
}

TEST_F(RegistrationRowsTest, CreatableDataTypesStartEmpty)
{
    // The outfit, offer and info values are created inline, so one type that cannot be created
    // leaves no root at all. "head" is a binding through outfit.colors, which also proves that the
    // nested object exists.
    const auto pRoot
        = documentOfRows("property var outfit: Outfit {}\n property int head: outfit.colors.headColorIndex\n"
                         " Minimap { objectName: \"minimap\" }\n"
                         " property var offer: TOffer {}\n property var info: PreyRenderInfo {}");
    ASSERT_NE(pRoot, nullptr) << m_Documents.m_LastError.toStdString();
    EXPECT_EQ(pRoot->property("head").toInt(), 0);
    auto* pMinimap = pRoot->findChild<QQuickItem*>("minimap");
    ASSERT_NE(pMinimap, nullptr);
    // The document sets neither property. A plain QQuickItem ignores hover events and transforms
    // around its centre, so both values come from the Minimap type itself.
    EXPECT_TRUE(pMinimap->acceptHoverEvents());
    EXPECT_EQ(pMinimap->transformOrigin(), QQuickItem::TopLeft);
}

TEST_F(RegistrationRowsTest, ImageLensHelpTargetSelectionAndMapRendererItemsAreCreatable)
{
    const auto pRoot = documentOfRows(" DynamicallyLoadedImage { objectName: \"image\"; width: 40 }\n"
                                      " Lenshelp { objectName: \"spot\"; caption: \"Spot\" }\n"
                                      " ZarnoTargetSelection { objectName: \"target\" }\n"
                                      " MinimapRenderer { objectName: \"map\" }\n");
    ASSERT_NE(pRoot, nullptr) << m_Documents.m_LastError.toStdString();
    auto* pImage = pRoot->findChild<QQuickItem*>("image");
    ASSERT_NE(pImage, nullptr);
    // Only width is set in the document; sourceImageSize must follow it to 40.
    EXPECT_EQ(pImage->property("sourceImageSize").toInt(), 40);
    EXPECT_EQ(pImage->property("bigSize64").toInt(), 64);
    EXPECT_EQ(pRoot->findChild<QQuickItem*>("spot")->property("caption").toString(), QStringLiteral("Spot"));
    EXPECT_NE(pRoot->findChild<QQuickItem*>("target"), nullptr);
    auto* pMap = pRoot->findChild<QQuickItem*>("map");
    ASSERT_NE(pMap, nullptr);
    // The map gets nothing but an object name, so these are its starting values, including a
    // camera object that exists without being assigned.
    EXPECT_EQ(pMap->property("levelSeparator").toInt(), 0);
    EXPECT_TRUE(pMap->property("showAreaCaptions").toBool());
    EXPECT_NE(pMap->property("camera").value<QObject*>(), nullptr);
}

} // namespace

// Loads both renderers with content but without a storage: their properties must still take what
// the document gives, while the bounding rectangle stays null. Documents is declared before the
// root so that the items are destroyed ahead of their engine.
TEST(RegistrationRendererRowsTest, RenderersAreCreatableAndDrawNothingWithoutAStorage)
{
    qmlcomponentstest::registerModuleOnce();
    qmlcomponentstest::TQmlDocumentFixture Documents;
    const std::unique_ptr<QObject> pRoot(
        Documents.createObject("import QtQuick 2.5\nimport com.halvorn.qmlcomponents 1.0\nItem {\n"
                               " AppearanceInstanceRenderer { objectName: \"list\"; center: true;"
                               " appearanceInstances: [ ObjectAppearanceInstance { typeid: 100 } ] }\n"
                               " SingleObjecAppearanceInstanceRenderer { objectName: \"single\"; typeid: 100;"
                               " liquidType: ObjectAppearanceInstance.WATER }\n}\n"));
    ASSERT_NE(pRoot, nullptr) << Documents.m_LastError.toStdString();
    auto* pList = pRoot->findChild<QQuickItem*>("list");
    auto* pSingle = pRoot->findChild<QQuickItem*>("single");
    ASSERT_TRUE(pList && pSingle);
    EXPECT_EQ(pList->property("scaleFactor").toFloat(), 1.0F);
    EXPECT_TRUE(pList->property("center").toBool());
    EXPECT_EQ(pSingle->property("typeid").toInt(), 100);
    // The document assigns ObjectAppearanceInstance.WATER, which arrives as 1.
    EXPECT_EQ(pSingle->property("liquidType").toInt(), 1);
    EXPECT_TRUE(pList->property("completeBoundingRect").toRect().isNull()) << "no storage, nothing drawn";
    QString RaceName;
    // invokeMethod looks the method up by name and argument types and returns false when nothing
    // matches, so the assertion also checks that QML can call it. The expected text goes through
    // qtTrId as well, which keeps the comparison independent of the loaded translation.
    ASSERT_TRUE(QMetaObject::invokeMethod(pList, "getRaceName", Q_RETURN_ARG(QString, RaceName), Q_ARG(int, 0)));
    EXPECT_EQ(RaceName, qtTrId("monsters_unknown_name"));
}

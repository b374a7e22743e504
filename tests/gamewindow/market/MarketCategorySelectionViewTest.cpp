#include "StyleColour.h"
#include "support/TStagedViewTest.h"
#include "support/ViewRows.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

namespace {

// The category list and object list of the market, the depot search and the cyclopedia's objects, with three
// categories of our own that arrive after the view is made (as a controller's categories do) or with it.
class MarketCategorySelectionViewTest : public testsupport::TStagedViewTest
{
protected:
    void SetUp() override { collectWarnings(m_Engine, m_Warnings); }
    void TearDown() override { EXPECT_TRUE(m_Warnings.isEmpty()) << m_Warnings.join('\n').toStdString(); }

    // Returns the root, which stays owned by m_pRoot, or null after a recorded failure. A second
    // call in the same test replaces the former root, so pointers taken from the earlier view are
    // no longer valid.
    QQuickItem* load(bool CategoriesLater)
    {
        QQmlComponent Component(&m_Engine);
        Component.setData(QByteArray(R"(
            import QtQuick 2.15
            import "qrc:/qml"
            Item {
                property bool later: false
                property int selections: 0
                property int lastCategory: -1
                QtObject { id: armours; property string text: "Armours"; property int categoryIdentifier: 1 }
                QtObject { id: boots; property string text: "Boots"; property int categoryIdentifier: 3 }
                QtObject { id: food; property string text: "Food"; property int categoryIdentifier: 6 }
                MarketCategorySelection {
                    objectName: "selection"
                    width: 300
                    height: 400
                    categories: later ? [] : [armours, boots, food]
                    onCategorySelected: { selections += 1; lastCategory = categoryId }
                }
                function arrive() { later = false }
            })"),
            QUrl(QStringLiteral("qrc:/qml/MarketCategorySelectionViewTest.qml")));
        // Creation is split in two because bindings are first evaluated in completeCreate().
        // Setting "later" in between lets the categories binding see the wanted value from the
        // start; with a plain create() the list would begin with three categories in both cases.
        m_pRoot.reset(qobject_cast<QQuickItem*>(Component.beginCreate(m_Engine.rootContext())));
        if (!m_pRoot) {
            ADD_FAILURE() << Component.errorString().toStdString();
            return nullptr;
        }
        m_pRoot->setProperty("later", CategoriesLater);
        Component.completeCreate();
        // This sets only the visual parent; the window's content item does not take ownership, so
        // the unique_ptr remains the one to delete the root.
        m_pRoot->setParentItem(m_Window.contentItem());
        if (CategoriesLater) {
            // Turning "later" to false makes the categories binding run again, and the list goes
            // from no entries to three while the view already exists.
            QMetaObject::invokeMethod(m_pRoot.get(), "arrive");
        }
        return m_pRoot.get();
    }

    QQuickItem* categoryList() const { return m_pRoot->findChild<QQuickItem*>(QStringLiteral("categoryList")); }

    // Members are destroyed in reverse order: the root goes first, then the window, then the
    // engine, and the list of warnings last.
    QStringList m_Warnings;
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::unique_ptr<QQuickItem> m_pRoot;
};

} // namespace

// Categories that come with the view or after it: no row reads as chosen and no category is asked for until the
// player chooses one; the chosen row then asks for its category.
TEST_F(MarketCategorySelectionViewTest, NoCategoryLooksChosenUntilOneIsChosen)
{
    for (const bool Later : { false, true }) {
        QQuickItem* pRoot = load(Later);
        ASSERT_NE(pRoot, nullptr);
        ASSERT_NE(categoryList(), nullptr);
        EXPECT_EQ(categoryList()->property("count").toInt(), 3) << Later;
        // The -1 matters most for late categories: a list that picks its first row when entries
        // arrive would show 0 here and ask for category 1.
        EXPECT_EQ(categoryList()->property("currentIndex").toInt(), -1) << Later;
        EXPECT_EQ(pRoot->property("selections").toInt(), 0) << Later;

        QQuickItem* pSelection = pRoot->findChild<QQuickItem*>(QStringLiteral("selection"));
        // The argument is a row, not an identifier. Row 1 is Boots with identifier 3, so a mix-up
        // of the two would report 1 as the last category.
        ASSERT_TRUE(QMetaObject::invokeMethod(pSelection, "selectCategoryAndFilter", Q_ARG(QVariant, 1)));
        EXPECT_EQ(categoryList()->property("currentIndex").toInt(), 1) << Later;
        EXPECT_EQ(pRoot->property("selections").toInt(), 1) << Later;
        EXPECT_EQ(pRoot->property("lastCategory").toInt(), 3) << Later;
    }
}

// The chosen category stands in the selection colour, as the chosen row of every other list does; no other row does.
TEST_F(MarketCategorySelectionViewTest, TheChosenCategoryStandsInTheSelectionColour)
{
    QQuickItem* pRoot = load(false);
    ASSERT_NE(pRoot, nullptr);
    QQuickItem* pList = categoryList();
    ASSERT_NE(pList, nullptr);
    const QString Highlight = QStringLiteral("categoryHighlight");
    EXPECT_EQ(testsupport::viewRowsShowing(pList, 3, Highlight), QList<int> {});
    QQuickItem* pSelection = pRoot->findChild<QQuickItem*>(QStringLiteral("selection"));
    // Two rows in turn show that the mark moves: after row 2 is chosen, row 1 must have lost it.
    for (const int Row : { 1, 2 }) {
        SCOPED_TRACE(Row);
        ASSERT_TRUE(QMetaObject::invokeMethod(pSelection, "selectCategoryAndFilter", Q_ARG(QVariant, Row)));
        // This has to be an ASSERT, since the mark looked up next is used without a null check.
        ASSERT_EQ(testsupport::viewRowsShowing(pList, 3, Highlight), QList<int> { Row });
        QQuickItem* pMark = zarno::qmlcomponents::findDescendantItem(testsupport::viewRowItem(pList, Row), Highlight);
        EXPECT_EQ(
            pMark->property("color").value<QColor>(), gamewindowtest::styleColour(pMark, "selectionBackgroundColor"));
    }
}

// The store's navigation marks its chosen category, and a chosen subcategory, in the selection colour too.
TEST_F(MarketCategorySelectionViewTest, TheStoresChosenCategoryStandsInTheSelectionColour)
{
    QQmlComponent Component(&m_Engine);
    Component.setData(QByteArray(R"(
        import QtQuick 2.15
        import "qrc:/qml"
        StoreCategoryWithSubcategory {
            id: group
            property QtObject dayPasses: QtObject {
                property string name: "Day Passes"
                property var imageIdentifiers: []
            }
            controller: QtObject {
                property string selectedCategoryName: ""
                property var dynamicallyLoadedImageManager: null
                function selectCategory(Name) { selectedCategoryName = Name }
            }
            category: QtObject {
                property string name: "Ferry Passes"
                property var imageIdentifiers: []
                property var subcategoryList: [group.dayPasses]
            }
        })"),
        QUrl(QStringLiteral("qrc:/qml/StoreCategoryViewTest.qml")));
    std::unique_ptr<QQuickItem> pGroup(qobject_cast<QQuickItem*>(Component.create(m_Engine.rootContext())));
    ASSERT_NE(pGroup, nullptr) << Component.errorString().toStdString();
    // The group is a local variable, so it is deleted before the fixture's window and engine.
    pGroup->setParentItem(m_Window.contentItem());
    auto* pController = pGroup->property("controller").value<QObject*>();
    ASSERT_NE(pController, nullptr);
    // The buttons of the group that show the highlight, by their names.
    const auto highlighted = [&pGroup] {
        QStringList Names;
        // The search finds the hidden highlights too, so visibility decides which buttons count as
        // chosen.
        for (QQuickItem* pMark :
            zarno::qmlcomponents::findDescendantItems(pGroup.get(), QStringLiteral("categoryHighlight"))) {
            if (pMark->isVisible()) {
                const QVariant Entry = pMark->parentItem()->property("entry");
                const auto* pEntry = Entry.value<QObject*>();
                // A highlight whose parent has no entry object is listed as "?", which makes the
                // comparison of names fail readably instead of reading through a null pointer.
                Names.append(pEntry != nullptr ? pEntry->property("name").toString() : QStringLiteral("?"));
                // The colour is checked inside the helper, so each call that lists names also
                // verifies the colour of each visible mark.
                EXPECT_EQ(pMark->property("color").value<QColor>(),
                    gamewindowtest::styleColour(pMark, "selectionBackgroundColor"));
            }
        }
        return Names;
    };
    EXPECT_EQ(highlighted(), QStringList {});
    // The category comes first and its subcategory second; as the whole list is compared, choosing
    // Day Passes must also take the mark off Ferry Passes.
    for (const char* pName : { "Ferry Passes", "Day Passes" }) {
        SCOPED_TRACE(pName);
        pController->setProperty("selectedCategoryName", QString::fromLatin1(pName));
        EXPECT_EQ(highlighted(), QStringList { QString::fromLatin1(pName) });
    }
}

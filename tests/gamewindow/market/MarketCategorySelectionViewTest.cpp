#include "support/TStagedViewTest.h"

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
        m_pRoot.reset(qobject_cast<QQuickItem*>(Component.beginCreate(m_Engine.rootContext())));
        if (!m_pRoot) {
            ADD_FAILURE() << Component.errorString().toStdString();
            return nullptr;
        }
        m_pRoot->setProperty("later", CategoriesLater);
        Component.completeCreate();
        m_pRoot->setParentItem(m_Window.contentItem());
        if (CategoriesLater) {
            QMetaObject::invokeMethod(m_pRoot.get(), "arrive");
        }
        return m_pRoot.get();
    }

    QQuickItem* categoryList() const { return m_pRoot->findChild<QQuickItem*>(QStringLiteral("categoryList")); }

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
        EXPECT_EQ(categoryList()->property("currentIndex").toInt(), -1) << Later;
        EXPECT_EQ(pRoot->property("selections").toInt(), 0) << Later;

        QQuickItem* pSelection = pRoot->findChild<QQuickItem*>(QStringLiteral("selection"));
        ASSERT_TRUE(QMetaObject::invokeMethod(pSelection, "selectCategoryAndFilter", Q_ARG(QVariant, 1)));
        EXPECT_EQ(categoryList()->property("currentIndex").toInt(), 1) << Later;
        EXPECT_EQ(pRoot->property("selections").toInt(), 1) << Later;
        EXPECT_EQ(pRoot->property("lastCategory").toInt(), 3) << Later;
    }
}

#include "qmlcomponents/QuickItemSearch.h"
#include "QmlDocumentFixture.h"

#include <gtest/gtest.h>

#include <QQuickItem>

#include <memory>

namespace {

// Areas named by what each case is about; Rectangles stand for other items in between.
const char* const ITEM_SEARCH_DOCUMENT = R"(
import QtQuick 2.5

Item {
    width: 400; height: 400
    Item {
        objectName: "holder"; width: 400; height: 400
        DropArea { objectName: "earlierTwin"; x: 0; y: 0; width: 50; height: 50; keys: [ "a" ] }
        DropArea { objectName: "laterTwin"; x: 0; y: 0; width: 50; height: 50; keys: [ "a" ] }
        DropArea { objectName: "raised"; x: 100; y: 0; width: 50; height: 50; z: 2; keys: [ "a" ] }
        DropArea { objectName: "lowered"; x: 100; y: 0; width: 50; height: 50; z: 1; keys: [ "a" ] }
        DropArea {
            objectName: "parentArea"; x: 200; y: 0; width: 100; height: 100; keys: [ "a" ]
            DropArea { objectName: "childArea"; x: 0; y: 0; width: 50; height: 50; keys: [ "a" ] }
        }
        Item {
            objectName: "hiddenParent"; x: 0; y: 100; width: 50; height: 50; visible: false
            DropArea { objectName: "hiddenChild"; width: 50; height: 50; keys: [ "a" ] }
        }
        Item {
            objectName: "disabledParent"; x: 100; y: 100; width: 50; height: 50; enabled: false
            DropArea { objectName: "disabledChild"; width: 50; height: 50; keys: [ "a" ] }
        }
        DropArea { objectName: "withoutKeys"; x: 0; y: 200; width: 50; height: 50 }
        DropArea { objectName: "underOtherKeys"; x: 100; y: 200; width: 50; height: 50; keys: [ "a" ] }
        DropArea { objectName: "otherKeys"; x: 100; y: 200; width: 50; height: 50; keys: [ "b", "A" ] }
        Rectangle { objectName: "coverNotAnArea"; x: 200; y: 200; width: 50; height: 50; z: 5 }
        DropArea { objectName: "underCover"; x: 200; y: 200; width: 50; height: 50; keys: [ "a" ] }
    }
}
)";

class QuickItemSearchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pRoot.reset(qobject_cast<QQuickItem*>(m_Fixture.createObject(QString::fromLatin1(ITEM_SEARCH_DOCUMENT))));
        ASSERT_NE(m_pRoot, nullptr) << m_Fixture.m_LastError.toStdString();
    }
    QString found(QPointF Point, const QStringList& Keys) const
    {
        QQuickItem* pFound = zarno::qmlcomponents::findTopmostItemOfClassAcceptingKeys(
            Point, m_pRoot->childItems(), "QQuickDropArea", Keys);
        return pFound != nullptr ? pFound->objectName() : QStringLiteral("none");
    }

    qmlcomponentstest::TQmlDocumentFixture m_Fixture;
    std::unique_ptr<QQuickItem> m_pRoot;
};

TEST_F(QuickItemSearchTest, TheTopmostAcceptingAreaUnderThePoint)
{
    const QStringList A { "a" };
    const struct
    {
        QPointF point;
        QStringList keys;
        const char* expected;
    } Rows[] = {
        { { 10, 10 }, A, "laterTwin" },
        { { 110, 10 }, A, "raised" },
        { { 210, 10 }, A, "childArea" },
        { { 260, 60 }, A, "parentArea" },
        { { 10, 110 }, A, "none" },
        { { 110, 110 }, A, "none" },
        { { 10, 210 }, A, "none" },
        { { 10, 210 }, {}, "withoutKeys" },
        { { 110, 210 }, A, "underOtherKeys" },
        { { 110, 210 }, { "b" }, "otherKeys" },
        { { 210, 210 }, A, "underCover" },
        { { 390, 390 }, A, "none" },
    };
    for (const auto& Row : Rows) {
        EXPECT_EQ(found(Row.point, Row.keys), QString::fromLatin1(Row.expected))
            << Row.point.x() << "," << Row.point.y() << " keys " << Row.keys.join(',').toStdString();
    }
}

TEST_F(QuickItemSearchTest, AClippingParentHidesWhatLiesOutsideIt)
{
    QQuickItem* pHolder = zarno::qmlcomponents::findDescendantItem(m_pRoot.get(), QStringLiteral("holder"));
    pHolder->setSize(QSizeF(150, 400));
    pHolder->setClip(true);
    EXPECT_EQ(found({ 210, 10 }, { "a" }), QStringLiteral("none"));
    EXPECT_EQ(found({ 110, 10 }, { "a" }), QStringLiteral("raised"));
}

TEST_F(QuickItemSearchTest, ClassesAreMatchedThroughTheirBases)
{
    QQuickItem* pArea = zarno::qmlcomponents::findDescendantItem(m_pRoot.get(), QStringLiteral("laterTwin"));
    EXPECT_TRUE(zarno::qmlcomponents::inheritsClassName(pArea, "QQuickDropArea"));
    EXPECT_TRUE(zarno::qmlcomponents::inheritsClassName(pArea, "QQuickItem"));
    EXPECT_FALSE(zarno::qmlcomponents::inheritsClassName(pArea, "QQuickDrop"));
    EXPECT_FALSE(zarno::qmlcomponents::inheritsClassName(nullptr, "QQuickItem"));
    QQuickItem* pCover
        = zarno::qmlcomponents::findTopmostItemOfClass({ 210, 210 }, m_pRoot->childItems(), "QQuickItem");
    EXPECT_EQ(pCover->objectName(), QStringLiteral("coverNotAnArea"));
}

} // namespace

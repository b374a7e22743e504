/*
 * Runs the item searches against real Qt Quick trees built from two inline documents. SetUp loads
 * the first, whose overlapping, hidden, disabled and keyed areas serve the searches by point. The
 * tests of searches by name and by class load the second themselves and tell its like-named items
 * apart by their tag property. Most expectations sit in tables of rows, where a null result is
 * turned into the word "none" or an empty string so that a mismatch prints readably.
 */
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

// Items named alike at several depths, made by a repeater too; each tells itself apart by its tag. The root shares
// the name but is no descendant of itself.
const char* const NAMED_ITEMS_DOCUMENT = R"(
import QtQuick 2.5

Item {
    objectName: "cell"; property string tag: "root"
    Item {
        objectName: "cell"; property string tag: "outer"
        Item { objectName: "cell"; property string tag: "inner" }
    }
    Column {
        Repeater {
            model: [ "madeFirst", "madeSecond" ]
            Item { objectName: "cell"; property string tag: modelData }
        }
    }
    Item { objectName: "cellar"; property string tag: "longerName" }
    Item { objectName: "Cell"; property string tag: "otherCase" }
    Item { objectName: "cell"; property string tag: "hidden"; visible: false }
}
)";

// Google Test builds a new instance for each test, so each gets its own engine and item tree. That
// lets the clipping test resize an item without disturbing the others.
class QuickItemSearchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The fixture hands over the root, so the unique_ptr owns it from here. A document that
        // fails to load gives null, and the fatal assertion in SetUp then keeps the test body from
        // running on it.
        m_pRoot.reset(qobject_cast<QQuickItem*>(m_Fixture.createObject(QString::fromLatin1(ITEM_SEARCH_DOCUMENT))));
        ASSERT_NE(m_pRoot, nullptr) << m_Fixture.m_LastError.toStdString();
    }
    // Starts from the root's children, so the root itself is not a candidate. The object name
    // stands for the item found, which is why each area in the document carries its own.
    QString found(QPointF Point, const QStringList& Keys) const
    {
        QQuickItem* pFound = zarno::qmlcomponents::findTopmostItemOfClassAcceptingKeys(
            Point, m_pRoot->childItems(), "QQuickDropArea", Keys);
        return pFound != nullptr ? pFound->objectName() : QStringLiteral("none");
    }

    // Declared before m_pRoot because members are destroyed in reverse order: the items go first,
    // while their engine is still alive.
    qmlcomponentstest::TQmlDocumentFixture m_Fixture;
    std::unique_ptr<QQuickItem> m_pRoot;
};

TEST_F(QuickItemSearchTest, TheTopmostAcceptingAreaUnderThePoint)
{
    const QStringList A { "a" };
    // How the rows decide: at (10, 10) the twins share place and z, so the later sibling wins; at
    // (110, 10) z 2 beats z 1 although "raised" is declared first. "childArea" spans x 200 to 250
    // and y 0 to 50, so (210, 10) hits it while (260, 60) is left to its parent. A hidden or
    // disabled parent rules out its child. An area without keys answers an empty request but not
    // "a". At (110, 210) the upper area holds "b" and "A", so a request for "a" passes through it
    // to the one below: keys are case-sensitive.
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
    // At full width (210, 10) finds "childArea". With the holder cut to 150 and clipping, that
    // point lies outside it and nothing is found, while "raised", spanning x 100 to 150, still
    // answers at 110.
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
    // "QQuickDrop" is only the beginning of the real class name, so this row fails if matching is
    // ever loosened to prefixes. The null item below must give false rather than be dereferenced.
    EXPECT_FALSE(zarno::qmlcomponents::inheritsClassName(pArea, "QQuickDrop"));
    EXPECT_FALSE(zarno::qmlcomponents::inheritsClassName(nullptr, "QQuickItem"));
    // The same point gave "underCover" in the key search. Here the Rectangle qualifies too,
    // through its base class QQuickItem, and its z of 5 puts it on top.
    QQuickItem* pCover
        = zarno::qmlcomponents::findTopmostItemOfClass({ 210, 210 }, m_pRoot->childItems(), "QQuickItem");
    EXPECT_EQ(pCover->objectName(), QStringLiteral("coverNotAnArea"));
}

TEST_F(QuickItemSearchTest, EveryDescendantOfTheNameInTheOrderOfTheFirstMatchSearch)
{
    const std::unique_ptr<QQuickItem> pNamed(
        qobject_cast<QQuickItem*>(m_Fixture.createObject(QString::fromLatin1(NAMED_ITEMS_DOCUMENT))));
    ASSERT_NE(pNamed, nullptr) << m_Fixture.m_LastError.toStdString();
    // Tags are listed parent before child and sibling after sibling: "outer", then "inner" within
    // it, then the repeater's two items. The hidden item counts here, unlike in the search by
    // point, and the root's own tag is absent. "cel" and "Cell" show that names must match whole
    // and in case.
    const struct
    {
        const char* name;
        const char* tags;
    } Rows[] = {
        { "cell", "outer,inner,madeFirst,madeSecond,hidden" },
        { "cellar", "longerName" },
        { "Cell", "otherCase" },
        { "cel", "" },
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.name);
        const QString Name = QString::fromLatin1(Row.name);
        const QList<QQuickItem*> Found = zarno::qmlcomponents::findDescendantItems(pNamed.get(), Name);
        QStringList Tags;
        for (const QQuickItem* pItem : Found) {
            Tags << pItem->property("tag").toString();
        }
        EXPECT_EQ(Tags.join(QLatin1Char(',')).toStdString(), Row.tags);
        // value(0) gives null for an empty list, so this also holds for "cel", where the single
        // search finds nothing.
        EXPECT_EQ(Found.value(0), zarno::qmlcomponents::findDescendantItem(pNamed.get(), Name));
    }
}

// The class search takes base classes too, leaves out the root and keeps the depth-first order.
TEST_F(QuickItemSearchTest, EveryDescendantOfAClassOrItsBaseClasses)
{
    const std::unique_ptr<QQuickItem> pNamed(
        qobject_cast<QQuickItem*>(m_Fixture.createObject(QString::fromLatin1(NAMED_ITEMS_DOCUMENT))));
    ASSERT_NE(pNamed, nullptr) << m_Fixture.m_LastError.toStdString();
    // With two classes asked for, the result follows the tree and not the request: the Column
    // comes before its Repeater although it is named second. The QQuickItem row walks outer,
    // inner, Column, the two made items, Repeater, then the last three siblings, nine in total.
    const struct
    {
        QStringList classes;
        const char* found;
    } Rows[] = {
        { { "QQuickColumn" }, "QQuickColumn" },
        { { "QQuickBasePositioner" }, "QQuickColumn" },
        { { "QQuickRepeater", "QQuickColumn" }, "QQuickColumn,QQuickRepeater" },
        { { "QQuickText" }, "" },
        // A repeater's items stand before the repeater among its parent's children.
        { { "QQuickItem" }, "QQuickItem,QQuickItem,QQuickColumn,QQuickItem,QQuickItem,QQuickRepeater,QQuickItem,"
                             "QQuickItem,QQuickItem" },
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.classes.join(QLatin1Char(' ')).toStdString());
        QStringList Found;
        for (const QQuickItem* pItem : zarno::qmlcomponents::findDescendantItemsOfClass(pNamed.get(), Row.classes)) {
            // An item that declares its own properties gets a generated class name with a suffix
            // after an underscore, such as QQuickItem_QML_3. Keeping the part before the first
            // underscore makes the names comparable.
            Found << QString::fromLatin1(pItem->metaObject()->className()).section(QLatin1Char('_'), 0, 0);
        }
        EXPECT_EQ(Found.join(QLatin1Char(',')).toStdString(), Row.found);
    }
}

TEST_F(QuickItemSearchTest, TheItemItselfWhenItHasTheNameElseItsFirstDescendantOfIt)
{
    const std::unique_ptr<QQuickItem> pNamed(
        qobject_cast<QQuickItem*>(m_Fixture.createObject(QString::fromLatin1(NAMED_ITEMS_DOCUMENT))));
    ASSERT_NE(pNamed, nullptr) << m_Fixture.m_LastError.toStdString();
    // The root is also named "cell" but this search skips it, so the result is the item tagged
    // "outer", which serves as a second starting point below.
    QQuickItem* pOuter = zarno::qmlcomponents::findDescendantItem(pNamed.get(), QStringLiteral("cell"));
    ASSERT_NE(pOuter, nullptr);
    // The first row is the difference from findDescendantItem: the root has the name, so it
    // answers itself. From "outer" the name "cellar" gives "none", because that item is a sibling
    // and the search does not climb. A null start also gives "none".
    const struct
    {
        QQuickItem* from;
        const char* name;
        const char* tag;
    } Rows[] = {
        { pNamed.get(), "cell", "root" },
        { pOuter, "cell", "outer" },
        { pNamed.get(), "cellar", "longerName" },
        { pNamed.get(), "Cell", "otherCase" },
        { pNamed.get(), "cel", "none" },
        { pOuter, "cellar", "none" },
        { nullptr, "cell", "none" },
    };
    for (const auto& Row : Rows) {
        const QQuickItem* pFound = zarno::qmlcomponents::findItemOrDescendant(Row.from, QString::fromLatin1(Row.name));
        EXPECT_EQ(pFound != nullptr ? pFound->property("tag").toString().toStdString() : "none", Row.tag)
            << Row.name << " from "
            << (Row.from != nullptr ? qPrintable(Row.from->property("tag").toString()) : "null");
    }
    EXPECT_EQ(zarno::qmlcomponents::findDescendantItem(nullptr, QStringLiteral("cell")), nullptr);
}

// The searches for every match answer a null root with nothing, as the single searches do.
TEST_F(QuickItemSearchTest, ANullRootHasNoDescendants)
{
    EXPECT_TRUE(zarno::qmlcomponents::findDescendantItems(nullptr, QStringLiteral("cell")).isEmpty());
    EXPECT_TRUE(zarno::qmlcomponents::findDescendantItemsOfClass(nullptr, { QStringLiteral("QQuickItem") }).isEmpty());
}

} // namespace

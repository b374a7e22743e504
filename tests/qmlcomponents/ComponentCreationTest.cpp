#include "qmlcomponents/ComponentCreation.h"
#include "QmlDocumentFixture.h"
#include "qmlcomponents/TQmlIncubatorWithCallbackOnReady.h"
#include "support/TLogCapture.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQuickItem>

#include <memory>
#include <stdexcept>

using namespace zarno::qmlcomponents;

namespace {

class ComponentCreationTest : public ::testing::Test
{
protected:
    qmlcomponentstest::TQmlDocumentFixture m_Documents;
    QObject m_Owner;
};

TEST_F(ComponentCreationTest, SyntaxErrorLogsOneCriticalLineAndThrowsTheErrorString)
{
    const QUrl Url = m_Documents.writeDocument("Broken.qml", "import QtQuick 2.5\nItem { width: }\n");
    const QString Expected = QQmlComponent(&m_Documents.m_Engine, Url).errorString();

    testsupport::TLogCapture Log;
    try {
        createQuickItemFromUrl(Url, &m_Documents.m_Engine, nullptr, &m_Owner);
        FAIL() << "no exception";
    } catch (const std::runtime_error& Error) {
        EXPECT_EQ(QString::fromStdString(Error.what()), Expected);
    }
    const QStringList Lines = Log.messages().filter("Component creation error for ");
    ASSERT_EQ(Lines.size(), 1);
    EXPECT_TRUE(Lines.front().contains(Url.url()));
    EXPECT_TRUE(m_Owner.children().isEmpty());
}

TEST_F(ComponentCreationTest, ItemBelongsToItsOwnerAndShowsInTheParentItemWhenGiven)
{
    const QUrl Url = m_Documents.writeDocument("Plain.qml", "import QtQuick 2.5\nItem {}\n");
    QQuickItem ParentItem;

    QQuickItem* pLoose = createQuickItemFromUrl(Url, &m_Documents.m_Engine, nullptr, &m_Owner);
    QQuickItem* pShown = createQuickItemFromUrl(Url, &m_Documents.m_Engine, &ParentItem, &m_Owner);

    EXPECT_EQ(pLoose->parent(), &m_Owner);
    EXPECT_EQ(pLoose->parentItem(), nullptr);
    EXPECT_EQ(pShown->parent(), &m_Owner);
    EXPECT_EQ(pShown->parentItem(), &ParentItem);
}

TEST_F(ComponentCreationTest, InitialPropertiesAreSeenByBindingsAndUnknownKeysBecomeDynamic)
{
    const QUrl Url = m_Documents.writeDocument("Bound.qml",
        "import QtQuick 2.5\nItem { property int value: 1; property int doubled: value * 2;"
        " property int seenOnCompletion: 0; Component.onCompleted: seenOnCompletion = value }\n");

    QQuickItem* pPlain = createQuickItemFromUrlWithProperties(Url, &m_Documents.m_Engine, nullptr, &m_Owner, {});
    QQuickItem* pItem = createQuickItemFromUrlWithProperties(
        Url, &m_Documents.m_Engine, nullptr, &m_Owner, { { "value", 4 }, { "extra", "x" } });

    EXPECT_EQ(pPlain->property("seenOnCompletion").toInt(), 1);
    EXPECT_EQ(pItem->property("seenOnCompletion").toInt(), 4);
    EXPECT_EQ(pItem->property("doubled").toInt(), 8);
    EXPECT_EQ(pItem->property("extra").toString(), "x");
    EXPECT_TRUE(pItem->dynamicPropertyNames().contains("extra"));
}

TEST_F(ComponentCreationTest, RootThatIsNoQuickItemIsDeletedAndReported)
{
    const QUrl Url
        = m_Documents.writeDocument("NotAnItem.qml", "import QtQml 2.2\nQtObject { objectName: \"lost\" }\n");

    try {
        createQuickItemFromUrl(Url, &m_Documents.m_Engine, nullptr, &m_Owner);
        FAIL() << "no exception";
    } catch (const std::runtime_error& Error) {
        EXPECT_TRUE(QString::fromStdString(Error.what()).contains("not a Qt Quick item"));
    }
    EXPECT_TRUE(m_Owner.children().isEmpty());
}

TEST_F(ComponentCreationTest, FailureDuringCompletionThrowsWithoutLogging)
{
    const QUrl Url
        = m_Documents.writeDocument("Required.qml", "import QtQuick 2.15\nItem { required property int needed }\n");

    testsupport::TLogCapture Log;
    EXPECT_THROW(createQuickItemFromUrl(Url, &m_Documents.m_Engine, nullptr, &m_Owner), std::runtime_error);
    EXPECT_TRUE(Log.messages().filter("Component creation error for ").isEmpty());
}

TEST_F(ComponentCreationTest, PlaceholderIsFoundAtAnyDepthAndMissingOneGivesNull)
{
    const QUrl Nested = m_Documents.writeDocument(
        "Nested.qml", "import QtQuick 2.5\nItem { Item { Item { Item { objectName: \"placeholder\" } } } }\n");
    const QUrl Without = m_Documents.writeDocument("Without.qml", "import QtQuick 2.5\nItem { Item {} }\n");

    QQuickItem* pNested = createQuickItemFromUrl(Nested, &m_Documents.m_Engine, nullptr, &m_Owner);
    QQuickItem* pWithout = createQuickItemFromUrl(Without, &m_Documents.m_Engine, nullptr, &m_Owner);

    ASSERT_NE(findPlaceholderItem(pNested), nullptr);
    EXPECT_EQ(findPlaceholderItem(pNested)->objectName(), "placeholder");
    EXPECT_EQ(findPlaceholderItem(pWithout), nullptr);
    EXPECT_EQ(findPlaceholderItem(nullptr), nullptr);
}

TEST_F(ComponentCreationTest, MouseShieldHidesItsShadeAndOffersAPlaceholder)
{
    QQuickItem ParentItem;
    QQuickItem* pShield = createMouseShield(&m_Documents.m_Engine, &ParentItem, &m_Owner);

    EXPECT_EQ(pShield->parentItem(), &ParentItem);
    EXPECT_FALSE(pShield->property("mouseShieldVisible").toBool());
    EXPECT_NE(findPlaceholderItem(pShield), nullptr);
}

TEST_F(ComponentCreationTest, IncubatorCallsBackOnceWhenReadyAndNeverOnError)
{
    struct Case
    {
        const char* document;
        int expectedCalls;
    };
    const std::vector<Case> Cases = {
        { "import QtQuick 2.5\nItem {}\n", 1 },
        { "import QtQuick 2.15\nItem { required property int needed }\n", 0 },
    };
    int Index = 0;
    for (const Case& Row : Cases) {
        const QUrl Url = m_Documents.writeDocument(QString("Incubated%1.qml").arg(++Index), Row.document);
        QQmlComponent Component(&m_Documents.m_Engine, Url);
        auto pIncubator = std::make_shared<TQmlIncubatorWithCallbackOnReady>();
        int Calls = 0;
        pIncubator->m_CallbackOnReady = [&Calls]() { ++Calls; };
        Component.create(*pIncubator);
        pIncubator->forceCompletion();
        EXPECT_EQ(Calls, Row.expectedCalls) << Row.document;
        delete pIncubator->object();
    }

    TQmlIncubatorWithCallbackOnReady Untouched;
    EXPECT_NO_THROW(Untouched.m_CallbackOnReady());
}

} // namespace

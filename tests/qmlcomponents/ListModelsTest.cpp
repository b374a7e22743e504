/*
 * Checks the list model that QML fills by columns, the sort and filter proxy over it, and the
 * helper that creates and wraps such models. Rows go in by column name or position and are read
 * back through roles or as whole maps, while signal spies record what was announced.
 * QAbstractItemModelTester watches the fixture's model, and the proxies in two tests, and aborts
 * the run when a model breaks Qt's rules for its signals and indexes. Other tests settle who owns
 * whom between a model and its proxy.
 */
#include "QmlDocumentFixture.h"
#include "qmlcomponents/TAbstractItemModelHelper.h"
#include "qmlcomponents/THelperProxyModel.h"
#include "qmlcomponents/TQmlDynamicAbstractListModel.h"
#include "qmlcomponents/TQmlSortFilterProxyModel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <memory>

using zarno::qmlcomponents::TAbstractItemModelHelper;
using zarno::qmlcomponents::THelperProxyModel;
using zarno::qmlcomponents::TQmlDynamicAbstractListModel;
using zarno::qmlcomponents::TQmlSortFilterProxyModel;

namespace {

// Columns become roles by position: with the columns "a" and "b", "a" is read at Qt::UserRole + 1
// and "b" at Qt::UserRole + 2.
constexpr int FirstColumnRoleOfTest = Qt::UserRole + 1;

class ListModelsTest : public ::testing::Test
{
protected:
    // The QML types have to be registered before a document imports the module, so this runs ahead
    // of the suite's first test.
    static void SetUpTestSuite() { qmlcomponentstest::registerModuleOnce(); }

    void SetUp() override
    {
        m_Model.setColumns({ "a", "b" });
        m_pTester = std::make_unique<QAbstractItemModelTester>(
            &m_Model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    TQmlDynamicAbstractListModel m_Model;
    // Declared after the model so that it is destroyed first; it watches the model through a
    // pointer.
    std::unique_ptr<QAbstractItemModelTester> m_pTester;
};

TEST_F(ListModelsTest, RowsTakeValuesByColumnNameOrPosition)
{
    // Row 0 names no "a" and an unknown "c": "a" stays invalid and "c" is dropped. In row 1 the
    // third value has no column and is dropped too, and in row 2 the missing "b" stays invalid.
    m_Model.appendRow({ { "b", 2 }, { "c", 3 } });
    m_Model.appendRowArray({ 1, 2, 3 });
    m_Model.appendRowArray({ 7 });

    ASSERT_EQ(m_Model.count(), 3);
    EXPECT_FALSE(m_Model.data(m_Model.index(0), FirstColumnRoleOfTest).isValid());
    EXPECT_EQ(m_Model.data(m_Model.index(0), FirstColumnRoleOfTest + 1), 2);
    EXPECT_FALSE(m_Model.data(m_Model.index(0), FirstColumnRoleOfTest + 2).isValid());
    EXPECT_EQ(m_Model.rowData(1), QVariantMap({ { "a", 1 }, { "b", 2 } }));
    EXPECT_FALSE(m_Model.rowData(2).value("b").isValid());
    // A column without a value still has its key in the map, so a reader can tell an empty column
    // from one that does not exist.
    EXPECT_TRUE(m_Model.rowData(0).contains("a"));
    // Row 3 equals the count and is thus just past the end; like -1 it gives an empty map.
    EXPECT_TRUE(m_Model.rowData(3).isEmpty());
    EXPECT_TRUE(m_Model.rowData(-1).isEmpty());
    EXPECT_EQ(m_Model.roleNames().value(FirstColumnRoleOfTest + 1), "b");
}

TEST_F(ListModelsTest, OverwriteAndRemoveIgnoreRowsOutsideTheModel)
{
    m_Model.appendRowArray({ 1, 2 });
    QSignalSpy Changes(&m_Model, &QAbstractItemModel::dataChanged);
    QSignalSpy Counts(&m_Model, &TQmlDynamicAbstractListModel::rowCountChanged);

    // The array is shorter than the row: only "a" becomes 9, and "b" keeps its 2.
    m_Model.overwriteRowArrayByIndex({ 9 }, 0);
    m_Model.overwriteRowArrayByIndex({ 9 }, 5);
    // Index 1 is the count, the first index outside the model.
    m_Model.removeRowByIndex(1);
    m_Model.removeRowByIndex(-1);

    // Only the overwrite of row 0 is announced. Calls outside the model change nothing and stay
    // silent.
    EXPECT_EQ(Changes.count(), 1);
    EXPECT_EQ(Counts.count(), 0);
    EXPECT_EQ(m_Model.rowData(0), QVariantMap({ { "a", 9 }, { "b", 2 } }));
    m_Model.removeRowByIndex(0);
    EXPECT_EQ(Counts.count(), 1);
    EXPECT_EQ(m_Model.count(), 0);
}

TEST_F(ListModelsTest, ClearAndNewColumnsAnnounceTheCount)
{
    QList<QString> Order;
    QObject::connect(&m_Model, &TQmlDynamicAbstractListModel::rowCountChanged, [&Order] { Order << "count"; });
    QObject::connect(&m_Model, &TQmlDynamicAbstractListModel::columnsChanged, [&Order] { Order << "columns"; });

    // The model is empty already, yet clear still announces the count.
    m_Model.clear();
    EXPECT_EQ(Order, QList<QString>({ "count" }));

    Order.clear();
    m_Model.appendRowArray({ 1, 2 });
    // Setting the columns it already has does nothing: the row stays and no signal follows.
    m_Model.setColumns({ "a", "b" });
    EXPECT_EQ(Order, QList<QString>({ "count" })); // the append only
    // Different columns drop the rows. The count is announced before the columns, so a listener to
    // columnsChanged has already heard that the count changed.
    m_Model.setColumns({ "x" });
    EXPECT_EQ(Order, QList<QString>({ "count", "count", "columns" }));
    EXPECT_EQ(m_Model.count(), 0);
    EXPECT_EQ(m_Model.roleNames().value(FirstColumnRoleOfTest), "x");
}

TEST_F(ListModelsTest, ProxyFromQmlSortsAndFiltersWithCallbacks)
{
    qmlcomponentstest::TQmlDocumentFixture Documents;
    // Declared before the root object, so the root is destroyed while the fixture that created it
    // still exists.
    std::unique_ptr<QObject> pRoot(Documents.createObject(R"(
        import QtQml 2.2
        import com.halvorn.qmlcomponents 1.0
        QtObject {
            property var model: QmlDynamicAbstractListModel { columns: ["x", "name"] }
            property var proxy: QmlSortFilterProxyModel {}
            function fill() {
                model.appendRowArray([3, "c"]); model.appendRowArray([1, "a"]); model.appendRowArray([2, "b"])
                proxy.sourceModel = model
            }
            function sortByX() { proxy.setSortCallback(function(left, right) { return left.x < right.x }) }
            function keepAbove1() { proxy.filterCallback = function(row) { return row.x > 1 } }
        })"));
    ASSERT_NE(pRoot, nullptr) << Documents.m_LastError.toStdString();
    auto* pProxy = pRoot->property("proxy").value<TQmlSortFilterProxyModel*>();
    ASSERT_NE(pProxy, nullptr);
    // Attached while the proxy has no source yet, so it also watches the source being set, the
    // sorting and the filtering.
    QAbstractItemModelTester ProxyTester(pProxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const auto column = [pProxy] {
        QVariantList Values;
        for (int Row = 0; Row < pProxy->rowCount(); ++Row) {
            // Reads the role of the first column, "x", in the order the proxy shows its rows.
            Values << pProxy->data(pProxy->index(Row, 0), FirstColumnRoleOfTest);
        }
        return Values;
    };

    QMetaObject::invokeMethod(pRoot.get(), "fill");
    // Without callbacks the proxy passes the rows on in source order.
    EXPECT_EQ(column(), QVariantList({ 3, 1, 2 }));
    QMetaObject::invokeMethod(pRoot.get(), "sortByX");
    // The sort callback answers whether left comes before right, and both arguments offer their
    // values by column name.
    EXPECT_EQ(column(), QVariantList({ 1, 2, 3 }));
    QMetaObject::invokeMethod(pRoot.get(), "keepAbove1");
    // The filter removes the row with x = 1 and leaves the sorted order of the others as it was.
    EXPECT_EQ(column(), QVariantList({ 2, 3 }));
    EXPECT_EQ(pProxy->count(), 2);
}

TEST_F(ListModelsTest, ProxyKeepsItsSourceWhenGivenAnotherKindOfModel)
{
    TQmlSortFilterProxyModel Proxy;
    QObject Owner;
    auto* pSource = new TQmlDynamicAbstractListModel(&Owner);
    Proxy.setSourceModelObject(pSource);
    QStandardItemModel Other;
    // Created after the first source was set, so it would count only a change made by the second
    // call.
    QSignalSpy Changes(&Proxy, &TQmlSortFilterProxyModel::sourceModelChanged);

    // A QStandardItemModel is an item model too, but not of the kind this proxy takes. The call
    // leaves the source and its owner alone and announces nothing.
    Proxy.setSourceModelObject(&Other);

    EXPECT_EQ(Proxy.sourceModelObject(), pSource);
    EXPECT_EQ(pSource->parent(), &Owner);
    EXPECT_EQ(Changes.count(), 0);
}

TEST_F(ListModelsTest, SortProxyOfAParentlessModelOwnsItWithoutALoop)
{
    TAbstractItemModelHelper Helper;
    // QPointer turns null when its object is deleted, which is how the test sees that the model
    // goes with its proxy.
    QPointer<QObject> pModel = Helper.createDynamicAbstractListModel({ "a" });
    QPointer<QObject> pProxy = Helper.createSortProxyModel(qobject_cast<TQmlDynamicAbstractListModel*>(pModel.data()));

    ASSERT_NE(pProxy, nullptr);
    // Exactly one of the two is the other's parent. With no owner of its own, the model becomes
    // the child, and the caller has only the proxy to delete.
    EXPECT_EQ(pModel->parent(), pProxy.data());
    EXPECT_EQ(pProxy->parent(), nullptr);
    delete pProxy.data();
    EXPECT_TRUE(pModel.isNull());

    // A model that already has an owner keeps it and takes the proxy as its child.
    QObject Owner;
    auto* pOwned = new TQmlDynamicAbstractListModel(&Owner);
    QObject* pChildProxy = Helper.createSortProxyModel(pOwned);
    EXPECT_EQ(pOwned->parent(), &Owner);
    // Here the direction is reversed: deleting Owner deletes the model, and the model takes the
    // proxy with it.
    EXPECT_EQ(pChildProxy->parent(), pOwned);
}

TEST_F(ListModelsTest, HelperProxyReadsWholeRowsOfANativeModel)
{
    m_Model.appendRowArray({ 1, "one" });
    TAbstractItemModelHelper Helper;
    auto* pProxy = qobject_cast<THelperProxyModel*>(Helper.wrapInHelperProxyModel(&m_Model));
    ASSERT_NE(pProxy, nullptr);
    // The proxy belongs to the model it wraps, so the test does not delete it.
    EXPECT_EQ(pProxy->parent(), &m_Model);
    QAbstractItemModelTester ProxyTester(pProxy, QAbstractItemModelTester::FailureReportingMode::Fatal);

    const QVariantMap Row = pProxy->sourceItemDataByRowIndex(0).toMap();
    EXPECT_EQ(Row.value("a"), 1);
    EXPECT_EQ(Row.value("b"), "one");
    // Takes an index of the source model, not one of the proxy. An unknown role name gives an
    // invalid value, as does a row outside the model when a whole row is read.
    EXPECT_EQ(pProxy->sourceDataByName(m_Model.index(0), "b"), "one");
    EXPECT_FALSE(pProxy->sourceDataByName(m_Model.index(0), "missing").isValid());
    EXPECT_FALSE(pProxy->sourceItemDataByRowIndex(-1).isValid());
}

} // namespace

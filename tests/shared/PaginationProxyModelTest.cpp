#include "shared/models/TPaginationProxyModel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStringListModel>

namespace {

QStringList rowNames(int Count)
{
    QStringList Names;
    for (int Row = 0; Row < Count; ++Row) {
        Names << QStringLiteral("row %1").arg(Row);
    }
    return Names;
}

// A proxy over a list of named rows, with 15 entries per page as the model starts.
class PaginationFixture : public ::testing::Test
{
protected:
    void SetUp() override { m_Proxy.setSourceModel(&m_Source); }

    void setRows(int Count) { m_Source.setStringList(rowNames(Count)); }

    QStringList shownRows() const
    {
        QStringList Rows;
        for (int Row = 0; Row < m_Proxy.rowCount(); ++Row) {
            Rows << m_Proxy.index(Row, 0).data().toString();
        }
        return Rows;
    }

    QStringListModel m_Source;
    shared::TPaginationProxyModel m_Proxy;
};

TEST_F(PaginationFixture, PassesTheModelTester)
{
    QAbstractItemModelTester Tester(&m_Proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    setRows(31);
    m_Proxy.setCurrentPage(3);
    m_Source.insertRows(0, 2);
    m_Source.removeRows(0, 10);
    m_Proxy.setEntriesPerPage(4);
    m_Proxy.setCurrentPage(2);
    m_Source.removeRows(0, m_Source.rowCount());
    EXPECT_EQ(m_Proxy.rowCount(), 0);
}

TEST_F(PaginationFixture, SplitsRowsIntoPages)
{
    EXPECT_EQ(m_Proxy.numberOfPages(), 1) << "no rows still make one page";
    EXPECT_FALSE(m_Proxy.hasNextPage());
    EXPECT_FALSE(m_Proxy.hasPreviousPage());

    setRows(31);
    EXPECT_EQ(m_Proxy.numberOfPages(), 3);
    EXPECT_EQ(m_Proxy.rowCount(), 15);
    EXPECT_TRUE(m_Proxy.hasNextPage());
    EXPECT_FALSE(m_Proxy.hasPreviousPage());

    m_Proxy.setCurrentPage(3);
    EXPECT_EQ(shownRows(), QStringList { "row 30" });
    EXPECT_FALSE(m_Proxy.hasNextPage());
    EXPECT_TRUE(m_Proxy.hasPreviousPage());
}

TEST_F(PaginationFixture, PageSettersStoreTruncatedValues)
{
    setRows(31);
    QSignalSpy Changes(&m_Proxy, &shared::TPaginationProxyModel::paginationDataChanged);
    struct TCase
    {
        const char* name;
        int entriesPerPage;
        int page;
        int expectedEntries;
        int expectedPage;
        int expectedRows;
    };
    const std::vector<TCase> Cases = {
        { "page 0 is page 1", 15, 0, 15, 1, 15 },
        { "a page past the end shows nothing", 15, 10, 15, 10, 0 },
        { "page 65537 wraps to 1", 15, 65537, 15, 1, 15 },
        { "256 entries wrap to 0, stored as 1", 256, 2, 1, 2, 1 },
        { "300 entries store 44", 300, 1, 44, 1, 31 },
        { "0 entries store 1", 0, 31, 1, 31, 1 },
    };
    for (const TCase& Case : Cases) {
        m_Proxy.setEntriesPerPage(Case.entriesPerPage);
        m_Proxy.setCurrentPage(Case.page);
        EXPECT_EQ(m_Proxy.entriesPerPage(), Case.expectedEntries) << Case.name;
        EXPECT_EQ(m_Proxy.currentPage(), Case.expectedPage) << Case.name;
        EXPECT_EQ(m_Proxy.rowCount(), Case.expectedRows) << Case.name;
    }
    m_Proxy.setEntriesPerPage(15);
    m_Proxy.setCurrentPage(10);
    EXPECT_FALSE(m_Proxy.hasNextPage());
    EXPECT_TRUE(m_Proxy.hasPreviousPage());

    Changes.clear();
    m_Proxy.setCurrentPage(10);
    m_Proxy.setEntriesPerPage(15);
    EXPECT_EQ(Changes.count(), 0) << "setting the same values changes nothing";
}

TEST_F(PaginationFixture, RemovingRowsNeverLeavesThePagePastTheEnd)
{
    setRows(31);
    m_Proxy.setCurrentPage(3);
    m_Source.removeRows(29, 2);
    EXPECT_EQ(m_Proxy.currentPage(), 2);
    EXPECT_EQ(m_Proxy.numberOfPages(), 2);
    EXPECT_EQ(m_Proxy.rowCount(), 14);

    m_Source.removeRows(0, 13);
    EXPECT_EQ(m_Proxy.currentPage(), 2) << "16 rows still fill two pages";
    m_Source.removeRows(0, 1);
    EXPECT_EQ(m_Proxy.currentPage(), 1);
    EXPECT_EQ(m_Proxy.rowCount(), 15);

    m_Proxy.setCurrentPage(5);
    m_Source.removeRows(0, 15);
    EXPECT_EQ(m_Proxy.currentPage(), 1) << "no rows left: back to the first page";
}

TEST_F(PaginationFixture, InsertingRowsKeepsThePage)
{
    setRows(16);
    m_Proxy.setCurrentPage(2);
    QSignalSpy Changes(&m_Proxy, &shared::TPaginationProxyModel::paginationDataChanged);
    m_Source.insertRows(0, 15);
    EXPECT_EQ(m_Proxy.currentPage(), 2);
    EXPECT_EQ(m_Proxy.numberOfPages(), 3);
    EXPECT_EQ(m_Proxy.rowCount(), 15);
    EXPECT_GE(Changes.count(), 1);
}

TEST_F(PaginationFixture, RowDataMapsRoleNames)
{
    setRows(20);
    m_Proxy.setCurrentPage(2);
    const QVariantMap Data = m_Proxy.rowData(m_Proxy.index(0, 0));
    EXPECT_EQ(Data.value("display").toString(), "row 15");
    EXPECT_EQ(Data.value("edit").toString(), "row 15");
    EXPECT_TRUE(Data.contains("toolTip"));
    EXPECT_TRUE(m_Proxy.rowData(QModelIndex()).isEmpty());
}

TEST_F(PaginationFixture, ChangingTheSourceLeavesTheOldOneAlone)
{
    QSignalSpy SourceChanges(&m_Proxy, &shared::TPaginationProxyModel::sourceModelChanged);
    QStringListModel Other(rowNames(3));
    setRows(31);
    m_Proxy.setCurrentPage(3);
    m_Proxy.setSourceModel(&Other);
    EXPECT_EQ(SourceChanges.count(), 1);
    m_Source.removeRows(0, 31);
    EXPECT_EQ(m_Proxy.currentPage(), 3) << "rows removed from the old source must not move the page";
}

} // namespace

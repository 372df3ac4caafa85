// The thread and object viewers show measured and counted figures.

#include "support/Fixture.h"

#include "mainwindow/CDiagnosticViewers.h"
#include "platform/data/Records.h"
#include "platform/widgets/UiResource.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QTableView>

using namespace casement::test;

namespace {

// Points into the model's own row list and is null when no row has the key, so the tests look a
// row up again after a refresh instead of keeping the pointer.
const TC::CDiagnosticModel::Row* rowOf(TC::CDiagnosticModel* model, const QString& key)
{
    for (const auto& row : model->rows())
        if (row.key == key)
            return &row;
    return nullptr;
}

// A figure as the viewers show it: its digits grouped by threes with commas.
::testing::AssertionResult showsFigure(const QString& text, qint64 value)
{
    // "1,234" and "-12" match, while "1234", "12,34" and an empty text do not.
    static const QRegularExpression grouping(QStringLiteral("^-?\\d{1,3}(,\\d{3})*$"));
    if (!grouping.match(text).hasMatch())
        return ::testing::AssertionFailure() << '"' << text.toStdString() << "\" is not grouped by threes";
    // The commas go first because toLongLong does not accept them; they are removed from a copy,
    // since remove() edits in place and the text is const.
    if (QString(text).remove(',').toLongLong() != value)
        return ::testing::AssertionFailure() << '"' << text.toStdString() << "\" is not " << value;
    return ::testing::AssertionSuccess();
}

TEST(DiagnosticViewers, ThreadViewerTimesARoundTripToEachServiceThread)
{
    // The dialog deletes itself on close, so a plain pointer would dangle; the QPointer turns
    // null, which is what the end of the test waits for.
    QPointer<TC::CResponseSpeedDialog> viewer = new TC::CResponseSpeedDialog;
    EXPECT_TRUE(viewer->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(viewer->size(), QSize(760, 450));
    // False while even one row still holds the not-measured value, and false for an empty list, so
    // that a model without rows cannot pass as finished.
    auto measured = [&] {
        for (const auto& row : viewer->model()->rows())
            if (row.values.value(1) == TC::CResponseSpeedDialog::kNotMeasured)
                return false;
        return !viewer->model()->rows().isEmpty();
    };
    // Both rows are there before a round trip has been waited for.
    ASSERT_EQ(viewer->model()->rows().size(), 2);
    EXPECT_TRUE(rowOf(viewer->model(), "trade"));
    EXPECT_TRUE(rowOf(viewer->model(), "taskthreads"));
    ASSERT_TRUE(waitFor(measured));
    for (const auto& row : viewer->model()->rows()) {
        EXPECT_GE(row.values[1], 0);
        // The upper bound also shuts out the not-measured figure, which is far above 5000.
        EXPECT_LT(row.values[1], 5000);
        EXPECT_TRUE(showsFigure(row.texts[1], row.values[1]));
    }
    // "刷新" forgets the figures until the new round trips answer; meanwhile a row shows
    // the largest figure, formatted as any other.
    viewer->handleEvent(GK::ID_EVENT_BUTTON_CLICKED, TC::CDiagnosticDialog::ID_REFRESH, 0, {}, nullptr);
    // Asked straight after the refresh, before waitFor gives the answers time to arrive.
    EXPECT_FALSE(measured());
    for (const auto& row : viewer->model()->rows())
        EXPECT_EQ(row.texts[1], QStringLiteral("2,147,483,647"));
    EXPECT_FALSE(viewer->statisticsRow()) << "the thread viewer has no column statistics";
    EXPECT_TRUE(waitFor(measured));

    viewer->close();
    // Closing only posts the deletion, so each try sends the deferred deletes itself before it
    // looks at the pointer.
    EXPECT_TRUE(waitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !viewer;
    }));
}

// The three record kinds differ only in the name passed to IData, which is the key their rows are
// looked up by.
class CountedOnce : public ttservice::IData
{
public:
    CountedOnce() : IData("ViewerTestOnce") {}
};
class CountedTwice : public ttservice::IData
{
public:
    CountedTwice() : IData("ViewerTestTwice") {}
};
class CountedAgain : public ttservice::IData
{
public:
    CountedAgain() : IData("ViewerTestAgain") {}
};

TEST(DiagnosticViewers, ObjectViewerCountsRecordsPerKind)
{
    static CountedOnce once; // made once, never destroyed: not listed
    {
        // Destroyed at the end of this block, so the kind already has one construction and one
        // destruction before the next record is made.
        CountedTwice gone;
    }
    CountedTwice alive;
    CountedAgain first, second; // a second kind listed, so that the sums are of more than one row
    // The viewer takes its counts when it is made, so the records above have to exist first.
    TC::CObjectCounterDialog viewer;
    EXPECT_FALSE(rowOf(viewer.model(), "ViewerTestOnce"));
    const auto* twice = rowOf(viewer.model(), "ViewerTestTwice");
    ASSERT_TRUE(twice);
    // Two were constructed, "gone" and "alive", and one destructed, which leaves 2 - 1 = 1 alive.
    EXPECT_EQ(twice->texts, (QStringList{"ViewerTestTwice", "2", "1", "1"}));
    // The distance from the first element is the row in the viewer's own model. The table shows
    // its rows sorted, so a row number taken from there could name another kind.
    const int row = int(twice - viewer.model()->rows().data());
    // The alive figure has the rise colour, while the constructed figure beside it keeps the
    // default text colour.
    EXPECT_EQ(viewer.model()->data(viewer.model()->index(row, 3), Qt::ForegroundRole).value<QColor>(),
              GK::CUiResource::instance()->getColor("clr_global_rise"));
    EXPECT_EQ(viewer.model()->data(viewer.model()->index(row, 1), Qt::ForegroundRole).value<QColor>(),
              GK::CUiResource::instance()->getColor("clr_text_default"));

    // A snapshot: new records show only after "刷新".
    CountedTwice third;
    EXPECT_EQ(rowOf(viewer.model(), "ViewerTestTwice")->texts[3], "1");
    viewer.handleEvent(GK::ID_EVENT_BUTTON_CLICKED, TC::CDiagnosticDialog::ID_REFRESH, 0, {}, nullptr);
    // The third record makes it 3 constructed and 1 destructed, so 2 alive.
    EXPECT_EQ(rowOf(viewer.model(), "ViewerTestTwice")->texts[3], "2");
    // Sorted by the alive count, most first.
    auto* sorted = viewer.table()->model();
    // Compares through the sort role, as numbers: compared as texts, "9" would come after "10".
    for (int r = 1; r < sorted->rowCount(); ++r)
        EXPECT_GE(sorted->index(r - 1, 3).data(TC::CDiagnosticModel::SortRole).toLongLong(),
                  sorted->index(r, 3).data(TC::CDiagnosticModel::SortRole).toLongLong());
    // The kind's name sorts too.
    viewer.table()->sortByColumn(0, Qt::DescendingOrder);
    // With fewer than two rows the loop below would compare nothing and pass.
    ASSERT_GE(sorted->rowCount(), 2);
    for (int r = 1; r < sorted->rowCount(); ++r)
        EXPECT_GE(sorted->index(r - 1, 0).data().toString(), sorted->index(r, 0).data().toString());

    // Under the constructed, destructed and alive columns stands the sum of each, under its column.
    QTableView* stats = viewer.statisticsRow();
    ASSERT_TRUE(stats);
    const TC::CDiagnosticModel* model = viewer.model();
    EXPECT_EQ(stats->model()->rowCount(), 1);
    EXPECT_EQ(stats->model()->index(0, 0).data().toString(), QStringLiteral("合计"));
    // Adds up the shown texts of the rows, apart from the totals row it is compared with, and
    // reads the model anew at each call, so it also serves after a refresh.
    auto sumOf = [&](int column) {
        qint64 sum = 0;
        for (const auto& r : model->rows())
            sum += QString(r.texts[column]).remove(',').toLongLong();
        return sum;
    };
    for (int column : {1, 2, 3}) {
        // Keeps a row of zeros from passing as a total. The test's own records give at least 3 + 2
        // = 5 constructed and 1 destructed.
        EXPECT_GT(sumOf(column), 0);
        EXPECT_TRUE(showsFigure(stats->model()->index(0, column).data().toString(), sumOf(column)));
    }
    // Widening a column of the main table must widen the same column of the totals, or the sums
    // would no longer stand under their figures.
    viewer.table()->setColumnWidth(1, 123);
    EXPECT_EQ(stats->columnWidth(1), 123);
    CountedTwice fourth;
    viewer.handleEvent(GK::ID_EVENT_BUTTON_CLICKED, TC::CDiagnosticDialog::ID_REFRESH, 0, {}, nullptr);
    // The totals model is reached through the pointer taken before this refresh, so the row must
    // be updated in place.
    EXPECT_TRUE(showsFigure(stats->model()->index(0, 1).data().toString(), sumOf(1)));
}

} // namespace

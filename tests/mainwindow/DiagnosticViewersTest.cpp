// The thread and object viewers show measured and counted figures.

#include "support/Fixture.h"

#include "mainwindow/CDiagnosticViewers.h"
#include "platform/data/Records.h"
#include "platform/utils/Text.h"
#include "platform/widgets/UiResource.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTableView>

using namespace casement::test;

namespace {

const TC::CDiagnosticModel::Row* rowOf(TC::CDiagnosticModel* model, const QString& key)
{
    for (const auto& row : model->rows())
        if (row.key == key)
            return &row;
    return nullptr;
}

TEST(DiagnosticViewers, ThreadViewerTimesARoundTripToEachServiceThread)
{
    QPointer<TC::CResponseSpeedDialog> viewer = new TC::CResponseSpeedDialog;
    EXPECT_TRUE(viewer->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(viewer->size(), QSize(760, 450));
    auto measured = [&] {
        for (const auto& row : viewer->model()->rows())
            if (row.values.value(1) == TC::CResponseSpeedDialog::kNotMeasured)
                return false;
        return !viewer->model()->rows().isEmpty();
    };
    ASSERT_EQ(viewer->model()->rows().size(), 2);
    EXPECT_TRUE(rowOf(viewer->model(), "trade"));
    EXPECT_TRUE(rowOf(viewer->model(), "taskthreads"));
    ASSERT_TRUE(waitFor(measured));
    for (const auto& row : viewer->model()->rows()) {
        EXPECT_GE(row.values[1], 0);
        EXPECT_LT(row.values[1], 5000);
        EXPECT_EQ(row.texts[1], GK::formatLonglongNumber(row.values[1], 0, 0));
    }
    // "刷新" forgets the figures until the new round trips answer.
    viewer->handleEvent(GK::ID_EVENT_BUTTON_CLICKED, TC::CDiagnosticDialog::ID_REFRESH, 0, {}, nullptr);
    EXPECT_FALSE(measured());
    EXPECT_TRUE(waitFor(measured));

    viewer->close();
    EXPECT_TRUE(waitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !viewer;
    }));
}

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

TEST(DiagnosticViewers, ObjectViewerCountsRecordsPerKind)
{
    static CountedOnce once; // made once, never destroyed: not listed
    {
        CountedTwice gone;
    }
    CountedTwice alive;
    TC::CObjectCounterDialog viewer;
    EXPECT_FALSE(rowOf(viewer.model(), "ViewerTestOnce"));
    const auto* twice = rowOf(viewer.model(), "ViewerTestTwice");
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->texts, (QStringList{"ViewerTestTwice", "2", "1", "1"}));
    const int row = int(twice - viewer.model()->rows().data());
    EXPECT_EQ(viewer.model()->data(viewer.model()->index(row, 3), Qt::ForegroundRole).value<QColor>(),
              GK::CUiResource::instance()->getColor("clr_global_rise"));
    EXPECT_EQ(viewer.model()->data(viewer.model()->index(row, 1), Qt::ForegroundRole).value<QColor>(),
              GK::CUiResource::instance()->getColor("clr_text_default"));

    // A snapshot: new records show only after "刷新".
    CountedTwice third;
    EXPECT_EQ(rowOf(viewer.model(), "ViewerTestTwice")->texts[3], "1");
    viewer.handleEvent(GK::ID_EVENT_BUTTON_CLICKED, TC::CDiagnosticDialog::ID_REFRESH, 0, {}, nullptr);
    EXPECT_EQ(rowOf(viewer.model(), "ViewerTestTwice")->texts[3], "2");
    // Sorted by the alive count, most first.
    auto* sorted = viewer.table()->model();
    for (int r = 1; r < sorted->rowCount(); ++r)
        EXPECT_GE(sorted->index(r - 1, 3).data(TC::CDiagnosticModel::SortRole).toLongLong(),
                  sorted->index(r, 3).data(TC::CDiagnosticModel::SortRole).toLongLong());
}

} // namespace

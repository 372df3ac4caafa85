// The shell services under a real window manager: the trade-risk notice
// closed by the window manager acknowledges once, and the navigation bar
// refuses a close from the window manager while the terminal runs.
// With CASEMENT_SCREENSHOT set, the screen is saved there while all are shown.

#include "e2e/Pointer.h"
#include "mainwindow/CClientExecWidget.h"
#include "mainwindow/CNavigationWindow.h"
#include "mainwindow/CTradeRiskNoticeDialog.h"
#include "platform/data/RiskRecords.h"
#include "platform/services/DataCenter.h"
#include "platform/services/TradeClient.h"
#include "support/Fixture.h"

#include <QCoreApplication>
#include <QProcess>
#include <QWindow>

using namespace casement::test;

namespace {

void altF4On(QWidget* window)
{
    // Focus through the window manager, which is what Alt+F4 acts on.
    casement::e2e::xdo({"windowactivate", "--sync", QString::number(window->winId())});
    window->activateWindow();
    window->raise();
    ASSERT_TRUE(waitFor([&] { return window->isActiveWindow(); }));
    casement::e2e::settle();
    ASSERT_TRUE(casement::e2e::key("alt+F4"));
}

TEST(ShellServicesE2E, WindowManagerCloseOfTheNoticeAcknowledgesOnceAndTheBarStays)
{
    TC::CNavigationWindow bar(nullptr);
    bar.move(200, 700);
    bar.show();
    bar.showAloneTimeWidget();
    TC::CClientExecWidget launcher(nullptr);
    launcher.setWindowTitle(QStringLiteral("启动器"));
    launcher.move(60, 60);
    launcher.resize(launcher.sizeHint());
    launcher.show();

    auto record = boost::make_shared<ttservice::CFundRiskWarningInfo>();
    record->recordId = 1;
    record->offersDoNotRemind = true;
    record->body = QStringLiteral("【重点监控证券提示】\r\n600519 已被列为重点监控证券，请审慎交易。")
                       .toUtf8()
                       .toBase64()
                       .toStdString();
    auto line = boost::make_shared<ttservice::CFundRiskWarningInfo>();
    line->recordId = 2;
    line->lineType = ttservice::CFundRiskWarningInfo::LINE_TYPE_DISCLAIMER;
    ttservice::TraderCenter::instance()->getDataCenter()->getAccountData()->add(8866, line);
    ttservice::TraderCenter::instance()->getDataCenter()->getAccountData()->add(8866, record);
    QPointer<TC::CTradeRiskNoticeDialog> notice = new TC::CTradeRiskNoticeDialog(nullptr);
    ASSERT_TRUE(waitFor([&] { return notice->isVisible() && notice->windowHandle()->isExposed(); }));
    waitFor([] { return false; }, 500);
    if (!qEnvironmentVariableIsEmpty("CASEMENT_SCREENSHOT")) {
        notice->move(820, 40);
        waitFor([] { return false; }, 300);
        QProcess::execute("import", {"-window", "root", qEnvironmentVariable("CASEMENT_SCREENSHOT")});
    }

    const size_t before = TC::CTradeClient::instance()->operatedData().size();
    altF4On(notice);
    ASSERT_TRUE(waitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !notice;
    }));
    waitFor([] { return false; }, 200);
    EXPECT_EQ(TC::CTradeClient::instance()->operatedData().size(), before + 1);

    altF4On(&bar);
    waitFor([] { return false; }, 300);
    EXPECT_TRUE(bar.isVisible());
}

} // namespace

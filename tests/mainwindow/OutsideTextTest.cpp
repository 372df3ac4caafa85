// Text from a server, a service or a profile is shown as text wherever it lands: markup
// in it that names a file (here a FIFO no one writes to) is never followed, so the
// terminal cannot be held up by what it is sent.

#include "mainwindow/MainWindowFixture.h"

#include "mainwindow/CStatusBar.h"
#include "mainwindow/CTradeRiskNoticeDialog.h"
#include "platform/data/RiskRecords.h"
#include "platform/dialogs/GlobalMessageDialog.h"
#include "platform/services/DataCenter.h"
#include "platform/services/Services.h"
#include "support/FifoBait.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QtTest>

#include <functional>

using namespace casement::test;
using ttservice::CFundRiskWarningInfo;

namespace {

constexpr int kPromptMs = 1000;

// Every label of `widget` shows `text` as text, or names nothing of `path` as markup.
bool inert(QWidget* widget, const QString& path)
{
    widget->grab(); // lays out and paints: a document would load its images now
    bool some = false;
    for (QLabel* label : widget->findChildren<QLabel*>()) {
        if (label->textFormat() != Qt::PlainText && label->text().contains(path))
            return false;
        some = some || label->text().contains(QStringLiteral("警告"));
    }
    return some;
}

void publish(const boost::shared_ptr<ttservice::IData>& record)
{
    ttservice::TraderCenter::instance()->getDataCenter()->publish(ttservice::DATA_TYPE_FUND_RISK_WARNING,
                                                                  record);
    utils::CSingletonT<net::RPCEngine>::instance()->drainStrand("taskthreads");
}

boost::shared_ptr<CFundRiskWarningInfo> riskRecord(int id, const QString& body, const QString& line)
{
    auto r = boost::make_shared<CFundRiskWarningInfo>();
    r->recordId = id;
    r->body = body.toUtf8().toBase64().toStdString();
    if (!line.isEmpty()) {
        r->lineType = CFundRiskWarningInfo::LINE_TYPE_DISCLAIMER;
        r->lineText = line.toStdString();
    }
    return r;
}

// Shows the risk notice with `body` and `line`; true when it came up and is inert.
bool riskNoticeInert(const QString& body, const QString& line, const QString& path)
{
    QPointer<TC::CTradeRiskNoticeDialog> notice = new TC::CTradeRiskNoticeDialog(nullptr);
    if (!line.isEmpty())
        publish(riskRecord(1, QString(), line));
    publish(riskRecord(2, body, QString()));
    const bool shown = waitFor([&] { return notice->isVisible(); }, kPromptMs);
    const bool ok = shown && inert(notice, path);
    delete notice;
    return ok;
}

} // namespace

TEST_F(MainWindowTest, MarkupNamingAFileIsShownAsTextAndAtOnce)
{
    TC::CMainWindow* main = start();
    const struct
    {
        const char* place;
        std::function<bool(const QString& markup, const QString& path)> show;
    } cases[] = {
        {"message pop-up",
         [&](const QString& markup, const QString& path) {
             main->slotPopInfo(TC::EMsgTypeDef(1), markup, markup, 1);
             const auto shown = GK::CGlobalMessageDialog::shownMessages();
             return !shown.isEmpty() && inert(shown.back(), path);
         }},
        {"trade error pop-up",
         [&](const QString& markup, const QString& path) {
             main->slotPopTradeError(0, markup, markup, 1);
             const auto shown = GK::CGlobalMessageDialog::shownMessages();
             return !shown.isEmpty() && inert(shown.back(), path);
         }},
        {"command balloon",
         [&](const QString& markup, const QString& path) {
             main->slotCreateTrayIcon(markup, markup);
             const auto shown = GK::CGlobalMessageDialog::shownMessages();
             return !shown.isEmpty() && inert(shown.back(), path);
         }},
        {"message box",
         [&](const QString& markup, const QString& path) {
             bool ok = false;
             ModalAnswer answer([&](QWidget* box) {
                 ok = inert(box, path);
                 press(QStringLiteral("确定"))(box);
             });
             main->slotNewStopLoss(markup);
             return answer.count() == 1 && ok;
         }},
        {"status bar",
         [&](const QString& markup, const QString& path) {
             main->statusBar()->showMessage(markup);
             return inert(main->statusBar(), path);
         }},
        {"risk notice body", [&](const QString& markup,
                                 const QString& path) { return riskNoticeInert(markup, QString(), path); }},
        {"risk notice disclaimer",
         [&](const QString& markup, const QString& path) {
             return riskNoticeInert(QStringLiteral("正文"), markup, path);
         }},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        // A bait of its own: one already let through would let the next read pass quickly.
        FifoBait fifo(dataDir() + QStringLiteral("/bait-%1").arg(++n));
        ASSERT_TRUE(fifo.made());
        const QString markup = QStringLiteral("<img\tsrc=\"%1\">警告").arg(fifo.path());
        QElapsedTimer clock;
        clock.start();
        EXPECT_TRUE(c.show(markup, fifo.path()));
        EXPECT_LT(clock.elapsed(), kPromptMs);
        GK::CGlobalMessageDialog::closeMessage();
    }
}

// The trade-risk notice: what it shows of the records the data centre hands
// it on the strand, the acknowledgement sent exactly once however it closes,
// and records still arriving while it closes.

#include "support/Fixture.h"

#include "mainwindow/CTradeRiskNoticeDialog.h"
#include "platform/data/RiskRecords.h"
#include "platform/services/DataCenter.h"
#include "platform/services/Environment.h"
#include "platform/services/TradeClient.h"
#include "platform/services/UserConfig.h"
#include "platform/utils/Clock.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QtTest>

#include <thread>

using namespace casement::test;
using ttservice::CFundRiskWarningInfo;

namespace {

// The body is stored as base64 of its UTF-8 bytes, so a test that checks the acknowledgement can
// compare the encoded strings directly. The two code parts come back joined without a separator:
// id 5 gives "SH" and "600005", acknowledged as "SH600005". A null body leaves the field an empty
// string.
boost::shared_ptr<CFundRiskWarningInfo> warning(int id, const QString& body, bool offer = false)
{
    auto r = boost::make_shared<CFundRiskWarningInfo>();
    r->recordId = id;
    r->body = body.toUtf8().toBase64().toStdString();
    r->offersDoNotRemind = offer;
    r->codeA = "SH";
    r->codeB = std::to_string(600000 + id);
    return r;
}

// The line's text goes in as plain UTF-8, unlike a warning's base64 body, and the body stays
// unset.
boost::shared_ptr<CFundRiskWarningInfo> disclaimer(int id, const std::string& line)
{
    auto r = boost::make_shared<CFundRiskWarningInfo>();
    r->recordId = id;
    r->lineType = CFundRiskWarningInfo::LINE_TYPE_DISCLAIMER;
    r->lineText = line;
    return r;
}

// The disclaimer the notice shows when the services send an empty disclaimer line, as the
// firm words it: 834 bytes of UTF-8.
const QString kBuiltInDisclaimer = QStringLiteral("免责声明：本页面内容仅为投资者教育目的而发布，请您理性投资"
                                                  "，审慎参与重点监控证券，避免被交易所从严从重采取"
                                                  "自律监管措施。本页面内容不构成汀澜证券股份有限公司做出的投"
                                                  "资建议，投资者不应以本页面内容取代投资者的独立判断"
                                                  "或仅依据本页面内容作出决策。投资者应当自主进行投资决策，对"
                                                  "投资者因依赖上述信息进行投资决策而导致的财产损失，"
                                                  "本公司不承担法律责任。本公司力求本页面内容准确可靠，但不对"
                                                  "其准确性、完整性和及时性作出任何保证。未经本公司"
                                                  "同意，任何机构或个人不得对本公司提供的上述信息进行任何形式"
                                                  "的转载、发布、复制或进行有悖原意的删节和修改。投资"
                                                  "有风险，应谨慎至上。");

// Deferred deletions run only in an event loop; the test body is outside one.
bool gone(const QPointer<TC::CTradeRiskNoticeDialog>& notice)
{
    // Qt sets the QPointer to null when the dialog is destroyed, so this polls for the destruction
    // itself. A notice that is merely hidden does not count as gone.
    return waitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !notice;
    });
}

class TradeRiskNoticeTest : public CasementTest
{
protected:
    void SetUp() override
    {
        CasementTest::SetUp();
        // The clock is pinned to mid-morning so that an hour earlier is still the same day. With
        // the real clock, a run shortly after midnight would put that stamp on the day before and
        // turn the expected result round.
        utils::CClock::setDateTime(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp, so the pinned time does not outlast the test.
        utils::CClock::reset();
        CasementTest::TearDown();
    }
    ttservice::CDataCenter* centre() { return ttservice::TraderCenter::instance()->getDataCenter(); }
    void publish(const boost::shared_ptr<ttservice::IData>& record)
    {
        // One data type serves warnings, disclaimers and records of other classes alike, so the
        // notice has to tell them apart by itself.
        centre()->publish(ttservice::DATA_TYPE_FUND_RISK_WARNING, record);
    }
    void settle()
    {
        // The order matters: the strand is drained first, because its work may post results to the
        // GUI thread, and then one turn of the event loop delivers them. Checks that something did
        // not appear depend on this; without it they would pass merely because nothing had been
        // handled yet.
        utils::CSingletonT<net::RPCEngine>::instance()->drainStrand("taskthreads"), QTest::qWait(0);
    }
    // The client is a singleton and its list is not emptied here, so tests take the size
    // beforehand and look at what was added.
    std::vector<ttservice::COperateDataReqPtr> acks() { return TC::CTradeClient::instance()->operatedData(); }
    void stamp(int id, const QDateTime& when)
    {
        // Writes a map with this single entry, so stamps of other ids are dropped. The key is the
        // id as text, the value seconds since the epoch.
        TC::getUserConfig()->setSetting(TC::CTradeRiskNoticeDialog::stampsKey(),
                                        QVariantMap{{QString::number(id), when.toSecsSinceEpoch()}});
    }
};

TEST_F(TradeRiskNoticeTest, StaysHiddenUntilARecordWithABodyArrives)
{
    QPointer<TC::CTradeRiskNoticeDialog> notice = new TC::CTradeRiskNoticeDialog(nullptr);
    // This record and the next both have a body, so only the flag set on each can keep the notice
    // hidden.
    auto suppressed = warning(1, "x");
    suppressed->suppressed = 1;
    auto withdrawn = warning(2, "x");
    withdrawn->liveState = 0;
    publish(suppressed);
    publish(withdrawn);
    publish(disclaimer(3, "")); // a disclaimer alone has no body to show
    publish(boost::make_shared<ttservice::CTradeRiskWarningRecord>()); // another kind of record
    settle();
    EXPECT_FALSE(notice->isVisible());

    publish(warning(4, QStringLiteral("第一 行\n第二行")));
    ASSERT_TRUE(waitFor([&] { return notice->isVisible(); }));
    EXPECT_TRUE(notice->windowFlags() & Qt::WindowStaysOnTopHint);
    // The empty disclaimer line published while the notice was still hidden has been kept, and now
    // brings up the built-in text.
    EXPECT_TRUE(notice->disclaimerLabel()->isVisibleTo(notice));
    // Guards the expected text itself, which is pieced together from many literals: a character
    // lost there fails here, not as a puzzling mismatch below.
    ASSERT_EQ(kBuiltInDisclaimer.toUtf8().size(), 834);
    EXPECT_EQ(notice->disclaimerLabel()->text(), kBuiltInDisclaimer);
    // Bodies are turned into rich text: a space becomes &nbsp;, a line feed becomes <br>, and two
    // breaks follow each body.
    EXPECT_EQ(notice->bodyLabel()->text(), QStringLiteral("第一&nbsp;行<br>第二行<br><br>"));
    delete notice;
}

// A record that offers the do-not-remind choice reveals the box even when it has no body to
// show; the notice itself waits for a body.
TEST_F(TradeRiskNoticeTest, ARecordOfferingTheChoiceRevealsTheBoxWithoutABody)
{
    QPointer<TC::CTradeRiskNoticeDialog> notice = new TC::CTradeRiskNoticeDialog(nullptr);
    publish(warning(1, QString(), true));
    settle();
    // isVisibleTo asks whether the box would show if the notice did. Plain isVisible would be
    // false here whatever the box's state, as its window is still hidden.
    EXPECT_TRUE(waitFor([&] { return notice->doNotRemindBox()->isVisibleTo(notice); }));
    EXPECT_FALSE(notice->isVisible());
    publish(disclaimer(3, ""));
    // Sixty lines make the content outgrow its minimum height, which the measurements below need.
    publish(warning(2, QStringLiteral("重点监控证券 600519 请审慎交易。\n").repeated(60)));
    ASSERT_TRUE(waitFor([&] { return notice->isVisible(); }));
    EXPECT_TRUE(notice->doNotRemindBox()->isVisible());
    // The content is as high as the disclaimer, the gap of 40 and the body as each measures
    // itself, and never below 530.
    const int d = notice->disclaimerLabel()->sizeHint().height();
    const int b = notice->bodyLabel()->sizeHint().height();
    // Makes sure the sum is above the minimum; otherwise the next check would be comparing with
    // the floor of 530 and not with the sum.
    EXPECT_GT(d + 40 + b, 530);
    EXPECT_EQ(notice->contentList()->height(), d + 40 + b);
    delete notice;
}

// A warning of a megabyte neither holds up the terminal nor shows whole: its body is cut
// with a mark, and the acknowledgement still carries the record's body as received.
TEST_F(TradeRiskNoticeTest, AHugeBodyIsShownCutAndQuickly)
{
    // QString::size counts UTF-16 units. Each line has 21 of them but takes 45 bytes in UTF-8, so
    // the body comes to a little over two million bytes before base64.
    QString body;
    while (body.size() < 1024 * 1024)
        body += QStringLiteral("重点监控证券 600519 请审慎交易。\n");
    const auto record = warning(1, body);
    // Stored before the notice exists, so it is the constructor that meets the huge record, and
    // the first time limit below measures just that.
    centre()->getAccountData()->add(ttservice::DATA_TYPE_FUND_RISK_WARNING, record);
    QElapsedTimer clock;
    clock.start();
    QPointer<TC::CTradeRiskNoticeDialog> notice = new TC::CTradeRiskNoticeDialog(nullptr);
    EXPECT_LT(clock.elapsed(), 1000) << "the records at hand are composed off the GUI thread";
    ASSERT_TRUE(waitFor([&] { return notice->isVisible(); }));
    EXPECT_LT(clock.elapsed(), 3000);
    const QString shown = notice->bodyLabel()->text();
    // The limit applies to the rich text, with its &nbsp; and <br> already expanded, not to the
    // number of characters taken from the body.
    EXPECT_LT(shown.size(), 64 * 1024);
    EXPECT_TRUE(shown.contains(QStringLiteral("……")));
    EXPECT_TRUE(shown.startsWith(QStringLiteral("重点监控证券&nbsp;600519")));
    const size_t before = acks().size();
    notice->handleEvent(GK::ID_EVENT_BUTTON_CLICKED, 202, 0, {}, nullptr);
    // Read straight after the event without waiting: the acknowledgement must be out by the time
    // handleEvent returns.
    ASSERT_EQ(acks().size(), before + 1);
    ASSERT_EQ(acks().back()->dataList.size(), 1u);
    // Compared in base64 as it was sent, so a body re-encoded from the cut text would fail.
    EXPECT_EQ(acks().back()->dataList[0]->body, record->body);
    // Lets the deferred deletion run here, so this notice is not still alive in the next test.
    gone(notice);
}

TEST_F(TradeRiskNoticeTest, ComposesTheTextsFromTheCurrentRecords)
{
    // Six characters 400 times make 2400, with no space or line feed, so the text reaches the
    // label unchanged except for the closing breaks.
    const QString longBody = QString(QStringLiteral("很长的提示。")).repeated(400);
    // Records are listed out of order on purpose. Disclaimer 7 is added before 3, so taking the
    // last one added would show the wrong line, and body 9 is added before 5, so keeping the order
    // of arrival would show them reversed.
    const struct
    {
        const char* name;
        std::vector<boost::shared_ptr<ttservice::IData>> records;
        QString disclaimer; // empty: the disclaimer label is hidden
        QString body;
    } cases[] = {
        {"body only", {warning(5, "甲")}, "", QStringLiteral("甲<br><br>")},
        {"highest disclaimer id wins",
         {disclaimer(7, "第七"), disclaimer(3, "第三"), warning(5, "甲")},
         QStringLiteral("第七<br><br>"),
         QStringLiteral("甲<br><br>")},
        {"a single space hides the disclaimer",
         {disclaimer(3, " "), warning(5, "甲")},
         "",
         QStringLiteral("甲<br><br>")},
        {"bodies in id order",
         {warning(9, "丙"), warning(5, "甲")},
         "",
         QStringLiteral("甲<br><br>丙<br><br>")},
        {"a replaced record shows once",
         {warning(5, "甲"), warning(5, "乙")},
         "",
         QStringLiteral("乙<br><br>")},
        {"long body", {warning(5, longBody)}, "", longBody + "<br><br>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& r : c.records)
            centre()->getAccountData()->add(ttservice::DATA_TYPE_FUND_RISK_WARNING, r);
        auto* notice = new TC::CTradeRiskNoticeDialog(nullptr);
        settle(); // the records at hand are composed on the strand
        EXPECT_TRUE(waitFor([&] { return notice->isVisible(); }));
        EXPECT_EQ(notice->disclaimerLabel()->isVisibleTo(notice), !c.disclaimer.isEmpty());
        if (!c.disclaimer.isEmpty()) {
            EXPECT_EQ(notice->disclaimerLabel()->text(), c.disclaimer);
        }
        EXPECT_EQ(notice->bodyLabel()->text(), c.body);
        // The body's length only picks out the long case: its text has 2408 characters, while the
        // others have at most 18. Those must stay at the minimum height of 530.
        EXPECT_EQ(notice->contentList()->height() > 530, c.body.size() > 1000);
        delete notice;
        centre()->getAccountData()->clear(); // the next case starts from an empty store
    }
}

TEST_F(TradeRiskNoticeTest, ARecordStampedTodayStaysSilentOneStampedYesterdayShows)
{
    const QDateTime now = utils::currentDateTime();
    // 09:00 on the pinned day, an hour before now. The stamp is written before the notice is
    // built, so it is in place both at construction and when the record arrives.
    stamp(5, now.addSecs(-3600));
    QPointer<TC::CTradeRiskNoticeDialog> notice = new TC::CTradeRiskNoticeDialog(nullptr);
    publish(warning(5, "甲", true));
    settle();
    EXPECT_FALSE(notice->isVisible());
    delete notice;

    // Exactly 24 hours back, at 10:00 on 1 March. The same record id is used again, so the stamp's
    // day is the one thing that differs from the silent case.
    stamp(5, now.addDays(-1));
    notice = new TC::CTradeRiskNoticeDialog(nullptr);
    publish(warning(5, "甲", true));
    ASSERT_TRUE(waitFor([&] { return notice->isVisible(); }));
    EXPECT_TRUE(notice->doNotRemindBox()->isVisibleTo(notice));
    delete notice;
}

// However the notice closes, exactly one acknowledgement goes out, with the flags that way of closing gives.
TEST_F(TradeRiskNoticeTest, EveryWayOfClosingAcknowledgesExactlyOnce)
{
    enum Way
    {
        ConfirmTicked,
        Confirm,
        FrameButton,
        Escape,
        WindowManager,
    };
    // The two flags are the acknowledged values expected for records 5 and 6. A plain confirm
    // gives true for both, a confirm with the box ticked gives false for both, and closing any
    // other way gives false just for the record that offers the choice.
    const struct
    {
        const char* name;
        Way way;
        bool offeringFlag; // flag of the record that offers do-not-remind
        bool plainFlag;    // flag of the record that does not
        bool stamped;
    } cases[] = {
        {"confirm with do-not-remind", ConfirmTicked, false, false, true},
        {"confirm", Confirm, true, true, false},
        {"frame close button", FrameButton, false, true, false},
        {"escape", Escape, false, true, false},
        {"window manager close", WindowManager, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The ticked case leaves a stamp of today for record 5, which would keep that record
        // silent in the cases after it. An invalid QVariant wipes it.
        TC::getUserConfig()->setSetting(TC::CTradeRiskNoticeDialog::stampsKey(), QVariant());
        centre()->getAccountData()->clear();
        const size_t before = acks().size();
        QPointer<TC::CTradeRiskNoticeDialog> notice = new TC::CTradeRiskNoticeDialog(nullptr);
        publish(warning(5, "甲", true));
        publish(warning(6, "乙", false));
        // The records arrive one by one, and the notice may already be up with the first alone.
        // Closing it then would acknowledge one record where two are expected, so the wait is for
        // the second body.
        ASSERT_TRUE(
            waitFor([&] { return notice->isVisible() && notice->bodyLabel()->text().contains("乙"); }));
        switch (c.way) {
        case ConfirmTicked:
            // Ticked before falling through, so both confirm cases send the same button event and
            // differ only in the box.
            notice->doNotRemindBox()->setChecked(true);
            Q_FALLTHROUGH();
        case Confirm:
            notice->handleEvent(GK::ID_EVENT_BUTTON_CLICKED, TC::CTradeRiskNoticeDialog::ID_CONFIRM, 0, {},
                                nullptr);
            break;
        case FrameButton:
            notice->handleEvent(GK::ID_EVENT_BUTTON_CLICKED, TC::CTradeRiskNoticeDialog::ID_FRAME_CLOSE, 0,
                                {}, nullptr);
            break;
        case Escape:
            QTest::keyClick(notice, Qt::Key_Escape);
            break;
        case WindowManager:
            notice->close();
            break;
        }
        // Counting starts once the dialog is destroyed, so a second acknowledgement sent late in
        // closing or from the destructor would be counted too.
        ASSERT_TRUE(gone(notice));
        ASSERT_EQ(acks().size(), before + 1);
        const auto& request = *acks().back();
        EXPECT_EQ(request.operation, 16404);
        EXPECT_EQ(request.subOperation, 2);
        ASSERT_EQ(request.dataList.size(), 2u);
        EXPECT_EQ(request.dataList[0]->recordId, 5);
        EXPECT_EQ(request.dataList[0]->code, "SH600005");
        EXPECT_EQ(request.dataList[0]->acknowledged, c.offeringFlag);
        EXPECT_EQ(request.dataList[1]->acknowledged, c.plainFlag);
        EXPECT_EQ(request.dataList[0]->body, warning(5, "甲")->body);
        EXPECT_EQ(request.dataList[0]->user, TC::getUserConfig()->getUserName().toStdString());
        const QVariantMap stamps =
            TC::getUserConfig()->setting(TC::CTradeRiskNoticeDialog::stampsKey()).toMap();
        // Only the record that offers the choice is stamped. Record 6 gets none even when the box
        // was ticked while its text was showing.
        EXPECT_EQ(stamps.contains("5"), c.stamped);
        EXPECT_FALSE(stamps.contains("6"));
    }
}

TEST_F(TradeRiskNoticeTest, RecordsArrivingWhileTheNoticeClosesReachNothing)
{
    for (int round = 0; round < 20; ++round) {
        QPointer<TC::CTradeRiskNoticeDialog> notice = new TC::CTradeRiskNoticeDialog(nullptr);
        // The threads hold this flag by reference, so they have to be joined before the round ends
        // and the flag goes.
        std::atomic<bool> stop{false};
        std::vector<std::thread> publishers;
        for (int t = 0; t < 3; ++t)
            publishers.emplace_back([&, t] {
                // The ids of the three threads do not overlap: 0 to 49, 1000 to 1049 and 2000 to
                // 2049. Over 400 passes each id comes round eight times, so records are replaced
                // as well as added. The pauses stretch a full run to at least 40 ms.
                for (int i = 0; !stop && i < 400; ++i) {
                    publish(warning(t * 1000 + i % 50, QStringLiteral("记录 %1").arg(i), i % 2 == 0));
                    std::this_thread::sleep_for(std::chrono::microseconds(100));
                }
            });
        ASSERT_TRUE(waitFor([&] { return notice && notice->isVisible(); }));
        notice->handleEvent(GK::ID_EVENT_BUTTON_CLICKED, TC::CTradeRiskNoticeDialog::ID_CONFIRM, 0, {},
                            nullptr);
        ASSERT_TRUE(gone(notice));
        // The event loop runs while the threads may still be publishing, so a call queued for the
        // destroyed notice would be delivered here and show itself.
        QTest::qWait(5); // records keep coming after the notice went
        centre()->getAccountData()->clear();
        stop = true;
        for (auto& p : publishers)
            p.join();
        // Read after the joins, when nothing else is publishing. Zero means the notice gave up its
        // subscription in closing; one left behind would add up from round to round.
        EXPECT_EQ(centre()->subscriberCount(ttservice::DATA_TYPE_FUND_RISK_WARNING), 0);
    }
    // Runs whatever the last round left on the strand, so a late call to a dead notice fails in
    // this test and not in a later one.
    settle();
    QTest::qWait(10);
}

// The risk profile's warnings: two at log-in, one more later from the engine's threads.
TEST_F(TradeRiskNoticeTest, TheRiskProfileBringsItsWarnings)
{
    loadProfile("risk");
    EXPECT_TRUE(luawrapper::LuaModuleCtrl::checkModule(2, QStringLiteral("mdl_auth_fund_risk_warning")));
    EXPECT_EQ(centre()->getAccountData()->getVector(ttservice::DATA_TYPE_FUND_RISK_WARNING).size(), 2u);
    // It can live on the stack because this test does not close it; a closed notice deletes
    // itself.
    TC::CTradeRiskNoticeDialog notice(nullptr);
    settle();
    EXPECT_TRUE(waitFor([&] { return notice.isVisible(); }));
    // A disclaimer record with an empty line must be among the profile's records: with no
    // disclaimer at all the label would stay hidden.
    EXPECT_EQ(notice.disclaimerLabel()->text(), kBuiltInDisclaimer);
    EXPECT_TRUE(notice.bodyLabel()->text().contains(QStringLiteral("600000")));
    EXPECT_TRUE(notice.doNotRemindBox()->isVisibleTo(&notice));
}

} // namespace

/*
 * Turns risk-warning records into one notice window and reports back what the user did with it.
 * Records reach onRiskRecord on a strand, which composes the texts under a mutex and hands them to
 * the GUI thread in a single pending hop; there the labels are filled and the window raised. Both
 * threads work through a shared State object that can outlive the dialog. When the user confirms
 * or closes, acknowledgeOnce stores do-not-remind stamps if asked and sends one request for the
 * records collected so far.
 */
#include "mainwindow/CTradeRiskNoticeDialog.h"

#include "mainwindow/CServiceButtons.h"
#include "platform/data/RiskRecords.h"
#include "platform/services/DataCenter.h"
#include "platform/services/Environment.h"
#include "platform/services/TradeClient.h"
#include "platform/services/UserConfig.h"
#include "platform/services/UserSettings.h"
#include "platform/utils/Clock.h"
#include "platform/utils/LocalAddress.h"
#include "platform/utils/Log.h"
#include "platform/utils/Process.h"
#include "platform/widgets/BaseWidget.h"
#include "platform/widgets/RichText.h"
#include "platform/widgets/UiResource.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <boost/bind/bind.hpp>
#include <map>
#include <mutex>
#include <vector>

namespace TC {

namespace {

// The sizes depend on each other: the inner width less the two 40-pixel content margins gives the
// text width, 724 - 80 = 644, and the 530-pixel text area plus the 30-pixel button row fills the
// inner height of 560.
const int kDialogWidth = 750;
const int kDialogHeight = 620;
const int kInnerWidth = 724;
const int kInnerHeight = 560;
const int kTitleHeight = 30;
const int kContentMinHeight = 530;
const int kTextWidth = 644;
const int kLabelGap = 40;
const char* const kStrandName = "taskthreads";
const char* const kSeparator = "\r\n\n";
// What one warning and the whole notice may show: a warning is a few lines, and a body of
// megabytes would hold up the terminal while it is laid out.
constexpr size_t kMaxBodyBytes = size_t(16) * 1024;
constexpr size_t kMaxNoticeBytes = size_t(64) * 1024;
const char* const kCut = "……";

const char* const kDisclaimer =
    "免责声明：本页面内容仅为投资者教育目的而发布，请您理性投资，审慎参与重点监控证券，避免被交易所从严从重采"
    "取自律监管措施。"
    "本页面内容不构成汀澜证券股份有限公司做出的投资建议，投资者不应以本页面内容取代投资者的独立判断或仅依据本"
    "页面内容作出决策。"
    "投资者应当自主进行投资决策，对投资者因依赖上述信息进行投资决策而导致的财产损失，本公司不承担法律责任。"
    "本公司力求本页面内容准确可靠，但不对其准确性、完整性和及时性作出任何保证。"
    "未经本公司同意，任何机构或个人不得对本公司提供的上述信息进行任何形式的转载、发布、复制或进行有悖原意的删"
    "节和修改。"
    "投资有风险，应谨慎至上。";

GK::CUiResource* ui()
{
    return GK::CUiResource::instance();
}

// Cuts `text` to at most `limit` bytes at a character boundary, marking the cut.
void cutText(std::string& text, size_t limit)
{
    if (text.size() <= limit)
        return;
    // UTF-8 continuation bytes have the form 10xxxxxx, so the loop steps back until the cut falls
    // before a lead byte. With a limit of 10 and a three-byte character in bytes 9 to 11, end
    // moves from 10 to 9 and the whole character is dropped.
    size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    text.resize(end);
    text += kCut;
}

// The shown text of a Base64 body, capped; only as much of the Base64 as the cap needs is decoded.
std::string bodyText(const std::string& base64)
{
    // Four Base64 characters carry three bytes. For 16384 bytes this gives (5461 + 2) * 4 = 21852
    // characters, which decode to as many as 16389 bytes: a little over the cap, so cutText still
    // sees that a long body was cut and marks it. Being a multiple of four, the length also ends
    // on a whole group.
    const size_t needed = (kMaxBodyBytes / 3 + 2) * 4;
    const QByteArray encoded =
        QByteArray::fromStdString(base64.size() > needed ? base64.substr(0, needed) : base64);
    std::string text = QByteArray::fromBase64(encoded).toStdString();
    cutText(text, kMaxBodyBytes);
    return text;
}

// The records' texts as the labels' rich text; markup that names a file outside the
// program is not followed.
QString richText(const std::string& text)
{
    QString rich = QString::fromStdString(text);
    rich.replace(QLatin1String(" "), QLatin1String("&nbsp;"));
    // The pair has to go before the single characters, or each "\r\n" would become two breaks. The
    // separator "\r\n\n" thus gives exactly two: a line end and one blank line.
    rich.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    rich.replace(QLatin1String("\r"), QLatin1String("<br>"));
    rich.replace(QLatin1String("\n"), QLatin1String("<br>"));
    return GK::inertRichText(rich);
}

QLabel* noticeLabel(const char* fontKey, const char* colourKey, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setFont(ui()->getFont(QLatin1String(fontKey)));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setStyleSheet(QStringLiteral("color:%1;").arg(ui()->getColor(QLatin1String(colourKey)).name()));
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // With wrapping on and the width fixed, adjustSize fits the height to the text, which
    // showNoticeTexts relies on when it sizes the content.
    label->setFixedWidth(kTextWidth);
    return label;
}

// Compares calendar dates, not elapsed hours: a stamp made at 23:50 no longer counts twenty
// minutes later, after midnight.
bool stampedToday(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).date() == utils::currentDateTime().date();
}

} // namespace

// What the strand and the GUI thread share. The strand's handlers hold it, not
// the dialog, so a handler that runs after the dialog went finds `closed` set.
struct CTradeRiskNoticeDialog::State
{
    // Guards the records, the stamps and the waiting texts. The closed flag is atomic because
    // handlers test it without taking the lock.
    std::mutex mutex;
    // Keyed by record id, so a newer version of a warning replaces the older one; the notice is
    // composed in ascending id order.
    std::map<int, ttservice::CFundRiskWarningInfoPtr> current;
    // Gains an entry for each live record that is neither suppressed nor stamped today, and is not
    // emptied; the stamps and the acknowledgement are both built from it.
    std::vector<boost::shared_ptr<ttservice::IData>> shown;
    QMap<int, qint64> stamps;
    std::atomic<bool> closed{false};
    // The texts waiting for the GUI thread; one hop at a time carries the latest.
    bool hopPending = false;
    std::string text1;
    std::string text2;
    bool textsPending = false;
    bool offer = false;
    boost::shared_ptr<net::RPCEngine::Strand> strand;
    QPointer<CTradeRiskNoticeDialog> dialog; // read on the GUI thread only
};

QString CTradeRiskNoticeDialog::stampsKey()
{
    return userSettings().riskWarningStamps.key();
}

CTradeRiskNoticeDialog::CTradeRiskNoticeDialog(QWidget* parent)
    : CServiceDialog(parent), m_state(boost::make_shared<State>())
{
    setWindowTitle(QStringLiteral("交易风险提示"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    buildLayout();
    setAttribute(Qt::WA_DeleteOnClose);
    m_state->dialog = this;
    // The stamps have to be loaded before the subscription starts, or a warning dismissed earlier
    // today would raise the notice again.
    const QVariantMap stamps = userSettings().riskWarningStamps.value();
    for (auto it = stamps.begin(); it != stamps.end(); ++it)
        m_state->stamps.insert(it.key().toInt(), it.value().toLongLong());
    subscribeRiskRecords();
}

CTradeRiskNoticeDialog::~CTradeRiskNoticeDialog()
{
    // No handler may start after this: the subscription goes first, and a
    // handler already queued on the strand finds the state closed.
    m_state->closed = true;
    m_subscription.reset();
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->strand.reset();
}

void CTradeRiskNoticeDialog::buildLayout()
{
    setFixedSize(kDialogWidth, kDialogHeight);
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins((kDialogWidth - kInnerWidth) / 2, 0, (kDialogWidth - kInnerWidth) / 2, 0);
    frame->setSpacing(0);

    auto* title = new QWidget(this);
    title->setFixedHeight(kTitleHeight);
    auto* titleRow = new QHBoxLayout(title);
    titleRow->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(windowTitle(), title);
    caption->setFont(ui()->getFont(QStringLiteral("fnt_dialog_title")));
    titleRow->addWidget(caption, 1);
    auto* close = new GK::CPushButton(ID_FRAME_CLOSE, QStringLiteral("img_btn_close"), title);
    close->setToolTip(QStringLiteral("关闭"));
    titleRow->addWidget(close);
    frame->addWidget(title);

    auto* outer = new GK::CWidgetList(Qt::Vertical, this);
    outer->setFixedSize(kInnerWidth, kInnerHeight);
    outer->setMargins(0);
    outer->setSpacing(0);
    frame->addWidget(outer);

    // Created without a parent because setWidget below hands it to the scroll area, which then
    // owns it.
    m_content = new QWidget;
    m_content->setFixedWidth(kInnerWidth);
    m_content->setMinimumHeight(kContentMinHeight);
    auto* content = new QVBoxLayout(m_content);
    content->setContentsMargins(40, 10, 40, 0);
    content->setSpacing(38);
    m_disclaimer = noticeLabel("fnt_txt_content_disclaimer", "clr_global_red", m_content);
    m_body = noticeLabel("fnt_txt_content_keymonitor", "clr_global_equal_d", m_content);
    content->addWidget(m_disclaimer, 1);
    content->addWidget(m_body, 2);

    auto* scroll = new QScrollArea(outer);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFixedHeight(kContentMinHeight);
    QPalette palette = scroll->palette();
    palette.setColor(QPalette::Window, ui()->getColor(QStringLiteral("clr_global_white")));
    scroll->setPalette(palette);
    scroll->setAutoFillBackground(true);
    scroll->setWidget(m_content);
    outer->addFixedWidget(scroll);

    auto* bottom = new QWidget(outer);
    bottom->setFixedSize(kInnerWidth, 30);
    auto* bar = new QHBoxLayout(bottom);
    bar->setContentsMargins(0, 10, 20, 0);
    bar->setSpacing(0);
    bar->addSpacing(25);
    m_doNotRemind = new CIdCheckBox(ID_DO_NOT_REMIND, QStringLiteral("不再提醒"), bottom);
    // Stays hidden until a record offers the choice; acknowledgeOnce ignores the tick while it is
    // hidden.
    m_doNotRemind->hide();
    bar->addWidget(m_doNotRemind);
    bar->addSpacing(500);
    bar->addWidget(new CTextButton(ID_CONFIRM, QStringLiteral("确认"), bottom));
    bar->addStretch(1);
    outer->addFixedWidget(bottom);
}

void CTradeRiskNoticeDialog::subscribeRiskRecords()
{
    m_state->strand = utils::CSingletonT<net::RPCEngine>::instance()->getStrand(kStrandName);
    ttservice::CDataCenter* centre = ttservice::TraderCenter::instance()->getDataCenter();
    boost::shared_ptr<State> state = m_state;
    // The records at hand are composed on the strand too, in their order, so that no
    // decoding or composing holds up the GUI thread.
    for (const auto& record : centre->getAccountData()->getVector(ttservice::DATA_TYPE_FUND_RISK_WARNING))
        m_state->strand->post([state, record] { onRiskRecord(state, record); });
    m_subscription =
        centre->subscribe(std::string(), ttservice::DATA_TYPE_FUND_RISK_WARNING, std::string(),
                          m_state->strand->wrap([state](boost::shared_ptr<ttservice::IData> record) {
                              onRiskRecord(state, record);
                          }));
}

// Runs on the strand. It updates the set of live warnings, recomposes the whole notice from that
// set rather than from the new record alone, and leaves the result for the GUI thread. It is
// static and takes the state, so it needs no living dialog.
void CTradeRiskNoticeDialog::onRiskRecord(const boost::shared_ptr<State>& state,
                                          const boost::shared_ptr<ttservice::IData>& record)
{
    auto warning = boost::dynamic_pointer_cast<ttservice::CFundRiskWarningInfo>(record);
    if (state->closed || !warning || warning->suppressed != 0)
        return;
    std::string text1;
    std::string text2;
    {
        std::lock_guard<std::mutex> lock(state->mutex);
        // A live state of 0 withdraws the warning: later notices are composed without it, but
        // nothing is sent to the window now.
        if (warning->liveState == 0) {
            state->current.erase(warning->recordId);
            return;
        }
        state->current[warning->recordId] = warning;
        // A warning stamped today does not raise the notice by itself. It stays among the current
        // ones, though, so its text is included when another record raises it.
        const auto stamp = state->stamps.constFind(warning->recordId);
        if (stamp != state->stamps.constEnd() && stampedToday(stamp.value()))
            return;
        state->shown.push_back(record);
        for (const auto& entry : state->current) {
            const ttservice::CFundRiskWarningInfo& r = *entry.second;
            if (r.lineType == ttservice::CFundRiskWarningInfo::LINE_TYPE_DISCLAIMER) {
                // An empty text selects the built-in disclaimer, a single space means no
                // disclaimer, and anything else is shown as it is. If several disclaimer records
                // are live, the one with the highest id decides, since each overwrites text1.
                if (r.lineText.empty())
                    text1 = kDisclaimer;
                else if (r.lineText == " ")
                    text1.clear();
                else
                    text1 = r.lineText + kSeparator;
            }
            // Stops decoding once the notice is full. Four bodies of 16384 bytes with their 3-byte
            // separators make 65548, already past 65536, so a fifth is skipped and cutText trims
            // the excess below.
            if (!r.body.empty() && text2.size() < kMaxNoticeBytes)
                text2 += bodyText(r.body) + kSeparator;
        }
    }
    // A record that offers the choice reveals the box, whether or not there is anything to show.
    const bool offer = warning->offersDoNotRemind;
    // A disclaimer alone does not raise the notice: without any body text and without an offer
    // there is nothing to hand over.
    if (text2.empty() && !offer)
        return;
    cutText(text2, kMaxNoticeBytes);
    // To the GUI thread, with copies of the texts; a dialog gone meanwhile is not reached.
    {
        std::lock_guard<std::mutex> lock(state->mutex);
        // A record that brings only the offer must not wipe texts that are still waiting for the
        // GUI thread.
        if (!text2.empty()) {
            state->text1 = text1;
            state->text2 = text2;
            state->textsPending = true;
        }
        // Texts are replaced by the latest, but an offer is kept until the hop collects it, so a
        // later record without one cannot cancel it.
        state->offer = state->offer || offer;
        // The hop already queued has not collected yet and will take what was just stored, so a
        // burst of records costs one update of the window.
        if (state->hopPending)
            return;
        state->hopPending = true;
    }
    // Aimed at the application object, which lives on the GUI thread, because the dialog may be
    // deleted before the call runs.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [state] {
            std::string t1;
            std::string t2;
            bool texts = false;
            bool reveal = false;
            {
                // Clearing the pending flag and taking the texts under one lock means a record
                // arriving afterwards queues a new hop instead of relying on this one. The lock is
                // released before any widget is touched.
                std::lock_guard<std::mutex> lock(state->mutex);
                state->hopPending = false;
                t1.swap(state->text1);
                t2.swap(state->text2);
                std::swap(texts, state->textsPending);
                std::swap(reveal, state->offer);
            }
            if (!state->dialog || state->closed)
                return;
            if (reveal)
                state->dialog->revealDoNotRemind();
            if (texts)
                state->dialog->showNoticeTexts(t1, t2);
        },
        Qt::AutoConnection);
}

void CTradeRiskNoticeDialog::revealDoNotRemind()
{
    if (!m_doNotRemind)
        return;
    // Clears an earlier tick, since a tick applies to every offering record collected so far and
    // the user has not yet seen the new one.
    m_doNotRemind->setChecked(false);
    m_doNotRemind->show();
}

void CTradeRiskNoticeDialog::showNoticeTexts(const std::string& text1, const std::string& text2)
{
    if (!m_disclaimer || !m_body || !m_content)
        return;
    m_disclaimer->setText(richText(text1));
    m_disclaimer->adjustSize();
    m_disclaimer->setVisible(!text1.empty());
    m_body->setText(richText(text2));
    m_body->adjustSize();
    // The scroll area does not resize its widget, so the height is set by hand. Labels of 120 and
    // 300 pixels need 460 and get the minimum of 530; with a body of 600 the content becomes 760
    // and scrolls.
    m_content->setFixedHeight(qMax(kContentMinHeight, m_disclaimer->height() + kLabelGap + m_body->height()));
    m_content->layout()->activate();
    // Changing the window flags hides a visible window, so this is done only when the flag is
    // missing, and before show().
    if (!(windowFlags() & Qt::WindowStaysOnTopHint))
        setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    show();
    raise();
    activateWindow();
}

// Confirm and the frame's close button differ only in the flag passed on, which decides whether a
// tick is stored and how the records are marked. Button clicks are reported as handled whatever
// their id.
bool CTradeRiskNoticeDialog::handleEvent(int type, int id, int param, QString text, void* data)
{
    if (type != GK::ID_EVENT_BUTTON_CLICKED)
        return CServiceDialog::handleEvent(type, id, param, text, data);
    if (id == ID_CONFIRM) {
        acknowledgeOnce(true);
        closeNotice();
    } else if (id == ID_FRAME_CLOSE) {
        acknowledgeOnce(false);
        closeNotice();
    } else {
        CServiceDialog::handleEvent(type, id, param, text, data);
    }
    return true;
}

// Esc and the window manager's close count as the frame's close button.
void CTradeRiskNoticeDialog::reject()
{
    acknowledgeOnce(false);
    closeNotice();
}

// done() only hides a dialog; the notice is made for one showing and goes with it.
void CTradeRiskNoticeDialog::closeNotice()
{
    done(1);
    deleteLater();
}

// Covers a close that does not come through reject() or the buttons. If one of those already
// acknowledged, the call here does nothing.
void CTradeRiskNoticeDialog::closeEvent(QCloseEvent* event)
{
    acknowledgeOnce(false);
    event->accept();
}

bool CTradeRiskNoticeDialog::acknowledgeOnce(bool confirmed)
{
    if (m_acknowledged)
        return false;
    // Set before anything is sent, so a second close path entered meanwhile returns at once.
    m_acknowledged = true;
    // isHidden() tells whether the box itself was hidden, while isVisible() would also be false
    // whenever the dialog is not on screen.
    const bool ticked = !m_doNotRemind->isHidden() && m_doNotRemind->isChecked();
    if (confirmed && ticked)
        stampDoNotRemind();
    saveRiskWarningRecords(confirmed, ticked);
    return true;
}

void CTradeRiskNoticeDialog::stampDoNotRemind()
{
    const qint64 now = utils::currentDateTime().toSecsSinceEpoch();
    QVariantMap stored = userSettings().riskWarningStamps.value();
    std::lock_guard<std::mutex> lock(m_state->mutex);
    // Only records that offer the choice are stamped. The shared map makes the strand skip them
    // for the rest of the day, and the stored copy does the same for a dialog created later; ids
    // already stored but not shown here keep their stamps.
    for (const auto& record : m_state->shown) {
        auto warning = boost::dynamic_pointer_cast<ttservice::CFundRiskWarningInfo>(record);
        if (!warning || !warning->offersDoNotRemind)
            continue;
        m_state->stamps[warning->recordId] = now;
        stored.insert(QString::number(warning->recordId), now);
    }
    userSettings().riskWarningStamps.setValue(stored);
}

void CTradeRiskNoticeDialog::saveRiskWarningRecords(bool confirmed, bool ticked)
{
    const std::string ip = utils::getLocalIpTool(std::string());
    const std::string mac = utils::getLocalMacTool(std::string());
    auto request = boost::make_shared<ttservice::COperateDataReq>();
    request->operation = ttservice::COperateDataReq::OPERATION_RISK_WARNING;
    request->subOperation = ttservice::COperateDataReq::SUB_OPERATION_RISK_WARNING;
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        for (const auto& record : m_state->shown) {
            auto warning = boost::dynamic_pointer_cast<ttservice::CFundRiskWarningInfo>(record);
            if (!warning)
                continue;
            auto item = boost::make_shared<ttservice::CTradeRiskWarningRecord>();
            item->recordId = warning->recordId;
            item->user = getUserConfig()->getUserName().toStdString();
            // The code is filled in only for records of the code line type; for the others it
            // keeps its default.
            if (warning->lineType == ttservice::CFundRiskWarningInfo::LINE_TYPE_CODE)
                item->code = warning->codeA + warning->codeB;
            item->clientVersion = GK::version(getConfig()->processName()).toStdString();
            item->mac = mac;
            item->ip = ip;
            item->time = utils::currentDateTime().toSecsSinceEpoch();
            // After confirming, a ticked box gives false and an unticked one true, for all records
            // alike. After a plain close the tick plays no part: a record that offered the choice
            // gets false, one that did not gets true.
            item->acknowledged = confirmed ? !ticked : !warning->offersDoNotRemind;
            item->body = warning->body;
            request->dataList.push_back(item);
        }
    }
    TLOG_INFO("[CTradeRiskWarningDialog]  req : %1%", request->toString());
    // Sent after the lock is released, so strand handlers are not held up by the call.
    CTradeClient::instance()->operateData(request, {}, 0);
}

void CTradeRiskNoticeDialog::mousePressEvent(QMouseEvent* event)
{
    const bool inTitle = event->button() == Qt::LeftButton && event->pos().y() < kTitleHeight;
    // Remembers where in the frame the title was gripped; a null point means no drag. A press at
    // (500, 310) on a frame at (400, 300) gives (100, 10), and moving the mouse to (520, 330) puts
    // the frame at (420, 320).
    m_dragOffset = inTitle ? event->globalPos() - frameGeometry().topLeft() : QPoint();
    CServiceDialog::mousePressEvent(event);
}

void CTradeRiskNoticeDialog::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) && !m_dragOffset.isNull())
        move(event->globalPos() - m_dragOffset);
    CServiceDialog::mouseMoveEvent(event);
}

} // namespace TC

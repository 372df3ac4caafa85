/*
 * Fills the small dialogs that show either the quote servers and their connection state or a fixed
 * text saying a service needs a trading back end. The quote dialogs build a word-wrapped intro and
 * a list, then fill the list from the server configuration; a later reload replaces the rows. The
 * back-end dialogs share one constructor, so a subclass supplies a title and gets the text, the
 * Close button and the minimum width with it. Titles come from two lookups, one by enum value and
 * one by integer kind.
 */
#include "platform/dialogs/ServiceDialogs.h"

#include "platform/services/ClientServices.h"
#include "platform/services/QuoteClient.h"
#include "platform/utils/Log.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace TC {

namespace {

// The position in this table is the order-service kind, so entries must keep their order and a new
// kind goes at the end. The strings are read back as UTF-8.
const char* const kOrderServiceTitles[] = {
    "信号单", "文件单", "接口单", "DBF单", "策略批量下单", "篮子批量下单", "CSV单", "恒生DBF单",
};

} // namespace

QString businessDialogTitle(EBusinessDialog kind)
{
    // There is no default branch, so a compiler that checks enum switches can point out an
    // enumerator added without a title. A value outside the enum falls through to the null string
    // below.
    switch (kind) {
    case EBusinessDialog::QuoterSelect:
        return QStringLiteral("行情服务器");
    case EBusinessDialog::ExpireDateRemind:
        return QStringLiteral("到期提醒");
    case EBusinessDialog::Repurchase:
        return QStringLiteral("自动逆回购");
    case EBusinessDialog::IpoPurchase:
        return QStringLiteral("新股申购");
    case EBusinessDialog::AutoRepay:
        return QStringLiteral("自动还款");
    case EBusinessDialog::QuoterAnalysis:
        return QStringLiteral("行情分析");
    }
    return QString();
}

CQuoteServersDialog::CQuoteServersDialog(const QString& title, const QString& intro, QWidget* parent)
    : GK::CCommonDialog(title, parent), m_intro(new QLabel(intro, this)), m_list(new QListWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    m_intro->setWordWrap(true);
    layout->addWidget(m_intro);
    layout->addWidget(m_list);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Close, this);
    box->button(QDialogButtonBox::Close)->setText(QStringLiteral("关闭"));
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(box);
    setMinimumWidth(360);
    // Comes last because it writes into m_list and can be called again later without rebuilding
    // the layout.
    reloadAllServersConfig();
}

void CQuoteServersDialog::reloadAllServersConfig()
{
    m_list->clear();
    // A local copy that must outlive the loops below, since the table of lists keeps pointers to
    // its two maps.
    const CQuoterServersParam config = CQuotersConfig::getConfig();
    const struct
    {
        const std::map<QString, int>* servers;
        QString list;
    } lists[] = {{&config.firstServers, QStringLiteral("主站")},
                 {&config.secondServers, QStringLiteral("备站")}};
    // First-list servers come before second-list ones, each list in key order, and a server
    // present in both gets two rows. The three-argument arg() substitutes in one pass, so a
    // percent sign in a server name is not taken for a placeholder.
    for (const auto& l : lists)
        for (const auto& server : *l.servers)
            m_list->addItem(QStringLiteral("%1  %2  %3")
                                .arg(server.first, l.list,
                                     CQuoteClient::isServerConnected(server.first)
                                         ? QStringLiteral("已连接")
                                         : QStringLiteral("未连接")));
    // The placeholder is an ordinary row, so with no servers serverLines() returns one line, not
    // an empty list.
    if (m_list->count() == 0)
        m_list->addItem(QStringLiteral("未配置行情服务器"));
}

QStringList CQuoteServersDialog::serverLines() const
{
    QStringList lines;
    for (int i = 0; i < m_list->count(); ++i)
        lines << m_list->item(i)->text();
    return lines;
}

QString CQuoteServersDialog::introText() const
{
    return m_intro->text();
}

CQuoterSelectDialog::CQuoterSelectDialog(QWidget* parent)
    : CQuoteServersDialog(businessDialogTitle(EBusinessDialog::QuoterSelect),
                          QStringLiteral("行情服务器及其连接状态:"), parent)
{}

CQuoterAnalysisDialog::CQuoterAnalysisDialog(QWidget* parent)
    : CQuoteServersDialog(businessDialogTitle(EBusinessDialog::QuoterAnalysis),
                          QStringLiteral("行情服务器及其连接状态如下。逐笔的行情分析数据由行情服务端提供，"
                                         "本终端的行情为样例，暂无分析数据。"),
                          parent)
{}

CBackendDialog::CBackendDialog(const QString& title, QWidget* parent) : GK::CCommonDialog(title, parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    auto* text = new QLabel(backendText(title), this);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Close, this);
    box->button(QDialogButtonBox::Close)->setText(QStringLiteral("关闭"));
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(box);
    setMinimumWidth(360);
}

// Static, so the settings dialog can put the same sentences on a page of its own without creating
// this dialog.
QString CBackendDialog::backendText(const QString& title)
{
    // One sentence a line: a narrow page wraps at the sentence, not inside a word.
    return QStringLiteral("“%1”需要连接交易后台。\n本终端未连接交易后台，此功能暂不可用。").arg(title);
}

COrderServiceDialog::COrderServiceDialog(int kind, const QString& name, QWidget* parent)
    : CBackendDialog(name, parent), m_kind(kind)
{}

// Every layout load of the main window reloads the dialogs, that is every trade-type switch: the
// line is for whoever follows the calls, not for the day's log.
void COrderServiceDialog::load()
{
    TLOG_DEBUG("order service %1% (%2%) load: no trading back end.", m_kind, windowTitle());
}

void COrderServiceDialog::initMonitor()
{
    TLOG_INFO("order service %1% (%2%) monitor: no trading back end.", m_kind, windowTitle());
}

QString orderServiceTitle(int kind)
{
    // The bound follows the table: with eight titles, kind 7 gives the last one, while 8 and -1
    // give a null string.
    if (kind < 0 || kind >= int(std::size(kOrderServiceTitles)))
        return QString();
    return QString::fromUtf8(kOrderServiceTitles[kind]);
}

} // namespace TC

#include "platform/dialogs/ServiceDialogs.h"

#include "platform/utils/Log.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace TC {

namespace {

const char* const kOrderServiceTitles[] = {
    "信号单", "文件单", "接口单", "DBF单", "策略批量下单", "篮子批量下单", "CSV单", "恒生DBF单",
};

} // namespace

QString businessDialogTitle(EBusinessDialog kind)
{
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

QString CBackendDialog::backendText(const QString& title)
{
    // One sentence a line: a narrow page wraps at the sentence, not inside a word.
    return QStringLiteral("“%1”需要连接交易后台。\n本终端未连接交易后台，此功能暂不可用。").arg(title);
}

COrderServiceDialog::COrderServiceDialog(int kind, const QString& name, QWidget* parent)
    : CBackendDialog(name, parent), m_kind(kind)
{}

void COrderServiceDialog::load()
{
    TLOG_INFO("order service %1% (%2%) load: no trading back end.", m_kind, windowTitle());
}

void COrderServiceDialog::initMonitor()
{
    TLOG_INFO("order service %1% (%2%) monitor: no trading back end.", m_kind, windowTitle());
}

QString orderServiceTitle(int kind)
{
    if (kind < 0 || kind >= int(std::size(kOrderServiceTitles)))
        return QString();
    return QString::fromUtf8(kOrderServiceTitles[kind]);
}

} // namespace TC

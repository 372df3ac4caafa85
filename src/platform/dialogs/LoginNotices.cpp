#include "platform/dialogs/LoginNotices.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QVBoxLayout>

namespace TC {

CWebIndexDialog::CWebIndexDialog(QWidget* parent, bool closeButton)
    : GK::CCommonDialog(QStringLiteral("首页"), parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(10);
    m_text = new QLabel(this);
    m_text->setWordWrap(true);
    layout->addWidget(m_text);
    m_link = new QLabel(this);
    m_link->setTextFormat(Qt::PlainText);
    m_link->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_link->setWordWrap(true);
    layout->addWidget(m_link);
    auto* box = new QDialogButtonBox(this);
    m_open = box->addButton(QStringLiteral("在浏览器中打开"), QDialogButtonBox::ActionRole);
    connect(m_open, &QPushButton::clicked, this, [this] { openInBrowser(); });
    if (closeButton) {
        QPushButton* close = box->addButton(QDialogButtonBox::Close);
        close->setText(QStringLiteral("关闭"));
        connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    }
    layout->addWidget(box);
    setMinimumWidth(420);
    load(QString());
}

void CWebIndexDialog::load(const QString& address)
{
    m_address = address.trimmed();
    if (m_address.isEmpty()) {
        m_text->setText(QStringLiteral("未配置首页地址。"));
        m_link->hide();
    } else {
        m_text->setText(QStringLiteral("本终端不含网页浏览组件，首页请在浏览器中查看："));
        m_link->setText(m_address);
        m_link->show();
    }
    m_open->setEnabled(!m_address.isEmpty());
}

bool CWebIndexDialog::openInBrowser() const
{
    if (m_address.isEmpty())
        return false;
    return QDesktopServices::openUrl(QUrl::fromUserInput(m_address));
}

} // namespace TC

namespace GK {

CReservedMessageDialog::CReservedMessageDialog(bool closeButton, const QString& first, const QString&,
                                               const QString& second, const QString& third, QWidget* parent,
                                               bool showTime)
    : CCommonDialog(QStringLiteral("留言"), parent), m_showTime(showTime)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(8);
    m_headline = new QLabel(this);
    QFont bold = m_headline->font();
    bold.setBold(true);
    m_headline->setFont(bold);
    m_headline->setWordWrap(true);
    m_headline->setTextFormat(Qt::PlainText);
    layout->addWidget(m_headline);
    m_time = new QLabel(this);
    m_time->setEnabled(false); // the theme's muted text
    layout->addWidget(m_time);
    m_body = new QLabel(this);
    m_body->setWordWrap(true);
    m_body->setTextFormat(Qt::PlainText);
    m_body->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_body->setMinimumHeight(60);
    m_body->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(m_body, 1);
    m_hideNext = new QCheckBox(QStringLiteral("下次登录不再显示"), this);
    layout->addWidget(m_hideNext);
    auto* box = new QDialogButtonBox(this);
    QPushButton* ok = box->addButton(QDialogButtonBox::Ok);
    ok->setText(QStringLiteral("我知道了"));
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    if (closeButton)
        setWindowFlag(Qt::WindowCloseButtonHint, true);
    layout->addWidget(box);
    setMinimumWidth(420);
    setMessage(first, second, third);
}

QString CReservedMessageDialog::replaceString(const QString& text)
{
    if (!text.contains('<') && !text.contains('&'))
        return text;
    // Tags are dropped and entities decoded; line feeds are kept as they are.
    QStringList lines = text.split('\n');
    for (QString& line : lines)
        line = QTextDocumentFragment::fromHtml(line).toPlainText();
    return lines.join('\n');
}

void CReservedMessageDialog::setMessage(const QString& first, const QString& second, const QString& third)
{
    m_headline->setText(first);
    m_headline->setVisible(!first.isEmpty());
    m_time->setText(second);
    m_time->setVisible(m_showTime && !second.isEmpty());
    m_body->setText(third);
}

QString CReservedMessageDialog::headline() const
{
    return m_headline->text();
}

QString CReservedMessageDialog::body() const
{
    return m_body->text();
}

bool CReservedMessageDialog::isTimeShown() const
{
    return !m_time->isHidden();
}

void CReservedMessageDialog::done(int result)
{
    Q_EMIT sigShowReserveMsg(!m_hideNext->isChecked());
    CCommonDialog::done(result);
}

} // namespace GK

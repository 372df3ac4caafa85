#include "platform/dialogs/PasswordDialogs.h"

#include "platform/services/ProxyClient.h"
#include "platform/services/UserConfig.h"
#include "platform/widgets/UiResource.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <sodium.h>

namespace {

QLineEdit* passwordField(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

QDialogButtonBox* okCancel(QDialog* dialog)
{
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    box->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    box->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return box;
}

constexpr int kMinimumPasswordLength = 6;

} // namespace

namespace TC {

CLoginDialog::CLoginDialog(QWidget* parent, const QString& reason)
    : GK::CCommonDialog(QStringLiteral("重新登录"), parent), m_edit(passwordField(this)),
      m_error(new QLabel(this))
{
    auto* layout = new QFormLayout(this);
    if (!reason.isEmpty())
        layout->addRow(new QLabel(reason, this));
    layout->addRow(QStringLiteral("用户"), new QLabel(getUserConfig()->getUserNameQs(), this));
    layout->addRow(QStringLiteral("密码"), m_edit);
    layout->addRow(m_error);
    QDialogButtonBox* box = okCancel(this);
    box->button(QDialogButtonBox::Ok)->setText(QStringLiteral("登录"));
    connect(box, &QDialogButtonBox::accepted, this, [this] { tryLogin(m_edit->text()); });
    layout->addRow(box);
}

bool CLoginDialog::tryLogin(const QString& password)
{
    m_edit->clear();
    if (!getUserConfig()->checkPassword(password)) {
        m_error->setText(QStringLiteral("密码错误，请重新输入"));
        return false;
    }
    // Logged in again: the proxy connects anew, and the trading session with it.
    getProxyClient()->connectAtStart();
    done(1);
    return true;
}

} // namespace TC

namespace GK {

CChangePasswordDialog::CChangePasswordDialog(int, const QString& title, const QString&, const QString&,
                                             QWidget* parent)
    : CCommonDialog(title, parent), m_old(passwordField(this)), m_new(passwordField(this)),
      m_repeat(passwordField(this)), m_error(new QLabel(this))
{
    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("原密码"), m_old);
    layout->addRow(QStringLiteral("新密码"), m_new);
    layout->addRow(QStringLiteral("确认新密码"), m_repeat);
    layout->addRow(m_error);
    QDialogButtonBox* box = okCancel(this);
    connect(box, &QDialogButtonBox::accepted, this,
            [this] { submit(m_old->text(), m_new->text(), m_repeat->text()); });
    layout->addRow(box);
}

QString CChangePasswordDialog::encrypt(const QString& password)
{
    if (sodium_init() < 0)
        return QString();
    char hash[crypto_pwhash_STRBYTES];
    const QByteArray pass = password.toUtf8();
    if (crypto_pwhash_str(hash, pass.constData(), size_t(pass.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return QString();
    return QString::fromLatin1(hash);
}

bool CChangePasswordDialog::verify(const QString& hash, const QString& password)
{
    if (sodium_init() < 0 || hash.isEmpty())
        return false;
    const QByteArray stored = hash.toLatin1();
    const QByteArray text = password.toUtf8();
    return crypto_pwhash_str_verify(stored.constData(), text.constData(), size_t(text.size())) == 0;
}

bool CChangePasswordDialog::submit(const QString& oldPassword, const QString& newPassword,
                                   const QString& repeated)
{
    QString error;
    if (!TC::getUserConfig()->checkPassword(oldPassword))
        error = QStringLiteral("原密码错误");
    else if (newPassword.size() < kMinimumPasswordLength)
        error = QStringLiteral("新密码至少%1位").arg(kMinimumPasswordLength);
    else if (newPassword != repeated)
        error = QStringLiteral("两次输入的新密码不一致");
    m_error->setText(error);
    if (!error.isEmpty())
        return false;
    Q_EMIT sigChangePassword(oldPassword, newPassword);
    accept();
    return true;
}

} // namespace GK

namespace TC {

CPasswordModifyDialog::CPasswordModifyDialog(QWidget* parent)
    : GK::CChangePasswordDialog(-1, QStringLiteral("修改密码"), QStringLiteral("VroTradeClient.png"),
                                QString(), parent),
      m_warning(new QLabel(this))
{
    m_warning->setWordWrap(true);
    m_warning->setStyleSheet(
        QStringLiteral("color: %1;").arg(GK::CUiResource::instance()->getColor("clr_global_red").name()));
    if (auto* form = qobject_cast<QFormLayout*>(layout()))
        form->insertRow(0, m_warning);
    m_warning->hide();
}

void CPasswordModifyDialog::setWarningText(const QString& text)
{
    m_warning->setText(text);
    m_warning->setVisible(!text.isEmpty());
}

QString CPasswordModifyDialog::warningText() const
{
    return m_warning->text();
}

void CPasswordModifyDialog::setPermissionTimes(int times)
{
    m_times = times;
    m_wrong = 0;
}

void CPasswordModifyDialog::setPassword(const QString& password, int rule)
{
    m_password = password;
    m_rule = rule;
}

bool CPasswordModifyDialog::submit(const QString& oldPassword, const QString& newPassword,
                                   const QString& repeated)
{
    if (GK::CChangePasswordDialog::submit(oldPassword, newPassword, repeated))
        return true;
    if (m_times > 0 && !getUserConfig()->checkPassword(oldPassword) && ++m_wrong >= m_times) {
        errorLabel()->setText(QStringLiteral("原密码错误次数过多"));
        reject();
    }
    return false;
}

} // namespace TC

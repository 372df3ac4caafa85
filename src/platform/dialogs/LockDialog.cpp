#include "platform/dialogs/LockDialog.h"

#include "platform/services/UserConfig.h"
#include "platform/widgets/UiResource.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace GK {

void CLockDialog::colourError()
{
    QPalette palette = m_error->palette();
    palette.setColor(QPalette::WindowText, CUiResource::instance()->getColor("clr_text_error"));
    m_error->setPalette(palette);
}

CLockDialog::CLockDialog(const QString& title, const QString& userName, const QString& password,
                         const QString& appName, QWidget* parent)
    : CCommonDialog(title, parent), m_password(password), m_app(new QLabel(this)), m_error(new QLabel(this)),
      m_edit(new QLineEdit(this))
{
    CUiResource* ui = CUiResource::instance();
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    auto* icon = new QLabel(this);
    icon->setPixmap(ui->getPixmap("img_crash_tag", QSize(40, 40)));
    auto* heading = new QLabel(QStringLiteral("终端已锁定"), this);
    heading->setFont(ui->getFont("fnt_dialog_title"));
    auto* user = new QLabel(QStringLiteral("用户: %1").arg(userName), this);
    user->setFont(ui->getFont("fnt_Lock_dlg_label"));
    m_edit->setEchoMode(QLineEdit::Password);
    m_edit->setPlaceholderText(QStringLiteral("请输入登录密码解锁"));
    // A wrong password is told at the size of the rest of the dialog, in the theme's error colour.
    m_error->setFont(ui->getFont("fnt_Lock_dlg_label"));
    colourError();
    connect(ui, &CUiResource::sigThemeChanged, this, &CLockDialog::colourError);
    auto* unlock = new QPushButton(QStringLiteral("解锁"), this);
    auto* orders = new QPushButton(QStringLiteral("订单服务"), this);
    auto* quit = new QPushButton(QStringLiteral("退出"), this);
    unlock->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(orders);
    buttons->addWidget(quit);
    buttons->addWidget(unlock);
    layout->addWidget(icon, 0, 0, 3, 1, Qt::AlignTop);
    layout->addWidget(heading, 0, 1);
    layout->addWidget(m_app, 1, 1);
    layout->addWidget(user, 2, 1);
    layout->addWidget(m_edit, 3, 1);
    layout->addWidget(m_error, 4, 1);
    layout->addLayout(buttons, 5, 0, 1, 2);
    setAppName(appName);
    setMinimumWidth(380);
    connect(unlock, &QPushButton::clicked, this, [this] { tryUnlock(m_edit->text()); });
    connect(m_edit, &QLineEdit::returnPressed, this, [this] { tryUnlock(m_edit->text()); });
    connect(orders, &QPushButton::clicked, this, &CLockDialog::sigShowOrderService);
    connect(quit, &QPushButton::clicked, this, [this] { tryQuit(m_edit->text()); });
}

void CLockDialog::setAppName(const QString& name)
{
    m_app->setText(name);
}

QString CLockDialog::errorText() const
{
    return m_error->text();
}

bool CLockDialog::tryUnlock(const QString& password)
{
    m_edit->clear();
    if (password.isEmpty() || !TC::getUserConfig()->checkPassword(password)) {
        m_error->setText(QStringLiteral("密码错误，请重新输入"));
        return false;
    }
    m_error->clear();
    m_unlocking = true;
    hide();
    m_unlocking = false;
    Q_EMIT sigLockMain(false);
    return true;
}

bool CLockDialog::tryQuit(const QString& password)
{
    // Quitting ends what runs for the user, so it asks for the same password as unlocking.
    m_edit->clear();
    if (password.isEmpty() || !TC::getUserConfig()->checkPassword(password)) {
        m_error->setText(QStringLiteral("请先输入登录密码再退出"));
        return false;
    }
    m_error->clear();
    Q_EMIT sigCloseMain();
    return true;
}

void CLockDialog::reject()
{
    // Esc does not unlock.
}

void CLockDialog::closeEvent(QCloseEvent* event)
{
    // Alt+F4 and the window manager's close do not unlock either.
    if (!m_unlocking)
        event->ignore();
}

void CLockDialog::showEvent(QShowEvent* event)
{
    CCommonDialog::showEvent(event);
    m_error->clear();
    m_edit->setFocus();
}

} // namespace GK

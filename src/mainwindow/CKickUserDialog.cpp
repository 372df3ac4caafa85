#include "mainwindow/CKickUserDialog.h"

#include "platform/widgets/UiResource.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVariant>

namespace TC {

namespace {

constexpr int kOkButtonId = 2000;
constexpr int kTickMSec = 1000;
constexpr int kContentWidth = 280;
constexpr int kContentHeight = 180;

} // namespace

CKickUserDialog::CKickUserDialog(QWidget* parent)
    : GK::CCommonDialog(QStringLiteral("强制登出"), parent), m_timer(new QTimer(this))
{
    m_timer->start();
    // The running timer restarts with the interval: the first tick comes a second after construction.
    m_timer->setInterval(kTickMSec);
    connect(m_timer, &QTimer::timeout, this, &CKickUserDialog::slotTimeout);
    buildLayout();
}

void CKickUserDialog::buildLayout()
{
    // Every place is measured from the frame: T is its title strip, B its border.
    takeFrame();
    const int t = titleBarHeight();
    const int b = frameWidth();
    GK::CUiResource* ui = GK::CUiResource::instance();
    setFixedSize(kContentWidth + 2 * b, kContentHeight + t + 2 * b);
    auto* image = new QLabel(this);
    image->setPixmap(ui->getPixmap("img_crash_tag", QSize(50, 50)));
    image->setGeometry(b + 30, t + b + 20, 51, 51);
    auto* text = new QLabel(QStringLiteral("您已被管理员强制登出"), this);
    text->setFont(ui->getFont("fnt_Lock_dlg_label"));
    text->move(b + 90, t + b + 30);
    text->setFixedWidth(width() - 100);
    m_countdown = new QLabel(QStringLiteral("15秒后自动退出"), this);
    m_countdown->setFont(ui->getFont("fnt_Lock_dlg_label"));
    m_countdown->setGeometry(b + 90, t + b + 75, 211, 16);
    m_ok = new QPushButton(QStringLiteral("确定"), this);
    m_ok->setProperty("buttonId", kOkButtonId);
    m_ok->setGeometry(b + 180, t + b + 138, 71, 23);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this,
            [this] { handleEvent(GK::ID_EVENT_BUTTON_CLICKED, kOkButtonId, 0, {}, nullptr); });
}

bool CKickUserDialog::handleEvent(int type, int id, int, QString, void*)
{
    if (type == GK::ID_EVENT_BUTTON_CLICKED && id == kOkButtonId)
        close();
    return true;
}

QString CKickUserDialog::countdownText() const
{
    return m_countdown->text();
}

void CKickUserDialog::slotTimeout()
{
    m_countdown->setText(QString::number(m_counter) + QStringLiteral("秒内自动退出."));
    if (m_counter == 0) {
        m_timer->stop();
        close();
    }
    --m_counter;
}

} // namespace TC

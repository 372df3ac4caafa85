#include "mainwindow/CClientExecWidget.h"

#include "mainwindow/CServiceButtons.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/services/ClientManager.h"
#include "platform/services/Environment.h"
#include "platform/utils/AppDir.h"
#include "platform/utils/Download.h"
#include "platform/utils/Log.h"
#include "platform/utils/Text.h"
#include "platform/widgets/RichText.h"
#include "platform/widgets/UiResource.h"
#include "windows/WindowEvents.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMargins>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QToolTip>
#include <qdrawutil.h>

namespace TC {

namespace {

const int kButtonWidth = 80;
const int kButtonHeight = 24;
const int kGearSide = 22;
const int kProgressWidth = 75;
const int kProgressHeight = 16;
const int kSidePadding = 6;
// The gear stands beside the main button, never over its text.
const int kGearRoom = kGearSide + 2;
const int kLauncherHeight = kButtonHeight + 6;
const int kProgramPathDefault = 3;
const char* const kObjectName = "plov_manual_trade_widget";
// A framework event type that the launcher settings take and do nothing with, so that it
// reaches neither the dialog frame nor the launcher behind it.
const int kSwallowedEventType = 66;

// The launchers' main button: the tool bar's button image, stretched outside its borders,
// under the data-query buttons' text colour in every state.
class CLauncherButton : public CTextButton
{
public:
    CLauncherButton(int id, const QString& text, const QMargins& borders, QWidget* parent)
        : CTextButton(id, text, parent), m_borders(borders)
    {
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        GK::CUiResource* ui = GK::CUiResource::instance();
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (isDown())
            p.setOpacity(kPressedOpacity);
        else if (underMouse())
            p.setOpacity(kHoverOpacity);
        const QPixmap image = ui->getPixmap(QStringLiteral("img_mainbar_btn"), kImageSize);
        qDrawBorderPixmap(&p, rect(), m_borders, image);
        p.setOpacity(1);
        p.setFont(font());
        p.setPen(ui->getColor(QStringLiteral("clr_data_query_btn_text")));
        p.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    static constexpr qreal kHoverOpacity = 0.85;
    static constexpr qreal kPressedOpacity = 0.7;
    const QSize kImageSize{16, 16};
    QMargins m_borders;
};

// The research and management-terminal buttons keep their borders (left, top, right, bottom).
const QMargins kInstallerButtonBorders(1, 3, 1, 3);

// What every launcher in the tool bar has: its main button, and a gear that shows while the
// pointer is over the launcher.
void setUpLauncher(QWidget* launcher, CTextButton* button, GK::CPushButton* gear)
{
    launcher->setObjectName(QLatin1String(kObjectName));
    launcher->setAttribute(Qt::WA_Hover);
    button->setFixedSize(kButtonWidth, kButtonHeight);
    button->setObjectName(QStringLiteral("launcher_main_button"));
    gear->setFixedSize(kGearSide, kGearSide);
    gear->setToolTip(QStringLiteral("设置"));
    gear->hide();
    launcher->setFixedHeight(kLauncherHeight);
}

// The main button at the left, the gear at the right, both centred in the height.
void placeButtonAndGear(QWidget* launcher, QWidget* button, QWidget* gear)
{
    button->move(kSidePadding, (launcher->height() - button->height()) / 2);
    gear->move(launcher->width() - kSidePadding - gear->width(),
               (launcher->height() - gear->height()) / 2 + 2);
}

} // namespace

// --- the launcher's widget ---------------------------------------------------------

CBaseClientExecWidget::CBaseClientExecWidget(QWidget* parent)
    : GK::CBaseWidget(parent),
      m_button(new CLauncherButton(ID_MAIN_BUTTON, QString(), kInstallerButtonBorders, this)),
      m_gear(new GK::CPushButton(ID_SETTING_BUTTON, QStringLiteral("tc_img_btn_order_set"), this)),
      m_progress(new QProgressBar(this)), m_downloader(new GK::CHttpDownLoader(this)),
      m_programDir(utils::getAppDir())
{
    setUpLauncher(this, m_button, m_gear);
    m_progress->setFixedSize(kProgressWidth, kProgressHeight);
    m_progress->setRange(0, 100);
    m_progress->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_progress->hide();
    m_downloader->setMaxBytes(kMaxArchiveBytes);
    connect(m_downloader, &GK::CHttpDownLoader::sigDownFinish, this, &CBaseClientExecWidget::slotDownFinish);
    connect(m_downloader, &GK::CHttpDownLoader::sigDownProgress, this,
            &CBaseClientExecWidget::slotDownProgress);
    connect(this, &CBaseClientExecWidget::sigUnzipFinished, this, &CBaseClientExecWidget::slotUnzipFinished);
    connect(this, &CBaseClientExecWidget::sigUnzipFailed, this, &CBaseClientExecWidget::showWhy);
}

void CBaseClientExecWidget::setButtonText(const QString& text)
{
    m_buttonText = text;
    m_button->setText(text);
}

QString CBaseClientExecWidget::tag() const
{
    return QString::fromStdString(const_cast<CBaseClientExecWidget*>(this)->clientTag());
}

QString CBaseClientExecWidget::mainButtonText() const
{
    return m_button->text();
}

bool CBaseClientExecWidget::isProgressVisible() const
{
    return !m_progress->isHidden();
}

int CBaseClientExecWidget::wantedWidth() const
{
    if (isProgressVisible())
        return m_progress->width() + 2 * kSidePadding;
    return m_button->isHidden() ? kSidePadding : m_button->width() + 2 * kSidePadding + kGearRoom;
}

QSize CBaseClientExecWidget::sizeHint() const
{
    return QSize(wantedWidth(), kLauncherHeight);
}

bool CBaseClientExecWidget::handleEvent(int type, int id, int param, QString text, void* data)
{
    if (type != GK::ID_EVENT_BUTTON_CLICKED)
        return GK::CBaseWidget::handleEvent(type, id, param, text, data);
    if (id == ID_MAIN_BUTTON)
        onMainButton();
    else if (id == ID_SETTING_BUTTON)
        openSettings();
    return true;
}

void CBaseClientExecWidget::onMainButton()
{
    if (!m_manager || m_downloading || m_unpacking || m_cfgDownloading)
        return;
    if (m_manager->isRunning()) {
        QToolTip::showText(m_button->mapToGlobal(QPoint(0, m_button->height())), QStringLiteral("运行中..."),
                           m_button);
        return;
    }
    const QString program = m_manager->getProgramPath();
    if (QFileInfo::exists(program)) {
        m_manager->startClient();
        return;
    }
    m_archiveFetched = false;
    m_button->setToolTip(QString());
    m_why.clear();
    // Compared as cleaned text: a folder with a Chinese name is the same folder in every code page.
    const QString chosen = QDir::cleanPath(program);
    const QString standard =
        QDir::cleanPath(QString::fromStdString(m_manager->getDefaultProgramPath(kProgramPathDefault)));
    if (chosen != standard) {
        GK::CMessageBox::information(this, QStringLiteral("提示"),
                                     QStringLiteral("未获取到指定路径程序,请重新设置"));
        return;
    }
    m_button->setText(QStringLiteral("检查更新"));
    update();
    checkCfgFile();
}

void CBaseClientExecWidget::openSettings()
{
    if (!m_settings)
        m_settings = new CMultiClientSettingDialog(this);
    m_settings->setClientManager(m_manager);
    m_settings->loadValues();
    m_settings->exec();
}

void CBaseClientExecWidget::showProgress(bool show)
{
    m_progress->setVisible(show);
    m_button->setVisible(!show);
    if (show)
        m_gear->hide();
    placeChildren();
    updateGeometry();
    update();
    Q_EMIT sigResizeWidgetSize(this);
}

void CBaseClientExecWidget::backToIdle()
{
    m_button->setText(m_buttonText);
    if (isProgressVisible() || m_button->isHidden())
        showProgress(false);
    update();
}

void CBaseClientExecWidget::showWhy(const QString& text)
{
    // Shown at once, and kept as the button's tip until the next click.
    // The reason may quote a server's description (its address): never read as markup.
    m_why = text;
    m_button->setToolTip(GK::plainToolTip(text));
    if (m_button->isVisible())
        QToolTip::showText(m_button->mapToGlobal(QPoint(0, m_button->height())), m_button->toolTip(),
                           m_button);
}

QString CBaseClientExecWidget::whyText() const
{
    return m_why;
}

void CBaseClientExecWidget::tell(const QString& text)
{
    GK::CMessageBox::information(this, QStringLiteral("提示"), text);
}

void CBaseClientExecWidget::mousePressEvent(QMouseEvent* event)
{
    GK::CBaseWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && isProgressVisible() && m_downloading)
        cancelByUser();
}

void CBaseClientExecWidget::cancelByUser()
{
    const auto answer =
        GK::CMessageBox::question(0, this, QStringLiteral("提示"), QStringLiteral("您确认取消下载吗？"),
                                  QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, false);
    if (answer != QMessageBox::Ok || !m_downloading)
        return;
    stopDownload();
    backToIdle();
    // The downloader keeps nothing of an abandoned transfer; an older archive of that name goes too.
    QFile::remove(archivePath());
}

void CBaseClientExecWidget::enterEvent(QEvent* event)
{
    GK::CBaseWidget::enterEvent(event);
    if (!isProgressVisible())
        m_gear->show();
}

void CBaseClientExecWidget::leaveEvent(QEvent* event)
{
    GK::CBaseWidget::leaveEvent(event);
    m_gear->hide();
}

void CBaseClientExecWidget::resizeEvent(QResizeEvent* event)
{
    GK::CBaseWidget::resizeEvent(event);
    placeChildren();
}

void CBaseClientExecWidget::placeChildren()
{
    placeButtonAndGear(this, m_button, m_gear);
    m_progress->move(kSidePadding, (height() - m_progress->height()) / 2);
}

// --- the two clients -----------------------------------------------------------------

CClientExecWidget::CClientExecWidget(QWidget* parent) : CBaseClientExecWidget(parent)
{
    setButtonText(QStringLiteral("模型研究"));
    setClientManager(utils::CSingletonT<CMultiClientManager>::instance());
}

QString CClientExecWidget::updateCfgUrl()
{
    return getConfig() ? getConfig()->downloadAddress(QStringLiteral("vroclient")) : QString();
}

CMeskClientExecWidget::CMeskClientExecWidget(QWidget* parent) : CBaseClientExecWidget(parent)
{
    setButtonText(QStringLiteral("管理终端"));
    setClientManager(utils::CSingletonT<CMultiMeskClientManager>::instance());
}

QString CMeskClientExecWidget::updateCfgUrl()
{
    return getConfig() ? getConfig()->downloadAddress(QStringLiteral("meskclient")) : QString();
}

// --- settings ----------------------------------------------------------------------

namespace {

QHBoxLayout* row(int spacing)
{
    auto* layout = new QHBoxLayout;
    layout->setSpacing(spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

CTextButton* sizedButton(int id, const QString& text, int width, QWidget* parent)
{
    auto* button = new CTextButton(id, text, parent);
    button->setFixedSize(width, 22);
    return button;
}

} // namespace

CMultiClientSettingDialog::CMultiClientSettingDialog(QWidget* parent)
    : CServiceDialog(parent), m_path(new QLineEdit(this)),
      m_login(new QCheckBox(QStringLiteral("显示登录界面"), this))
{
    setWindowTitle(QStringLiteral("快速启动设置"));
    setMinimumSize(400, 200);
    resize(500, 210);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(10, 10, 10, 10);
    auto* pathRow = row(6);
    auto* label = new QLabel(QStringLiteral("程序路径"), this);
    label->setFixedHeight(22);
    m_path->setReadOnly(true);
    m_path->setFixedHeight(22);
    pathRow->addWidget(label);
    pathRow->addWidget(m_path, 1);
    layout->addLayout(pathRow);
    layout->addSpacing(10);
    auto* choose = row(10);
    choose->addWidget(sizedButton(ID_CHOOSE_PATH, QStringLiteral("选择路径"), 80, this));
    choose->addWidget(sizedButton(ID_DEFAULT_PATH, QStringLiteral("恢复默认"), 80, this));
    choose->addStretch(1);
    layout->addLayout(choose);
    layout->addWidget(m_login);
    auto* buttons = row(20);
    buttons->setContentsMargins(0, 0, 20, 0);
    buttons->addStretch(1);
    buttons->addWidget(sizedButton(ID_OK, QStringLiteral("确定"), 60, this));
    buttons->addWidget(sizedButton(ID_CANCEL, QStringLiteral("取消"), 60, this));
    layout->addLayout(buttons);
}

void CMultiClientSettingDialog::loadValues()
{
    if (!m_manager)
        return;
    m_path->setText(m_manager->getProgramPath());
    m_login->setChecked(m_manager->isShowLoginWindow() == 1);
}

bool CMultiClientSettingDialog::handleEvent(int type, int id, int param, QString text, void* data)
{
    if (type == kSwallowedEventType)
        return true;
    if (type != GK::ID_EVENT_BUTTON_CLICKED)
        return CServiceDialog::handleEvent(type, id, param, text, data);
    switch (id) {
    case ID_CHOOSE_PATH: {
        // Programs of this system carry no suffix here; the filter offers them next to the usual ones.
        const QString folder = QDir::toNativeSeparators(QFileInfo(m_path->text()).absolutePath());
        const QString chosen = QFileDialog::getOpenFileName(this, QStringLiteral("选择程序"), folder,
                                                            QStringLiteral("EXE Files(*.exe);;程序 (*)"));
        if (!chosen.isEmpty())
            m_path->setText(chosen);
        return true;
    }
    case ID_DEFAULT_PATH:
        if (m_manager)
            m_path->setText(QString::fromStdString(m_manager->getDefaultProgramPath(kProgramPathDefault)));
        return true;
    case ID_OK:
        if (m_manager) {
            m_manager->setProgramPath(m_path->text());
            m_manager->setShowLoginWindow(m_login->isChecked());
        }
        done(1);
        return true;
    case ID_CANCEL:
        done(1);
        return true;
    default:
        return CServiceDialog::handleEvent(type, id, param, text, data);
    }
}

// --- strategy trading ------------------------------------------------------------------

CStrategyClientExecWidget::CStrategyClientExecWidget(QWidget* parent)
    : GK::CBaseWidget(parent), m_button(new CLauncherButton(CBaseClientExecWidget::ID_MAIN_BUTTON,
                                                            QStringLiteral("策略交易"), QMargins(), this)),
      m_gear(new GK::CPushButton(CBaseClientExecWidget::ID_SETTING_BUTTON,
                                 QStringLiteral("tc_img_btn_order_set"), this))
{
    setUpLauncher(this, m_button, m_gear);
}

QSize CStrategyClientExecWidget::sizeHint() const
{
    return QSize(m_button->width() + 2 * kSidePadding + kGearRoom, kLauncherHeight);
}

bool CStrategyClientExecWidget::handleEvent(int type, int id, int param, QString text, void* data)
{
    if (type != GK::ID_EVENT_BUTTON_CLICKED)
        return GK::CBaseWidget::handleEvent(type, id, param, text, data);
    if (id == CBaseClientExecWidget::ID_MAIN_BUTTON) {
        const bool mini = !getMiniQuotePath().isEmpty() && !getMiniUserDataPath().isEmpty();
        deliverEvent(mini ? ID_EVENT_SHOW_MINI_QUOTE : ID_EVENT_DOWNLOAD_STRATEGY_LIB, 0, 0, QString(),
                     nullptr);
    } else if (id == CBaseClientExecWidget::ID_SETTING_BUTTON) {
        if (!m_settings)
            m_settings = new CStrategySettingDialog(this);
        m_settings->startBox()->setChecked(CMultiClientManager::isStartStrategyWithTradeClient());
        m_settings->exec();
    }
    return true;
}

void CStrategyClientExecWidget::enterEvent(QEvent* event)
{
    GK::CBaseWidget::enterEvent(event);
    m_gear->show();
}

void CStrategyClientExecWidget::leaveEvent(QEvent* event)
{
    GK::CBaseWidget::leaveEvent(event);
    m_gear->hide();
}

void CStrategyClientExecWidget::resizeEvent(QResizeEvent* event)
{
    GK::CBaseWidget::resizeEvent(event);
    placeButtonAndGear(this, m_button, m_gear);
}

CStrategySettingDialog::CStrategySettingDialog(QWidget* parent)
    : CServiceDialog(parent), m_start(new QCheckBox(QStringLiteral("随交易端自动启动"), this))
{
    setWindowTitle(QStringLiteral("策略交易启动设置"));
    setMinimumSize(300, 150);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(m_start);
    layout->addStretch(1);
    auto* buttons = row(20);
    buttons->setContentsMargins(0, 0, 20, 0);
    buttons->addStretch(1);
    buttons->addWidget(sizedButton(ID_OK, QStringLiteral("确定"), 60, this));
    buttons->addWidget(sizedButton(ID_CANCEL, QStringLiteral("取消"), 60, this));
    layout->addLayout(buttons);
}

bool CStrategySettingDialog::handleEvent(int type, int id, int param, QString text, void* data)
{
    if (type != GK::ID_EVENT_BUTTON_CLICKED || (id != ID_OK && id != ID_CANCEL))
        return CServiceDialog::handleEvent(type, id, param, text, data);
    if (id == ID_OK)
        CMultiClientManager::setStartStrategyWithTradeClient(m_start->isChecked());
    done(1);
    return true;
}

} // namespace TC

/*
 * Builds the terminal's shared Qt dialogs: a name prompt, an about box, three transfer notices and
 * a settings page listing accounts, plus a button and a check box that carry ids. The name prompt
 * runs modally and hands its result to a callback, while the transfer notices open without
 * blocking. Each notice class keeps one instance behind a static getDialog(), which moves it to
 * the window that asks but does not show it. The account page rebuilds its rows from the user
 * configuration whenever its market is set. Fonts, pictures and the scale factor come from the
 * shared CUiResource instance.
 */
#include "platform/dialogs/CommonDialogs.h"

#include "platform/dialogs/MessageBox.h"
#include "platform/services/Environment.h"
#include "platform/services/UserConfig.h"
#include "platform/utils/Log.h"
#include "platform/widgets/UiResource.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include <sodium.h>

namespace GK {

namespace {

CUiResource* ui()
{
    return CUiResource::instance();
}

// The side serves both as the requested pixmap size and as the fixed label size, so the icon
// column keeps its width whatever picture comes back. It is not scaled here; the caller passes a
// scaled value.
QLabel* iconLabel(const QString& key, int side, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(ui()->getPixmap(key, QSize(side, side)));
    label->setFixedSize(side, side);
    return label;
}

} // namespace

CMediumNormalButton::CMediumNormalButton(int id, bool autoDefault, QWidget* parent)
    : QPushButton(parent), m_id(id)
{
    setAutoDefault(autoDefault);
    // Focus comes by Tab only, so a mouse click on the button leaves the keyboard focus where it
    // was.
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QPushButton::clicked, this,
            [this] { CEventDeliverer::deliverEvent(this, ID_EVENT_BUTTON_CLICKED, m_id, 0); });
}

CCheckBox::CCheckBox(int index, const QString& sid, const QString& text, QWidget* parent)
    : QCheckBox(text, parent), m_index(index), m_sid(sid)
{
    // Repeats the caption, so it can still be read in full when the layout cuts the box short.
    setToolTip(text);
}

// --- CSimpleInputDialog -----------------------------------------------------------------

CSimpleInputDialog::CSimpleInputDialog(const QString& text, const QString& icon, const QStringList& existing,
                                       QWidget* parent, const QString& initial)
    : QDialog(parent), m_existing(existing), m_initial(initial), m_edit(new QLineEdit(this)),
      m_hint(new QLabel(this))
{
    setWindowTitle(QStringLiteral("模板名称"));
    setWindowIcon(ui()->getIcon(icon));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(16, 14, 16, 12);
    layout->setHorizontalSpacing(10);
    layout->setVerticalSpacing(8);
    layout->addWidget(iconLabel(icon, qRound(24 * ui()->scale()), this), 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(new QLabel(text, this), 0, 1);
    m_edit->setText(initial);
    m_edit->selectAll();
    m_edit->setMaxLength(32);
    m_edit->setMinimumWidth(qRound(240 * ui()->scale()));
    layout->addWidget(m_edit, 1, 1);
    m_hint->setForegroundRole(QPalette::Link);
    m_hint->hide();
    layout->addWidget(m_hint, 2, 1);
    auto* buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons, 3, 0, 1, 2);
    // Goes through tryAccept() rather than straight to QDialog::accept(), so no press of the
    // button can skip the name checks.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { tryAccept(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_edit, &QLineEdit::textChanged, this, [this](const QString& name) {
        m_ok->setEnabled(!name.trimmed().isEmpty());
        m_hint->hide();
    });
    // The initial text was set before textChanged was connected, so the button's first state has
    // to be worked out here: an empty or blank initial name starts with it disabled.
    m_ok->setEnabled(!initial.trimmed().isEmpty());
}

// Works on the trimmed text, the same form getInput() hands out. With the initial name "A" and the
// existing names A and B, entering " B " becomes "B" and asks before replacing, while "A" is
// accepted at once because keeping the name replaces nothing. The comparison is case-sensitive, so
// "b" counts as a new name.
bool CSimpleInputDialog::tryAccept()
{
    const QString name = m_edit->text().trimmed();
    if (name.isEmpty()) {
        m_hint->setText(QStringLiteral("名称不能为空"));
        m_hint->show();
        return false;
    }
    if (name != m_initial && m_existing.contains(name)) {
        // No is the preselected answer, so replacing takes a deliberate Yes. Any other answer
        // leaves the dialog open with the text as entered.
        const auto answer = CMessageBox::question(0, this, QStringLiteral("提示"),
                                                  QStringLiteral("模板[%1]已存在，确定替换吗？").arg(name),
                                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No, false);
        if (answer != QMessageBox::Yes)
            return false;
    }
    accept();
    return true;
}

// Blocks in exec() and calls back only after the dialog has closed, before this method returns. A
// callback may therefore capture locals of the caller by reference. Cancelling makes no call at
// all, and an empty callback is skipped.
void CSimpleInputDialog::getInput(const std::function<void(const QString&)>& callback)
{
    if (exec() == QDialog::Accepted && callback)
        callback(m_edit->text().trimmed());
}

} // namespace GK

namespace TC {

namespace {

GK::CUiResource* res()
{
    return GK::CUiResource::instance();
}

// The button has the reject role, so pressing it ends the dialog the same way as Escape. The box
// belongs to the dialog, but the caller still has to add it to a layout.
QDialogButtonBox* closeButtons(QDialog* dialog)
{
    auto* buttons = new QDialogButtonBox(dialog);
    buttons->addButton(QStringLiteral("关闭"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

// Falls back to the stock caption when the type has no display name, so the notice text never
// starts with a blank.
QString tradeTypeText(int type)
{
    const QString name = ttservice::displayName(ttservice::EVroTraderType(type));
    return name.isEmpty() ? QStringLiteral("股票") : name;
}

} // namespace

CAboutDialog::CAboutDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("关于"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Closing deletes the object, so it must be created with new, and a caller must not use its
    // pointer after the dialog has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(20, 18, 20, 12);
    layout->setHorizontalSpacing(16);
    const int side = qRound(48 * res()->scale());
    auto* logo = new QLabel(this);
    logo->setPixmap(res()->getPixmap("VroTradeClient.png", QSize(side, side)));
    layout->addWidget(logo, 0, 0, 3, 1, Qt::AlignTop);
    auto* title = new QLabel(getConfig()->productTitle(), this);
    title->setFont(res()->getFont("fnt_dialog_title"));
    layout->addWidget(title, 0, 1);
    layout->addWidget(
        new QLabel(QStringLiteral("版本 %1").arg(QCoreApplication::applicationVersion().isEmpty()
                                                     ? QStringLiteral("1.0")
                                                     : QCoreApplication::applicationVersion()),
                   this),
        1, 1);
    auto* note = new QLabel(QStringLiteral("机构交易终端界面外壳。本机为演示环境，数据来自样例配置。"), this);
    note->setWordWrap(true);
    note->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(note, 2, 1);
    layout->addWidget(closeButtons(this), 3, 0, 1, 2);
    setMinimumWidth(qRound(360 * res()->scale()));
}

// Builds the frame that the transfer notices share. The detail label starts empty and is filled by
// the derived class. Closing only hides the dialog, since delete-on-close is not set, and this
// lets getDialog() hand out the same object again.
CTransferNoticeDialog::CTransferNoticeDialog(const QString& title, QWidget* parent)
    : QDialog(parent), m_detail(new QLabel(this))
{
    setWindowTitle(title);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(20, 18, 20, 12);
    layout->setHorizontalSpacing(14);
    const int side = qRound(32 * res()->scale());
    auto* icon = new QLabel(this);
    icon->setPixmap(res()->getPixmap("img_dialog_transfer", QSize(side, side)));
    layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    auto* heading = new QLabel(title, this);
    heading->setFont(res()->getFont("fnt_dialog_title"));
    layout->addWidget(heading, 0, 1);
    m_detail->setWordWrap(true);
    layout->addWidget(m_detail, 1, 1);
    auto* backend = new QLabel(QStringLiteral("此功能需要连接交易后台，当前未连接，无法提交。"), this);
    backend->setWordWrap(true);
    backend->setForegroundRole(QPalette::Link);
    layout->addWidget(backend, 2, 1);
    layout->addWidget(closeButtons(this), 3, 0, 1, 2);
    setMinimumWidth(qRound(380 * res()->scale()));
}

// The QPointer turns null when a parent window takes the dialog down with it, and the next request
// then makes a new one. When another window asks, the living dialog is moved to that window, so it
// no longer depends on the first one's lifetime. The returned dialog may be hidden, because
// QWidget::setParent() hides what it moves; callers have to show it.
template <typename Dialog, typename Make>
Dialog* CTransferNoticeDialog::askedBy(QPointer<Dialog>& dialog, QWidget* parent, Make make)
{
    if (!dialog)
        dialog = make();
    else if (dialog->parentWidget() != parent)
        dialog->setParent(parent, dialog->windowFlags());
    return dialog;
}

CFundsTransferDialog::CFundsTransferDialog(QWidget* parent)
    : CTransferNoticeDialog(QStringLiteral("资金划拨"), parent)
{}

// The instance is shared, so the trade type is overwritten at each request, while the direction
// stays as last set. The label is not refreshed here; showDialog() and setTransferDirType() do
// that.
CFundsTransferDialog* CFundsTransferDialog::getDialog(QWidget* parent, int tradeType)
{
    static QPointer<CFundsTransferDialog> dialog;
    CFundsTransferDialog* shown =
        askedBy(dialog, parent, [parent] { return new CFundsTransferDialog(parent); });
    shown->m_tradeType = tradeType;
    return shown;
}

// Derives the label from both stored values, so it has to run after either one changes.
// TRANSFER_DIR_IN gives the plain transfer text, any other direction the one for transfers between
// nodes.
void CFundsTransferDialog::describe()
{
    m_detail->setText(QStringLiteral("%1  ·  %2")
                          .arg(tradeTypeText(m_tradeType), m_direction == TRANSFER_DIR_IN
                                                               ? QStringLiteral("资金划拨")
                                                               : QStringLiteral("节点间资金划拨")));
}

void CFundsTransferDialog::showDialog(int tradeType)
{
    m_tradeType = tradeType;
    describe();
    TLOG_INFO("funds transfer asked for trade type %1%; no trading back end", tradeType);
    show();
    // show() does nothing for a dialog that is already visible, so raise() is needed to bring it
    // in front of other windows.
    raise();
}

void CFundsTransferDialog::setTransferDirType(TransferDirType direction)
{
    m_direction = direction;
    describe();
}

CElectronicTransferDialog::CElectronicTransferDialog(QWidget* parent)
    : CTransferNoticeDialog(QStringLiteral("电子盘资金划拨"), parent)
{}

CElectronicTransferDialog* CElectronicTransferDialog::getDialog(QWidget* parent)
{
    static QPointer<CElectronicTransferDialog> dialog;
    return askedBy(dialog, parent, [parent] { return new CElectronicTransferDialog(parent); });
}

void CElectronicTransferDialog::showDialog(int tradeType)
{
    // The text is set at every showing, because the shared instance may still hold that of another
    // trade type.
    m_detail->setText(QStringLiteral("%1  ·  出入金").arg(tradeTypeText(tradeType)));
    TLOG_INFO("electronic transfer asked for trade type %1%; no trading back end", tradeType);
    show();
    raise();
}

CTransferPositionDialog::CTransferPositionDialog(QWidget* parent)
    : CTransferNoticeDialog(QStringLiteral("指令移仓"), parent)
{
    // This text does not depend on a trade type, so it is set once and the class needs no
    // showDialog(); whoever calls getDialog() shows the result.
    m_detail->setText(QStringLiteral("境外电子盘  ·  持仓划转"));
}

CTransferPositionDialog* CTransferPositionDialog::getDialog(QWidget* parent)
{
    static QPointer<CTransferPositionDialog> dialog;
    return askedBy(dialog, parent, [parent] { return new CTransferPositionDialog(parent); });
}

// --- Account-group page -------------------------------------------------------------------

CAccountGroupPage::CAccountGroupPage(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("账户分组"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    m_heading = new QLabel(this);
    m_heading->setFont(res()->getFont("fnt_dialog_title"));
    layout->addWidget(m_heading);
    m_accounts = new QVBoxLayout;
    m_accounts->setSpacing(4);
    layout->addLayout(m_accounts);
    auto* note = new QLabel(QStringLiteral("分组的保存需要连接交易后台。"), this);
    note->setForegroundRole(QPalette::Link);
    layout->addWidget(note);
    layout->addStretch(1);
    // Has to come last: setMarketPage() writes to the heading and to the account layout, which
    // must exist by then.
    setMarketPage(ID_SETTING_NAVI_STOCK_ACCGROUPCFG);
}

// Can be called repeatedly; each call replaces the rows and the keys together, so accountKeys()
// matches the listed accounts in order. An id without a market falls back to the stock page, and
// marketPage() then reports the stock page rather than the id passed in.
void CAccountGroupPage::setMarketPage(int marketPage)
{
    const CAccountGroupMarket* market = accountGroupMarketOfPage(marketPage);
    if (!market)
        market = accountGroupMarketOfPage(ID_SETTING_NAVI_STOCK_ACCGROUPCFG);
    m_market = market->page;
    m_heading->setText(QStringLiteral("账户分组设置 - %1").arg(QString::fromUtf8(market->name)));
    // A layout item does not own its widget, so both are deleted. Without the first delete the old
    // labels would stay on the page as its children.
    while (QLayoutItem* item = m_accounts->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_keys.clear();
    for (const auto& account : getUserConfig()->getAccountDatas()) {
        if (!account || !isBrokerTypeMatchTradeType(account->brokerType, market->tradeType, 0))
            continue;
        const QString key = QString::fromStdString(account->getKey());
        // The two-argument arg() fills both places in one pass, so a "%2" inside a key would not
        // be replaced by the account name.
        m_accounts->addWidget(new QLabel(QStringLiteral("%1  %2").arg(key, account->name), this));
        m_keys << key;
    }
    // The placeholder row adds no key, so accountKeys() stays empty for a market without accounts.
    if (m_keys.isEmpty()) {
        auto* empty = new QLabel(QStringLiteral("该市场暂无账户"), this);
        empty->setForegroundRole(QPalette::PlaceholderText);
        m_accounts->addWidget(empty);
    }
}

} // namespace TC

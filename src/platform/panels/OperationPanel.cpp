/*
 * Builds the order entry form and fills it from whatever other parts of the terminal hand over: an
 * instrument, a command, a position, a dropped text or a linked account. The setters end in a few
 * shared steps: setSelectStock() for the instrument, setCurrentOperationType() for the side,
 * selectAccount() for the account and setStatus() for the line at the bottom. Account changes run
 * through the box's signal into onAccountChosen(), which refreshes the available funds and, unless
 * m_filling is set, tells linked panels. The constructor must build the widgets before any setter
 * runs. The subclasses mostly pass a panel key and a trade type to the shared constructor.
 */
#include "platform/panels/OperationPanel.h"

#include <QHash>

#include "platform/data/SettingPages.h"
#include "platform/data/SharedConstants.h"
#include "platform/data/TradeOperations.h"
#include "platform/services/TradeClient.h"
#include "platform/services/UserConfig.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFormLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

namespace TC {

namespace {

// Shown in the instrument row in place of an empty code, both at construction and when
// setSelectStock() receives an empty string.
const QString kNoInstrument = QStringLiteral("未选择");

struct OperationName
{
    int operation;
    const char* name;
};

// One table feeds both the box and operationName(), so a side added here appears in both. Row
// order is the order in the box. An operation missing from this table is treated by
// setCurrentOperationType() as a business operation.
const OperationName kOperations[] = {
    {ttservice::OPERATION_TYPE_BUY, "买入"},
    {ttservice::OPERATION_TYPE_SELL, "卖出"},
    {ttservice::OPERATION_TYPE_BUY_OPEN, "买入开仓"},
    {ttservice::OPERATION_TYPE_SELL_CLOSE, "卖出平仓"},
    {ttservice::OPERATION_TYPE_SELL_OPEN, "卖出开仓"},
    {ttservice::OPERATION_TYPE_BUY_CLOSE, "买入平仓"},
    {ttservice::OPERATION_TYPE_FINANCE_BUY, "融资买入"},
    {ttservice::OPERATION_TYPE_SHORT_SELL, "融券卖出"},
};

// Futures close by an explicit operation; everything else closes by selling.
bool closesWithOffset(int tradeType)
{
    // Decides the side closePosition() presets: a future gives 卖出平仓, while a stock, which is not
    // in this list, gives plain 卖出.
    return tradeType == ttservice::TRADER_TYPE_FUTURE || tradeType == ttservice::TRADER_TYPE_FUTURE_OPTION ||
           tradeType == ttservice::TRADER_TYPE_OUTER || tradeType == ttservice::TRADER_TYPE_DIGICOIN;
}

QString droppedCode(const QMimeData* data)
{
    // The conditional covers the whole test, so null data or data without text gives an empty
    // string. Trimming turns " A1\n" into "A1" and a text of blanks into an empty one, which the
    // callers refuse.
    return data && data->hasText() ? data->text().trimmed() : QString();
}

} // namespace

// Uses the plain order entry key and no trade type; a later setTradeType() call supplies the type
// and the matching title.
COperationPanel::COperationPanel(int id, QWidget* parent, const QString& form)
    : COperationPanel(PANEL_KEY_OPT, id, ttservice::TRADER_TYPE_NONE, form, parent)
{}

// The other constructors all end up here, directly or through a subclass. When it returns, the
// form is complete, so a subclass constructor body may already call setters such as
// setCurrentOperationType().
COperationPanel::COperationPanel(const QString& key, int id, int tradeType, const QString& form,
                                 QWidget* parent)
    : ITradeDockableWidget(key, id, tradeType, parent), m_form(form)
{
    registerPanelMetaTypes();
    // The widgets have to exist before the steps below, because the member pointers are null until
    // build() has run.
    build();
    // During construction a virtual call stops at this class in any case; the qualified name makes
    // that visible. An override in a subclass is not reached from here.
    COperationPanel::setTradeType(tradeType);
    addEntryActions();
}

void COperationPanel::addEntryActions()
{
    // Makes a condition for a menu entry. The list is captured by copy because the argument is a
    // temporary, whereas the trade type is read through this each time the condition runs, so the
    // answer follows a later setTradeType().
    auto of = [this](const QVector<int>& types) {
        return [this, types] { return types.contains(this->tradeType()); };
    };
    using namespace ttservice;
    addActions({
        // The order entries of these trade types share their form: one asks the others to follow.
        {QStringLiteral("刷新全部下单界面"), [this] { Q_EMIT sigUpdateUi(); },
         of({TRADER_TYPE_STOCK, TRADER_TYPE_FUTURE, TRADER_TYPE_CREDIT, TRADER_TYPE_OUTER})},
        {QStringLiteral("查看负债"), [this] { Q_EMIT sigShowTab(QString::fromLatin1(PANEL_KEY_DBT)); },
         of({TRADER_TYPE_CREDIT})},
        {QStringLiteral("查看备兑持仓"), [this] { Q_EMIT sigShowTab(QString::fromLatin1(PANEL_KEY_OPC)); },
         of({TRADER_TYPE_STOCK_OPTION})},
        {QStringLiteral("查看篮子"),
         [this] {
             // m_lastBasket is read when the entry is triggered, not when it is added, so the
             // basket panel receives the latest name handed over.
             Q_EMIT sigActiveWidget(QString::fromLatin1(PANEL_KEY_BSK),
                                    QVariantMap{{QStringLiteral("basketname"), m_lastBasket}});
         },
         of({TRADER_TYPE_COMPOSE})},
        {QStringLiteral("查看委托"),
         [this] { Q_EMIT sigActiveWidget(QString::fromLatin1(PANEL_KEY_ODR), {}); }, nullptr},
    });
    setSettingsAction({QStringLiteral("下单设置…"),
                       [this] {
                           Q_EMIT sig_showSettingPageWithSubPage(ID_SETTING_NAVI_TRADE,
                                                                 ID_SETTING_NAVI_TRADE_CANCEL, QString());
                       },
                       nullptr});
}

void COperationPanel::build()
{
    // Passing this to the layout installs it on the panel. The widgets below have the panel as
    // parent and are deleted with it, so the member pointers need no cleanup.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_instrument = new QLabel(kNoInstrument, this);
    m_operationBox = new QComboBox(this);
    m_accountBox = new QComboBox(this);
    // A business without accounts says so, rather than showing an empty box.
    m_accountBox->setPlaceholderText(QStringLiteral("本业务暂无可用账户"));
    m_available = new QLabel(QStringLiteral("—"), this);
    m_price = new QDoubleSpinBox(this);
    // Decimals are set before the range because the spin box rounds its limits to the current
    // number of decimals. A price of 12.34567 handed to setValue() is held as 12.3457.
    m_price->setDecimals(4);
    // The default upper limit of a QDoubleSpinBox is 99.99, and setValue() clamps to the range
    // without complaint, so ordinary prices would be cut off without this line.
    m_price->setRange(0, 1e9);
    m_price->setAlignment(Qt::AlignRight);
    m_volume = new QDoubleSpinBox(this);
    // Volumes are whole numbers: 100.6 is held as 101. With the range below, a negative volume
    // such as -5 becomes 0, so volume() can differ from the value that was handed in.
    m_volume->setDecimals(0);
    m_volume->setRange(0, 1e12);
    m_volume->setAlignment(Qt::AlignRight);
    form->addRow(QStringLiteral("证券"), m_instrument);
    form->addRow(QStringLiteral("操作"), m_operationBox);
    form->addRow(QStringLiteral("账户"), m_accountBox);
    form->addRow(QStringLiteral("可用"), m_available);
    form->addRow(QStringLiteral("价格"), m_price);
    form->addRow(QStringLiteral("数量"), m_volume);
    layout->addLayout(form);
    m_statusLabel = new QLabel(this);
    m_statusLabel->setWordWrap(true);
    // Status texts contain strings from elsewhere, such as command keys and strategy names. Plain
    // text shows any markup in them literally, where the default format would try to detect and
    // render it.
    m_statusLabel->setTextFormat(Qt::PlainText);
    m_statusLabel->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(m_statusLabel);
    m_order = new QPushButton(QStringLiteral("下单"), this);
    // Orders need a trading back end, which this terminal does not have.
    m_order->setEnabled(false);
    m_order->setToolTip(QStringLiteral("需要交易后台"));
    layout->addWidget(m_order);
    // The stretch takes the spare height, which keeps the form together at the top of a tall
    // panel.
    layout->addStretch(1);
    // Filled before the signal below is connected. Adding the first row to an empty box selects
    // it, and with the handler attached that would store the first row's operation in m_operation
    // before fillOperations() reads it back.
    fillOperations();
    connect(m_operationBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        // Clearing the box reports index -1; skipping it keeps the last real operation instead of
        // storing 0.
        if (index >= 0)
            m_operation = m_operationBox->itemData(index).toInt();
    });
    // The handler ignores the index and reads the key from the box, so user choices and selections
    // made in code take the same path.
    connect(m_accountBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { onAccountChosen(); });
    // Qt delivers drag and drop events just to widgets that opt in; checkEnterEvent() and
    // checkDropEvent() then decide about the content.
    setAcceptDrops(true);
}

void COperationPanel::fillOperations()
{
    m_operationBox->clear();
    for (const OperationName& op : kOperations)
        m_operationBox->addItem(QString::fromUtf8(op.name), op.operation);
    // Adding rows has left the first one selected, so the remembered operation is selected again.
    // If the table lacks it, findData() gives -1 and the box shows no choice.
    m_operationBox->setCurrentIndex(m_operationBox->findData(m_operation));
}

// Searches the table of order sides alone, so a business operation yields an empty string even
// though setCurrentOperationType() accepts it.
QString COperationPanel::operationName(int operation)
{
    for (const OperationName& op : kOperations)
        if (op.operation == operation)
            return QString::fromUtf8(op.name);
    return QString();
}

QString COperationPanel::operationText() const
{
    return operationName(m_operation);
}

// The base class takes the type first, then the title is derived from it, so the window title
// follows each change of type.
void COperationPanel::setTradeType(int type)
{
    ITradeDockableWidget::setTradeType(type);
    // The plain order entry is named after its trade type; keyed ones keep the catalogue's title.
    if (id() == PANEL_KEY_OPT || panelKey() == PANEL_KEY_OPT)
        setWindowTitle(getOptPanelName(type));
    else
        setWindowTitle(getTitle(panelKey(), type));
}

// Replaces the instrument without touching account, price or volume. An empty code is valid and
// returns the row to its initial text. Other setters that change the instrument come through here.
void COperationPanel::setSelectStock(const QString& code)
{
    // Stored before the signal is emitted, so a listener that calls getSelectStock() in response
    // already gets the new code.
    m_selectStock = code;
    // The covered positions follow the option the user trades.
    if (tradeType() == ttservice::TRADER_TYPE_STOCK_OPTION && !code.isEmpty())
        Q_EMIT sigSelectSecuCode(code);
    QString text = code.isEmpty() ? kNoInstrument : code;
    // Looks for a name to show beside the code; the first matching record wins. Code A1 with a
    // record named X reads "A1 X", and a code without a record is shown alone.
    for (const QVariantMap& quote : getUserConfig()->sampleRecords(QStringLiteral("quotes")))
        if (quote.value(QStringLiteral("key")).toString() == code) {
            text += QLatin1Char(' ') + quote.value(QStringLiteral("证券名称")).toString();
            break;
        }
    m_instrument->setText(text);
}

// Prefills a closing order from a position; the price stays as it was. m_filling is not set here,
// so a change of account is announced to the linked panels as if the user had chosen it.
void COperationPanel::closePosition(TC::CPositionParam position)
{
    setSelectStock(position.code);
    setCurrentOperationType(closesWithOffset(tradeType()) ? ttservice::OPERATION_TYPE_SELL_CLOSE
                                                          : ttservice::OPERATION_TYPE_SELL);
    // A position without an account keeps the current choice, and so does one whose account is not
    // in the box, since selectAccount() ignores unknown keys.
    if (position.account)
        selectAccount(position.account->getKey());
    m_volume->setValue(position.volume);
    setStatus(QStringLiteral("平仓 %1").arg(position.code));
}

// Takes over account and volume only. The instrument and operation rows keep their values, and the
// status line names the strategy being released.
void COperationPanel::closeOptionCombPosition(boost::shared_ptr<ttservice::CStkOptCombPositionDetail> detail)
{
    if (!detail)
        return;
    selectAccount(detail->accountKey);
    m_volume->setValue(detail->volume);
    setStatus(QStringLiteral("解除组合 %1").arg(detail->strategy));
}

// Keeps the number of positions and not the positions themselves, and leaves the form's fields
// unchanged.
void COperationPanel::batchPositions(QVector<TC::CPositionParam> positions, QFlags<TC::ETempBatchOrderFlag>)
{
    m_batchCount = positions.size();
    setStatus(QStringLiteral("批量持仓 %1 笔").arg(m_batchCount));
}

// Accepts two kinds of number. An order side found in the box is selected directly; anything else
// is looked up as a business operation, and a number unknown to both changes nothing.
void COperationPanel::setCurrentOperationType(int operation)
{
    const int index = m_operationBox->findData(operation);
    if (index < 0) {
        // A business operation rather than an order side: the form shows which business it serves.
        const CTradeOperation* business = tradeOperation(operation);
        if (!business)
            return;
        m_tradeOperation = operation;
        setStatus(QStringLiteral("业务: %1").arg(QString::fromUtf8(business->name)));
        // A business operation may map to an order side, which is selected by a second pass
        // through this method. That pass finds the side in the box and leaves the business name in
        // the status line. A side of 0 keeps the current selection.
        if (business->side)
            setCurrentOperationType(business->side);
        return;
    }
    // The box handler writes the same value again when the index changes; if the row is already
    // selected no signal comes, and the two still agree.
    m_operation = operation;
    m_operationBox->setCurrentIndex(index);
}

// Fills the form from a command found by key. The key is stored before the lookup, so
// singleCommand() returns it even when the command is not found; in that case the fields keep
// their old values and the status shows the raw key.
void COperationPanel::setSingleCommand(std::string commandKey)
{
    m_singleCommand = commandKey;
    const ttservice::COrderCommandPtr command = CTradeClient::getCommandByKey(commandKey);
    if (!command) {
        setStatus(QStringLiteral("指令 %1").arg(QString::fromStdString(commandKey)));
        return;
    }
    // While this is set, selecting the command's account refreshes the available funds but sends
    // no linkage signals. It must be cleared again before returning, or later choices by the user
    // would stay silent.
    m_filling = true;
    setSelectStock(command->instrument);
    setCurrentOperationType(command->operation);
    // The form holds one account, so the first of the command's accounts is taken and the others
    // are not shown.
    if (!command->accountKeys.empty())
        selectAccount(command->accountKeys.front());
    m_price->setValue(command->price);
    m_volume->setValue(command->volume);
    m_filling = false;
    // Comes last because setCurrentOperationType() may have written a business name into the
    // status line.
    setStatus(QStringLiteral("指令 %1").arg(command->commandId));
}

// Fills the form as for a single command, then replaces its status text with the number of parts.
// The order of the two calls decides which text stays.
void COperationPanel::setSplitCommand(std::string commandKey, const TC::sSplitCmdInfo& info)
{
    setSingleCommand(commandKey);
    setStatus(
        QStringLiteral("拆分指令 %1：%2 份").arg(QString::fromStdString(commandKey)).arg(info.splitCount));
}

// Remembers the state per command key, the latest call winning. isCommandOrderEnabled() reads it
// back.
void COperationPanel::setEnableCmdOrder(std::string commandKey, bool enabled)
{
    m_commandOrder[commandKey] = enabled;
    const QString key = QString::fromStdString(commandKey);
    setStatus(enabled ? QStringLiteral("指令 %1 可继续下单").arg(key)
                      : QStringLiteral("指令 %1 已结束执行").arg(key));
}

bool COperationPanel::isCommandOrderEnabled(const std::string& commandKey) const
{
    // Uses find() because operator[] would insert an entry and is not available on a const map. A
    // key without an entry counts as enabled: after A was disabled, A gives false and a never
    // mentioned B gives true.
    auto it = m_commandOrder.find(commandKey);
    return it == m_commandOrder.end() || it->second;
}

// A null group is stored too, which clears commandGroup(), but the form and status keep what they
// showed.
void COperationPanel::setCommandGroup(const boost::shared_ptr<TC::CFillCommandGroupParam>& param)
{
    m_commandGroup = param;
    if (!param)
        return;
    // The first command of the group fills the form. If it is null the fields stay as they are,
    // and the status below still gives the size of the whole group.
    if (!param->commands.empty() && param->commands.begin()->second)
        setSingleCommand(param->commands.begin()->second->getKey());
    setStatus(QStringLiteral("指令组：%1 条指令").arg(param->commands.size()));
}

void COperationPanel::patchCommand(QString text)
{
    m_patch = text;
    setStatus(QStringLiteral("补单 %1").arg(text));
}

// Returns to the first account in the box; an empty box is left alone. If that changes the choice,
// the linked panels hear of it.
void COperationPanel::resetActPostion()
{
    if (m_accountBox->count() > 0)
        m_accountBox->setCurrentIndex(0);
}

void COperationPanel::setPortfolioRevolving(const TC::CPortfolioRevolvingParam& param, bool)
{
    setSelectStock(param.instrument());
}

void COperationPanel::manualClosePositions(ttservice::EVroTraderType type)
{
    m_manualCloseType = type;
    setStatus(QStringLiteral("手动平仓：%1").arg(ttservice::displayName(type)));
}

void COperationPanel::showTypeUi(int type)
{
    m_showType = type;
    updateOpWidgetUi();
}

// Counts each call for uiUpdateCount() and refreshes the available funds; the other rows need no
// update because their setters write to the widgets directly.
void COperationPanel::updateOpWidgetUi()
{
    ++m_uiUpdates;
    doUpdateAccountAvailable();
}

void COperationPanel::updateOpAccountToolBar()
{
    onAccountsChanged();
}

void COperationPanel::switchStock(const QString& code)
{
    setSelectStock(code);
}

// An empty text is ignored here, whereas passing it on to setSelectStock() would clear the
// instrument. The event number plays no part.
void COperationPanel::handleSendPairEvent(int, const QString& text)
{
    if (!text.isEmpty())
        setSelectStock(text);
}

// Qt sends the drop to a widget that accepted the drag on entry, so refusing blank or non-text
// data here also prevents the later drop.
bool COperationPanel::checkEnterEvent(QDragEnterEvent* event)
{
    if (!event || droppedCode(event->mimeData()).isEmpty())
        return false;
    event->acceptProposedAction();
    return true;
}

bool COperationPanel::checkDropEvent(QDropEvent* event)
{
    if (!event)
        return false;
    const QString code = droppedCode(event->mimeData());
    if (code.isEmpty())
        return false;
    // The code was copied out of the event beforehand, so the form is filled before the drop is
    // confirmed to its source.
    setSelectStock(code);
    event->acceptProposedAction();
    return true;
}

bool COperationPanel::checkDropPortfolioRevolvingEvent(QDropEvent* event)
{
    return checkDropEvent(event);
}

// Finds the chosen account by key and shows its 可用资金 field. Without a matching account the row
// shows a dash; a matching account that lacks the field gives an empty text instead.
void COperationPanel::doUpdateAccountAvailable()
{
    const std::string key = currentAccountKey();
    for (const ttservice::CAccountInfo& account : accounts())
        if (account.getKey() == key) {
            m_available->setText(account.fields.value(QStringLiteral("可用资金")).toString());
            return;
        }
    m_available->setText(QStringLiteral("—"));
}

// A std::set is ordered, so the smallest key is used: {B, A} selects A. Should the resulting
// linkage signal lead back here with the same key, the index does not change and the exchange
// ends.
void COperationPanel::handleLinkageAccounts(const std::set<std::string>& accountKeys)
{
    if (!accountKeys.empty())
        selectAccount(*accountKeys.begin());
}

// When the permission time is valid the status line is emptied, whatever message it held before.
void COperationPanel::slotTraderTradingAuthChanged()
{
    if (!getUserConfig()->checkTradingAuthTimeValid())
        setStatus(QStringLiteral("不在交易权限时间内"));
    else
        setStatus(QString());
}

// Takes over code and volume and keeps the chosen account; the OTC slot below does the reverse,
// setting the account and keeping the volume.
void COperationPanel::slotUpdataTransferPosition(ttservice::SmtTransferPositionPtr position)
{
    if (!position)
        return;
    setSelectStock(position->code);
    m_volume->setValue(position->volume);
}

void COperationPanel::slotUpdataOtcPositionDetail(ttservice::COTCPositionDetailPtr detail)
{
    if (!detail)
        return;
    setSelectStock(detail->code);
    selectAccount(detail->accountKey);
}

// Reads the key stored as item data, not the visible text, which also holds the name. With no row
// chosen the data is invalid and the result is an empty string.
std::string COperationPanel::currentAccountKey() const
{
    return m_accountBox->currentData().toString().toStdString();
}

double COperationPanel::volume() const
{
    return m_volume->value();
}

double COperationPanel::price() const
{
    return m_price->value();
}

QString COperationPanel::statusText() const
{
    return m_status;
}

QString COperationPanel::availableText() const
{
    return m_available->text();
}

// Keeps a copy in m_status for statusText(), so text and label must be changed together through
// this method.
void COperationPanel::setStatus(const QString& text)
{
    m_status = text;
    m_statusLabel->setText(text);
}

// Rebuilds the box from accounts() and tries to keep the user's choice. If the earlier account is
// gone, the first one stands; with no accounts the placeholder shows.
void COperationPanel::onAccountsChanged()
{
    // Read before clear(), which would otherwise drop the choice that is to be restored.
    const std::string current = currentAccountKey();
    // Clearing and refilling change the index several times; the flag keeps these passing states
    // from reaching the linked panels.
    m_filling = true;
    m_accountBox->clear();
    for (const ttservice::CAccountInfo& account : accounts())
        m_accountBox->addItem(
            QStringLiteral("%1 %2").arg(QString::fromStdString(account.getKey()), account.name),
            QString::fromStdString(account.getKey()));
    // A box with a placeholder chooses nothing by itself: the first account stands until one is chosen.
    if (m_accountBox->currentIndex() < 0 && m_accountBox->count() > 0)
        m_accountBox->setCurrentIndex(0);
    m_filling = false;
    // Runs after the flag is cleared. With accounts A and B and B chosen before, the refill
    // settles on A silently, then this call selects B and announces it; if A was chosen, the index
    // stays and nothing is sent.
    selectAccount(current);
    // Needed even after a selection, because an unchanged index sends no signal and the funds of
    // the same account may be different now.
    doUpdateAccountAvailable();
}

// An unknown key leaves the choice untouched. Callers can therefore pass keys without checking
// that this trade type has the account.
void COperationPanel::selectAccount(const std::string& key)
{
    const int index = m_accountBox->findData(QString::fromStdString(key));
    if (index >= 0)
        m_accountBox->setCurrentIndex(index);
}

void COperationPanel::onAccountChosen()
{
    // Stands before the m_filling test so that the shown funds follow the account even when the
    // change is not announced.
    doUpdateAccountAvailable();
    if (m_filling || currentAccountKey().empty())
        return;
    // The positions panel follows the account the user trades in.
    set<string> keys{currentAccountKey()};
    // The signal takes a non-const reference, which a temporary cannot bind to, hence the named
    // local set.
    Q_EMIT sigLinkagePosition(keys);
    // Option order entries say which accounts they trade in.
    const int type = tradeType();
    if (type == ttservice::TRADER_TYPE_STOCK_OPTION || type == ttservice::TRADER_TYPE_FUTURE_OPTION)
        Q_EMIT sigAccountCheck(QSet<QString>{QString::fromStdString(currentAccountKey())}, true);
}

// --- Order entries by trade type ----------------------------------------------------

CStockOperationPanel::CStockOperationPanel(int id, QWidget* parent)
    : COperationPanel(PANEL_KEY_OPT, id, ttservice::TRADER_TYPE_STOCK, QString(), parent)
{}

// The body runs on a finished form, so it can preselect opening a long position in place of the
// base default of plain buying.
CFutureOperationPanel::CFutureOperationPanel(int id, QWidget* parent)
    : COperationPanel(PANEL_KEY_OPT, id, ttservice::TRADER_TYPE_FUTURE, QString(), parent)
{
    setCurrentOperationType(ttservice::OPERATION_TYPE_BUY_OPEN);
}

void CFutureOperationPanel::setPreDefineStrategy(const QString& text)
{
    m_strategy = text;
    setStatus(QStringLiteral("预设策略：%1").arg(text));
}

CBasketOperationPanel::CBasketOperationPanel(int id, QWidget* parent)
    : COperationPanel(PANEL_KEY_OPT, id, ttservice::TRADER_TYPE_COMPOSE, QString(), parent)
{}

CCreditOperationPanel::CCreditOperationPanel(int id, QWidget* parent)
    : COperationPanel(PANEL_KEY_OPT, id, ttservice::TRADER_TYPE_CREDIT, QString(), parent)
{}

// Prepares the repayment of a credit contract. An account missing from the box leaves the current
// account selected, and price and volume are not changed.
void CCreditOperationPanel::setCompactId(QString account, QString compactId, QString code,
                                         ttservice::EVROCompactType type)
{
    m_compactId = compactId;
    selectAccount(account.toStdString());
    setSelectStock(code);
    // A contract for borrowed securities is settled by buying them back, so it gets 买入; any other
    // type gets 卖出, which raises the cash to repay.
    setCurrentOperationType(type == ttservice::VRO_COMPACT_TYPE_SECURITY ? ttservice::OPERATION_TYPE_BUY
                                                                         : ttservice::OPERATION_TYPE_SELL);
    setStatus(QStringLiteral("合约 %1").arg(compactId));
}

CGoldOperationPanel::CGoldOperationPanel(int id, QWidget* parent)
    : COperationPanel(PANEL_KEY_OPT, id, ttservice::TRADER_TYPE_GOLD, QString(), parent)
{}

COptionOperationPanel::COptionOperationPanel(int id, QWidget* parent)
    : COperationPanel(PANEL_KEY_OPT, id, ttservice::TRADER_TYPE_STOCK_OPTION, QString(), parent)
{}

COutterFutureOperationPanel::COutterFutureOperationPanel(int id, QWidget* parent, const QString& form)
    : COperationPanel(PANEL_KEY_OPT, id, ttservice::TRADER_TYPE_OUTER, form, parent)
{}

COutterFutureOperationPanel::COutterFutureOperationPanel(const QString& key, int id, int tradeType,
                                                         QWidget* parent)
    : COperationPanel(key, id, tradeType, QString(), parent)
{}

void COutterFutureOperationPanel::init()
{
    // The guard protects the user's choice: a second call would otherwise put the operation back
    // to 买入开仓.
    if (m_initialised)
        return;
    m_initialised = true;
    setCurrentOperationType(ttservice::OPERATION_TYPE_BUY_OPEN);
}

CHkstockOperationPanel::CHkstockOperationPanel(int id, QWidget* parent)
    : COperationPanel(PANEL_KEY_OPT, id, ttservice::TRADER_TYPE_HGT, QString(), parent)
{}

CNeeqOperationPanel::CNeeqOperationPanel(int id, QWidget* parent)
    : COperationPanel(PANEL_KEY_OPT, id, ttservice::TRADER_TYPE_NEEQ, QString(), parent)
{}

// The trade type comes from the caller, so one class serves several types, and the title follows
// from the type.
COTCOperationPanel::COTCOperationPanel(int id, int tradeType, QWidget* parent)
    : COperationPanel(PANEL_KEY_OPT, id, tradeType, QString(), parent)
{}

CFutureOptionOperationPanel::CFutureOptionOperationPanel(int id, QWidget* parent)
    : COperationPanel(PANEL_KEY_OPT, id, ttservice::TRADER_TYPE_FUTURE_OPTION, QString(), parent)
{}

CElectronicValueInvestPanel::CElectronicValueInvestPanel(int id, QWidget* parent)
    : COperationPanel(PANEL_KEY_OPT, id, ttservice::TRADER_TYPE_ELECTRONIC, QString(), parent)
{}

CEtfOperationPanel::CEtfOperationPanel(int id, QWidget* parent)
    : COperationPanel(PANEL_KEY_OPT, id, ttservice::TRADER_TYPE_ETF, QString(), parent)
{}

CSkstockOperationPanel::CSkstockOperationPanel(int id, QWidget* parent)
    : COperationPanel(PANEL_KEY_OPT, id, ttservice::TRADER_TYPE_SGT, QString(), parent)
{}

CInterBankOperationPanel::CInterBankOperationPanel(int id, QWidget* parent)
    : COperationPanel(PANEL_KEY_OPT, id, ttservice::TRADER_TYPE_INTERBANK, QString(), parent)
{}

CPortfolioRevolvingOperationPanel::CPortfolioRevolvingOperationPanel(int id, QWidget* parent)
    : COperationPanel(PANEL_KEY_OPT, id, ttservice::TRADER_TYPE_PORTFOLIO_REVOLVING, QString(), parent)
{}

CBrokerFinancingOperationPanel::CBrokerFinancingOperationPanel(int id, QWidget* parent)
    : COperationPanel(PANEL_KEY_OPT, id, ttservice::TRADER_TYPE_BROKER_FINANCING, QString(), parent)
{}

CLmtOperationPanel::CLmtOperationPanel(int id, QWidget* parent)
    : COperationPanel(PANEL_KEY_OPT, id, ttservice::TRADER_TYPE_LMT, QString(), parent)
{}

CIncomeSwapNewOperationPanel::CIncomeSwapNewOperationPanel(int id, int tradeType, QWidget* parent)
    : COperationPanel(PANEL_KEY_OPT, id, tradeType, QString(), parent)
{}

COperationSmartOrderPanel::COperationSmartOrderPanel(int id, QWidget* parent)
    : COperationPanel(PANEL_KEY_OPT, id, ttservice::TRADER_TYPE_FAST_TRADE, QString(), parent)
{}

CTransferOfCustodyOperationPanel::CTransferOfCustodyOperationPanel(int id, QWidget* parent)
    : COperationPanel(PANEL_KEY_OPT, id, ttservice::TRADER_TYPE_TOC, QString(), parent)
{}

CRateTransferOperationPanel::CRateTransferOperationPanel(int id, QWidget* parent)
    : COperationPanel(PANEL_KEY_OPT, id, ttservice::TRADER_TYPE_IRS, QString(), parent)
{}

CBondTenderOperationPanel::CBondTenderOperationPanel(int id, QWidget* parent)
    : COperationPanel(PANEL_KEY_OPT, id, ttservice::TRADER_TYPE_BTD, QString(), parent)
{}

COffIpoOperationPanel::COffIpoOperationPanel(int id, QWidget* parent)
    : COperationPanel(PANEL_KEY_OPT, id, ttservice::TRADER_TYPE_OFF_IPO, QString(), parent)
{}

CTransferInputPanel::CTransferInputPanel(int id, QWidget* parent)
    : COperationPanel(PANEL_KEY_OPT, id, ttservice::TRADER_TYPE_TRANSFER_INPUT, QString(), parent)
{}

// The enum is also passed to the base as decimal text, so an enumerator with value 3 gives the
// form name "3". m_ficcForm is set after the base constructor has finished and cannot be used from
// within it.
CFiccOperationPanel::CFiccOperationPanel(int id, const QString& key, TC::FICC_WIDGET_TYPE form,
                                         QWidget* parent)
    : COperationPanel(key, id, ttservice::TRADER_TYPE_FICC, QString::number(int(form)), parent),
      m_ficcForm(form)
{}

// --- Keyed order entries ---------------------------------------------------------------

CGridOperationPanel::CGridOperationPanel(int id, QWidget* parent)
    : COperationPanel(PANEL_KEY_GRIDORDER, id, ttservice::TRADER_TYPE_NONE, QString(), parent)
{}

// Goes through the protected constructor of its parent, which keeps the parent's init() behaviour
// while using its own key and trade type.
CDigicoinOperationPanel::CDigicoinOperationPanel(int id, QWidget* parent)
    : COutterFutureOperationPanel(PANEL_KEY_DGOP, id, ttservice::TRADER_TYPE_DIGICOIN, parent)
{}

CManualMultiHedgePanel::CManualMultiHedgePanel(int id, QWidget* parent)
    : COperationPanel(PANEL_KEY_MMHG, id, ttservice::TRADER_TYPE_NONE, QString(), parent)
{}

CBlockTradingPanel::CBlockTradingPanel(int id, int tradeType, QWidget* parent)
    : COperationPanel(PANEL_KEY_BTR, id, tradeType, QString(), parent)
{}

CFiccCashTradePanel::CFiccCashTradePanel(const QString& key, int id, const QString& market, QWidget* parent)
    : COperationPanel(key, id, ttservice::TRADER_TYPE_FICC, QString(), parent), m_market(market)
{}

// Applies the command first and then the order parameters, so that code and operation from param
// win over those of the command.
void CFiccCashTradePanel::setSingleCommand(boost::shared_ptr<ttservice::COrderCommand>& command,
                                           ttservice::CCodeOrderParam& param)
{
    if (!command)
        return;
    // The base looks the command up again by its key. If that finds nothing, price and volume keep
    // their values, while the parameters below still take effect.
    COperationPanel::setSingleCommand(command->getKey());
    // An empty code keeps the instrument the command has just set.
    if (!param.code.empty())
        setSelectStock(QString::fromStdString(param.code));
    setCurrentOperationType(param.operationType);
}

CFiccSHCashTradePanel::CFiccSHCashTradePanel(int id, QWidget* parent)
    : CFiccCashTradePanel(PANEL_KEY_FICCSHCASH, id, QStringLiteral("SH"), parent)
{}

CFiccSZCashTradePanel::CFiccSZCashTradePanel(int id, QWidget* parent)
    : CFiccCashTradePanel(PANEL_KEY_FICCSZCASH, id, QStringLiteral("SZ"), parent)
{}

CFiccBJCashTradePanel::CFiccBJCashTradePanel(int id, QWidget* parent)
    : CFiccCashTradePanel(PANEL_KEY_FICCBJCASH, id, QStringLiteral("BJ"), parent)
{}

} // namespace TC

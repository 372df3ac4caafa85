/*
 * Declares one form class that carries the state, the widgets and the behaviour, and a family of
 * subclasses that tie it to a trade type or a panel key. Callers drive it through virtual setters
 * and read the result back through plain getters; the form reports to other panels by signals. The
 * public slots forward to virtual methods, so an override also serves signal connections.
 * Subclasses get their form from the protected constructor, which builds everything before their
 * own body runs, and few of them add state.
 */
#pragma once
// The order entry: a compact form of instrument, operation, account, price
// and volume. It shows what it was handed (instrument, command, position) and
// places no order: without a trading back end its order button stays disabled.

#include "platform/panels/PanelTypes.h"
#include "platform/panels/TradeDockableWidget.h"
#include "platform/utils/Export.h"

#include <QSet>
#include <QVariant>

#include <map>

// Forward declarations are enough because the class holds and passes these types as pointers;
// users of this header do not pull in the widget headers.
class QComboBox;
class QDoubleSpinBox;
class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QPushButton;

namespace TC {

// Holds the last values handed over next to the widgets that show them. Operation and account can
// also be changed by the user in their boxes, and the getters reflect that.
class CASEMENT_PLATFORM_EXPORT COperationPanel : public ITradeDockableWidget
{
    Q_OBJECT
public:
    // The order entry of any trade type without one of its own; `form` names a variant ("" for the plain
    // one).
    explicit COperationPanel(int id, QWidget* parent = nullptr, const QString& form = QString());

    // An empty code clears the instrument. For stock options a non-empty code is also announced
    // through sigSelectSecuCode().
    virtual void setSelectStock(const QString& code);
    virtual QString getSelectStock() const { return m_selectStock; }
    virtual void closePosition(TC::CPositionParam position);
    virtual void closeOptionCombPosition(boost::shared_ptr<ttservice::CStkOptCombPositionDetail> detail);
    virtual void batchPositions(QVector<TC::CPositionParam> positions, QFlags<TC::ETempBatchOrderFlag> flags);
    // Takes an order side or a business operation. The latter is kept for tradeOperationType() and
    // may select a side as well.
    virtual void setCurrentOperationType(int operation);
    // Fills the form without announcing the account to linked panels, unlike closePosition(),
    // which does announce a changed account.
    virtual void setSingleCommand(std::string commandKey);
    virtual void setSplitCommand(std::string commandKey, const TC::sSplitCmdInfo& info);
    // Affects the answer of isCommandOrderEnabled() and the status line; the order button is not
    // touched.
    virtual void setEnableCmdOrder(std::string commandKey, bool enabled);
    // Shares ownership of the group with the caller. Null drops the group but leaves the form
    // filled.
    virtual void setCommandGroup(const boost::shared_ptr<TC::CFillCommandGroupParam>& param);
    virtual void patchCommand(QString text);
    virtual void resetActPostion();
    // This hook and the others with an empty body do nothing in the base; a subclass overrides
    // those it has a use for.
    virtual void doStockUnitChange() {}
    virtual void doCommonRadioChange() {}
    // Goes through the virtual updateOpWidgetUi(), so overriding that one method covers this entry
    // too.
    virtual void doChangePanelUI() { updateOpWidgetUi(); }
    virtual void setPortfolioRevolving(const TC::CPortfolioRevolvingParam& param, bool floating);
    virtual void manualClosePositions(ttservice::EVroTraderType type);
    virtual void updateHSgtMarketWidget() {}
    virtual void showTypeUi(int type);
    virtual void updateOpWidgetUi();
    // Refills the account box from the current accounts, keeping the chosen one where it still
    // exists.
    virtual void updateOpAccountToolBar();
    virtual void switchStock(const QString& code);
    virtual void setPortfolioTradeParam(const QVariantMap& param) { m_portfolioTradeParam = param; }
    virtual void doSlotBasketSettingChanged() { setStatus(QStringLiteral("篮子设置已更新")); }
    virtual void doSlotBasketContentChanged() { setStatus(QStringLiteral("篮子成分已更新")); }
    virtual void doSlotCanOrderNum(int count) { m_canOrderNum = count; }
    // Kept for the menu entry that opens the basket panel, which sends this name along.
    virtual void doSlotFillComposeLastBasket(QString basket) { m_lastBasket = basket; }
    virtual void handleSendPairEvent(int event, const QString& text);
    virtual void handleStockListChange() {}
    // Returns true if the event carried usable text and was accepted; on false the event is left
    // unaccepted and the caller may treat it otherwise.
    virtual bool checkEnterEvent(QDragEnterEvent* event);
    virtual bool checkDropEvent(QDropEvent* event);
    virtual bool checkDropPortfolioRevolvingEvent(QDropEvent* event);
    virtual void doUpdateAccountAvailable();
    // Follows an account chosen elsewhere. One key is used even when several arrive, and an empty
    // set changes nothing.
    virtual void handleLinkageAccounts(const std::set<std::string>& accountKeys);

    // Also renames the window, since the title depends on the trade type.
    void setTradeType(int type) override;
    QSize getDefaultSize() const override { return QSize(300, 660); }

    // What the panel was handed, as it shows it.
    int currentOperationType() const { return m_operation; }
    // The business operation last handed (0 before any); its name shows in the form's status line.
    int tradeOperationType() const { return m_tradeOperation; }
    // Names the order side in m_operation, not the business operation.
    QString operationText() const;
    std::string currentAccountKey() const;
    // Returns what the box holds after rounding to whole numbers and limiting to its range, which
    // may differ from the value handed in.
    double volume() const;
    double price() const;
    // The last key handed over, whether or not a command was found for it.
    std::string singleCommand() const { return m_singleCommand; }
    bool isCommandOrderEnabled(const std::string& commandKey) const;
    // May be null: before any group was set, or after a null one was passed.
    TC::CFillCommandGroupParamPtr commandGroup() const { return m_commandGroup; }
    QString patchText() const { return m_patch; }
    int showType() const { return m_showType; }
    int uiUpdateCount() const { return m_uiUpdates; }
    int batchCount() const { return m_batchCount; }
    ttservice::EVroTraderType manualCloseType() const { return m_manualCloseType; }
    QString lastBasket() const { return m_lastBasket; }
    QString statusText() const;
    QString availableText() const;
    // The button remains owned by the panel as its Qt child; callers must not delete it or keep
    // the pointer beyond the panel's life.
    QPushButton* orderButton() const { return m_order; }

    // The name of an operation ("买入", "卖出平仓"...); empty for an unknown one.
    static QString operationName(int operation);

Q_SIGNALS:
    void sigUpdateUi();
    void sigUpdateTradeUi();
    void sigShowTab(const QString& key);
    void sigBasketSettingChangedStr(QString text);
    // Sent when the account changes outside a silent fill. The set is a local of the emitting
    // method, so a directly connected listener must copy the keys it wants to keep.
    void sigLinkagePosition(set<string>& accountKeys);
    void sigSingleCodeOption(int tradeType, int op, QString code);
    // The parameter is a map with the key "basketname" for the basket panel and an invalid
    // QVariant for the order list, so listeners must cope with both.
    void sigActiveWidget(const QString& key, const QVariant& param);
    // Sent for stock options and future options after sigLinkagePosition(), with the single chosen
    // account and true.
    void sigAccountCheck(QSet<QString> accounts, bool checked);
    void sigSelectSecuCode(QString code);

public Q_SLOTS:
    // These slots are not virtual; each calls a virtual method, which is the place to change
    // behaviour.
    void slotBasketSettingChanged() { doSlotBasketSettingChanged(); }
    void slotBasketContentChanged() { doSlotBasketContentChanged(); }
    void slotFillComposeLastBasket(QString basket) { doSlotFillComposeLastBasket(basket); }
    void slotTraderTradingAuthChanged();
    void slotUpdateOpAccountToolBar() { updateOpAccountToolBar(); }
    void slotUpdateAccountAvailable() { doUpdateAccountAvailable(); }
    void slotUpdataTransferPosition(ttservice::SmtTransferPositionPtr position);
    void slotUpdataOtcPositionDetail(ttservice::COTCPositionDetailPtr detail);

protected:
    // The constructor for subclasses. The key decides how the window is titled: the plain order
    // key takes its name from the trade type, other keys take theirs from getTitle().
    COperationPanel(const QString& key, int id, int tradeType, const QString& form, QWidget* parent);
    // Rebuilds the account box. An override that skips this version leaves the box with its old
    // rows.
    void onAccountsChanged() override;
    void setStatus(const QString& text);
    QString form() const { return m_form; }
    // Ignores a key that is not in the box, so success has to be checked through
    // currentAccountKey().
    void selectAccount(const std::string& key);

private:
    void build();
    void addEntryActions();
    void fillOperations();
    void onAccountChosen();

    QString m_form;
    QString m_selectStock;
    // The initial value equals the first row of the operation table, so box and member agree as
    // soon as the form is built. Afterwards both the setter and the box handler write it.
    int m_operation = ttservice::OPERATION_TYPE_BUY;
    // Set by business operations alone; selecting a plain side later leaves it unchanged.
    int m_tradeOperation = 0;
    std::string m_singleCommand;
    // Holds just the commands whose state was reported. A missing key means enabled, so nothing
    // has to be registered in advance.
    std::map<std::string, bool> m_commandOrder;
    TC::CFillCommandGroupParamPtr m_commandGroup;
    QString m_patch;
    // The text last given to the status label, kept so that statusText() need not ask the widget.
    QString m_status;
    int m_showType = 0;
    // Grows by one with each updateOpWidgetUi() call and is not reset, so a caller can tell
    // whether a refresh took place.
    int m_uiUpdates = 0;
    int m_batchCount = 0;
    int m_canOrderNum = 0;
    // TRADER_TYPE_NONE until manualClosePositions() is called.
    ttservice::EVroTraderType m_manualCloseType = ttservice::TRADER_TYPE_NONE;
    QString m_lastBasket;
    QVariantMap m_portfolioTradeParam;
    // This pointer and the widget pointers below are null until build() runs in the constructor.
    // The widgets belong to the panel through Qt's parent relation.
    QLabel* m_instrument = nullptr;
    QComboBox* m_operationBox = nullptr;
    QComboBox* m_accountBox = nullptr;
    QLabel* m_available = nullptr;
    QDoubleSpinBox* m_price = nullptr;
    QDoubleSpinBox* m_volume = nullptr;
    QLabel* m_statusLabel = nullptr;
    QPushButton* m_order = nullptr;
    // True while code rather than the user changes the account box. onAccountChosen() then updates
    // the funds and stops before its signals. Each method that sets it clears it again on the same
    // path.
    bool m_filling = false;
};

// --- Order entries by trade type ----------------------------------------------------

class CASEMENT_PLATFORM_EXPORT CStockOperationPanel : public COperationPanel
{
    Q_OBJECT
public:
    explicit CStockOperationPanel(int id, QWidget* parent = nullptr);
};

// Starts on opening a long position, where the base form starts on plain buying.
class CASEMENT_PLATFORM_EXPORT CFutureOperationPanel : public COperationPanel
{
    Q_OBJECT
public:
    explicit CFutureOperationPanel(int id, QWidget* parent = nullptr);
    // A predefined strategy text announced by the user configuration.
    void setPreDefineStrategy(const QString& text);
    // Empty until setPreDefineStrategy() has been called; the text is kept and shown but selects
    // nothing in the form.
    QString preDefineStrategy() const { return m_strategy; }

private:
    QString m_strategy;
};

class CASEMENT_PLATFORM_EXPORT CBasketOperationPanel : public COperationPanel
{
    Q_OBJECT
public:
    explicit CBasketOperationPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CCreditOperationPanel : public COperationPanel
{
    Q_OBJECT
public:
    explicit CCreditOperationPanel(int id, QWidget* parent = nullptr);
    // The credit contract the order repays.
    void setCompactId(QString account, QString compactId, QString code, ttservice::EVROCompactType type);
    QString compactId() const { return m_compactId; }

private:
    QString m_compactId;
};

class CASEMENT_PLATFORM_EXPORT CGoldOperationPanel : public COperationPanel
{
    Q_OBJECT
public:
    explicit CGoldOperationPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT COptionOperationPanel : public COperationPanel
{
    Q_OBJECT
public:
    explicit COptionOperationPanel(int id, QWidget* parent = nullptr);
};

// Unlike CFutureOperationPanel, it does not preset its operation while being constructed: plain
// buying stays selected until init() is called.
class CASEMENT_PLATFORM_EXPORT COutterFutureOperationPanel : public COperationPanel
{
    Q_OBJECT
public:
    explicit COutterFutureOperationPanel(int id, QWidget* parent = nullptr, const QString& form = QString());
    // Completes the panel after construction; later calls change nothing.
    virtual void init();
    bool isInitialised() const { return m_initialised; }

protected:
    // Lets a subclass bring its own key and trade type while sharing init(); the form name is then
    // empty.
    COutterFutureOperationPanel(const QString& key, int id, int tradeType, QWidget* parent);

private:
    // Set by the first init() call and not cleared again.
    bool m_initialised = false;
};

class CASEMENT_PLATFORM_EXPORT CHkstockOperationPanel : public COperationPanel
{
    Q_OBJECT
public:
    explicit CHkstockOperationPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CNeeqOperationPanel : public COperationPanel
{
    Q_OBJECT
public:
    explicit CNeeqOperationPanel(int id, QWidget* parent = nullptr);
};

// Has no fixed trade type; the creator must pass one, which then decides the title and the
// accounts on offer.
class CASEMENT_PLATFORM_EXPORT COTCOperationPanel : public COperationPanel
{
    Q_OBJECT
public:
    COTCOperationPanel(int id, int tradeType, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CFutureOptionOperationPanel : public COperationPanel
{
    Q_OBJECT
public:
    explicit CFutureOptionOperationPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CElectronicValueInvestPanel : public COperationPanel
{
    Q_OBJECT
public:
    explicit CElectronicValueInvestPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CEtfOperationPanel : public COperationPanel
{
    Q_OBJECT
public:
    explicit CEtfOperationPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CSkstockOperationPanel : public COperationPanel
{
    Q_OBJECT
public:
    explicit CSkstockOperationPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CInterBankOperationPanel : public COperationPanel
{
    Q_OBJECT
public:
    explicit CInterBankOperationPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CPortfolioRevolvingOperationPanel : public COperationPanel
{
    Q_OBJECT
public:
    explicit CPortfolioRevolvingOperationPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CBrokerFinancingOperationPanel : public COperationPanel
{
    Q_OBJECT
public:
    explicit CBrokerFinancingOperationPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CLmtOperationPanel : public COperationPanel
{
    Q_OBJECT
public:
    explicit CLmtOperationPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CIncomeSwapNewOperationPanel : public COperationPanel
{
    Q_OBJECT
public:
    CIncomeSwapNewOperationPanel(int id, int tradeType, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT COperationSmartOrderPanel : public COperationPanel
{
    Q_OBJECT
public:
    explicit COperationSmartOrderPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CTransferOfCustodyOperationPanel : public COperationPanel
{
    Q_OBJECT
public:
    explicit CTransferOfCustodyOperationPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CRateTransferOperationPanel : public COperationPanel
{
    Q_OBJECT
public:
    explicit CRateTransferOperationPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CBondTenderOperationPanel : public COperationPanel
{
    Q_OBJECT
public:
    explicit CBondTenderOperationPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT COffIpoOperationPanel : public COperationPanel
{
    Q_OBJECT
public:
    explicit COffIpoOperationPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CTransferInputPanel : public COperationPanel
{
    Q_OBJECT
public:
    explicit CTransferInputPanel(int id, QWidget* parent = nullptr);
};

// The fixed-income order entry; `form` picks the business (repurchase, spot, pledge...).
class CASEMENT_PLATFORM_EXPORT CFiccOperationPanel : public COperationPanel
{
    Q_OBJECT
public:
    // The key is passed in as well, because one class stands behind several panels; the form is
    // available as an enum here and as text from the base.
    CFiccOperationPanel(int id, const QString& key, TC::FICC_WIDGET_TYPE form, QWidget* parent = nullptr);
    TC::FICC_WIDGET_TYPE ficcForm() const { return m_ficcForm; }

private:
    // Has no default value because the single constructor sets it. It stays fixed for the life of
    // the panel.
    TC::FICC_WIDGET_TYPE m_ficcForm;
};

// --- Keyed order entries ---------------------------------------------------------------

class CASEMENT_PLATFORM_EXPORT CGridOperationPanel : public COperationPanel
{
    Q_OBJECT
public:
    explicit CGridOperationPanel(int id, QWidget* parent = nullptr);
};

// Inherits the two-step start of its parent: 买入开仓 is selected by init(), not by the constructor.
class CASEMENT_PLATFORM_EXPORT CDigicoinOperationPanel : public COutterFutureOperationPanel
{
    Q_OBJECT
public:
    explicit CDigicoinOperationPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CManualMultiHedgePanel : public COperationPanel
{
    Q_OBJECT
public:
    explicit CManualMultiHedgePanel(int id, QWidget* parent = nullptr);
};

// Keeps its own key whatever trade type is passed, so the title comes from getTitle() with that
// type.
class CASEMENT_PLATFORM_EXPORT CBlockTradingPanel : public COperationPanel
{
    Q_OBJECT
public:
    CBlockTradingPanel(int id, int tradeType, QWidget* parent = nullptr);
};

// Fixed-income cash trading of one market; a command comes with its instrument.
class CASEMENT_PLATFORM_EXPORT CFiccCashTradePanel : public COperationPanel
{
    Q_OBJECT
public:
    using COperationPanel::setSingleCommand;
    // An overload with different parameters, not an override: without the using-declaration above
    // it would hide the version that takes a key. Split commands and command groups still go
    // through that other version.
    virtual void setSingleCommand(boost::shared_ptr<ttservice::COrderCommand>& command,
                                  ttservice::CCodeOrderParam& param);
    QString market() const { return m_market; }

protected:
    // Protected, so that a panel is created through a subclass that supplies a matching key and
    // market together.
    CFiccCashTradePanel(const QString& key, int id, const QString& market, QWidget* parent);

private:
    // The market code given by the subclass, such as "SH". It does not restrict which instruments
    // the form accepts.
    QString m_market;
};

// Supplies a panel key and a market code and nothing else, as do the two classes after it; shared
// behaviour belongs in CFiccCashTradePanel.
class CASEMENT_PLATFORM_EXPORT CFiccSHCashTradePanel : public CFiccCashTradePanel
{
    Q_OBJECT
public:
    explicit CFiccSHCashTradePanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CFiccSZCashTradePanel : public CFiccCashTradePanel
{
    Q_OBJECT
public:
    explicit CFiccSZCashTradePanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CFiccBJCashTradePanel : public CFiccCashTradePanel
{
    Q_OBJECT
public:
    explicit CFiccBJCashTradePanel(int id, QWidget* parent = nullptr);
};

} // namespace TC

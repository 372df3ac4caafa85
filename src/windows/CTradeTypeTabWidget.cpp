/*
 * Builds and maintains a vertical strip of trade-type tabs. The constructor runs createUi, which
 * filters the rule table by the user's rights and adds the tabs that pass to a button list; later
 * calls add, mark or remove tabs one at a time. The button list and m_tabTypes describe the same
 * tabs and are kept in step by hand, so code that adds or removes a tab must update both. For some
 * users the button list is not created, so the public methods test m_buttons before using it.
 */
#include "windows/CTradeTypeTabWidget.h"

#include "core/ModuleSwitches.h"
#include "platform/services/Environment.h"
#include "platform/services/UserConfig.h"
#include "platform/widgets/NavWidgets.h"

namespace TC {

namespace {

using namespace ttservice;

constexpr int kTabLength = 50;
constexpr int kTopSpace = 3;

CUserConfig* user()
{
    return getUserConfig();
}

struct CTabRule
{
    int type;
    // The argument is the user's merged-futures setting; only the futures and futures-option rules
    // look at it.
    bool (*shown)(bool merge);
};

// The tabs in the order they are added, each with the user module's test of its own.
const CTabRule kTabRules[] = {
    {TRADER_TYPE_STOCK, [](bool) { return hasShowStockTradeType(); }},
    {TRADER_TYPE_FUTURE, [](bool merge) { return merge || hasShowFutureTradeType(); }},
    {TRADER_TYPE_CREDIT, [](bool) { return hasShowCreditTradeType(); }},
    {TRADER_TYPE_STOCK_OPTION, [](bool) { return hasShowStockOptionTradeType(); }},
    {TRADER_TYPE_HGT, [](bool) { return hasShowHGTTradeType(); }},
    {TRADER_TYPE_NEEQ, [](bool) { return hasShowNeeqTradeType(); }},
    {TRADER_TYPE_OTC, [](bool) { return hasShowOTCTradeType(); }},
    {TRADER_TYPE_FUTURE_OPTION, [](bool merge) { return !merge && hasShowFutureOptionTradeType(); }},
    {TRADER_TYPE_ETF, [](bool) { return hasShowEtfTradeType(); }},
    {TRADER_TYPE_GOLD, [](bool) { return hasShowGoldTradeType(); }},
    {TRADER_TYPE_COMPOSE, [](bool) { return hasShowComposeTradeType(); }},
    {TRADER_TYPE_OUTER, [](bool) { return hasShowOuterTradeType(); }},
    {TRADER_TYPE_INTERBANK, [](bool) { return hasShowInterBankTradeType(); }},
    {TRADER_TYPE_PB_FULL, [](bool) { return hasShowPBFullTradeType(); }},
    {TRADER_TYPE_FICC, [](bool) { return hasShowFiccTradeType(); }},
    {TRADER_TYPE_BROKER_FINANCING, [](bool) { return hasShowBrokerFinancingTradeType(); }},
    {TRADER_TYPE_LMT, [](bool) { return hasShowLmtTradeType(); }},
    {TRADER_TYPE_INCOME_SWAP, [](bool) { return hasShowUSTradeType(); }},
    {TRADER_TYPE_FAST_TRADE, [](bool) { return hasFastTradeType(); }},
    {TRADER_TYPE_TRANSFER_INPUT, [](bool) { return hasTransferInputType(); }},
    {TRADER_TYPE_ELECTRONIC, [](bool) { return hasElectronicType(); }},
    {TRADER_TYPE_TOC, [](bool) { return hasShowTOCTradeType(); }},
    {TRADER_TYPE_IRS, [](bool) { return hasShowIRSTradeType(); }},
    {TRADER_TYPE_BTD, [](bool) { return hasShowBTDTradeType(); }},
    {TRADER_TYPE_OFF_IPO, [](bool) { return hasShowOffIpoTradeType(); }},
    {TRADER_TYPE_SEC_LENDING, [](bool) { return hasShowSecLendingTradeType(); }},
    {TRADER_TYPE_PORTFOLIO, [](bool) { return hasPortfolioTradeType(); }},
    {TRADER_TYPE_DIGICOIN, [](bool) { return hasShowDigicoinTradeType(); }},
};

// Display positions of the tabs; types not named follow in the order they were added.
const int kDisplayOrder[] = {
    TRADER_TYPE_STOCK,     TRADER_TYPE_FUTURE,      TRADER_TYPE_CREDIT,     TRADER_TYPE_STOCK_OPTION,
    TRADER_TYPE_HGT,       TRADER_TYPE_NEEQ,        TRADER_TYPE_OTC,        TRADER_TYPE_FUTURE_OPTION,
    TRADER_TYPE_ETF,       TRADER_TYPE_GOLD,        TRADER_TYPE_COMPOSE,    TRADER_TYPE_OUTER,
    TRADER_TYPE_INTERBANK, TRADER_TYPE_PB_FULL,     TRADER_TYPE_FICC,       TRADER_TYPE_BROKER_FINANCING,
    TRADER_TYPE_LMT,       TRADER_TYPE_INCOME_SWAP, TRADER_TYPE_FAST_TRADE, TRADER_TYPE_DIGICOIN};

} // namespace

CTradeTypeTabWidget::CTradeTypeTabWidget(int, QWidget* parent) : GK::CWidgetList(Qt::Vertical, parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setMargins(0);
    setSpacing(0);
    createUi();
}

QString CTradeTypeTabWidget::getTradeTypeTabName(int type)
{
    return tabCaption(EVroTraderType(type), !bjMergeStockOn());
}

void CTradeTypeTabWidget::initTradeTypeSeq()
{
    // Positions run from 1 in list order. TRADER_TYPE_DIGICOIN is the last tab added, yet its
    // position 20 puts it ahead of unlisted types such as TRADER_TYPE_TOC.
    QMap<int, int> order;
    int position = 1;
    for (int type : kDisplayOrder)
        order.insert(type, position++);
    m_buttons->initOrderMap(order);
}

void CTradeTypeTabWidget::addTab(int type, bool checked)
{
    m_buttons->addButton(getTradeTypeTabName(type), type, checked, false);
    m_tabTypes << EVroTraderType(type);
}

void CTradeTypeTabWidget::createUi()
{
    // These users get no strip: the width collapses to zero and m_buttons stays null for the life
    // of the widget.
    if (user()->isRiskTypedUser() || user()->hasTraderApproveOnly()) {
        setFixedWidth(0);
        return;
    }
    m_buttons = new GK::CArrowButtonWidgetList(0, 1, 2, this);
    m_buttons->setButtonLenght(kTabLength);
    initTradeTypeSeq();
    m_tabTypes.clear();
    if (user()->isChangeSharesHolder()) {
        if (hasShowStockTradeType())
            addTab(TRADER_TYPE_STOCK, true);
        // The credit tab starts checked only when the stock tab was not added. The argument is
        // evaluated before addTab appends the type, so an empty list marks the first tab.
        if (hasShowCreditTradeType())
            addTab(TRADER_TYPE_CREDIT, m_tabTypes.isEmpty());
    } else {
        // With merged futures the futures tab is shown whatever its own right says and the
        // futures-option tab is left out, so one tab serves both.
        const bool merge = user()->hasMergeFuture();
        for (const CTabRule& rule : kTabRules)
            if (rule.shown(merge))
                addTab(rule.type, m_tabTypes.isEmpty());
    }
    // Without tabs the list stays out of the row, which keeps its width.
    if (m_tabTypes.isEmpty()) {
        setFixedWidth(m_buttons->width());
        return;
    }
    auto* space = new QWidget(this);
    space->setFixedHeight(kTopSpace);
    addFixedWidget(space);
    addStretchWidget(m_buttons, 1);
    setFixedWidth(m_buttons->width());
}

// Records the type even when there is no strip, so tradeType() stays right. Risk control has no
// tab to highlight, so selecting it clears the current check instead.
void CTradeTypeTabWidget::setTradeType(EVroTraderType type)
{
    m_tradeType = type;
    if (!m_buttons)
        return;
    if (type == TRADER_TYPE_RISK_CONTROL)
        m_buttons->clearChecked();
    else
        m_buttons->setChecked(type);
}

void CTradeTypeTabWidget::activeTradeType(int type)
{
    if (!m_buttons)
        return;
    // A type opened without a tab gets one on the spot, unchecked; the check follows once the
    // button exists.
    if (!m_buttons->isExistBtn(type)) {
        m_buttons->addButton(getTradeTypeTabName(type), type, false, false);
        m_tabTypes << EVroTraderType(type);
    }
    m_buttons->setChecked(type);
    // Must come after setChecked: for risk control it takes the check away again.
    setTradeType(EVroTraderType(type));
    m_buttons->setCloseBtnVisible(type, (type & user()->getTraderTypeSet()) == 0);
    updateLength();
}

// Toggles the type in the user's stored set by exclusive or. With set 0101 and type 0100 the
// result is 0001, so the tab gains a close box; a second call restores 0101 and removes the box.
// The set is stored even when there is no strip.
void CTradeTypeTabWidget::signTradeType(int type)
{
    const int set = user()->getTraderTypeSet() ^ type;
    user()->setTraderTypeSet(set, true);
    if (!m_buttons)
        return;
    if (!m_buttons->isExistBtn(type)) {
        m_buttons->addButton(getTradeTypeTabName(type), type, false, false);
        m_tabTypes << EVroTraderType(type);
    }
    if (m_buttons->getBtnsSize() == 0)
        m_buttons->setChecked(type);
    m_buttons->setCloseBtnVisible(type, (type & set) == 0);
    updateLength();
}

// Only changes the mark on the button; unlike the one-argument overload it leaves the user's
// stored set alone.
void CTradeTypeTabWidget::signTradeType(int type, bool on)
{
    if (m_buttons)
        m_buttons->signButon(type, on);
}

void CTradeTypeTabWidget::delTradeType(int type)
{
    if (m_buttons)
        m_buttons->deleteButton(type);
    // indexOf gives -1 for a type that has no entry, and removing at that index would be invalid.
    const int index = m_tabTypes.indexOf(EVroTraderType(type));
    if (index >= 0)
        m_tabTypes.remove(index);
    updateLength();
}

void CTradeTypeTabWidget::adjustButtonVisibleByTradeType()
{
    if (!m_buttons)
        return;
    // Under risk control the tabs are hidden, except for users for whom isQuellan() holds.
    m_buttons->setVisible(m_tradeType != TRADER_TYPE_RISK_CONTROL || user()->isQuellan());
}

bool CTradeTypeTabWidget::buttonListContainsCursor() const
{
    return m_buttons && m_buttons->buttonListContainsCursor();
}

bool CTradeTypeTabWidget::isNavButtonOpen() const
{
    return m_buttons && m_buttons->isNavButtonChecked();
}

void CTradeTypeTabWidget::setNavBtnState(bool checked)
{
    if (m_buttons)
        m_buttons->setNavButtonChecked(checked);
}

void CTradeTypeTabWidget::setNavBtnEnable(bool enabled)
{
    if (m_buttons)
        m_buttons->setNavButtonEnable(enabled);
}

// True when the type is set for the user directly, or when at least one account has a broker type
// that matches it. Null account entries are skipped.
bool CTradeTypeTabWidget::isShowTradeType(int type) const
{
    if (user()->hasSetTraderType(type))
        return true;
    for (const auto& account : user()->getAccountDatas())
        if (account && isBrokerTypeMatchTradeType(account->brokerType, type))
            return true;
    return false;
}

bool CTradeTypeTabWidget::isCommonlyTrade(int type) const
{
    return (type & user()->getTraderTypeSet()) != 0;
}

// Repaints the buttons and tells the parent layout that the size hint may have changed, which
// repainting alone would not do.
void CTradeTypeTabWidget::updateLength()
{
    if (m_buttons)
        m_buttons->update();
    updateGeometry();
}

} // namespace TC

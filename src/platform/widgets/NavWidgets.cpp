/*
 * Implements the widgets a group window navigates with; sizes go through scaled(), colours and
 * icons come from CUiResource. The tree keeps a map from id to item beside Qt's own items, so both
 * must change together. The tab column paints its tabs itself: a release on one only sends an
 * event upward, and nothing changes until setChecked() or deleteButton() is called. Whatever
 * alters the number of tabs, their height or the scroll offset ends in relayout(), which alone
 * places the tabs and keeps m_first in bounds.
 */
#include "platform/widgets/NavWidgets.h"

#include "platform/widgets/UiResource.h"

#include <QAbstractButton>
#include <QCursor>
#include <QDir>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QSplitter>
#include <QStandardPaths>
#include <QToolButton>
#include <QWheelEvent>

namespace GK {

namespace {

CUiResource* ui()
{
    return CUiResource::instance();
}

// Converts design pixels to the current scale, rounded to the nearest: 54 at a scale of 1.25 is
// 67.5 and becomes 68.
int scaled(int pixels)
{
    return qRound(pixels * ui()->scale());
}

} // namespace

QString colorSheet(const QString& key)
{
    // HexArgb keeps the alpha, written first as Qt style sheets read it, so a translucent theme
    // colour stays translucent.
    return ui()->getColor(key).name(QColor::HexArgb);
}

QString imageSheet(const QString& key)
{
    // Style sheets take files: the tinted icon is rendered once per theme, key and size.
    const int side = scaled(12) * 2;
    const QString dir = QDir::temp().filePath(QStringLiteral("casement-icons"));
    QDir().mkpath(dir);
    // Theme, key and side are all in the name, so a change of theme or scale leads to another
    // file. At a scale of 1.25 the side is 15 * 2 = 30.
    const QString file = QStringLiteral("%1/%2-%3-%4.png").arg(dir, ui()->theme(), key).arg(side);
    if (!QFileInfo::exists(file))
        ui()->getPixmap(key, QSize(side, side)).save(file);
    return QStringLiteral("image: url(%1)").arg(file);
}

// --- CTreeWidget ----------------------------------------------------------------------

CTreeWidget::CTreeWidget(int id, QWidget* parent) : CEventWidgetT<QTreeWidget>(parent), m_id(id)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setRootIsDecorated(true);
    // Nodes bring their own size hints, so rows may differ in height and the view must measure
    // each.
    setUniformRowHeights(false);
    setMouseTracking(true);
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        // Only the left button chooses a node; the right one opens the context menu.
        if (m_pressed != Qt::LeftButton)
            return;
        const int node = item->data(0, Qt::UserRole).toInt();
        // A click on a group opens or closes it as well.
        if (item->childCount() > 0)
            item->setExpanded(!item->isExpanded());
        // Sent after the group has opened or closed, so a handler that saves the expand status
        // gets the new one.
        CEventDeliverer::deliverEvent(this, ID_EVENT_TREE_ITEM_CLICKED, m_id, node);
    });
    // The first click of a double click has already raised ID_EVENT_TREE_ITEM_CLICKED, so a
    // handler of both sees the click first.
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        CEventDeliverer::deliverEvent(this, ID_EVENT_TREE_ITEM_EVENT, m_id,
                                      item->data(0, Qt::UserRole).toInt());
    });
}

void CTreeWidget::mousePressEvent(QMouseEvent* event)
{
    // itemClicked does not tell which button was used, so the press notes it before the base class
    // can emit anything.
    m_pressed = event->button();
    CEventWidgetT<QTreeWidget>::mousePressEvent(event);
}

void CTreeWidget::deleteAllNodes()
{
    // clear() deletes the items; the map must be emptied with it, or node() would hand out
    // dangling pointers.
    clear();
    m_nodes.clear();
}

bool CTreeWidget::addRootNode(const QString& text, int id, const QString&, const QString& fontKey, QSize size)
{
    auto* item = new QTreeWidgetItem(this, QStringList(text));
    item->setData(0, Qt::UserRole, id);
    item->setFont(0, ui()->getFont(fontKey));
    item->setSizeHint(0, QSize(scaled(size.width()), scaled(size.height())));
    // Roots and children share this map, so ids must be unique in the whole tree: a repeated id
    // makes lookups find the newest item only.
    m_nodes.insert(id, item);
    return true;
}

bool CTreeWidget::addNode(const QString& text, int parentId, int id, const QString&, const QString& fontKey,
                          QSize size)
{
    QTreeWidgetItem* parent = m_nodes.value(parentId);
    // A parent that is itself a child is refused too. That keeps the tree at two levels, which
    // nodeIds() and saveExpandStatus() count on, as they look no deeper.
    if (!parent || parent->parent())
        return false;
    auto* item = new QTreeWidgetItem(parent, QStringList(text));
    item->setData(0, Qt::UserRole, id);
    item->setFont(0, ui()->getFont(fontKey));
    item->setSizeHint(0, QSize(scaled(size.width()), scaled(size.height())));
    item->setToolTip(0, text);
    m_nodes.insert(id, item);
    return true;
}

bool CTreeWidget::setExpandStatus(const QMap<int, bool>& status)
{
    // Ids that are no longer in the tree are skipped, so a status saved before a rebuild can be
    // applied after it.
    for (auto it = status.begin(); it != status.end(); ++it)
        if (QTreeWidgetItem* item = m_nodes.value(it.key()))
            item->setExpanded(it.value());
    return true;
}

QMap<int, bool> CTreeWidget::saveExpandStatus() const
{
    // Roots only: children have no nodes below them that could be opened.
    QMap<int, bool> status;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = topLevelItem(i);
        status.insert(item->data(0, Qt::UserRole).toInt(), item->isExpanded());
    }
    return status;
}

QList<int> CTreeWidget::nodeIds() const
{
    QList<int> ids;
    // Each root is followed by its own children: root 1 with children 11 and 12, then root 2,
    // gives 1, 11, 12, 2.
    for (int i = 0; i < topLevelItemCount(); ++i) {
        ids << topLevelItem(i)->data(0, Qt::UserRole).toInt();
        ids << childIds(ids.last());
    }
    return ids;
}

QList<int> CTreeWidget::childIds(int rootId) const
{
    // Stays empty for an unknown id and for a node without children.
    QList<int> ids;
    if (QTreeWidgetItem* root = m_nodes.value(rootId))
        for (int i = 0; i < root->childCount(); ++i)
            ids << root->child(i)->data(0, Qt::UserRole).toInt();
    return ids;
}

// --- CMenu, CParameterAction ----------------------------------------------------------------

CMenu::CMenu(QWidget* parent) : QMenu(parent)
{
    setSeparatorsCollapsible(true);
}

void CMenu::clearAll()
{
    // Direct children suffice, since deeper sub-menus are deleted along with their parent menu.
    const QList<QMenu*> subMenus = findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
    clear();
    for (QMenu* subMenu : subMenus)
        subMenu->deleteLater();
}

void CMenu::mouseReleaseEvent(QMouseEvent* event)
{
    QAction* action = actionAt(event->pos());
    // Triggering the action here and keeping the release from QMenu is what leaves the menu open.
    // Plain actions, disabled ones and sub-menu entries take the normal path.
    if (m_batch && action && action->isCheckable() && action->isEnabled() && !action->menu()) {
        action->trigger();
        event->accept();
        return;
    }
    QMenu::mouseReleaseEvent(event);
}

CParameterAction::CParameterAction(const QString& text, int id, const QString& param, QObject* parent)
    : QAction(text, parent), m_id(id), m_param(param)
{
    // Naming QAction::triggered picks the base signal with its one argument; the lambda emits this
    // class's own three-argument signal, so it does not call itself.
    connect(this, &QAction::triggered, this,
            [this](bool checked) { Q_EMIT triggered(checked, m_id, m_param); });
}

// --- CArrowButtonWidgetList -------------------------------------------------------------------

// One tab: a caption of one or two lines, a close box in its top-right corner, a sign mark.
class CArrowButtonWidgetList::CTab : public QAbstractButton
{
public:
    CTab(int id, const QString& caption, QWidget* parent) : QAbstractButton(parent), m_id(id)
    {
        // Drawing breaks the caption at a plain newline, so the two-character line end is reduced
        // to one. The tool tip joins the lines again.
        setText(QString(caption).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        setCheckable(true);
        setAttribute(Qt::WA_Hover);
        setMouseTracking(true);
        setFocusPolicy(Qt::NoFocus);
        setToolTip(QString(text()).replace('\n', QString()));
    }
    int id() const { return m_id; }
    bool closable = false;
    bool sign = false;

    // Used for painting and for hit tests, so both agree. At scale 1 and a width of 54 the box
    // starts at x = 54 - 12 - 2 = 40, y = 2.
    QRect closeRect() const
    {
        const int side = scaled(12);
        return QRect(width() - side - scaled(2), scaled(2), side, side);
    }

protected:
    bool event(QEvent* event) override
    {
        const bool handled = QAbstractButton::event(event);
        // A tab paints every pixel of itself, so its repaint stops here. The style's polish
        // takes that mark from every button, so it is given again once the tab is polished.
        if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
            setAttribute(Qt::WA_OpaquePaintEvent);
        return handled;
    }
    // A tab looks the same pressed as not: the press only notes where it fell. (The button's
    // own press repaints at once, an extra frame in every trade-type switch.)
    void mousePressEvent(QMouseEvent* event) override
    {
        // Ignored presses travel on to the parent widget.
        if (event->button() != Qt::LeftButton || !hitButton(event->pos())) {
            event->ignore();
            return;
        }
        m_pressOnClose = closable && closeRect().contains(event->pos());
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Letting go outside the tab cancels the click. The base handler is not called, so a
        // release never toggles the check by itself.
        const bool inside = rect().contains(event->pos());
        setDown(false);
        if (event->button() != Qt::LeftButton || !inside)
            return;
        // Closing takes both press and release on the box. A press on the box that is released
        // elsewhere on the tab counts as an ordinary click.
        if (m_pressOnClose && closeRect().contains(event->pos()))
            CEventDeliverer::deliverEvent(this, ID_EVENT_TAB_CLOSED, m_id, 0);
        else
            CEventDeliverer::deliverEvent(this, ID_EVENT_TAB_CLICKED, m_id, m_id);
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        QAbstractButton::mouseMoveEvent(event);
        // The highlight of the close box depends on where the pointer is within the tab, so each
        // move needs a repaint.
        update();
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const bool hover = underMouse();
        const QRect r = rect();
        // Checked wins over hover. One of the three colours fills the whole rectangle, as the
        // opaque paint mark demands.
        QColor background = ui()->getColor("clr_tab_bg");
        if (isChecked())
            background = ui()->getColor("clr_tab_selected_bg");
        else if (hover)
            background = ui()->getColor("clr_tab_hover_bg");
        p.fillRect(r, background);
        if (isChecked())
            p.fillRect(QRect(0, 0, scaled(3), height()), ui()->getColor("clr_tab_indicator"));
        p.setPen(ui()->getColor("clr_border"));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        QFont font = ui()->getFont("fnt_tab");
        font.setBold(isChecked());
        p.setFont(font);
        p.setPen(ui()->getColor(isChecked() ? "clr_tab_text_selected" : "clr_tab_text"));
        if (!isEnabled())
            p.setPen(ui()->getColor("clr_text_disabled"));
        // The text is centred in the space right of the indicator bar, checked or not, so it does
        // not jump when the tab is chosen.
        p.drawText(r.adjusted(scaled(3), 0, 0, 0), Qt::AlignCenter, text());
        if (sign) {
            const int d = scaled(6);
            p.setPen(Qt::NoPen);
            p.setBrush(ui()->getColor("clr_warning"));
            p.drawEllipse(QRect(scaled(6), scaled(5), d, d));
        }
        if (closable && (hover || isChecked())) {
            const QRect box = closeRect();
            // A paint event carries no pointer position, so the cursor is asked for it.
            const bool onBox = box.contains(mapFromGlobal(QCursor::pos()));
            if (onBox) {
                p.setPen(Qt::NoPen);
                p.setBrush(ui()->getColor("clr_button_pressed_bg"));
                p.drawRoundedRect(box, 2, 2);
            }
            ui()->getIcon("img_tab_btn_close_unchecked").paint(&p, box.adjusted(1, 1, -1, -1));
        }
    }

private:
    int m_id;
    bool m_pressOnClose = false;
};

CArrowButtonWidgetList::CArrowButtonWidgetList(int, int, int, QWidget* parent)
    : CBaseWidget(parent), m_nav(new QToolButton(this)), m_up(new QToolButton(this)),
      m_down(new QToolButton(this))
{
    setAttribute(Qt::WA_Hover);
    // The column paints every pixel of itself: what changes in it (a tab checked, a button
    // hovered) does not reach the translucent row around it, nor the window beneath.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_nav->setCheckable(true);
    m_nav->setAutoRaise(true);
    m_nav->setFocusPolicy(Qt::NoFocus);
    m_nav->setToolTip(QStringLiteral("功能导航"));
    m_nav->setIcon(ui()->getIcon("img_btn_menu"));
    // Fires for clicks; setNavButtonChecked() blocks the signal, so a state set by that call is
    // not reported back as an event.
    connect(m_nav, &QToolButton::toggled, this, [this](bool checked) {
        CEventDeliverer::deliverEvent(this, ID_EVENT_NAV_BUTTON_TOGGLED, 0, checked ? 1 : 0);
    });
    // The pointer can leave the button and still be inside the column, which leaveEvent() of the
    // column would not show; the filter catches it.
    m_nav->installEventFilter(this);
    for (QToolButton* arrow : {m_up, m_down}) {
        arrow->setAutoRaise(true);
        arrow->setFocusPolicy(Qt::NoFocus);
        // A held arrow keeps emitting clicked, so the column scrolls on tab by tab.
        arrow->setAutoRepeat(true);
    }
    m_up->setIcon(ui()->getIcon("img_tab_list_up"));
    m_down->setIcon(ui()->getIcon("img_tab_list_down"));
    m_up->setToolTip(QStringLiteral("向上滚动"));
    m_down->setToolTip(QStringLiteral("向下滚动"));
    connect(m_up, &QToolButton::clicked, this, [this] { scrollBy(-1); });
    connect(m_down, &QToolButton::clicked, this, [this] { scrollBy(1); });
    // The buttons hold icons of the old theme and need new ones; tabs look up their colours at
    // each paint.
    connect(ui(), &CUiResource::sigThemeChanged, this, [this] {
        m_nav->setIcon(ui()->getIcon("img_btn_menu"));
        m_up->setIcon(ui()->getIcon("img_tab_list_up"));
        m_down->setIcon(ui()->getIcon("img_tab_list_down"));
        update();
    });
    setFixedWidth(preferredWidth());
}

int CArrowButtonWidgetList::preferredWidth() const
{
    // Two Chinese characters side by side, with room for the indicator and the close box.
    const QFontMetrics metrics(ui()->getFont("fnt_tab"));
    // The sample text plus 14 scaled pixels, but not under 54 scaled: at scale 1 a text 36 wide
    // gives 50, so the column is 54 wide.
    return qMax(scaled(54), metrics.horizontalAdvance(QStringLiteral("电子盘")) + scaled(14));
}

void CArrowButtonWidgetList::setButtonLenght(int length)
{
    // Kept unscaled; relayout() and the scroll checks scale it at each use.
    m_length = length;
    relayout();
}

void CArrowButtonWidgetList::initOrderMap(const QMap<int, int>& order)
{
    // Tabs already present are not moved: the order takes effect as addButton() inserts, so it has
    // to be set first.
    m_order = order;
}

int CArrowButtonWidgetList::position(int id) const
{
    // A tab without a position counts as 1000 and so sorts behind positions below that.
    return m_order.value(id, 1000);
}

CArrowButtonWidgetList::CTab* CArrowButtonWidgetList::tab(int id) const
{
    for (CTab* t : m_tabs)
        if (t->id() == id)
            return t;
    return nullptr;
}

void CArrowButtonWidgetList::addButton(const QString& caption, int id, bool checked, bool closable)
{
    // An id that is already there is left as it is; the new caption, check and close flag are not
    // applied.
    if (tab(id))
        return;
    auto* t = new CTab(id, caption, this);
    t->closable = closable;
    int index = 0;
    // The "or equal" puts a tab behind those of the same position. With positions 1, 3, 3 a new 3
    // goes to index 3 and a new 2 to index 1.
    while (index < m_tabs.size() && position(m_tabs[index]->id()) <= position(id))
        ++index;
    m_tabs.insert(index, t);
    t->show();
    if (checked)
        setChecked(id);
    relayout();
}

bool CArrowButtonWidgetList::isExistBtn(int id) const
{
    return tab(id) != nullptr;
}

void CArrowButtonWidgetList::deleteButton(int id)
{
    CTab* t = tab(id);
    if (!t)
        return;
    // Out of the list before relayout(), so the tabs below move up. Deletion waits for the event
    // loop because the call may come from this tab's own close event.
    m_tabs.removeOne(t);
    t->deleteLater();
    t->hide();
    relayout();
}

void CArrowButtonWidgetList::setChecked(int id)
{
    // An id without a tab unchecks them all, and the column then does not scroll.
    for (CTab* t : m_tabs)
        t->setChecked(t->id() == id);
    // The checked tab is scrolled into view.
    const int index = m_tabs.indexOf(tab(id));
    // Whole tabs between the two arrows, at least one. At scale 1, a height of 400 leaves 400 - 32
    // - 2 * 16 = 336, which holds 6 tabs of 50.
    const int visible =
        qMax(1, (height() - m_nav->height() - 2 * m_up->height()) / qMax(1, scaled(m_length)));
    if (index >= 0 && m_up->isVisible() && (index < m_first || index >= m_first + visible)) {
        // Puts the tab last in view where possible: index 8 with 6 visible gives a first index of
        // 3, so 3 to 8 show. A tab near the top, such as index 2, gives 0.
        m_first = qMax(0, index - visible + 1);
        relayout();
    }
}

void CArrowButtonWidgetList::clearChecked()
{
    for (CTab* t : m_tabs)
        t->setChecked(false);
}

int CArrowButtonWidgetList::checkedId() const
{
    for (CTab* t : m_tabs)
        if (t->isChecked())
            return t->id();
    // 0 stands for "none checked".
    return 0;
}

void CArrowButtonWidgetList::setCloseBtnVisible(int id, bool visible)
{
    if (CTab* t = tab(id)) {
        t->closable = visible;
        t->update();
    }
}

bool CArrowButtonWidgetList::isCloseBtnVisible(int id) const
{
    CTab* t = tab(id);
    return t && t->closable;
}

void CArrowButtonWidgetList::signButon(int id, bool on)
{
    if (CTab* t = tab(id)) {
        t->sign = on;
        t->update();
    }
}

bool CArrowButtonWidgetList::isSigned(int id) const
{
    CTab* t = tab(id);
    return t && t->sign;
}

QList<int> CArrowButtonWidgetList::buttonIds() const
{
    QList<int> ids;
    for (CTab* t : m_tabs)
        ids << t->id();
    return ids;
}

QAbstractButton* CArrowButtonWidgetList::button(int id) const
{
    return tab(id);
}

QAbstractButton* CArrowButtonWidgetList::navButton() const
{
    return m_nav;
}

bool CArrowButtonWidgetList::buttonListContainsCursor() const
{
    // Asks the cursor itself, so the answer does not depend on enter and leave events having
    // arrived.
    return isVisible() && rect().contains(mapFromGlobal(QCursor::pos()));
}

bool CArrowButtonWidgetList::isNavButtonChecked() const
{
    return m_nav->isChecked();
}

void CArrowButtonWidgetList::setNavButtonChecked(bool checked)
{
    const QSignalBlocker blocker(m_nav);
    m_nav->setChecked(checked);
}

void CArrowButtonWidgetList::setNavButtonEnable(bool enabled)
{
    m_nav->setEnabled(enabled);
}

bool CArrowButtonWidgetList::canScrollUp() const
{
    // The arrows are visible only when the tabs overflow, so without them there is nothing to
    // scroll.
    return m_up->isVisible() && m_first > 0;
}

bool CArrowButtonWidgetList::canScrollDown() const
{
    if (!m_down->isVisible())
        return false;
    const int space = height() - m_nav->height() - 2 * m_up->height();
    // True while the tabs from m_first on need more than the space between the arrows. With 10
    // tabs of 50 and 336 pixels, first index 3 needs 350 and can go on; index 4 needs 300 and is
    // the end.
    return (m_tabs.size() - m_first) * scaled(m_length) > space;
}

void CArrowButtonWidgetList::scrollBy(int steps)
{
    if ((steps < 0 && !canScrollUp()) || (steps > 0 && !canScrollDown()))
        return;
    m_first = qBound(0, m_first + steps, qMax(0, m_tabs.size() - 1));
    relayout();
}

void CArrowButtonWidgetList::relayout()
{
    const int w = width();
    const int navHeight = scaled(32);
    const int arrowHeight = scaled(16);
    const int tabHeight = scaled(m_length);
    m_nav->setGeometry(0, 0, w, navHeight);
    m_nav->setIconSize(QSize(scaled(16), scaled(16)));
    // Tested without the arrows, which take room only once they are needed. At a height of 400, 7
    // tabs of 50 need 32 + 350 = 382 and fit; 8 need 432 and bring up the arrows.
    const bool overflow = navHeight + m_tabs.size() * tabHeight > height();
    m_up->setVisible(overflow);
    m_down->setVisible(overflow);
    if (!overflow)
        m_first = 0;
    int top = navHeight;
    int bottom = height();
    if (overflow) {
        m_up->setGeometry(0, top, w, arrowHeight);
        top += arrowHeight;
        bottom -= arrowHeight;
        m_down->setGeometry(0, bottom, w, arrowHeight);
        const int visible = qMax(1, (bottom - top) / tabHeight);
        // Pulls the offset back after tabs were removed or the column grew, so no gap stays at the
        // end: 8 tabs with 6 visible allow at most 2.
        m_first = qBound(0, m_first, qMax(0, m_tabs.size() - visible));
    }
    int y = top;
    for (int i = 0; i < m_tabs.size(); ++i) {
        CTab* t = m_tabs[i];
        // A tab that would fit only in part is hidden. As y then stays put, those after it are
        // hidden as well.
        const bool shown = i >= m_first && y + tabHeight <= bottom;
        t->setVisible(shown);
        if (shown) {
            t->setGeometry(0, y, w, tabHeight);
            y += tabHeight;
        }
    }
    // Needs the final m_first and the arrows' new geometry and visibility, so it comes after the
    // placing.
    m_up->setEnabled(canScrollUp());
    m_down->setEnabled(canScrollDown());
    update();
}

void CArrowButtonWidgetList::resizeEvent(QResizeEvent* event)
{
    CBaseWidget::resizeEvent(event);
    relayout();
}

bool CArrowButtonWidgetList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_nav && event->type() == QEvent::Leave)
        CEventDeliverer::deliverEvent(this, ID_EVENT_NAV_HIDE_CHECK_2, 0, 0);
    // The event is only observed; the button still gets it.
    return CBaseWidget::eventFilter(watched, event);
}

void CArrowButtonWidgetList::enterEvent(QEvent* event)
{
    CBaseWidget::enterEvent(event);
    CEventDeliverer::deliverEvent(this, ID_EVENT_NAV_STATE_QUERY, 0, 0);
}

void CArrowButtonWidgetList::leaveEvent(QEvent* event)
{
    CBaseWidget::leaveEvent(event);
    CEventDeliverer::deliverEvent(this, ID_EVENT_NAV_HIDE_CHECK, 0, 0);
}

void CArrowButtonWidgetList::wheelEvent(QWheelEvent* event)
{
    // One wheel event moves one tab, however large its angle.
    scrollBy(event->angleDelta().y() > 0 ? -1 : 1);
    // Accepted even at either end of the column, so the wheel does not go on to scroll a parent.
    event->accept();
}

void CArrowButtonWidgetList::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The constructor marks the column as opaque, so the whole rectangle must be filled before the
    // right-hand border is drawn.
    p.fillRect(rect(), ui()->getColor("clr_tab_bg"));
    p.setPen(ui()->getColor("clr_border"));
    p.drawLine(width() - 1, 0, width() - 1, height());
}

} // namespace GK

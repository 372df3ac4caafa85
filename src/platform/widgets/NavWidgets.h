#pragma once
// Small framework widgets of the group windows: the tree, the menu with its
// parameter actions, the column of tab buttons and the split container.

#include "platform/utils/Export.h"
#include "platform/widgets/BaseWidget.h"

#include <QAction>
#include <QMap>
#include <QMenu>
#include <QPointer>
#include <QTreeWidget>

class QToolButton;
class QVBoxLayout;

namespace GK {

// Style-sheet fragments of the theme: a colour as "#rrggbb", an image as
// "image: url(...)" of the icon rendered for the current theme and scale.
CASEMENT_PLATFORM_EXPORT QString colorSheet(const QString& key);
CASEMENT_PLATFORM_EXPORT QString imageSheet(const QString& key);

// A two-level tree of nodes with ids; a click raises ID_EVENT_TREE_ITEM_CLICKED
// (id = the tree's id, param = the node's id).
class CASEMENT_PLATFORM_EXPORT CTreeWidget : public CEventWidgetT<QTreeWidget>
{
    Q_OBJECT
public:
    CTreeWidget(int id, QWidget* parent);

    void deleteAllNodes();
    bool addRootNode(const QString& text, int id, const QString& data, const QString& fontKey, QSize size);
    // A node whose parent is not in the tree is not added.
    bool addNode(const QString& text, int parentId, int id, const QString& data, const QString& fontKey,
                 QSize size);
    bool setExpandStatus(const QMap<int, bool>& status);
    QMap<int, bool> saveExpandStatus() const;
    QTreeWidgetItem* node(int id) const { return m_nodes.value(id); }
    QList<int> nodeIds() const;
    // The ids of the nodes under a root, in order.
    QList<int> childIds(int rootId) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    int m_id;
    QMap<int, QTreeWidgetItem*> m_nodes;
    Qt::MouseButton m_pressed = Qt::NoButton;
};

class CASEMENT_PLATFORM_EXPORT CMenu : public QMenu
{
    Q_OBJECT
public:
    explicit CMenu(QWidget* parent = nullptr);
    // In batch mode a checkable choice leaves the menu open for the next one.
    void setBatchMode(bool on) { m_batch = on; }
    // Empties a menu that is built anew at each opening. QMenu::clear() drops the actions but
    // keeps the sub-menus that addMenu() made as children, so a menu rebuilt all day would
    // pile them up; they go too (later, in case one of them is what is being answered).
    void clearAll();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_batch = false;
};

// A menu item with an id and a text parameter.
class CASEMENT_PLATFORM_EXPORT CParameterAction : public QAction
{
    Q_OBJECT
public:
    CParameterAction(const QString& text, int id, const QString& param, QObject* parent);
    int actionId() const { return m_id; }
    QString parameter() const { return m_param; }

Q_SIGNALS:
    void triggered(bool checked, int id, QString param);

private:
    int m_id;
    QString m_param;
};

// The column of trade-type tabs: buttons in a fixed order, one checked, each
// with an optional close box and sign mark, a navigation button on top and
// arrows that scroll the column when the tabs do not fit. Raises
// ID_EVENT_TAB_CLICKED (param = the tab's id), ID_EVENT_TAB_CLOSED
// (id = the tab's id), ID_EVENT_NAV_BUTTON_TOGGLED (param = checked) and, when the
// pointer leaves, ID_EVENT_NAV_HIDE_CHECK.
class CASEMENT_PLATFORM_EXPORT CArrowButtonWidgetList : public CBaseWidget
{
    Q_OBJECT
public:
    CArrowButtonWidgetList(int id, int moveStyle, int listType, QWidget* parent);

    void setButtonLenght(int length);
    // Tab id -> position; tabs without a position follow the others in the order added.
    void initOrderMap(const QMap<int, int>& order);
    void addButton(const QString& caption, int id, bool checked, bool closable);
    bool isExistBtn(int id) const;
    void deleteButton(int id);
    int getBtnsSize() const { return m_tabs.size(); }
    void setChecked(int id);
    void clearChecked();
    int checkedId() const;
    void setCloseBtnVisible(int id, bool visible);
    bool isCloseBtnVisible(int id) const;
    void signButon(int id, bool on);
    bool isSigned(int id) const;
    QList<int> buttonIds() const; // in display order
    QAbstractButton* button(int id) const;
    QAbstractButton* navButton() const;

    bool buttonListContainsCursor() const;
    bool isNavButtonChecked() const;
    void setNavButtonChecked(bool checked);
    void setNavButtonEnable(bool enabled);
    bool canScrollUp() const;
    bool canScrollDown() const;
    void scrollBy(int steps);
    int preferredWidth() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void enterEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    class CTab;
    void relayout();
    int position(int id) const;
    CTab* tab(int id) const;
    int m_length = 50;
    int m_first = 0; // index of the first visible tab
    QMap<int, int> m_order;
    QList<CTab*> m_tabs; // in display order
    QToolButton* m_nav;
    QToolButton* m_up;
    QToolButton* m_down;
};

} // namespace GK

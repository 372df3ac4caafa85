#pragma once
// The docking engine: tab holders (CDockWidget) and splitters
// (CDockContainer) nested into a tree under a window's dock area
// (CDockPanel). Tabs can be dragged to reorder them, into another holder,
// to a holder's edge to split it, or out into a floating window (CDockWindow)
// and back; the layout lock stops all dragging. A live tree can be detached
// from its window, kept, and shown again.

#include "platform/dock/LayoutTree.h"
#include "platform/utils/Export.h"
#include "platform/utils/Singleton.h"
#include "platform/widgets/BaseWidget.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <boost/function.hpp>
#include <map>
#include <tuple>

class QPainter;
class QRegion;
class QStackedWidget;
class QTabBar;
class QRubberBand;
class QLabel;

namespace GK {

class IDockableWidget;
class IDockWindow;
class CDockPanel;
class CDockWidget;

inline constexpr int ID_PANEL_GROUP_MAIN = 0;

using DockFactory = boost::function<IDockableWidget*(const CLayoutPage*)>;

// Paints what `widget`'s window shows under `region` of it (see CCustomWindow::paintBackdrop).
void paintWindowBackdrop(const QWidget* widget, QPainter& painter, const QRegion& region);

// A node of a live dock tree.
class CASEMENT_PLATFORM_EXPORT IDockElement : public QWidget
{
    Q_OBJECT
public:
    explicit IDockElement(int groupId, QWidget* parent = nullptr);
    ~IDockElement() override;

    int panelGroupID() const { return m_groupId; }
    virtual void setPanelGroupID(int groupId);
    // Brings the first panel of `key` to the front; null when the tree has none.
    virtual IDockableWidget* activateWidget(const QString& key) = 0;
    virtual QList<IDockableWidget*> getDockableWidgets() const = 0;
    virtual void setDragEnabled(bool enabled) = 0;
    // Gives every panel of the tree back (release()) and detaches it; the tree stays.
    virtual void releaseWidget() = 0;
    // A new stored form of this tree; null for a tree without panels.
    virtual std::unique_ptr<ILayoutElement> toConfig() const = 0;

    // Rebuilds a live tree; calls `factory` once per stored page, in tree order.
    // Pages the factory refuses are left out; null when no panel came back.
    static IDockElement* fromConfig(const ILayoutElement* config, bool flag, const DockFactory& factory);

    // The dock panel this element is shown in, if any.
    CDockPanel* dockPanel() const;

Q_SIGNALS:
    void sigDelete(GK::IDockElement* element);

private:
    int m_groupId;
};

// A tab holder: panels as tabs in insertion order.
class CASEMENT_PLATFORM_EXPORT CDockWidget : public IDockElement
{
    Q_OBJECT
public:
    explicit CDockWidget(int groupId, QWidget* parent = nullptr);
    ~CDockWidget() override;

    void addDockableWidget(IDockableWidget* widget);
    void insertDockableWidget(int index, IDockableWidget* widget);
    // Takes the first panel of `key` out (not deleted); null when none.
    IDockableWidget* removeDockableWidget(const QString& key);
    // Takes `widget` out (not deleted).
    void takeDockableWidget(IDockableWidget* widget);
    IDockableWidget* getFirstWidgetById(const QString& key) const;
    IDockableWidget* currentWidget() const;
    void setCurrentWidget(IDockableWidget* widget);
    int count() const;
    IDockableWidget* widgetAt(int index) const;
    void setTitleBtnVisible(bool visible);
    QTabBar* tabBar() const { return m_tabs; }
    // Closes the tab of `widget` as the user does: the panel is released (not
    // deleted) and its number freed; a holder left empty goes away. False while locked.
    bool closeDockableWidget(IDockableWidget* widget);
    // The same whatever the lock, for panels that the shell takes away; false when `widget`
    // is not here.
    bool releaseDockableWidget(IDockableWidget* widget);
    void setPanelGroupID(int groupId) override;

    IDockableWidget* activateWidget(const QString& key) override;
    QList<IDockableWidget*> getDockableWidgets() const override;
    void setDragEnabled(bool enabled) override;
    void releaseWidget() override;
    std::unique_ptr<ILayoutElement> toConfig() const override;
    bool dragEnabled() const { return m_dragEnabled; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void refreshTitles();
    void updateCloseButtons();
    void onCloseRequested(IDockableWidget* widget);
    void onWidgetDestroyed(QObject* gone);
    void onCurrentChanged(int index);
    bool tabBarMouse(QEvent* event);
    QTabBar* m_tabs;
    QStackedWidget* m_stack;
    QList<QPointer<IDockableWidget>> m_widgets;
    bool m_dragEnabled = true;
    bool m_titleButtons = true;
    int m_pressIndex = -1;
    QPoint m_pressPos;
    friend class CDockDrag;
};

// Elements side by side, with draggable borders.
class CASEMENT_PLATFORM_EXPORT CDockContainer : public IDockElement
{
    Q_OBJECT
public:
    CDockContainer(int groupId, Qt::Orientation orientation, QWidget* parent = nullptr);

    Qt::Orientation orientation() const;
    void addElement(IDockElement* element);
    void insertElement(int index, IDockElement* element);
    int count() const;
    IDockElement* elementAt(int index) const;
    int indexOf(IDockElement* element) const;
    // Shares of the length, in child order; missing or bad shares count as equal.
    void adjustLengthsByFactors(const QVector<double>& factors);
    QVector<double> factors() const;

    IDockableWidget* activateWidget(const QString& key) override;
    QList<IDockableWidget*> getDockableWidgets() const override;
    void setDragEnabled(bool enabled) override;
    void setPanelGroupID(int groupId) override;
    void releaseWidget() override;
    std::unique_ptr<ILayoutElement> toConfig() const override;

private:
    void takeElement(IDockElement* element);
    void replaceElement(IDockElement* old, IDockElement* replacement);
    void insertWithShare(int index, IDockElement* element, double share);
    void applyFactors();
    void readFactorsFromSizes();
    void updateHandles();
    QSplitter* m_splitter;
    // The shares of the children, the container's truth: kept exact while no
    // user moves a border, so a tree stored before it was ever laid out (or
    // after its window was resized) keeps them; applied once it has a size.
    QVector<double> m_pendingFactors;
    bool m_dragEnabled = true;
    bool eventFilter(QObject* watched, QEvent* event) override;
    friend class CDockDrag;
};

// The dock area of a window: holds one tree.
class CASEMENT_PLATFORM_EXPORT CDockPanel : public CBaseWidget
{
    Q_OBJECT
public:
    explicit CDockPanel(int groupId, IDockElement* root = nullptr, QWidget* parent = nullptr);

    int panelGroupID() const { return m_groupId; }
    void setPanelGroupID(int groupId);
    // Shows `root` (which becomes a child of the panel); the previous root is detached, not deleted.
    // A tree the area keeps (stowRoot) is shown where it is, without being re-parented.
    void setRootElement(IDockElement* root);
    IDockElement* rootElement() const { return m_root; }
    const IDockElement* rootElementConst() const { return m_root; }
    // Hides the root and keeps it as a child of the area, deleting nothing; the area then has no
    // root. Re-parenting a tree walks the focus chain of both windows and resolves the font and
    // palette of every widget in it: a tree shown again soon (another trade type's) stays here.
    void stowRoot();
    // The trees the area keeps hidden, in no particular order.
    QList<IDockElement*> stowedElements() const;
    // Detaches the root and every kept tree, deleting none: the area is empty.
    void clear();
    IDockableWidget* activateWidget(const QString& key);
    QList<IDockableWidget*> getDockableWidgets() const;
    QList<CDockWidget*> getAllDockWidget() const;
    void setDragEnabled(bool enabled);
    bool dragEnabled() const { return m_dragEnabled; }
    // Leaves a strip of `pixels` at the left that no panel covers.
    void setLeftGap(int pixels);
    // Checks the tree's invariants: every holder non-empty, no panel twice, parents consistent.
    QStringList checkTree() const;

Q_SIGNALS:
    // The root changed by the user's doing (a split at the top, a collapse, the last tab gone).
    void sigRootChanged(GK::IDockElement* root);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Puts `root` in place of the current root without detaching signals.
    void adoptRoot(IDockElement* root);
    // Hides the root and lets go of it (it becomes a window of its own, hidden).
    void detachRoot();
    friend class CDockDrag;
    int m_groupId;
    QPointer<IDockElement> m_root;
    bool m_dragEnabled = true;
};

// The dock side of every window that holds panels.
class CASEMENT_PLATFORM_EXPORT IDockWindow
{
public:
    IDockWindow(int groupId, bool isMainWindow);
    virtual ~IDockWindow();

    int panelGroupID() const { return m_groupId; }
    virtual void setPanelGroupID(int groupId);
    bool isMainWindow() const { return m_isMain; }
    virtual CDockPanel* dockPanel() const = 0;
    // Further dock areas of the window (the quote graph area).
    void addCustomDockPanel(CDockPanel* panel);
    QList<CDockPanel*> customDockPanels() const;
    // The window as a widget.
    virtual QWidget* asWidget() = 0;

protected:
    // Windows announce themselves once constructed and before they go.
    void announce();
    void withdraw();

private:
    int m_groupId;
    bool m_isMain;
    QList<QPointer<CDockPanel>> m_custom;
    bool m_announced = false;
};

// A floating window holding one dock tree.
class CASEMENT_PLATFORM_EXPORT CDockWindow : public CCustomWindow, public IDockWindow
{
    Q_OBJECT
public:
    CDockWindow(const QString& title, const QString& icon, IDockElement* root, QWidget* parent = nullptr,
                Qt::WindowFlags flags = Qt::WindowFlags(), int groupId = -1);
    ~CDockWindow() override;

    CDockPanel* dockPanel() const override { return m_panel; }
    QWidget* asWidget() override { return this; }
    bool isStayOnTop() const;
    void setStayOnTop(bool top);

protected:
    void resetLayout(QSize size) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool isMoveArea(const QPoint& pos) const override;

private:
    void buildTitleBar(const QString& icon);
    CDockPanel* m_panel;
    QWidget* m_titleBar;
    QLabel* m_titleLabel = nullptr;
    QToolButton* m_stickButton = nullptr;
};

// The one process-wide registry of dock windows, panel numbers and the
// last active copy of each panel key.
class CASEMENT_PLATFORM_EXPORT CDockWindowManager : public QObject
{
    Q_OBJECT
public:
    static CDockWindowManager* instance();

    void addWidgetNo(int groupId, int tradeType, const QString& panelId, int widgetId);
    void removeWidgetNo(int groupId, int tradeType, const QString& panelId, int widgetId);
    // The number of a panel among the copies of its key (1, 2, ...); -1 when unregistered.
    int getWidgetNo(int groupId, int tradeType, const QString& panelId, int widgetId) const;
    // The number a tab shows: the panel's number less the copies numbered before it that no user
    // can see (kept in no tab holder, or in a window the terminal keeps hidden), so that a hidden
    // copy does not make the first copy on screen read "2".
    int shownWidgetNo(const IDockableWidget* widget) const;
    // Panels make themselves known at construction, so that their numbers can be weighed.
    void notePanel(IDockableWidget* widget);
    void forgetPanel(const IDockableWidget* widget);
    // The widget id of the copy of that key the user last activated; -1 when none.
    int getActiveWidgetID(int groupId, int tradeType, const QString& panelId) const;
    bool isLastActive(int groupId, int tradeType, const QString& panelId, int widgetId) const;
    void setActiveWidget(int groupId, int tradeType, const QString& panelId, int widgetId);
    // Without the limit, numbers grow without bound; with it, a freed number is used again.
    void setLimitMaxNo(bool limit) { m_limitMaxNo = limit; }

    bool isLocked() const { return m_locked; }
    // Locks or unlocks the layout of every dock area; raises sigLock.
    void setLocked(bool locked);

    // The user brought `widget` to the front (a tab click, focus): it becomes
    // the last active copy of its key and the one active panel.
    void activatePanel(IDockableWidget* widget);

    IDockWindow* mainWindow(int groupId) const;
    QList<IDockWindow*> getAllWindows() const;
    void registerWindow(IDockWindow* window);
    void unregisterWindow(IDockWindow* window);

Q_SIGNALS:
    void sigAddWindow(GK::IDockWindow* window);
    void sigDelWindow(GK::IDockWindow* window);
    void sigLock(bool locked);
    void sigSetWindowStick(GK::IDockWindow* window);
    void sigDragPositionActive();
    // The numbers of the copies of a panel key in a trade type changed (a copy came or went, or
    // a panel was re-keyed): what shows them (tab titles, the panels) should follow.
    void sigChangeCustomID(int tradeType, QString panelId);

private:
    CDockWindowManager() = default;
    void forgetActive(int widgetId);
    struct Key
    {
        int group;
        int type;
        QString panel;
        bool operator<(const Key& o) const
        {
            return std::tie(group, type, panel) < std::tie(o.group, o.type, o.panel);
        }
    };
    std::map<Key, std::map<int, int>> m_numbers; // widget id -> number
    std::map<Key, int> m_highest;                // without the limit: the highest number given
    std::map<Key, int> m_active;
    // Panels that were once active; the manager forgets them when they are destroyed.
    QSet<int> m_watchedPanels;
    QHash<int, QPointer<IDockableWidget>> m_panels; // widget id -> panel
    QPointer<IDockableWidget> m_activePanel;
    QList<IDockWindow*> m_windows;
    bool m_locked = false;
    bool m_limitMaxNo = true;
    friend class utils::CSingletonT<CDockWindowManager>;
};

} // namespace GK

Q_DECLARE_METATYPE(GK::IDockWindow*)

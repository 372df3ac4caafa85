// The check compares pointers only with what is alive: nothing is read through
// a pointer that is not among the application's widgets.

#include "core/WorkspaceCheck.h"

#include "core/CPanelGroup.h"
#include "platform/dock/Dock.h"
#include "platform/panels/TradeDockableWidget.h"

#include <QApplication>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace TC {

namespace {

QString describe(const GK::IDockableWidget* panel)
{
    return QStringLiteral("%1#%2").arg(panel->id()).arg(panel->widgetID());
}

QString hexType(EVroTraderType type)
{
    return QString::number(int(type), 16);
}

// Everything alive that the check compares pointers with.
struct LiveObjects
{
    QSet<const QWidget*> widgets;
    QSet<const GK::IDockWindow*> windows;
    QSet<const ITradeDockableWidget*> panels;
    QList<GK::IDockElement*> elements;

    LiveObjects()
    {
        for (QWidget* w : QApplication::allWidgets()) {
            widgets.insert(w);
            if (auto* window = dynamic_cast<GK::IDockWindow*>(w))
                windows.insert(window);
            if (auto* panel = qobject_cast<ITradeDockableWidget*>(w))
                panels.insert(panel);
            if (auto* element = qobject_cast<GK::IDockElement*>(w))
                elements << element;
        }
    }
};

// A tree that a group shows or keeps. A quote graph area may show (and the group then keep) a
// tree of its own making, of no table: a panel of such a tree that is in the table must still
// be acquired.
struct Tree
{
    const GK::IDockElement* root;
    QString where;
    bool ofTable;
};

bool keepsTree(const CPanelGroup& group, const GK::IDockElement* tree)
{
    for (const QVector<GK::IDockElement*>& trees : group.rootElements())
        if (trees.contains(const_cast<GK::IDockElement*>(tree)))
            return true;
    return group.quoteRootElement() == tree;
}

// One pass over groups; what it learns of one group (where each panel is placed, which trees are
// owned, which group's table holds a panel) lets the next find what two groups share.
class CWorkspaceCheck
{
public:
    void checkGroup(int id, const CPanelGroup& group);
    void checkLeftovers();
    void add(const QString& problem) { m_problems << problem; }
    QStringList problems() const { return m_problems; }

private:
    QSet<const ITradeDockableWidget*> checkTable(int id, const CPanelGroup& group);
    QList<Tree> shownTrees(int id, const CPanelGroup& group);
    void addKeptTrees(int id, const CPanelGroup& group, QList<Tree>& trees);
    void checkPlacement(int id, const CPanelGroup& group, const QList<Tree>& trees,
                        const QSet<const ITradeDockableWidget*>& inTable);

    const LiveObjects m_live;
    QStringList m_problems;
    QHash<const GK::IDockableWidget*, QString> m_placedAt;
    QSet<const GK::IDockElement*> m_ownedTrees;
    QHash<const ITradeDockableWidget*, int> m_tableGroup;
};

// Every table entry is alive, listed once, and in one group only.
QSet<const ITradeDockableWidget*> CWorkspaceCheck::checkTable(int id, const CPanelGroup& group)
{
    QSet<const ITradeDockableWidget*> inTable;
    for (auto type = group.panelTable().begin(); type != group.panelTable().end(); ++type) {
        for (auto key = type.value().begin(); key != type.value().end(); ++key) {
            const QString where =
                QStringLiteral("group %1 table %2/%3").arg(id).arg(hexType(type.key()), key.key());
            QSet<const ITradeDockableWidget*> once;
            for (const ITradeDockableWidget* panel : key.value()) {
                if (!panel)
                    continue;
                if (!m_live.panels.contains(panel)) {
                    m_problems << where + QStringLiteral(" holds a deleted panel");
                    continue;
                }
                if (once.contains(panel))
                    m_problems << where + QStringLiteral(" lists %1 twice").arg(describe(panel));
                once.insert(panel);
                if (m_tableGroup.contains(panel) && m_tableGroup.value(panel) != id)
                    m_problems << where + QStringLiteral(" holds %1, also in group %2")
                                              .arg(describe(panel))
                                              .arg(m_tableGroup.value(panel));
                m_tableGroup.insert(panel, id);
                inTable.insert(panel);
            }
        }
    }
    return inTable;
}

// The trees in the group's windows: every window alive and of this group, every tree sound.
QList<Tree> CWorkspaceCheck::shownTrees(int id, const CPanelGroup& group)
{
    QList<Tree> trees;
    for (GK::IDockWindow* window : group.windows()) {
        if (!m_live.windows.contains(window)) {
            m_problems << QStringLiteral("group %1 holds a deleted window").arg(id);
            continue;
        }
        if (window->panelGroupID() != id)
            m_problems
                << QStringLiteral("group %1 holds a window of group %2").arg(id).arg(window->panelGroupID());
        QList<GK::CDockPanel*> areas = window->customDockPanels();
        areas.prepend(window->dockPanel());
        for (GK::CDockPanel* area : areas) {
            if (!area)
                continue;
            const bool ofTable = area == window->dockPanel();
            const QString title = window->asWidget()->windowTitle();
            for (const QString& p : area->checkTree())
                m_problems << QStringLiteral("group %1 window %2: %3").arg(id).arg(title, p);
            // A tree kept hidden in the area is one of the group's, or nobody would ever show or
            // delete it.
            for (const GK::IDockElement* kept : area->stowedElements())
                if (!keepsTree(group, kept))
                    m_problems << QStringLiteral(
                                      "group %1 window %2 hides a tree that the group does not keep")
                                      .arg(id)
                                      .arg(title);
            if (area->rootElement())
                trees << Tree{
                    area->rootElement(),
                    QStringLiteral("group %1 window '%2'%3").arg(id).arg(title, ofTable ? "" : " quote area"),
                    ofTable};
        }
    }
    return trees;
}

// The trees kept for the trade types not shown, the current type's trees that no window shows,
// and the quote tree while no window shows it.
void CWorkspaceCheck::addKeptTrees(int id, const CPanelGroup& group, QList<Tree>& trees)
{
    for (auto type = group.rootElements().begin(); type != group.rootElements().end(); ++type)
        for (const GK::IDockElement* tree : type.value()) {
            if (!tree)
                continue;
            if (!m_live.widgets.contains(tree)) {
                m_problems << QStringLiteral("group %1 keeps a deleted tree for type %2")
                                  .arg(id)
                                  .arg(hexType(type.key()));
                continue;
            }
            m_ownedTrees.insert(tree);
            // The trees of the type shown are in the windows (a listed one may since have gone
            // into a larger tree there), but for those that no window took (a group without
            // its window).
            const bool shown = std::any_of(trees.begin(), trees.end(), [tree](const Tree& t) {
                return t.root == tree || t.root->isAncestorOf(tree);
            });
            if (type.key() != group.tradeType() || !shown)
                trees << Tree{
                    tree, QStringLiteral("group %1 kept tree of type %2").arg(id).arg(hexType(type.key())),
                    true};
        }
    const GK::IDockElement* quote = group.quoteRootElement();
    if (!quote)
        return;
    const bool shown =
        std::any_of(trees.begin(), trees.end(), [quote](const Tree& t) { return t.root == quote; });
    if (!m_live.widgets.contains(quote))
        m_problems << QStringLiteral("group %1 points at a deleted quote tree").arg(id);
    else if (!shown)
        trees << Tree{quote, QStringLiteral("group %1 kept quote tree").arg(id), false};
}

// Every panel in a tree is acquired and stands once in all trees and in its own group's table;
// every acquired panel of the table is in one of the group's trees.
void CWorkspaceCheck::checkPlacement(int id, const CPanelGroup& group, const QList<Tree>& trees,
                                     const QSet<const ITradeDockableWidget*>& inTable)
{
    // A group in the portfolio-revolving view pops its panels without acquiring them, and so does
    // the navigation bar in every view.
    const bool popsUnacquired = group.tradeType() == ttservice::TRADER_TYPE_PORTFOLIO_REVOLVING;
    QSet<const ITradeDockableWidget*> placed;
    for (const Tree& tree : trees) {
        m_ownedTrees.insert(tree.root);
        for (GK::IDockableWidget* widget : tree.root->getDockableWidgets()) {
            auto* panel = qobject_cast<ITradeDockableWidget*>(widget);
            if (!panel)
                continue;
            if (m_placedAt.contains(panel)) {
                m_problems << QStringLiteral("%1 is in %2 and in %3")
                                  .arg(describe(panel), m_placedAt.value(panel), tree.where);
                continue;
            }
            m_placedAt.insert(panel, tree.where);
            placed.insert(panel);
            if (!tree.ofTable && !inTable.contains(panel))
                continue;
            if (!inTable.contains(panel))
                m_problems << QStringLiteral("%1 in %2 is not in its group's table")
                                  .arg(describe(panel), tree.where);
            if (!panel->isAcquired() && !popsUnacquired && !group.isNavigationPop(panel))
                m_problems << QStringLiteral("%1 in %2 is not acquired").arg(describe(panel), tree.where);
        }
    }
    for (const ITradeDockableWidget* panel : inTable)
        if (panel->isAcquired() && !placed.contains(panel))
            m_problems << QStringLiteral("group %1: %2 is acquired but in none of its trees")
                              .arg(id)
                              .arg(describe(panel));
}

void CWorkspaceCheck::checkGroup(int id, const CPanelGroup& group)
{
    if (group.groupID() != id)
        m_problems << QStringLiteral("group %1 is registered under %2").arg(group.groupID()).arg(id);
    const QSet<const ITradeDockableWidget*> inTable = checkTable(id, group);
    QList<Tree> trees = shownTrees(id, group);
    addKeptTrees(id, group, trees);
    checkPlacement(id, group, trees, inTable);
}

// A tree nobody shows, keeps or deletes is lost with its panels; every window of a registered
// group is in that group's window set.
void CWorkspaceCheck::checkLeftovers()
{
    for (const GK::IDockElement* element : m_live.elements) {
        if (element->parentWidget() || m_ownedTrees.contains(element))
            continue;
        QStringList panels;
        for (const GK::IDockableWidget* panel : element->getDockableWidgets())
            panels << describe(panel);
        m_problems << QStringLiteral("a tree of group %1 holding [%2] belongs to nobody")
                          .arg(element->panelGroupID())
                          .arg(panels.join(", "));
    }
    for (const GK::IDockWindow* window : m_live.windows) {
        const CPanelGroup* group = CPanelGroup::findGroup(window->panelGroupID());
        if (group && !group->windows().contains(const_cast<GK::IDockWindow*>(window)))
            m_problems
                << QStringLiteral("a window of group %1 is not in its group").arg(window->panelGroupID());
    }
}

} // namespace

bool layoutChecksEnabled()
{
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

QStringList checkGroupLayout(const CPanelGroup& group)
{
    CWorkspaceCheck check;
    check.checkGroup(group.groupID(), group);
    return check.problems();
}

QStringList checkWorkspace()
{
    CWorkspaceCheck check;
    for (const auto& [id, group] : CPanelGroup::allGroups()) {
        if (group)
            check.checkGroup(id, *group);
        else
            check.add(QStringLiteral("group %1 is null in the registry").arg(id));
    }
    check.checkLeftovers();
    return check.problems();
}

} // namespace TC

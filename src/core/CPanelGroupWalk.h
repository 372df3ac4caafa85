#pragma once
// The walks over a group's panel table, shared by the group's source files.

#include "core/CPanelGroup.h"

namespace TC {

// The panels of a key under a trade type, looked up without entering an empty list into the table.
inline QList<ITradeDockableWidget*> panelsOf(const PanelTable& table, EVroTraderType type, const QString& key)
{
    return table.value(type).value(key);
}

template <typename F> void CPanelGroup::forEachPanel(F&& f)
{
    for (auto& byKey : widgets)
        for (auto& list : byKey)
            for (ITradeDockableWidget* panel : list)
                if (panel)
                    f(panel);
}

template <typename F> void CPanelGroup::forEachPanelOf(EVroTraderType type, F&& f)
{
    // A walk enters nothing into the table: a type without panels has no entry.
    auto byType = widgets.find(type);
    if (byType == widgets.end())
        return;
    for (auto& list : byType.value())
        for (ITradeDockableWidget* panel : list)
            if (panel)
                f(panel);
}

template <typename T> T* CPanelGroup::firstPanel(EVroTraderType type, const QString& key)
{
    auto byType = widgets.find(type);
    if (byType == widgets.end())
        return nullptr;
    auto list = byType->find(key);
    if (list == byType->end() || list->isEmpty())
        return nullptr;
    return dynamic_cast<T*>(list->front());
}

} // namespace TC

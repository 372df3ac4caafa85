// Linkage between panels through their group.

#include "core/CPanelGroup.h"

namespace TC {

// The linkage signals of each panel class are connected here when the panel is made.
void CPanelGroup::connectLinkage(ITradeDockableWidget*, const QString&) {}
void CPanelGroup::connectOrderEntryLinkage(ITradeDockableWidget*) {}
void CPanelGroup::connectSettingPages(ITradeDockableWidget*) {}

void CPanelGroup::basketSettingChanged(QString) {}

} // namespace TC

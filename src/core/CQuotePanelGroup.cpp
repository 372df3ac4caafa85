#include "core/CQuotePanelGroup.h"

namespace TC {

// The quote graph area's own windows arrive with the model terminal; until then the
// group holds none, and every operation has nothing to act on.
CQuotePanelGroup::CQuotePanelGroup(int groupId) : m_groupId(groupId) {}
void CQuotePanelGroup::loadLayoutFromConfig() {}
void CQuotePanelGroup::saveLayoutToConfig() {}
void CQuotePanelGroup::closeWindows() {}
void CQuotePanelGroup::raiseAllWindow() {}

} // namespace TC

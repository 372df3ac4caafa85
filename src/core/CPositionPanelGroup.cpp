#include "core/CPositionPanelGroup.h"

namespace TC {

// The model terminal's windows are built with the quote graph area; until then a
// group keeps its id and has no windows to show or close.
CPositionPanelGroup::CPositionPanelGroup(int id) : m_id(id) {}
void CPositionPanelGroup::closeWindows() {}
void CPositionPanelGroup::closeAllWindows() {}
void CPositionPanelGroup::showPositionView(int, int, const QString&) {}
void CPositionPanelGroup::setFormulaData(const QString&, se::RPCGroupResultPtr) {}
void CPositionPanelGroup::setFormulaAllData(const QString&, void*) {}

} // namespace TC

/*
 * Builds a dock window around a given dock tree and keeps the trade type passed at construction.
 */
#include "windows/CRotaryTradeWindow.h"

namespace TC {

CRotaryTradeWindow::CRotaryTradeWindow(const QString& title, const QString& icon, GK::IDockElement* root,
                                       QWidget* parent, Qt::WindowFlags flags, int tradeType)
    : GK::CDockWindow(title, icon, root, parent, flags), m_tradeType(tradeType)
{}

} // namespace TC

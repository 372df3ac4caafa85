#pragma once
// A floating window of a group, holding one dock tree.

#include "platform/dock/Dock.h"

namespace TC {

class CRotaryTradeWindow : public GK::CDockWindow
{
    Q_OBJECT
public:
    CRotaryTradeWindow(const QString& title, const QString& icon, GK::IDockElement* root, QWidget* parent,
                       Qt::WindowFlags flags, int tradeType);
    int rotaryTradeType() const { return m_tradeType; }

private:
    int m_tradeType;
};

} // namespace TC

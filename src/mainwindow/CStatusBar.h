#pragma once
// The status bar of the main window.

#include "platform/widgets/BaseWidget.h"

class QLabel;

namespace TC {

class CStatusBar : public GK::CBaseWidget
{
    Q_OBJECT
public:
    explicit CStatusBar(QWidget* parent);
    void setRunningOrders(int count);
    int runningOrders() const { return m_runningOrders; }
    void showMessage(const QString& text);

private:
    QLabel* m_sample;
    QLabel* m_message;
    QLabel* m_orders;
    int m_runningOrders = 0;
};

} // namespace TC

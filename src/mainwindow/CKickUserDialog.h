#pragma once
// The notice that an administrator forced the user out: it counts down fifteen
// seconds and closes itself, or closes at once on Ok. The main window then ends
// the terminal without asking.

#include "platform/dialogs/CommonDialog.h"

class QLabel;
class QPushButton;
class QTimer;

namespace TC {

class CKickUserDialog : public GK::CCommonDialog
{
    Q_OBJECT
public:
    explicit CKickUserDialog(QWidget* parent);
    bool handleEvent(int type, int id, int param, QString text, void* data) override;

    QString countdownText() const;
    QTimer* timer() const { return m_timer; }
    QPushButton* okButton() const { return m_ok; }

public Q_SLOTS:
    void slotTimeout();

private:
    void buildLayout();
    QTimer* m_timer;
    QPushButton* m_ok = nullptr;
    QLabel* m_countdown = nullptr;
    int m_counter = 14;
};

} // namespace TC

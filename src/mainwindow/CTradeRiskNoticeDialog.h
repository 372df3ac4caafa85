#pragma once
// The trade-risk notice: collects the risk warnings that the trading services
// publish, shows them on top of every window when one arrives that the user
// has not dismissed today, and acknowledges every warning it showed when the
// user confirms or closes it. Closed any way, it acknowledges exactly once.

#include "mainwindow/CServiceDialog.h"

#include <boost/shared_ptr.hpp>
#include <string>

class QCheckBox;
class QLabel;

namespace ttservice {
class IData;
}

namespace TC {

class CTradeRiskNoticeDialog : public CServiceDialog
{
    Q_OBJECT
public:
    enum
    {
        ID_DO_NOT_REMIND = 0,
        ID_FRAME_CLOSE = 101,
        ID_CONFIRM = 202,
    };

    explicit CTradeRiskNoticeDialog(QWidget* parent);
    ~CTradeRiskNoticeDialog() override;

    bool handleEvent(int type, int id, int param, QString text, void* data) override;

    // The settings key of the do-not-remind stamps: record id -> seconds since the epoch.
    static QString stampsKey();

    QLabel* disclaimerLabel() const { return m_disclaimer; }
    QLabel* bodyLabel() const { return m_body; }
    QCheckBox* doNotRemindBox() const { return m_doNotRemind; }
    QWidget* contentList() const { return m_content; }

public Q_SLOTS:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    struct State;
    void buildLayout();
    void subscribeRiskRecords();
    static void onRiskRecord(const boost::shared_ptr<State>& state,
                             const boost::shared_ptr<ttservice::IData>& record);
    void showNoticeTexts(const std::string& text1, const std::string& text2);
    void revealDoNotRemind();
    void stampDoNotRemind();
    void saveRiskWarningRecords(bool confirmed, bool ticked);
    // Sends the acknowledgement unless it was sent; true when this call sent it.
    bool acknowledgeOnce(bool confirmed);
    void closeNotice();

    QWidget* m_content = nullptr;
    QCheckBox* m_doNotRemind = nullptr;
    QLabel* m_disclaimer = nullptr;
    QLabel* m_body = nullptr;
    boost::shared_ptr<State> m_state;
    boost::shared_ptr<void> m_subscription;
    bool m_acknowledged = false;
    QPoint m_dragOffset;
};

} // namespace TC

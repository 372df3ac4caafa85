#pragma once
// Notices shown once after log-in: the web index page's address and the
// reserved message that the administrator left for the user.

#include "platform/dialogs/CommonDialog.h"
#include "platform/utils/Export.h"

class QCheckBox;
class QLabel;

namespace TC {

// The web index page. The terminal carries no web engine, so the dialog names the
// address and offers to open it in the desktop's browser.
class CASEMENT_PLATFORM_EXPORT CWebIndexDialog : public GK::CCommonDialog
{
    Q_OBJECT
public:
    CWebIndexDialog(QWidget* parent, bool closeButton);
    void load(const QString& address);
    QString address() const { return m_address; }
    // Opens the address in the desktop's browser; false when there is none to open.
    bool openInBrowser() const;

private:
    QString m_address;
    QLabel* m_text;
    QLabel* m_link;
    class QPushButton* m_open;
};

} // namespace TC

namespace GK {

// The reserved message: a headline, the time it was left and its text. The user
// may ask not to see it at the next log-in; the choice is reported when the dialog
// closes.
class CASEMENT_PLATFORM_EXPORT CReservedMessageDialog : public CCommonDialog
{
    Q_OBJECT
public:
    CReservedMessageDialog(bool closeButton, const QString& first, const QString& unused,
                           const QString& second, const QString& third, QWidget* parent, bool showTime);
    // Turns the markup the server may send into plain text (entities, tags).
    static QString replaceString(const QString& text);
    void setMessage(const QString& first, const QString& second, const QString& third);
    QString headline() const;
    QString body() const;
    bool isTimeShown() const;
    QCheckBox* hideNextTime() const { return m_hideNext; }

Q_SIGNALS:
    // true: show the message again at the next log-in.
    void sigShowReserveMsg(bool show);

protected:
    void done(int result) override;

private:
    QLabel* m_headline;
    QLabel* m_time;
    QLabel* m_body;
    QCheckBox* m_hideNext;
    bool m_showTime;
};

} // namespace GK

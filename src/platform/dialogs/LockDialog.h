#pragma once
// The lock of the terminal: a frameless dialog that only the user's password
// closes. Esc, Alt+F4 and a wrong password leave it up; quitting from it asks
// for the password too.

#include "platform/dialogs/CommonDialog.h"
#include "platform/utils/Export.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace GK {

class CASEMENT_PLATFORM_EXPORT CLockDialog : public CCommonDialog
{
    Q_OBJECT
public:
    CLockDialog(const QString& title, const QString& userName, const QString& password,
                const QString& appName, QWidget* parent = nullptr);

    void setPassword(const QString& password) { m_password = password; }
    void setAppName(const QString& name);
    // Tries a password as the unlock button does; true when it unlocked.
    bool tryUnlock(const QString& password);
    // Asks to quit with a password, as the quit button does; true when the password held
    // and the quit was asked for.
    bool tryQuit(const QString& password);
    QLineEdit* passwordEdit() const { return m_edit; }
    QString errorText() const;
    QLabel* errorLabel() const { return m_error; }

Q_SIGNALS:
    void sigLockMain(bool locked);
    void sigShowOrderService();
    void sigCloseMain();

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void colourError();
    QString m_password;
    QLabel* m_app;
    QLabel* m_error;
    QLineEdit* m_edit;
    bool m_unlocking = false;
};

} // namespace GK

#pragma once
// The login dialog (logging in again after a kick-out) and the dialog that
// changes the password. Both check against the user's stored hash.

#include "platform/dialogs/CommonDialog.h"
#include "platform/utils/Export.h"

class QLabel;
class QLineEdit;

namespace TC {

// Asks the user's password again; exec() returns 1 when the user logged in, 0 otherwise.
class CASEMENT_PLATFORM_EXPORT CLoginDialog : public GK::CCommonDialog
{
    Q_OBJECT
public:
    explicit CLoginDialog(QWidget* parent, const QString& reason = QString());
    bool tryLogin(const QString& password);

private:
    QLineEdit* m_edit;
    QLabel* m_error;
};

} // namespace TC

namespace GK {

// Old password, new password twice; raises sigChangePassword(old, new) once they pass.
class CASEMENT_PLATFORM_EXPORT CChangePasswordDialog : public CCommonDialog
{
    Q_OBJECT
public:
    CChangePasswordDialog(int style, const QString& title, const QString& icon, const QString& password,
                          QWidget* parent);
    // The stored form of a password (a salted Argon2id hash), and its check.
    static QString encrypt(const QString& password);
    static bool verify(const QString& hash, const QString& password);
    // Checks the three fields as the Ok button does; true when the change was requested.
    virtual bool submit(const QString& oldPassword, const QString& newPassword, const QString& repeated);

Q_SIGNALS:
    void sigChangePassword(QString oldPassword, QString newPassword);

private:
protected:
    QLabel* errorLabel() const { return m_error; }

private:
    QLineEdit* m_old;
    QLineEdit* m_new;
    QLineEdit* m_repeat;
    QLabel* m_error;
};

} // namespace GK

namespace TC {

// The password change the expiry notice offers: a warning above the fields, and a number of
// wrong old passwords after which the dialog gives up.
class CASEMENT_PLATFORM_EXPORT CPasswordModifyDialog : public GK::CChangePasswordDialog
{
    Q_OBJECT
public:
    explicit CPasswordModifyDialog(QWidget* parent);
    void setWarningText(const QString& text);
    QString warningText() const;
    // How many wrong old passwords are allowed; the last one closes the dialog.
    void setPermissionTimes(int times);
    int permissionTimes() const { return m_times; }
    // The stored password and the proxy's password rule.
    void setPassword(const QString& password, int rule);
    int passwordRule() const { return m_rule; }
    bool submit(const QString& oldPassword, const QString& newPassword, const QString& repeated) override;

private:
    QLabel* m_warning;
    int m_times = 0;
    int m_wrong = 0;
    int m_rule = 0;
    QString m_password;
};

} // namespace TC

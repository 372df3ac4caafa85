#pragma once
// The login dialog (logging in again after a kick-out) and the dialog that
// changes the password. Both check against the user's stored hash.

#include "platform/dialogs/CommonDialog.h"

class QLabel;
class QLineEdit;

namespace TC {

// Asks the user's password again; exec() returns 1 when the user logged in, 0 otherwise.
class CLoginDialog : public GK::CCommonDialog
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
class CChangePasswordDialog : public CCommonDialog
{
    Q_OBJECT
public:
    CChangePasswordDialog(int style, const QString& title, const QString& icon, const QString& password,
                          QWidget* parent);
    // The stored form of a password (a salted Argon2id hash), and its check.
    static QString encrypt(const QString& password);
    static bool verify(const QString& hash, const QString& password);
    // Checks the three fields as the Ok button does; true when the change was requested.
    bool submit(const QString& oldPassword, const QString& newPassword, const QString& repeated);

Q_SIGNALS:
    void sigChangePassword(QString oldPassword, QString newPassword);

private:
    QLineEdit* m_old;
    QLineEdit* m_new;
    QLineEdit* m_repeat;
    QLabel* m_error;
};

} // namespace GK

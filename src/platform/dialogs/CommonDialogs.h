#pragma once
// Framework dialogs of the group windows: the common dialog frame, buttons
// and check boxes that raise UI events, the input dialog, the password hash,
// the about box and the dialogs that need a trading back end.

#include "platform/data/SettingPages.h"
#include "platform/dialogs/CommonDialog.h"
#include "platform/dialogs/PasswordDialogs.h"
#include "platform/utils/Export.h"
#include "platform/widgets/BaseWidget.h"

#include <QCheckBox>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QStringList>

#include <functional>

class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace GK {

// A push button with an id; a click raises ID_EVENT_BUTTON_CLICKED with it.
class CASEMENT_PLATFORM_EXPORT CMediumNormalButton : public QPushButton
{
    Q_OBJECT
public:
    CMediumNormalButton(int id, bool autoDefault, QWidget* parent);

private:
    int m_id;
};

// A check box that carries a text id (a panel key).
class CASEMENT_PLATFORM_EXPORT CCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    CCheckBox(int index, const QString& sid, const QString& text, QWidget* parent);
    int index() const { return m_index; }
    QString sid() const { return m_sid; }

private:
    int m_index;
    QString m_sid;
};

// Asks for a name. An empty name is refused in the dialog; a name among
// `existing` asks before it is replaced. The callback gets the name only when
// the user confirmed one.
class CASEMENT_PLATFORM_EXPORT CSimpleInputDialog : public QDialog
{
    Q_OBJECT
public:
    CSimpleInputDialog(const QString& text, const QString& icon, const QStringList& existing, QWidget* parent,
                       const QString& initial = QString());
    void getInput(const std::function<void(const QString&)>& callback);
    QLineEdit* edit() const { return m_edit; }
    QLabel* hint() const { return m_hint; }
    // Tries to accept what is entered; false (with the hint shown) when it is refused.
    bool tryAccept();

private:
    QStringList m_existing;
    QString m_initial;
    QLineEdit* m_edit;
    QLabel* m_hint;
    QPushButton* m_ok;
};

} // namespace GK

namespace TC {

// Who made the terminal, and which version runs.
class CASEMENT_PLATFORM_EXPORT CAboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CAboutDialog(QWidget* parent);
};

// The dialogs of money and position transfers: without a trading back end
// they say so and offer nothing to submit.
enum TransferDirType
{
    TRANSFER_DIR_IN = 0,
    TRANSFER_DIR_OUT = 1,
};

class CTransferNoticeDialog : public QDialog
{
    Q_OBJECT
public:
    CTransferNoticeDialog(const QString& title, QWidget* parent);

protected:
    // The one dialog of its kind, made at the first request and then handed to whichever
    // window asks: it opens over that window and goes with it, not with the first one.
    template <typename Dialog, typename Make>
    static Dialog* askedBy(QPointer<Dialog>& dialog, QWidget* parent, Make make);

    QLabel* m_detail;
};

class CASEMENT_PLATFORM_EXPORT CFundsTransferDialog : public CTransferNoticeDialog
{
    Q_OBJECT
public:
    static CFundsTransferDialog* getDialog(QWidget* parent, int tradeType);
    void showDialog(int tradeType);
    void setTransferDirType(TransferDirType direction);

private:
    explicit CFundsTransferDialog(QWidget* parent);
    void describe();
    int m_tradeType = 0;
    TransferDirType m_direction = TRANSFER_DIR_IN;
};

class CASEMENT_PLATFORM_EXPORT CElectronicTransferDialog : public CTransferNoticeDialog
{
    Q_OBJECT
public:
    static CElectronicTransferDialog* getDialog(QWidget* parent);
    void showDialog(int tradeType);

private:
    explicit CElectronicTransferDialog(QWidget* parent);
};

class CASEMENT_PLATFORM_EXPORT CTransferPositionDialog : public CTransferNoticeDialog
{
    Q_OBJECT
public:
    static CTransferPositionDialog* getDialog(QWidget* parent);

private:
    explicit CTransferPositionDialog(QWidget* parent);
};

// The account-group page of the settings, set to one market (its group-configuration page
// id): the accounts that serve that market, as the profile holds them.
class CAccountGroupPage : public QWidget
{
    Q_OBJECT
public:
    explicit CAccountGroupPage(QWidget* parent = nullptr);
    void setMarketPage(int marketPage);
    int marketPage() const { return m_market; }
    // The listed accounts' keys.
    QStringList accountKeys() const { return m_keys; }

private:
    QLabel* m_heading;
    QVBoxLayout* m_accounts;
    QStringList m_keys;
    int m_market = 0;
};

} // namespace TC

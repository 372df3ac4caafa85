#pragma once
// Dialogs of services that need a trading back end: each opens under its own
// title and says what it would do and that no back end is connected. The quote
// servers' dialogs show the quote connection instead.

#include "platform/dialogs/CommonDialog.h"
#include "platform/utils/Export.h"

class QLabel;
class QListWidget;

namespace TC {

class CASEMENT_PLATFORM_EXPORT CBackendDialog : public GK::CCommonDialog
{
    Q_OBJECT
public:
    CBackendDialog(const QString& title, QWidget* parent);
    // The text that says the service needs a back end.
    static QString backendText(const QString& title);
};

// The business dialogs of the main window, each under its own title; without a
// back end each says what it would do.
enum class EBusinessDialog
{
    QuoterSelect,
    ExpireDateRemind,
    Repurchase,
    IpoPurchase,
    AutoRepay,
    QuoterAnalysis,
};
CASEMENT_PLATFORM_EXPORT QString businessDialogTitle(EBusinessDialog kind);

template <EBusinessDialog Kind> class CBusinessDialog : public CBackendDialog
{
public:
    explicit CBusinessDialog(QWidget* parent) : CBackendDialog(businessDialogTitle(Kind), parent) {}
};

// The servers of the quote-server configuration, first and second lists, with the state the
// quote client reports for each: the quote connection as the status bar counts it.
class CASEMENT_PLATFORM_EXPORT CQuoteServersDialog : public GK::CCommonDialog
{
    Q_OBJECT
public:
    CQuoteServersDialog(const QString& title, const QString& intro, QWidget* parent);
    // Reads the server configuration again and lists what it holds now.
    void reloadAllServersConfig();
    QStringList serverLines() const;
    QString introText() const;

private:
    QLabel* m_intro;
    QListWidget* m_list;
};

// The choice of quote server.
class CASEMENT_PLATFORM_EXPORT CQuoterSelectDialog : public CQuoteServersDialog
{
    Q_OBJECT
public:
    explicit CQuoterSelectDialog(QWidget* parent);
};

// The quote analysis: the servers it would analyse; the figures come from the quote servers' side.
class CASEMENT_PLATFORM_EXPORT CQuoterAnalysisDialog : public CQuoteServersDialog
{
    Q_OBJECT
public:
    explicit CQuoterAnalysisDialog(QWidget* parent);
};
using CExpireDateRemindDialog = CBusinessDialog<EBusinessDialog::ExpireDateRemind>;
using CRepurchaseDialog = CBusinessDialog<EBusinessDialog::Repurchase>;
using CIpoPurchaseDialog = CBusinessDialog<EBusinessDialog::IpoPurchase>;
using CAutoRepayDialog = CBusinessDialog<EBusinessDialog::AutoRepay>;

// An order-service dialog of one kind (0 signal, 1 file, 2 interface, 3 DBF, 4 strategy
// batch, 5 basket batch, 6 CSV, 7 HS DBF).
class CASEMENT_PLATFORM_EXPORT COrderServiceDialog : public CBackendDialog
{
    Q_OBJECT
public:
    COrderServiceDialog(int kind, const QString& name, QWidget* parent);
    // Reads the service's configuration; with no back end only the request is logged.
    void load();
    // Starts the monitor of the order folder; with no back end only the request is logged.
    void initMonitor();
    int kind() const { return m_kind; }

private:
    int m_kind;
};

// The title of each order-service kind's dialog (kind 1's may be renamed by its caller).
CASEMENT_PLATFORM_EXPORT QString orderServiceTitle(int kind);

} // namespace TC

#pragma once
// The analysis panels of the model terminal: each shows one side of a model's
// result (positions, buy and sell details, allow lists, operation details,
// history, position analysis, distribution, style box, industry attribution).
// They show what they were handed; nothing here computes a model.

#include "platform/panels/TablePanel.h"
#include "platform/services/Formula.h"
#include "platform/utils/Export.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>

#include <boost/shared_ptr.hpp>
#include <vector>

namespace TC {

// An instrument as the analysis panels name it: code and name.
struct CStockDetail
{
    QString code;
    QString name;
    int tradeType = 0;
};
using CStockDetailPtr = boost::shared_ptr<CStockDetail>;

// The operation details of a model: result groups by stock code.
using COperationDetailData = QMap<QString, std::vector<boost::shared_ptr<se::RPCGroupResult>>>;

// The base of every analysis panel: a table of the rows it was handed.
class CASEMENT_PLATFORM_EXPORT IIndexDockableWidget : public CTablePanel
{
    Q_OBJECT
public:
    IIndexDockableWidget(const char* key, int widgetId, QWidget* parent = nullptr);

    // The product (stock code) the panel is about.
    virtual void setProduct(const QString& product);
    // The date of the result (seconds since 1970, UTC; 0 when absent).
    virtual void setTimetag(uint32_t time);
    uint32_t timetag() const { return m_time; }
    // How many hand-outs of data reached the panel, for the group's callers.
    int dataCount() const { return m_dataCount; }

protected:
    QList<QVariantMap> sourceRecords() const override { return m_rows; }
    void showRows(const QList<QVariantMap>& rows);
    void updateNote();

private:
    QList<QVariantMap> m_rows;
    QString m_product;
    uint32_t m_time = 0;
    int m_dataCount = 0;
};

// The panels that follow the group's product and result and link instruments.
class CASEMENT_PLATFORM_EXPORT CGroupBaseDockWidget : public IIndexDockableWidget
{
    Q_OBJECT
public:
    CGroupBaseDockWidget(const char* key, int widgetId, QWidget* parent = nullptr);

    virtual void setData(se::RPCGroupResultPtr result, const ComposeFormulaResultRef& reference);
    void setLinkProduct(const QString& product);
    QString linkProduct() const { return m_linkProduct; }
    void setKlinePeroid(int seconds) { m_klinePeriod = seconds; }
    int klinePeriod() const { return m_klinePeriod; }
    void setTableBackgroundColor(int row, int column, const QString& colour);
    QString tableBackgroundColor() const { return m_background; }
    ComposeFormulaResultRef reference() const { return m_reference; }
    se::RPCGroupResultPtr result() const { return m_result; }
    // The user double-clicked a row: ask for the instrument's name and link it.
    void linkRow(int row);

Q_SIGNALS:
    void sigGetStockName(QString code, CStockDetailPtr& detail);
    void sigLinkStock(qint32 a, QString code, qint32 b, QString name);
    void sigLinkMultiStock(QList<CStockDetailPtr> stocks, int a, int b);
    void sigRecoverLayout(GK::IDockableWidget* panel);
    void sigSetTableBackgroundColor(int row, int column, QString colour);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_linkProduct;
    int m_klinePeriod = 86400;
    QString m_background;
    ComposeFormulaResultRef m_reference;
    se::RPCGroupResultPtr m_result;
};

class CASEMENT_PLATFORM_EXPORT CPositionWidget : public CGroupBaseDockWidget
{
    Q_OBJECT
public:
    CPositionWidget(int id, bool simple, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CBuyDetailWidget : public CGroupBaseDockWidget
{
    Q_OBJECT
public:
    CBuyDetailWidget(int id, bool simple, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CSellDetailWidget : public CGroupBaseDockWidget
{
    Q_OBJECT
public:
    CSellDetailWidget(int id, bool simple, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CAllowBuyListWidget : public CGroupBaseDockWidget
{
    Q_OBJECT
public:
    CAllowBuyListWidget(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CAllowSellListWidget : public CGroupBaseDockWidget
{
    Q_OBJECT
public:
    CAllowSellListWidget(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT COperationDetailWidget : public CGroupBaseDockWidget
{
    Q_OBJECT
public:
    COperationDetailWidget(int id, QWidget* parent = nullptr);
    using CGroupBaseDockWidget::setData;
    // All operation details; the data belong to the sender.
    void setData(void* data, const ComposeFormulaResultRef& reference);
    void setStartShowDate(const QString& name, int date);
    int startShowDate() const { return m_startDate; }

private:
    int m_startDate = 0;
};

class CASEMENT_PLATFORM_EXPORT CHistorySummarizingWidget : public CGroupBaseDockWidget
{
    Q_OBJECT
public:
    CHistorySummarizingWidget(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CHistorySectorSummarizingWidget : public CGroupBaseDockWidget
{
    Q_OBJECT
public:
    CHistorySectorSummarizingWidget(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CPositionAnalyzePanel : public IIndexDockableWidget
{
    Q_OBJECT
public:
    CPositionAnalyzePanel(int id, QWidget* parent = nullptr, bool simple = false);
    void setData(se::RPCGroupResultPtr result, const QString& modelName);
    QString modelName() const { return m_model; }

private:
    QString m_model;
};

class CASEMENT_PLATFORM_EXPORT CDistributionConditionPanel : public IIndexDockableWidget
{
    Q_OBJECT
public:
    CDistributionConditionPanel(int id, bool embedded, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CStyleBoxPanel : public IIndexDockableWidget
{
    Q_OBJECT
public:
    CStyleBoxPanel(int id, QWidget* parent = nullptr);
};

class CASEMENT_PLATFORM_EXPORT CBrinsonPanel : public IIndexDockableWidget
{
    Q_OBJECT
public:
    CBrinsonPanel(int id, bool embedded, QWidget* parent = nullptr);
};

} // namespace TC

Q_DECLARE_METATYPE(TC::CStockDetailPtr)

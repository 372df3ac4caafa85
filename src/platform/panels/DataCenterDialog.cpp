/*
 * Builds a notice above a list that is filled once, in the constructor, from the profile's sample
 * series. The dialog keeps no data of its own: seriesShown reads the captions back from the list
 * widget, so it returns what the user sees.
 */
#include "platform/panels/DataCenterDialog.h"

#include "platform/services/UserConfig.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace TC {

CDataCenterDialog::CDataCenterDialog(QWidget* parent) : QDialog(parent), m_series(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("数据中心"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 12);
    auto* text = new QLabel(
        QStringLiteral("下载和更新行情数据需要连接数据后台。本终端未连接数据后台，本地只有以下样例序列。"),
        this);
    text->setWordWrap(true);
    layout->addWidget(text);
    for (const QVariantMap& record : getUserConfig()->sampleRecords(QStringLiteral("series")))
        m_series->addItem(QStringLiteral("%1（%2 个数据点）")
                              .arg(record.value(QStringLiteral("key")).toString())
                              .arg(record.value(QStringLiteral("values")).toList().size()));
    // Without records the list still gets one row, so seriesShown() then returns this placeholder
    // text and not an empty list.
    if (m_series->count() == 0)
        m_series->addItem(QStringLiteral("暂无数据"));
    layout->addWidget(m_series);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Close, this);
    box->button(QDialogButtonBox::Close)->setText(QStringLiteral("关闭"));
    // The Close button has the reject role, so the box answers it with rejected and not with
    // accepted.
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(box);
    setMinimumWidth(360);
}

QStringList CDataCenterDialog::seriesShown() const
{
    QStringList names;
    for (int i = 0; i < m_series->count(); ++i)
        names << m_series->item(i)->text();
    return names;
}

} // namespace TC

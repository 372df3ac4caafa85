#pragma once
// A line chart of one sample series: the values in order, scaled to the
// widget, coloured by whether the last value rose above the first.

#include <QVector>
#include <QWidget>

namespace GK {

class CSeriesChart : public QWidget
{
    Q_OBJECT
public:
    explicit CSeriesChart(QWidget* parent = nullptr);
    void setSeries(const QString& title, const QVector<double>& values);
    QString seriesTitle() const { return m_title; }
    QVector<double> values() const { return m_values; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
    QVector<double> m_values;
};

} // namespace GK

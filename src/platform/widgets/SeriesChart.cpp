/*
 * Paints a run of numbers as one line under a title, against a dotted scale with figures on its
 * left. setSeries just keeps the data and asks for a repaint; paintEvent works out range, margins
 * and scale afresh each time, so the picture follows both the data and the size of the widget.
 */
#include "platform/widgets/SeriesChart.h"

#include "platform/widgets/UiResource.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace GK {

CSeriesChart::CSeriesChart(QWidget* parent) : QWidget(parent)
{
    setMinimumHeight(80);
}

void CSeriesChart::setSeries(const QString& title, const QVector<double>& values)
{
    m_title = title;
    m_values = values;
    update();
}

void CSeriesChart::paintEvent(QPaintEvent*)
{
    CUiResource* theme = CUiResource::instance();
    QPainter p(this);
    p.fillRect(rect(), theme->getColor("clr_table_bg"));
    p.setPen(theme->getColor("clr_text_secondary"));
    const int line = fontMetrics().height();
    p.drawText(rect().adjusted(8, 4, -8, 0), Qt::AlignLeft | Qt::AlignTop, m_title);
    // Two points are the least that make a line, and pointAt divides by the size less one, which
    // would be zero for a single value.
    if (m_values.size() < 2) {
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("无样本数据"));
        return;
    }
    const auto range = std::minmax_element(m_values.begin(), m_values.end());
    const double low = *range.first;
    const double high = *range.second;
    const double span = high - low > 0 ? high - low : 1.0;
    // Room on the left for the widest figure of the scale.
    const int labels = fontMetrics().horizontalAdvance(QString::number(high, 'f', 2)) + 16;
    const QRect area = rect().adjusted(labels, 2 * line + 4, -12, -line / 2 - 6);
    if (area.width() <= 0 || area.height() <= 0)
        return;
    auto pointAt = [&](int i) {
        const double x = area.left() + area.width() * double(i) / (m_values.size() - 1);
        // Screen y grows downwards, so the value is taken off the bottom edge: with low 10 and
        // high 20, a 15 lies halfway up.
        const double y = area.bottom() - area.height() * (m_values[i] - low) / span;
        return QPointF(x, y);
    };
    // As many scale lines as fit with their figures apart, up to four intervals.
    const int steps = qBound(1, area.height() / (line + 2), 4);
    p.setPen(QPen(theme->getColor("clr_table_grid"), 1, Qt::DotLine));
    // The end is included, so three intervals give four lines, counted from the highest figure
    // down. The pen changes for each figure and back again for the next dotted line.
    for (int i = 0; i <= steps; ++i) {
        const int y = area.top() + area.height() * i / steps;
        p.drawLine(area.left(), y, area.right(), y);
        p.setPen(theme->getColor("clr_text_secondary"));
        p.drawText(QRect(0, y - line / 2, labels - 8, line), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(high - span * i / steps, 'f', 2));
        p.setPen(QPen(theme->getColor("clr_table_grid"), 1, Qt::DotLine));
    }
    QPainterPath path(pointAt(0));
    for (int i = 1; i < m_values.size(); ++i)
        path.lineTo(pointAt(i));
    p.setRenderHint(QPainter::Antialiasing);
    // Equal ends count as a rise.
    const bool rose = m_values.last() >= m_values.first();
    p.setPen(QPen(theme->getColor(rose ? "clr_global_rise" : "clr_global_fall"), 1.5));
    p.drawPath(path);
}

} // namespace GK

#pragma once
// The data centre of the quote graph area: which series the terminal keeps
// for its graphs. Downloading and updating market data needs the data back
// end, which this terminal does not have; the dialog says so and lists the
// sample series that it has.

#include <QDialog>

class QListWidget;

namespace TC {

class CDataCenterDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CDataCenterDialog(QWidget* parent);
    // The series listed, each with its number of points.
    QStringList seriesShown() const;

private:
    QListWidget* m_series;
};

} // namespace TC

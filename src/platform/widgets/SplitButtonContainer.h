#pragma once
// Two areas one above the other (or side by side) with a draggable border and
// a button on it that folds the first area away and back. Its parameter text
// is the division, for stored layouts: "first,second" in pixels.

#include "platform/utils/Export.h"

#include <QList>
#include <QWidget>

class QSplitter;
class QToolButton;

namespace TC {

class CASEMENT_PLATFORM_EXPORT CSplitButtonContainer : public QWidget
{
    Q_OBJECT
public:
    CSplitButtonContainer(Qt::Orientation orientation, int style, int handleWidth, int buttonSide,
                          QWidget* parent = nullptr);

    void setSplitterInfo(int index, const QString& text);
    // `first` above (or left of) `second`; `first` gets `firstLength` pixels.
    void setChildren(QWidget* first, QWidget* second, bool foldable, int firstLength);
    QString param() const;
    // Takes a text that param() wrote; other texts are ignored.
    void setParam(const QString& text);
    bool isFolded() const;
    void setFolded(bool folded);
    QSplitter* splitter() const { return m_splitter; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeButton();
    QSplitter* m_splitter;
    QToolButton* m_button;
    QList<int> m_lengths; // what param() reports until the splitter has its size
    int m_preferredFirst = 0;
    bool m_chosen = false; // the user (or a stored parameter) placed the division
    int m_unfoldedLength = 0;
};

} // namespace TC

/*
 * Shares its area between two widgets through a splitter, and floats a small button over the
 * border that folds the first one to nothing and back. m_lengths is the common record of the
 * division: drags, setParam, setFolded and resizes write it, while param, isFolded and placeButton
 * read it instead of asking the splitter. setChildren overwrites that record, so a stored division
 * has to be given to setParam after it.
 */
#include "platform/widgets/SplitButtonContainer.h"

#include "platform/widgets/UiResource.h"

#include <QHBoxLayout>
#include <QSplitter>
#include <QToolButton>

namespace TC {

namespace {

// The largest share of the length that the first area takes by itself, in percent.
constexpr int kMaxFirstShare = 40;

} // namespace

CSplitButtonContainer::CSplitButtonContainer(Qt::Orientation orientation, int, int handleWidth, int,
                                             QWidget* parent)
    : QWidget(parent), m_splitter(new QSplitter(orientation, this)), m_button(new QToolButton(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_splitter);
    m_splitter->setHandleWidth(qMax(1, handleWidth));
    // Folding gives the first area a length of zero; a child that may not collapse would be held
    // at its minimum size instead.
    m_splitter->setChildrenCollapsible(true);
    m_button->setAutoRaise(true);
    m_button->setFixedSize(40, 10);
    m_button->hide();
    connect(m_button, &QToolButton::clicked, this, [this] { setFolded(!isFolded()); });
    // Setting sizes from code does not emit this signal, so m_chosen is set here by a drag alone.
    // A drag down to zero makes isFolded() true as well.
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] {
        m_lengths = m_splitter->sizes();
        m_chosen = true;
        placeButton();
    });
}

void CSplitButtonContainer::setSplitterInfo(int, const QString&) {}

void CSplitButtonContainer::setChildren(QWidget* first, QWidget* second, bool foldable, int firstLength)
{
    m_splitter->addWidget(first);
    m_splitter->addWidget(second);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    m_preferredFirst = firstLength;
    m_lengths = {firstLength,
                 qMax(1, m_splitter->orientation() == Qt::Vertical ? height() : width()) - firstLength};
    // The widget may still be shorter than the first area: 200 high with a firstLength of 300
    // leaves -100. The second then gets 300 too, and the splitter scales the pair to the room
    // there is.
    if (m_lengths[1] <= 0)
        m_lengths[1] = firstLength;
    m_splitter->setSizes(m_lengths);
    m_button->setVisible(foldable);
    m_button->setToolTip(QStringLiteral("收起行情区"));
    m_button->setIcon(GK::CUiResource::instance()->getIcon("img_tree_view_branch_open"));
    m_button->raise();
}

QString CSplitButtonContainer::param() const
{
    const QList<int> sizes = m_splitter->count() == 2 ? m_lengths : QList<int>();
    if (sizes.size() != 2)
        return QString();
    return QStringLiteral("%1,%2").arg(sizes[0]).arg(sizes[1]);
}

void CSplitButtonContainer::setParam(const QString& text)
{
    const QStringList parts = text.split(',');
    if (parts.size() != 2)
        return;
    bool ok1 = false, ok2 = false;
    const int first = parts[0].toInt(&ok1);
    const int second = parts[1].toInt(&ok2);
    // Two zeros give no proportion to divide by. A single zero is accepted: "0,500" restores a
    // folded first area.
    if (!ok1 || !ok2 || first < 0 || second < 0 || first + second == 0)
        return;
    m_lengths = {first, second};
    m_chosen = true;
    m_splitter->setSizes(m_lengths);
    placeButton();
}

bool CSplitButtonContainer::isFolded() const
{
    return m_lengths.size() == 2 && m_lengths[0] == 0;
}

void CSplitButtonContainer::setFolded(bool folded)
{
    if (m_lengths.size() != 2 || folded == isFolded())
        return;
    // The sum is kept both ways: 200 and 400 fold to 0 and 600, and unfold to 200 and 400 again.
    const int total = m_lengths[0] + m_lengths[1];
    if (folded) {
        m_unfoldedLength = m_lengths[0];
        m_lengths = {0, total};
    } else {
        // No length is remembered when the first area was never folded through here, for instance
        // after a drag to zero; a third of the total serves then.
        const int first = m_unfoldedLength > 0 ? m_unfoldedLength : total / 3;
        m_lengths = {first, qMax(0, total - first)};
    }
    m_splitter->setSizes(m_lengths);
    m_button->setToolTip(folded ? QStringLiteral("展开行情区") : QStringLiteral("收起行情区"));
    m_button->setIcon(GK::CUiResource::instance()->getIcon(folded ? "img_tree_view_branch_close"
                                                                  : "img_tree_view_branch_open"));
    placeButton();
}

void CSplitButtonContainer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Until the user places the division, the first area takes its preferred length,
    // but never so much that the second is crushed in a small window.
    const int total = m_splitter->orientation() == Qt::Vertical ? height() : width();
    // The splitter must have its new size before the lengths are given, or it shares
    // the growth by stretch alone and the first area keeps an early, small length.
    m_splitter->setGeometry(rect());
    if (m_splitter->count() == 2 && !m_chosen && m_preferredFirst > 0 && !isFolded() && total > 0) {
        // With a preferred length of 300, a total of 500 gives 200 (40 percent) and leaves 300;
        // from 750 upwards the full 300 is granted.
        const int first = qMin(m_preferredFirst, total * kMaxFirstShare / 100);
        m_lengths = {first, qMax(0, total - first)};
        m_splitter->setSizes(m_lengths);
    }
    // The splitter fits the lengths to its real size, and the result is read back so that param()
    // and the button agree with the screen. While hidden, the recorded lengths are left alone.
    if (m_splitter->count() == 2 && isVisible()) {
        m_splitter->setSizes(m_lengths);
        m_lengths = m_splitter->sizes();
    }
    placeButton();
}

void CSplitButtonContainer::placeButton()
{
    if (m_splitter->count() != 2)
        return;
    // The button is centred on the handle: a first length of 200, a button 10 high and a handle of
    // 4 put its top at 200 - 5 + 2 = 197.
    const int at = m_lengths.value(0);
    if (m_splitter->orientation() == Qt::Vertical)
        m_button->move((width() - m_button->width()) / 2,
                       qMax(0, at - m_button->height() / 2 + m_splitter->handleWidth() / 2));
    else
        m_button->move(qMax(0, at), (height() - m_button->height()) / 2);
    m_button->raise();
}

} // namespace TC

// Elements side by side in a splitter; their lengths are kept as shares.
#include "platform/dock/Dock.h"
#include "platform/dock/DockableWidget.h"
#include "platform/widgets/UiResource.h"

#include <QEvent>
#include <QSplitter>
#include <QVBoxLayout>

#include <cmath>
#include <numeric>

namespace GK {

namespace {

// A splitter that tells its container once it has been given a size.
class CDockSplitter : public QSplitter
{
public:
    CDockSplitter(Qt::Orientation orientation, QWidget* parent, std::function<void()> resized)
        : QSplitter(orientation, parent), m_resized(std::move(resized))
    {
        setChildrenCollapsible(false);
        setOpaqueResize(true);
        setHandleWidth(qMax(3, fontMetrics().height() / 5));
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QSplitter::resizeEvent(event);
        m_resized();
    }

private:
    std::function<void()> m_resized;
};

} // namespace

CDockContainer::CDockContainer(int groupId, Qt::Orientation orientation, QWidget* parent)
    : IDockElement(groupId, parent)
{
    m_splitter = new CDockSplitter(orientation, this, [this] { applyFactors(); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_splitter);
    // Only the user's moving of a border changes the shares.
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] { readFactorsFromSizes(); });
}

Qt::Orientation CDockContainer::orientation() const
{
    return m_splitter->orientation();
}

void CDockContainer::addElement(IDockElement* element)
{
    insertElement(count(), element);
}

void CDockContainer::insertElement(int index, IDockElement* element)
{
    // An equal part for the newcomer: a third element gets 1/3 and the other two keep 2/3 of their
    // shares, so {0.5, 0.5} becomes three thirds.
    insertWithShare(index, element, 1.0 / (count() + 1));
}

// The others give up room in proportion, so shares that sum to 1 still do: 0.2 inserted at index 1
// of {0.5, 0.5} gives {0.4, 0.2, 0.4}. Null, the container itself or an element already in it is
// ignored.
void CDockContainer::insertWithShare(int index, IDockElement* element, double share)
{
    if (!element || element == this || indexOf(element) >= 0)
        return;
    index = qBound(0, index, count());
    share = qBound(0.0, share, 1.0);
    QVector<double> shares = m_pendingFactors;
    for (double& s : shares)
        s *= 1.0 - share;
    shares.insert(index, share);
    m_splitter->insertWidget(index, element);
    element->show();
    // insertWidget has run, so count() includes the new element. The shares need one entry per
    // child, or applyFactors does nothing.
    m_pendingFactors = saneFactors(shares, count());
    updateHandles();
    applyFactors();
}

void CDockContainer::takeElement(IDockElement* element)
{
    // The index has to be found before the element loses its parent, because the splitter then
    // drops it, and the share at the same index must go too. The element is not deleted here: the
    // caller places it again or deletes it.
    const int index = indexOf(element);
    if (index < 0)
        return;
    element->hide();
    element->setParent(nullptr);
    m_pendingFactors.removeAt(index);
    m_pendingFactors = saneFactors(m_pendingFactors, count());
    applyFactors();
}

// The number of children stays the same, so m_pendingFactors needs no change. The splitter leaves
// `old` without a parent, and the caller has to place or delete it.
void CDockContainer::replaceElement(IDockElement* old, IDockElement* replacement)
{
    const int index = indexOf(old);
    if (index < 0 || !replacement)
        return;
    m_splitter->replaceWidget(index, replacement); // keeps the geometry and share of `old`
    replacement->show();
    old->hide();
    updateHandles();
}

int CDockContainer::count() const
{
    return m_splitter->count();
}

IDockElement* CDockContainer::elementAt(int index) const
{
    return index >= 0 && index < count() ? qobject_cast<IDockElement*>(m_splitter->widget(index)) : nullptr;
}

int CDockContainer::indexOf(IDockElement* element) const
{
    return element ? m_splitter->indexOf(element) : -1;
}

void CDockContainer::adjustLengthsByFactors(const QVector<double>& factors)
{
    m_pendingFactors = saneFactors(factors, count());
    applyFactors();
}

QVector<double> CDockContainer::factors() const
{
    return saneFactors(m_pendingFactors, count());
}

// Reads m_pendingFactors but never writes it, and setSizes does not emit splitterMoved, so
// repeated resizes add no rounding errors to the shares. Lists of unequal length end the call,
// which keeps m_pendingFactors[i] in range.
void CDockContainer::applyFactors()
{
    const QList<int> current = m_splitter->sizes();
    const int total = std::accumulate(current.begin(), current.end(), 0);
    // Without a size yet the shares wait; the splitter's resize applies them.
    if (total <= 0 || current.size() != m_pendingFactors.size())
        return;
    QList<int> sizes;
    int given = 0;
    // The last child takes what rounding left over: three shares of 1/3 in 1000 pixels give 333,
    // 333 and 334.
    for (int i = 0; i < current.size(); ++i) {
        const int size =
            i + 1 == current.size() ? total - given : int(std::lround(m_pendingFactors[i] * total));
        // The splitter hides a child whose size is set to 0, so a tiny share still gets one pixel.
        sizes << qMax(size, 1);
        given += size;
    }
    if (sizes != current)
        m_splitter->setSizes(sizes);
}

void CDockContainer::readFactorsFromSizes()
{
    const QList<int> sizes = m_splitter->sizes();
    QVector<double> shares;
    for (int size : sizes)
        shares << double(size);
    // These are still pixel lengths; applyFactors multiplies by the total, so saneFactors has to
    // turn them into shares first.
    m_pendingFactors = saneFactors(shares, count());
}

void CDockContainer::updateHandles()
{
    const Qt::CursorShape shape = !m_dragEnabled                    ? Qt::ArrowCursor
                                  : orientation() == Qt::Horizontal ? Qt::SplitHCursor
                                                                    : Qt::SplitVCursor;
    // Handle i lies before child i, and Qt keeps handle 0 hidden, so the loop starts at 1.
    for (int i = 1; i < count(); ++i) {
        QSplitterHandle* handle = m_splitter->handle(i);
        handle->setEnabled(m_dragEnabled);
        // Even an unchanged cursor makes Qt apply the pointer's cursor to the window again, and
        // every trade-type switch passes here for each handle of the tree it shows.
        if (!handle->testAttribute(Qt::WA_SetCursor) || handle->cursor().shape() != shape)
            handle->setCursor(shape);
    }
}

IDockableWidget* CDockContainer::activateWidget(const QString& key)
{
    for (int i = 0; i < count(); ++i)
        if (IDockElement* element = elementAt(i))
            if (IDockableWidget* widget = element->activateWidget(key))
                return widget;
    return nullptr;
}

QList<IDockableWidget*> CDockContainer::getDockableWidgets() const
{
    QList<IDockableWidget*> list;
    for (int i = 0; i < count(); ++i)
        if (IDockElement* element = elementAt(i))
            list << element->getDockableWidgets();
    return list;
}

// Nested containers pass the flag further down in the same way. It reaches the elements present
// now; insertWithShare does not hand it to later ones, so whoever inserts an element sets its
// flag.
void CDockContainer::setDragEnabled(bool enabled)
{
    m_dragEnabled = enabled;
    updateHandles();
    for (int i = 0; i < count(); ++i)
        if (IDockElement* element = elementAt(i))
            element->setDragEnabled(enabled);
}

void CDockContainer::setPanelGroupID(int groupId)
{
    IDockElement::setPanelGroupID(groupId);
    for (int i = 0; i < count(); ++i)
        if (IDockElement* element = elementAt(i))
            element->setPanelGroupID(groupId);
}

void CDockContainer::releaseWidget()
{
    for (int i = 0; i < count(); ++i)
        if (IDockElement* element = elementAt(i))
            element->releaseWidget();
}

// A child without a config is left out. If none remains the result is null, so an enclosing
// container leaves this one out in turn; a single remaining child is returned itself, with no
// container around it.
std::unique_ptr<ILayoutElement> CDockContainer::toConfig() const
{
    auto stored = std::make_unique<CLayoutContainer>();
    stored->orientation = orientation();
    const QVector<double> shares = factors();
    QVector<double> kept;
    for (int i = 0; i < count(); ++i) {
        IDockElement* element = elementAt(i);
        auto child = element ? element->toConfig() : nullptr;
        if (!child)
            continue;
        stored->children.push_back(std::move(child));
        // The share is noted together with its child to keep both lists parallel: {0.5, 0.3, 0.2}
        // with nothing to store in the middle leaves {0.5, 0.2}.
        kept << shares.value(i);
    }
    if (stored->children.empty())
        return nullptr;
    if (stored->children.size() == 1)
        return std::move(stored->children.front());
    stored->factors = saneFactors(kept, int(stored->children.size()));
    return stored;
}

bool CDockContainer::eventFilter(QObject* watched, QEvent* event)
{
    return IDockElement::eventFilter(watched, event);
}

} // namespace GK

/*
 * The constructor turns the panel keys into initial ticks, and buildContent() makes the check
 * boxes from them and fixes the dialog's size by adding up what it places. After that the ticks
 * live in the boxes alone; handleEvent() changes them in bulk and copies them to the user's
 * configuration on OK.
 */
#include "windows/CDockableConfigDialog.h"

#include "platform/data/SharedConstants.h"
#include "platform/panels/TradeDockableWidget.h"
#include "platform/services/UserConfig.h"
#include "platform/widgets/UiResource.h"
#include "windows/NavigationTables.h"
#include "windows/WindowEvents.h"

#include <QScrollArea>

namespace TC {

namespace {

// Design pixels at scale 1; they pass through scaled() before use.
const QSize kButtonSize(60, 22);
const QSize kCheckBoxSize(110, 24);
constexpr int kDialogWidth = 200;

int scaled(int pixels)
{
    // Rounds to the nearest pixel: at a scale of 1.25 a button of 60 x 22 becomes 75 x 28.
    return qRound(pixels * GK::CUiResource::instance()->scale());
}

GK::CMediumNormalButton* button(int id, const QString& text, QWidget* parent)
{
    auto* b = new GK::CMediumNormalButton(id, true, parent);
    b->setText(text);
    b->setFixedSize(scaled(kButtonSize.width()), scaled(kButtonSize.height()));
    return b;
}

// What the user reads for a key: the catalogue's title or, for an entry that opens no panel of the
// catalogue (a strategy window), the title its navigation row shows.
QString shownTitle(const QString& key, int tradeType)
{
    // A result equal to the key counts as no title. The navigation rows are tried next, and the
    // bare key is the last resort, so a box is never left without text for a non-empty key.
    QString title = getTitle(key, tradeType);
    if (title != key)
        return title;
    if (const QVector<CNavRow>* rows = navigationTable(tradeType))
        for (const CNavRow& row : *rows)
            if (row.key == key && !row.title.isEmpty())
                return row.title;
    return key;
}

GK::CWidgetList* row(QWidget* parent)
{
    auto* list = new GK::CWidgetList(Qt::Horizontal, parent);
    list->setMargins(0);
    list->setSpacing(5);
    return list;
}

} // namespace

CDockableConfigDialog::CDockableConfigDialog(int tradeType, const std::set<QString>& keys, QWidget* parent)
    : GK::CCommonDialog(parent), m_tradeType(tradeType)
{
    setWindowTitle(QStringLiteral("请选择常显窗口"));
    const QMap<QString, bool>& shown = getUserConfig()->alwaysShownMap(tradeType);
    // A key the map does not hold yet starts ticked. The QMap sorts by key, which also sets the
    // order of the boxes.
    for (const QString& key : keys)
        m_checkStates.insert(key, shown.value(key, true));
    buildContent();
}

void CDockableConfigDialog::buildContent()
{
    m_list = new GK::CWidgetList(Qt::Vertical, this);
    m_list->setContentsMargins(0, scaled(5), 0, 0);
    m_list->setSpacing(10);
    // Both totals must grow with each row added to m_list, because the fixed height at the end is
    // computed from them.
    int height = 0;
    int rows = 0;
    GK::CWidgetList* top = row(m_list);
    auto* all = button(BUTTON_ALL, QStringLiteral("全选"), top);
    all->setDefault(true);
    top->addFixedWidget(all);
    top->addFixedWidget(button(BUTTON_INVERT, QStringLiteral("反选"), top));
    top->addStretchWidget(new QWidget(top), 1);
    m_list->addFixedWidget(top);
    height += all->height();
    ++rows;
    // Without keys there is no scroll area and m_widest stays 0, so the dialog takes its minimum
    // width.
    if (!m_checkStates.isEmpty()) {
        m_checkBoxes.clear();
        auto* column = new GK::CWidgetList(Qt::Vertical, m_list);
        column->setSpacing(3);
        column->setContentsMargins(scaled(10), 0, 0, 0);
        int index = 0;
        int columnHeight = 0;
        for (auto it = m_checkStates.begin(); it != m_checkStates.end(); ++it) {
            // The quote graph's own panels are not the navigation's to hide.
            if (it.key() == PANEL_KEY_QUOGRAPH || it.key() == PANEL_KEY_QUOSTARRY)
                continue;
            // The key travels with the box as its sid, which OK reads back; the title is for
            // display only.
            auto* box = new GK::CCheckBox(index++, it.key(), shownTitle(it.key(), m_tradeType), column);
            // A long title widens the box rather than being cut.
            box->setFixedSize(qMax(scaled(kCheckBoxSize.width()), box->sizeHint().width()),
                              qMax(scaled(kCheckBoxSize.height()), box->sizeHint().height()));
            m_widest = qMax(m_widest, box->width());
            box->setChecked(it.value());
            m_checkBoxes << box;
            column->addFixedWidget(box);
            // The 3 repeats the column's spacing and has to change with it.
            columnHeight += box->height() + 3;
        }
        // A long list scrolls instead of running off the screen.
        column->setFixedWidth(m_widest + scaled(10));
        auto* scroll = new QScrollArea(m_list);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(column);
        scroll->setWidgetResizable(true);
        // At scale 1 a box of 24 takes 27 with its gap: 15 boxes need 405 and fit, 16 need 432 and
        // scroll within 420.
        const int shown = qMin(columnHeight, scaled(420));
        scroll->setFixedHeight(shown);
        m_list->addFixedWidget(scroll);
        height += shown;
        ++rows;
    }
    GK::CWidgetList* bottom = row(m_list);
    bottom->addStretchWidget(new QWidget(bottom), 1);
    auto* ok = button(BUTTON_OK, QStringLiteral("确定"), bottom);
    ok->setDefault(true);
    bottom->addFixedWidget(ok);
    bottom->addFixedWidget(button(BUTTON_CANCEL, QStringLiteral("取消"), bottom));
    m_list->addFixedWidget(bottom);
    height += ok->height();
    ++rows;
    setInnerWidget(m_list);
    // At scale 1 a widest box of 110 gives 160, so the minimum of 200 holds; one of 180 gives 230.
    setFixedWidth(qMax(scaled(kDialogWidth), m_widest + scaled(50)));
    // The 10 matches the spacing of m_list. Ten boxes of 24 at scale 1 make 22 + 270 + 22 + 30 =
    // 344, plus the frame.
    setFixedHeight(frameHeight() + height + 10 * rows);
}

bool CDockableConfigDialog::handleEvent(int type, int id, int, QString, void*)
{
    if (type != ID_EVENT_BUTTON_CLICKED)
        return true;
    switch (id) {
    case BUTTON_ALL:
        for (GK::CCheckBox* box : m_checkBoxes)
            box->setChecked(true);
        break;
    case BUTTON_INVERT:
        for (GK::CCheckBox* box : m_checkBoxes)
            box->setChecked(!box->isChecked());
        break;
    case BUTTON_OK:
        // The map is written only here, so cancelling leaves it as it was. Keys without a box,
        // such as the quote graph's, keep whatever entry they had.
        for (GK::CCheckBox* box : m_checkBoxes)
            getUserConfig()->alwaysShownMap(m_tradeType).insert(box->sid(), box->isChecked());
        accept();
        break;
    case BUTTON_CANCEL:
    case BUTTON_FRAME_CLOSE:
        reject();
        break;
    default:
        break;
    }
    return true;
}

void CDockableConfigDialog::resizeEvent(QResizeEvent* event)
{
    GK::CCommonDialog::resizeEvent(event);
    // m_list is null until buildContent() runs, and a resize before that must pass it by.
    if (m_list)
        m_list->updateGeometry();
}

} // namespace TC

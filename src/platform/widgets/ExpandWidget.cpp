/*
 * Puts a title strip with a pin and a fold button above one replaceable content widget. Button
 * clicks arrive in handleEvent() as UI events and, like the pointer leaving a floating panel, go
 * on to changeByUser(), which applies the state and then reports it. The open width is remembered
 * across a fold.
 */
#include "platform/widgets/ExpandWidget.h"

#include "platform/widgets/UiResource.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace GK {

CExpandWidget::CExpandWidget(const QString& title, QWidget* parent)
    : CBaseWidget(parent), m_title(new QLabel(title, this)),
      m_pin(new CPushButton(BUTTON_PIN, "img_nav_tree_widget_unlock", this)),
      m_fold(new CPushButton(BUTTON_FOLD, "tc_img_btn_dock_window_right", this))
{
    setAutoFillBackground(true);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(6, 2, 2, 2);
    header->setSpacing(2);
    header->addWidget(m_title, 1);
    header->addWidget(m_pin);
    header->addWidget(m_fold);
    m_title->setFont(CUiResource::instance()->getFont("fnt_title"));
    m_pin->setAutoRaise(true);
    m_fold->setAutoRaise(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(header);
    // Comes last because it touches the title and both buttons. The status is floating already, so
    // no width gets fixed here.
    setStatus(STATUS_FLOATING);
}

void CExpandWidget::setCentreWidget(QWidget* widget)
{
    if (m_centre)
        m_centre->deleteLater();
    // The panel takes over the new widget as its child; null leaves it empty.
    m_centre = widget;
    if (widget) {
        widget->setParent(this);
        static_cast<QVBoxLayout*>(layout())->addWidget(widget, 1);
        widget->setVisible(m_status != STATUS_FOLDED);
    }
}

void CExpandWidget::setStatus(int status)
{
    // Both changes are judged before m_status is overwritten. Folding a folded panel again must
    // not count, or the strip's 24 pixels would replace an open width of, say, 300.
    const bool folding = status == STATUS_FOLDED && m_status != STATUS_FOLDED;
    if (folding)
        m_openWidth = width();
    const bool unfolding = status != STATUS_FOLDED && m_status == STATUS_FOLDED;
    m_status = status;
    const bool folded = status == STATUS_FOLDED;
    m_title->setVisible(!folded);
    m_pin->setVisible(!folded);
    if (m_centre)
        m_centre->setVisible(!folded);
    m_fold->setImage(folded ? "img_tree_view_branch_close" : "tc_img_btn_dock_window_right");
    m_fold->setToolTip(folded ? QStringLiteral("展开") : QStringLiteral("收起"));
    m_pin->setImage(status == STATUS_DOCKED ? "img_nav_tree_widget_locked" : "img_nav_tree_widget_unlock");
    m_pin->setToolTip(status == STATUS_DOCKED ? QStringLiteral("取消固定") : QStringLiteral("固定"));
    if (folding)
        setFixedWidth(kFoldedWidth);
    else if (unfolding)
        setFixedWidth(m_openWidth);
}

void CExpandWidget::changeByUser(int status)
{
    // Applied before the report, so a handler that reads status() sees the new value.
    setStatus(status);
    deliverEvent(ID_EVENT_FOLD_STATUS_CHANGED, 0, status);
}

void CExpandWidget::leaveEvent(QEvent* event)
{
    CBaseWidget::leaveEvent(event);
    // A leave that the pointer did not make (a tool tip, a popup) keeps the panel open.
    if (m_status == STATUS_FLOATING && !rect().contains(mapFromGlobal(QCursor::pos())))
        changeByUser(STATUS_FOLDED);
}

bool CExpandWidget::handleEvent(int type, int id, int, QString, void*)
{
    if (type != ID_EVENT_BUTTON_CLICKED || (id != BUTTON_PIN && id != BUTTON_FOLD))
        return false;
    // Unfolding leads to floating even if the panel was docked before it was folded.
    if (id == BUTTON_PIN)
        changeByUser(m_status == STATUS_DOCKED ? STATUS_FLOATING : STATUS_DOCKED);
    else
        changeByUser(m_status == STATUS_FOLDED ? STATUS_FLOATING : STATUS_FOLDED);
    return true;
}

} // namespace GK

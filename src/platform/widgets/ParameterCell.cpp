/*
 * Holds the unit list shared by all parameter cells and the single popup keyboard, whose button
 * hides it and asks by signal for the settings page.
 */
#include "platform/widgets/ParameterCell.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace GK {

namespace {

// Built on first use, so it is ready whenever it is called.
QStringList& drawRectUnits()
{
    static QStringList units;
    return units;
}

// Turns null when a parent deletes the keyboard; instance() then creates another.
QPointer<CConstKeyboard> keyboard;

} // namespace

void CParameterCell::setDrawRectWhiteList(const QStringList& units)
{
    drawRectUnits() = units;
}

QStringList CParameterCell::drawRectWhiteList()
{
    return drawRectUnits();
}

bool CParameterCell::isDrawRectUnit(const QString& unit)
{
    return drawRectUnits().contains(unit);
}

CParameterCellManager* CParameterCellManager::instance()
{
    return utils::CSingletonT<CParameterCellManager>::instance();
}

CConstKeyboard* CConstKeyboard::instance(QWidget* parent)
{
    // The parent matters only for the call that creates the keyboard.
    if (!keyboard)
        keyboard = new CConstKeyboard(parent);
    return keyboard;
}

CConstKeyboard::CConstKeyboard(QWidget* parent)
    : CBaseWidget(parent), m_setting(new QPushButton(QStringLiteral("设置常用数量"), this))
{
    setWindowFlags(Qt::Popup);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_setting);
    connect(m_setting, &QAbstractButton::clicked, this, [this] {
        // Hidden first, so the popup no longer holds the input when receivers run.
        hide();
        Q_EMIT sigShowConstPage();
    });
}

} // namespace GK

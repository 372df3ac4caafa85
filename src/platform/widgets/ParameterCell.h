#pragma once
// Parameter cells: the value-and-unit fields of the order forms, the manager
// that tells them the number format, and the constants keyboard that pops up
// beside a quantity field.

#include "platform/utils/Export.h"
#include "platform/utils/Singleton.h"
#include "platform/widgets/BaseWidget.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

class QAbstractButton;

namespace GK {

class CASEMENT_PLATFORM_EXPORT CParameterCell
{
public:
    // The units whose cells draw a rectangle around their value; the main window names
    // them at start. An empty list until then.
    static void setDrawRectWhiteList(const QStringList& units);
    static QStringList drawRectWhiteList();
    static bool isDrawRectUnit(const QString& unit);
};

// Keeps the number format flag that every parameter cell formats its value with.
class CASEMENT_PLATFORM_EXPORT CParameterCellManager : public QObject
{
    Q_OBJECT
public:
    static CParameterCellManager* instance();
    int unitFlag() const { return m_unitFlag; }

public Q_SLOTS:
    // The user changed the number format (the settings' segmented format flag).
    void slotUnitChange(int flag) { m_unitFlag = flag; }

private:
    CParameterCellManager() = default;
    friend class utils::CSingletonT<CParameterCellManager>;
    int m_unitFlag = 0;
};

// The keyboard of the user's frequent quantities, popped up beside a quantity field.
// Its keys belong to the order forms; what it offers here is its way to the setting
// page where the quantities are kept.
class CASEMENT_PLATFORM_EXPORT CConstKeyboard : public CBaseWidget
{
    Q_OBJECT
public:
    // The one keyboard; made on the first call with `parent`, later calls ignore it.
    static CConstKeyboard* instance(QWidget* parent);
    QAbstractButton* settingButton() const { return m_setting; }

Q_SIGNALS:
    // The user asked for the frequent-quantities setting page.
    void sigShowConstPage();

private:
    explicit CConstKeyboard(QWidget* parent);
    QAbstractButton* m_setting;
};

} // namespace GK

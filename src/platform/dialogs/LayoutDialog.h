#pragma once
// Layout templates: the dialog that applies, renames and deletes them with a
// preview of each, the generator of those previews, and the trade-type
// management widget of the tool bar's pop-up.

#include "platform/utils/Export.h"
#include "platform/widgets/BaseWidget.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;
class QGridLayout;

namespace TC {

// Where the preview of a template is kept. The name is the user's text: it
// chooses no part of the path, which is derived from a digest of it.
QString layoutPreviewFile(int tradeType, const QString& name);

class CASEMENT_PLATFORM_EXPORT CLayoutPreviewGenerator
{
public:
    explicit CLayoutPreviewGenerator(QWidget* source, int tradeType)
        : m_source(source), m_tradeType(tradeType)
    {}
    // Writes the picture of the source window as the preview of `name`; false when it cannot.
    bool generate(const QString& name);

private:
    QWidget* m_source;
    int m_tradeType;
};

class CASEMENT_PLATFORM_EXPORT CLayoutDialog : public QDialog
{
    Q_OBJECT
public:
    // What exec() returns after a template was applied.
    static constexpr int RESULT_APPLIED = 102;

    CLayoutDialog(int groupId, QWidget* parent);
    void loadLayouts(int tradeType, const QStringList& names);
    QListWidget* list() const { return m_list; }
    QLabel* preview() const { return m_preview; }
    QString currentName() const;
    void applyCurrent();
    void renameCurrent(const QString& to);
    void deleteCurrent();

private:
    void showPreview();
    void updateButtons();
    int m_groupId;
    int m_tradeType = 0;
    QListWidget* m_list;
    QLabel* m_preview;
    QLabel* m_empty;
    QPushButton* m_apply;
    QPushButton* m_rename;
    QPushButton* m_delete;
};

// One tile per trade type the user may work in: its name opens its tab, its
// check marks it as commonly traded.
class CASEMENT_PLATFORM_EXPORT CTradeTypeManageWidget : public GK::CBaseWidget
{
    Q_OBJECT
public:
    explicit CTradeTypeManageWidget(QWidget* parent);
    void load();

private:
    QGridLayout* m_grid;
    QList<int> m_types;
};

} // namespace TC

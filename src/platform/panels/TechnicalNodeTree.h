#pragma once
// The technical node tree of the model terminal: one node per analysis panel.
// A click raises the UI event 175 with the node id; getDockID gives the panel key.

#include "platform/utils/Export.h"
#include "platform/widgets/BaseWidget.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace TC {

// The panel key of a node; "" for a node that names no panel.
CASEMENT_PLATFORM_EXPORT QString getDockID(int node);

class CASEMENT_PLATFORM_EXPORT CTechnicalNodeTree : public GK::CBaseWidget
{
    Q_OBJECT
public:
    CTechnicalNodeTree(int mode, int flags, QWidget* parent = nullptr);
    QTreeWidget* tree() const { return m_tree; }

private:
    void onItemClicked(QTreeWidgetItem* item);
    QTreeWidget* m_tree;
};

} // namespace TC

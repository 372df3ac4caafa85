#pragma once
// The panels of the platform: the one header the shell includes to create,
// link and drive them.

#include "platform/panels/AnalysisPanels.h"
#include "platform/panels/KeyedPanels.h"
#include "platform/panels/OperationPanel.h"
#include "platform/panels/OrderClient.h"
#include "platform/panels/PanelTypes.h"
#include "platform/panels/TablePanel.h"
#include "platform/panels/TechnicalNodeTree.h"
#include "platform/panels/TradeDockableWidget.h"

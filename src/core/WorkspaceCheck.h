#pragma once
// The sanity of the workspace: the groups' panel tables agree with the dock
// trees that show or keep their panels. A layout that fails is never saved
// (CPanelGroup::saveLayoutToConfig), and the tests check the whole workspace.

#include <QStringList>

namespace TC {

class CPanelGroup;

// Whether saves check the layout first: in debug builds, and so in every test.
bool layoutChecksEnabled();

// What is wrong with one group: its windows' dock trees, the trees it keeps for
// other trade types, and its panel table against them. Empty when sound.
QStringList checkGroupLayout(const CPanelGroup& group);

// Every registered group, panels placed in two groups, trees that belong to
// nobody and windows missing from their group. Empty when sound.
QStringList checkWorkspace();

} // namespace TC

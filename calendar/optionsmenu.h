#pragma once

#include <QString>
#include <functional>

class QMenu;
struct Services;

// The Options menu's entries past the backup and the startup link: the suite's opt-in choices, each kept in
// the settings file, where the programs that use it read it. They come from one table, in its order, after a
// separator. An entry shows the choice in force whenever the menu opens (another Brightdate may have changed
// it meanwhile); a choice that cannot be kept is reported, and the entry shows the one in force again.
// `listFolder` gives the folder of the list the window has open: the daily pass runs Nudgeling there.
void addOptionEntries(QMenu* options, Services& services, std::function<QString()> listFolder);

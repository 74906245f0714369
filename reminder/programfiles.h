#pragma once

#include <QString>

// Where the running program's companions lie. No QCoreApplication exists before the GUI starts, so the
// program's folder comes from the kernel.
namespace ProgramFiles {

QString programFolder(); //!< the folder of the running program file, links resolved
//! A module of Nudgeling's: beside the program in the build folder, in the suite's private library folder
//! once installed.
QString moduleFile(const QString& name);

} // namespace ProgramFiles

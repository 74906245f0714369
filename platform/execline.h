#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// A command line split into its program and arguments as the desktop entry spec splits an Exec key (its
// string-value escapes already undone): arguments apart at spaces; inside double quotes, spaces kept and
// ", `, $ and \ taken literally after a backslash; %% is one %. No shell ever reads it. Empty for an
// unfinished quote, a field code (%f and the like), or nothing but spaces.
std::optional<QStringList> splitExecLine(const QString& line);

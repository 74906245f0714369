#pragma once

#include <optional>

class CommandLine;
class IMessages;

// What Brightdate and Chimewatch do once their QApplication exists and before their first window: name
// the application after its desktop entry (the windows' class), judge the arguments Qt has left, and
// move into the data folder when asked. Returns the exit status when the program should end instead.
std::optional<int> startWindowedProgram(CommandLine& commandLine, IMessages& dialogs);

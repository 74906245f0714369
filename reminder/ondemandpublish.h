#pragma once

// Nudgeling --publish: the publish lives in a module beside the program file (or in the suite's private
// library folder once installed), so that Qt Network and the calendar writer never load for a reminder
// pass. Returns the exit status.
int publishOnDemand(int& argc, char** argv);

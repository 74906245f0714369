#pragma once

#include <QString>

// Nudgeling --publish: the publish lives in a module beside the program file (or in the suite's private
// library folder once installed), so that Qt Network and the calendar writer never load for a reminder
// pass. Returns the exit status.
int publishOnDemand(int& argc, char** argv);

// The publish that ends a pass at login when the person chose it, from the same module, loaded only then:
// empty when published, else why not.
QString publishAfterPass(int& argc, char** argv);

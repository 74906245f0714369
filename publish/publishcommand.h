#pragma once

#include <QString>

class ISecretStore;

// Publishes the list in the current folder to the collection the settings name, with the password
// remembered in `secrets`, else the one the settings' command prints; says what was done on stdout, or
// why not on stderr. Needs an application object. Returns the exit status: 0 when published, 1 when not.
int publishFromSettings(ISecretStore& secrets);

// The same publish for Nudgeling's pass at login: silent when it worked, else why not (one sentence that
// names the collection where there is one), for the pass to tell as it tells its other failures.
QString publishFailureFromSettings(ISecretStore& secrets);

#pragma once

// Publishes the list in the current folder to the collection the settings name, with the password the
// settings' command prints; says what was done on stdout, or why not on stderr. Needs an application
// object. Returns the exit status: 0 when published, 1 when not.
int publishFromSettings();

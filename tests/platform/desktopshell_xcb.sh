#!/usr/bin/env bash
# Runs the desktop shell test on a private X server: the X11 platform hands documents to xdg-open.
# Usage: desktopshell_xcb.sh <tst_desktopshell executable>
set -euo pipefail

source "$(dirname "$0")/../support/e2e.sh"
e2e_screen
"$1"

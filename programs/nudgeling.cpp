#include "nudgeling.h"
#include "clock.h"
#include "ondemanddialogs.h"

int main(int argc, char* argv[])
{
    SystemClock clock;
    OnDemandDialogs dialogs(argc, argv);
    Nudgeling window(clock, dialogs);
    return window.load() == Nudgeling::Result::Finished ? 0 : 1;
}

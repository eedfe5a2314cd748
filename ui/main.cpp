// The program's entry point.

#include "Startup.h"

#include <cstdlib>

int main(int argc, char** argv) {
    // The strip repaints a few digits a tick. Sent inside the X request they
    // cost less than a shared-memory image, whose every flush waits for a reply
    // that also wakes Qt's X reader thread. A value the user set stands.
    setenv("QT_XCB_NO_MITSHM", "1", 0);
    return RunOrvTimer(argc, argv);
}

// The program's entry point.

#include "Startup.h"

int main(int argc, char** argv) {
    return RunOrvTimer(argc, argv);
}

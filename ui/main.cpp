#include "Startup.h"

int main(int argc, char** argv) {
    return RunOrvTimer(argc, argv);
}

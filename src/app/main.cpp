#include "console/iocom.hpp"

int main() {
    vuk::initsio2(5);
    return 0;
}

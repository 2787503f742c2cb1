// The game binary. Until the window frontend exists it runs headless.
#include <cstdio>

int main() {
    std::puts("colakick: no window frontend yet; running headless.");
    return 0;
}

// velmo-headless: the headless host. The frame loop arrives with the director.
#include "engine/Log.h"

int main() {
    engine::log("velmo-headless: engine not yet wired");
    return 0;
}

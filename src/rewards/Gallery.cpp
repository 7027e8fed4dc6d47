#include "rewards/Gallery.h"

#include "engine/Create.h"

Gallery* Gallery::create() {
    return engine::create<Gallery>(&Gallery::init);
}

/*
 * Builds a cell through the engine's create template, with init as initializer.
 */
#include "engine/ListViewCell.h"

#include "engine/Create.h"

namespace engine {

ListViewCell* ListViewCell::create() {
    return engine::create<ListViewCell>(&ListViewCell::init);
}

} // namespace engine

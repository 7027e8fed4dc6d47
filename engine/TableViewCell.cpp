/*
 * Passes the inherited init to the engine's shared create helper.
 */
#include "engine/TableViewCell.h"

#include "engine/Create.h"

namespace engine {

TableViewCell* TableViewCell::create() {
    return engine::create<TableViewCell>(&TableViewCell::init);
}

} // namespace engine

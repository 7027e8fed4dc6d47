/*
 * Creates empty friend records, which their users fill through the setters.
 */
#include "core/model/FriendModel.h"

#include "engine/Create.h"

FriendModel* FriendModel::create() {
    return engine::create<FriendModel>();
}

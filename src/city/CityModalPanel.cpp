/*
 * Opens the city's modal boxes through the panel manager and gives them a shared gold check and
 * text array.
 */
#include "city/CityModalPanel.h"

#include "core/PlayerInfo.h"
#include "engine/Array.h"
#include "engine/String.h"
#include "ui/PopUpViewManager.h"

bool CityModalPanel::show(int viewId) {
    return panels()->lay(viewId) != nullptr;
}

// A caller only has to stop on false, as the prompt is already up by then.
bool CityModalPanel::goldCovers(int price) {
    if (player()->getGold() >= price) return true;
    panels()->showGoldNotEnough();
    return false;
}

engine::Array* CityModalPanel::textValues(std::initializer_list<std::string> items) {
    engine::Array* array = engine::Array::create();
    for (const std::string& item : items)
        array->addObject(engine::String::create(item));
    return array;
}

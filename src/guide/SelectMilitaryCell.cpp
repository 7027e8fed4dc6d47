/*
 * Turns one entry of the shared adviser array into a page with that adviser's portrait.
 */
#include "guide/SelectMilitaryCell.h"

#include "engine/Create.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "ui/PanelLayout.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"

SelectMilitaryCell* SelectMilitaryCell::create(int index, engine::Array* entries) {
    return engine::create<SelectMilitaryCell>(&SelectMilitaryCell::initView, index, entries);
}

bool SelectMilitaryCell::initView(int index, engine::Array* entries) {
    // The index is the page's place in the array, not the adviser's number, and must lie inside
    // the array or the cell is not created.
    if (!Layer::init() || !entries || index < 0 || index >= static_cast<int>(entries->count())) return false;
    if (!buildLayout(this, {"SelectMilitaryCell",
                            "selectMilitarycell.ccbi",
                            {node(m_pPortrait, "1"),
                             label(m_pLabel, "2", nullptr, {style()->getChatFontSize(), 41})}}))
        return false;
    auto* entry = dynamic_cast<engine::String*>(entries->objectAtIndex(static_cast<unsigned>(index)));
    // An entry "4" leads to playerPic5.png; an object that is not a string counts as adviser 0 and
    // leads to playerPic1.png.
    m_adviser = entry ? entry->intValue() : 0;
    const std::string picture = "logo/player/playerPic" + std::to_string(m_adviser + 1) + ".png";
    if (m_pPortrait) m_pPortrait->initWithFile(ResourcePath::getResourcePath(picture.c_str()));
    return true;
}

/*
 * Works in two steps: initView() builds an empty row and sets the name's font, and updateInfo()
 * fills it from a record, which may be done again with another one.
 */
#include "friends/FriendGeneralInfoSkill.h"

#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "generals/SkillcfgInfo.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"

using namespace engine;

FriendGeneralInfoSkill* FriendGeneralInfoSkill::create(int index, bool flag) {
    return engine::create<FriendGeneralInfoSkill>(&FriendGeneralInfoSkill::initView, index, flag);
}

bool FriendGeneralInfoSkill::initView(int, bool) {
    if (!BaseView::init()) return false;
    using S = FriendGeneralInfoSkill;
    build({"FriendGeneralInfoSkill",
           "FriendGeneralInfoSkill.ccbi",
           {node(this, &S::setlogoSprie, "0"), label(this, &S::setnameText, "1"),
            node(this, &S::setnode, "4")}});
    SystemStyle* style = ::style();
    if (LabelTTF* name = getnameText())
        style->setDefaultFont(name, static_cast<float>(style->getFontSize15()), 28, "FZZhunYuan-M02S");
    return true;
}

void FriendGeneralInfoSkill::updateInfo(SkillcfgInfo* record) {
    if (!record) return;
    if (LabelTTF* name = getnameText()) name->setString(record->getSkillName().c_str());
    Sprite* logo = getlogoSprie();
    // initWithFile() gives the existing sprite a new picture, so the fit to the frame has to
    // follow it. If the picture cannot be loaded, the name is already set and no scaling is done.
    if (!logo || !logo->initWithFile(record->getIconPath())) return;
    fitWidth(logo, getnode());
}

#include "city/TopUI.h"

#include "core/base/StringUtils.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/Value.h"
#include "ui/base/SystemStyle.h"

namespace {
int value(engine::Integer* n) {
    return n ? n->getValue() : 0;
}
} // namespace

TopUI::TopUI(bool) {
    init();
    s_totalModuleWidth = 0;
    const engine::Size win = engine::Director::sharedDirector()->getWinSize();
    m_pUserHead = engine::Sprite::create();
    m_pUserHead->setPosition(engine::Point(50, win.height - 50));
    addChild(m_pUserHead);
    for (int tag = kName; tag <= kProtect; ++tag) {
        engine::LabelTTF* label = engine::LabelTTF::create("", "FZZhunYuan-M02S", 18);
        label->setPosition(engine::Point(100 + 60 * tag, win.height - 30));
        addChild(label, 0, tag);
    }
    m_pGoldLabel = getLabel(kGold);
    m_pCopperLabel = getLabel(kCopper);
    getLabel(kProtect)->setVisible(false);
}

void TopUI::setGlobalScaleByCCNode(engine::Node* node) {
    if (!node) return;
    const engine::Size win = engine::Director::sharedDirector()->getWinSize();
    if (static_cast<float>(s_totalModuleWidth) < win.width) return;
    const engine::Point scale = Singleton<SystemStyle>::instance()->getGlobalScaleSize();
    node->setScaleX(scale.x);
    node->setScaleY(scale.y);
}

engine::LabelTTF* TopUI::getLabel(int tag) const {
    return dynamic_cast<engine::LabelTTF*>(getChildByTag(tag));
}

void TopUI::setText(int tag, const std::string& text) {
    if (engine::LabelTTF* label = getLabel(tag)) label->setString(text.c_str());
}

void TopUI::setName(const char* name) {
    setText(kName, name ? name : "");
}

void TopUI::setLevel(engine::Integer* level) {
    setText(kLevel, StringUtils::intToString(value(level)));
}

void TopUI::setGold(engine::Integer* gold) {
    setText(kGold, StringUtils::intToString(value(gold)));
}

void TopUI::setCopper(engine::Integer* copper) {
    setText(kCopper, StringUtils::intToString(value(copper)));
}

void TopUI::setJianHun(engine::Integer* soul) {
    setText(kSoul, StringUtils::intToString(value(soul)));
}

void TopUI::setVip(engine::Integer* vip) {
    setText(kVip, "V" + StringUtils::intToString(value(vip)));
}

void TopUI::setCamp(engine::Integer* camp) {
    m_camp = value(camp);
}

void TopUI::updataFightPower(int power, bool) {
    m_fightPower = power;
    setText(kFightPower, StringUtils::intToString(power));
}

void TopUI::updataProtectTime(int seconds) {
    m_protectSeconds = seconds;
    engine::LabelTTF* label = getLabel(kProtect);
    label->setVisible(seconds > 0);
    label->setString(StringUtils::formatTime(seconds).c_str());
}

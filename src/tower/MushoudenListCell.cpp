#include "tower/MushoudenListCell.h"

#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"

#include <cstdio>

namespace {
void style(engine::LabelTTF* label, int size, int colour) {
    if (!label) return;
    SystemStyle* s = Singleton<SystemStyle>::instance();
    label->setFontName(SystemStyle::kDefFontName);
    label->setFontSize(static_cast<float>(s->getFontSizeOf(size)));
    s->setColor(label, colour);
}
} // namespace

MushoudenListCell* MushoudenListCell::create() {
    return engine::create<MushoudenListCell>(&MushoudenListCell::init);
}

bool MushoudenListCell::onAssignCCBMemberVariable(engine::Object* target, const char* name,
                                                  engine::Node* node) {
    if (target != this || !name) return false;
    const std::string member = name;
    const auto bind = [&](auto*& slot) {
        using T = std::remove_reference_t<decltype(*slot)>;
        slot = dynamic_cast<T*>(node);
        return slot != nullptr;
    };
    if (member == "scale9Unselected") return bind(scale9Unselected);
    if (member == "scale9Selected") return bind(scale9Selected);
    if (member == "spriteBoss") return bind(spriteBoss);
    if (member == "labelBossName") return bind(labelBossName);
    if (member == "labelFBName") return bind(labelFBName);
    if (member == "labelTimesCount") return bind(labelTimesCount);
    if (member == "spriteBoosSize") return bind(spriteBoosSize);
    return false;
}

bool MushoudenListCell::init() {
    if (!Layer::init()) return false;
    // The members come through onAssignCCBMemberVariable.
    if (!buildLayout(this, {"MushoudenListCell", "MushoudenListCell.ccbi", {}, PanelLayout::Load::Owned}))
        return false;
    style(labelBossName, 19, 26);
    style(labelFBName, 19, 26);
    style(labelTimesCount, 19, 28);
    if (spriteBoosSize) setContentSize(spriteBoosSize->boundingBox().size);
    if (spriteBoss) spriteBoss->setVisible(false);
    setSelected(false);
    return true;
}

void MushoudenListCell::setSelected(bool selected) {
    m_selected = selected;
    if (scale9Unselected) scale9Unselected->setVisible(!selected);
    if (scale9Selected) scale9Selected->setVisible(selected);
}

void MushoudenListCell::setBoss(int generalType) {
    if (labelBossName) {
        labelBossName->setString(
            Singleton<LanguageManager>::instance()->getGeneralNameByType(generalType).c_str());
        if (GeneralConfig* row = Singleton<GeneralConfigList>::instance()->getGeneralFromType(generalType)) {
            SystemStyle* s = Singleton<SystemStyle>::instance();
            s->setColor(labelBossName, s->getQualityDefColor(row->getQuality()));
        }
    }
    if (!spriteBoss) return;
    if (engine::Sprite* picture =
            engine::Sprite::create(Singleton<PathManager>::instance()->getGeneralRecruitFile(generalType))) {
        spriteBoss->setTexture(picture->getTexture());
        spriteBoss->setTextureRect(picture->getTextureRect());
    }
    spriteBoss->setVisible(true);
    const float own = spriteBoss->getContentSize().width;
    if (own > 0) spriteBoss->setScale(getContentSize().width / own);
}

void MushoudenListCell::setFBName(const std::string& name) {
    if (labelFBName) labelFBName->setString(name.c_str());
}

void MushoudenListCell::setTimesCount(int left, int perDay) {
    char text[32];
    std::snprintf(text, sizeof text, "(%d/%d)", left, perDay);
    if (labelTimesCount) labelTimesCount->setString(text);
}

void MushoudenListCell::setEnabled(bool enabled) {
    const unsigned char opacity = enabled ? 255 : 100;
    if (labelBossName) labelBossName->setOpacity(opacity);
    if (spriteBoss) spriteBoss->setOpacity(opacity);
}

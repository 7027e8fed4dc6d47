#include "smithy/StrengEquipAnm.h"

#include "core/Global.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/ScaleTo.h"
#include "engine/Sprite.h"
#include "engine/Value.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/PanelText.h"
#include "ui/base/SystemStyle.h"

using namespace engine;

namespace {
constexpr int kRole = 16;
constexpr int kHeaderColour = 6;
constexpr int kNameQuality = 5;
constexpr float kLineGap = 24;

LabelTTF* styledLabel(const std::string& text, int colour) {
    SystemStyle* style = Singleton<SystemStyle>::instance();
    LabelTTF* label = LabelTTF::create(text.c_str(), SystemStyle::kDefFontName,
                                       static_cast<float>(style->getFontSizeOf(kRole)));
    if (label)
        style->setDefaultFont(label, static_cast<float>(style->getFontSizeOf(kRole)), colour,
                              SystemStyle::kDefFontName);
    return label;
}
} // namespace

StrengEquipAnm* StrengEquipAnm::create(int kind) {
    StrengEquipAnm* popup = engine::create<StrengEquipAnm>(&StrengEquipAnm::initWithKind, kind);
    Layer* guide = Singleton<Global>::instance()->getGuideLayer();
    if (popup && guide) {
        guide->removeChildByTag(kTag, true);
        guide->addChild(popup, 0, kTag);
    }
    return popup;
}

bool StrengEquipAnm::initWithKind(int kind) {
    if (!Layer::init()) return false;
    m_kind = kind;
    setTouchMode(kTouchesOneByOne);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    setPosition(Singleton<Global>::instance()->getScreenCenter());
    return true;
}

void StrengEquipAnm::addFuncFinshed(Object* target, SEL_CallFunc action) {
    m_finish = CallFunc(target, action);
}

void StrengEquipAnm::setSealedBookLogo(int kind) {
    if (!m_pName) {
        m_pName = styledLabel("", 1000 + kNameQuality);
        if (m_pName) addChild(m_pName);
    }
    if (m_pName) {
        m_pName->setString(Singleton<LanguageManager>::instance()->getSealedBookNameByType(kind).c_str());
        m_pName->setPosition(Point(0, 80));
    }
    if (!m_pIcon) {
        m_pIcon = Sprite::create(Singleton<PathManager>::instance()->getSealedBookSkillFilePath(kind));
        if (m_pIcon) {
            m_pIcon->setPosition(Point(0, 30));
            addChild(m_pIcon);
            m_pIcon->runAction(ScaleTo::create(0.2f, 1.2f));
        }
    }
}

void StrengEquipAnm::setBookSkillDesc(Array* skills) {
    for (LabelTTF* line : m_skillLines)
        line->removeFromParentAndCleanup(true);
    m_skillLines.clear();
    float y = -10;
    if (LabelTTF* header = styledLabel(panelText("sealedBookaAttribute"), kHeaderColour)) {
        header->setPosition(Point(0, y));
        addChild(header);
    }
    if (!skills) return;
    LanguageManager* texts = Singleton<LanguageManager>::instance();
    for (Object* o : *skills) {
        auto* id = dynamic_cast<Integer*>(o);
        if (!id) continue;
        y -= kLineGap;
        LabelTTF* line = styledLabel(texts->getSkillNameByType(id->getValue()), kHeaderColour);
        if (!line) continue;
        line->setPosition(Point(0, y));
        addChild(line);
        m_skillLines.push_back(line);
    }
}

bool StrengEquipAnm::ccTouchBegan(Touch*, Event*) {
    RefPtr<StrengEquipAnm> hold(this);
    // With its caller gone nothing else would take it away, and it swallows every touch.
    if (!m_finish.invoke()) removeFromParentAndCleanup(true);
    return true;
}

/*
 * Fills a building's node from its model: layout, picture and name label. The layout is built
 * once, while picture and name are set on each call, so initWithDefenseModel can be called again
 * when the model's level has changed. pictureOf only composes a frame name; the frame itself is
 * looked up during set-up, after the sheet is loaded.
 */
#include "battle/view/DefenseView.h"

#include "battle/rules/DefenseModel.h"
#include "battle/view/BattleFrames.h"
#include "config/GongShiConfig.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"

#include <cstdio>

namespace {
// Draws nothing of its own (what it shows are its children): skipped by the visit when they are too.
[[maybe_unused]] const bool kDefenseViewDrawless = (engine::Node::declareDrawless(typeid(DefenseView)), true);
} // namespace

using namespace engine;

namespace {
constexpr const char* kSheet = "1024_768/battle/defenseBuilding/defenseBuilding.plist";
constexpr int kNameColour = 1011;
} // namespace

DefenseView* DefenseView::create() {
    return engine::create<DefenseView>(&DefenseView::init);
}

std::string DefenseView::pictureOf(int type, int level) {
    GongShiConfig* table = GongShiConfig::create();
    String* prefix = table ? table->getPathTagByFtType(type) : nullptr;
    // A missing table, a missing row and an empty prefix all end in the same empty name, which the
    // set-up takes as no picture.
    if (!prefix || prefix->length() == 0) return "";
    char picture[64];
    std::snprintf(picture, sizeof picture, "%s_%d_%d.png", prefix->getCString(),
                  Singleton<PathManager>::instance()->getFtResourcesLevel(level), 2);
    return picture;
}

void DefenseView::initWithDefenseModel(DefenseModel* model) {
    if (!model) return;
    // Having children is the mark of a built layout, so a child added before the first call would
    // keep the layout from being built.
    if (getChildrenCount() == 0)
        buildLayout(this,
                    {"DefenseView",
                     "defense_view.ccbi",
                     {node(m_pSpriteTrap, "1"), node(m_pSpriteEffect, "2"), node(m_pSpriteAttackEffect, "3"),
                      label(m_pLabelName, "4"), node(m_pNodeFirePos, "5"), node(m_pNodeBlood, "6")},
                     PanelLayout::Load::Plain,
                     PanelLayout::Attach::Add});
    // Has to come before the lookup below, which finds only frames already in the cache.
    BattleFrames::loadSheet(kSheet);
    // The name is kept even if no frame carries it; the sprite then keeps what it showed before.
    m_pictureName = pictureOf(model->getSoldierType(), model->getSoldierLevel());
    if (m_pSpriteTrap) {
        // A type without a picture row names no frame, so nothing is looked up for it.
        if (SpriteFrame* frame =
                m_pictureName.empty()
                    ? nullptr
                    : SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(m_pictureName))
            m_pSpriteTrap->setDisplayFrame(frame);
        else
            engine::log("DefenseView: no picture for building type %d", model->getSoldierType());
    }
    char key[32];
    std::snprintf(key, sizeof key, "soldiersName%d", model->getSoldierType());
    const std::string name = texts()->getCCStringByKeyChar(key, nullptr, nullptr);
    if (m_pLabelName) {
        // The leading :: is needed, since the local variable hides the function of the same name.
        SystemStyle* style = ::style();
        style->setDefaultFont(m_pLabelName, static_cast<float>(style->getFontSize24()), kNameColour,
                              SystemStyle::kDefFontName);
        char text[160];
        std::snprintf(text, sizeof text, "%s LV.%d", name.c_str(), model->getSoldierLevel());
        m_pLabelName->setString(text);
    }
    if (m_pSpriteEffect) m_pSpriteEffect->setVisible(false);
}

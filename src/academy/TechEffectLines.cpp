/*
 * Turns a technology item into text, bars and a level mark inside nodes that a host panel owns.
 * draw picks the branch by the item's type, and each branch hides the other node before filling
 * its own. Soldier and machine figures come from the level table loaded in the constructor,
 * interior figures and the mark's cap from the shared AcademyTable. The bars are kept between
 * calls so that the next drawing can replace them; the labels are found by tag each time.
 */
#include "academy/TechEffectLines.h"

#include "config/AcademyTable.h"
#include "core/model/AcademyItemModel.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelText.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomProgressBar.h"

#include <algorithm>

using namespace engine;

namespace {
LabelTTF* labelAt(Node* parent, int tag) {
    // A missing tag and a child that is not a label both give null, so setText and styleLines skip
    // that line and still handle the others.
    return parent ? dynamic_cast<LabelTTF*>(parent->getChildByTag(tag)) : nullptr;
}
void setText(Node* parent, int tag, const std::string& text) {
    if (LabelTTF* label = labelAt(parent, tag)) label->setString(text.c_str());
}
} // namespace

bool TechEffectLines::loadSheets() {
    // Stops at the first sheet that fails; a sheet added before it stays in the frame cache.
    for (const char* sheet : {"icon.plist", "component.plist"}) {
        const char* path = Singleton<PathManager>::instance()->getPListFilePath(sheet);
        if (!path || !SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(path)) return false;
    }
    return true;
}

void TechEffectLines::styleLines(Node* soldiers, Node* interior, int soldierColour) {
    SystemStyle* style = ::style();
    const float size = static_cast<float>(style->getFontSize15());
    for (int tag = 4; tag <= 9; ++tag)
        if (LabelTTF* line = labelAt(interior, tag))
            style->setDefaultFont(line, size, 26, SystemStyle::kDefFontName);
    // Starts at 7 because tags 4 to 6 of the soldier node are the frames drawSoldier sizes its
    // bars by, not texts.
    for (int tag = 7; tag <= 9; ++tag)
        if (LabelTTF* line = labelAt(soldiers, tag))
            style->setDefaultFont(line, size, soldierColour, SystemStyle::kDefFontName);
}

TechEffectLines::TechEffectLines() {
    m_table.loadDataFromTable();
}

std::string TechEffectLines::soldierLine(const std::string& caption, int value, int next) {
    std::string out = caption + std::to_string(value);
    // Subtracted in 64 bits because the difference of two ints can overflow. Value 120 and next
    // 135 give "120+15"; next 120 or 110 gives plain "120".
    const long long gain = static_cast<long long>(next) - value;
    if (gain >= 1) out += "+" + std::to_string(gain);
    return out;
}

std::string TechEffectLines::percent(float effect) {
    const float scaled = effect * 100.0f;
    // Converting a float outside the int range is undefined, so the value is clamped first; the
    // upper bound is the largest float below 2 to the power 31. The self-comparison below fails
    // only for NaN, which prints as "0%". An effect of 0.057 scales to about 5.7 and prints "5%".
    const float clamped = std::clamp(scaled, -2147483648.0f, 2147483520.0f);
    return std::to_string(static_cast<int>(clamped == clamped ? clamped : 0)) + "%";
}

std::string TechEffectLines::levelURL(int level) {
    return "Level2_" + std::to_string(level) + ".png";
}

int TechEffectLines::shownLevel(const AcademyItemModel* item) {
    // The cap comes from the academy table by type and id, not from m_table. An item at level 12
    // in a tree that ends at 10 shows 10.
    const int max = Singleton<AcademyTable>::instance()->getMaxLevel(item->getType(), item->getId());
    return std::min(item->getCurLevel(), max);
}

void TechEffectLines::setLevelMark(const AcademyItemModel* item, Sprite* mark) {
    // A negative level returns early and leaves the mark's present picture in place.
    if (!item || !mark || item->getCurLevel() < 0) return;
    showFrame(mark, levelURL(shownLevel(item)));
    mark->setAnchorPoint(Point(0, 0));
}

void TechEffectLines::draw(const AcademyItemModel* item, Node* soldiers, Node* interior, bool machineMaxFix) {
    if (!item) return;
    // An item of another type matches neither branch: nothing is drawn and both nodes keep their
    // visibility. The maximum fix is passed on for machines only; a direct call to
    // drawSoldierLines passes it on unchecked.
    if (item->getType() == kTechInterior)
        drawInteriorLines(item, soldiers, interior);
    else if (item->getType() == kTechSoldier || item->getType() == kTechMachine)
        drawSoldierLines(item, soldiers, interior, machineMaxFix && item->getType() == kTechMachine);
}

void TechEffectLines::drawSoldierLines(const AcademyItemModel* item, Node* soldiers, Node* interior,
                                       bool machineMaxFix) {
    if (!item) return;
    if (interior) interior->setVisible(false);
    if (soldiers) soldiers->setVisible(true);
    drawSoldier(item, soldiers, machineMaxFix);
}

void TechEffectLines::drawInteriorLines(const AcademyItemModel* item, Node* soldiers, Node* interior) {
    if (!item) return;
    if (soldiers) soldiers->setVisible(false);
    if (interior) interior->setVisible(true);
    drawInterior(item, interior);
}

void TechEffectLines::drawSoldier(const AcademyItemModel* item, Node* soldiers, bool machineMaxFix) {
    if (!soldiers) return;
    const int id = item->getId();
    const int highest = m_table.getMaxLevel(id);
    const int level = item->getCurLevel();
    // At the highest level this gives the same level again, so the gain is 0 and no "+gain"
    // appears: level 10 of 10 looks up 10 twice.
    const int nextLevel = std::min(ReplyNumber::add(level, 1), highest);
    // Stands in for a row that a lookup does not find. It must live as long as c, t and n, which
    // may refer to it.
    const tagSOLDIERSLEVELSIMPLEINFO none;
    auto cur = m_table.getInfoByIDAndLevel(id, level);
    auto top = m_table.getInfoByIDAndLevel(id, highest);
    auto next = m_table.getInfoByIDAndLevel(id, nextLevel);
    const tagSOLDIERSLEVELSIMPLEINFO& c = cur ? *cur : none;
    const tagSOLDIERSLEVELSIMPLEINFO& t = top ? *top : none;
    const tagSOLDIERSLEVELSIMPLEINFO& n = next ? *next : none;
    struct Line {
        const char* key;
        int value, next, top;
        int frameTag, textTag;
    };
    // The order fixes the index in m_bars and so in bar(): 0 attack, 1 life, 2 defence. Each text
    // tag is its frame tag plus 3. With machineMaxFix, a top defence of 0 or less reaches the bar
    // as 1, while the value and the next value stay as they are.
    const Line lines[3] = {
        {"academyAttack", c.attack, n.attack, t.attack, 6, 9},
        {"academyLife", c.life, n.life, t.life, 4, 7},
        {"academyDef", c.defense, n.defense, machineMaxFix && t.defense <= 0 ? 1 : t.defense, 5, 8},
    };
    Node* holder = soldiers->getChildByTag(10);
    for (int i = 0; i < 3; ++i) {
        const Line& line = lines[i];
        setText(soldiers, line.textTag, soldierLine(panelText(line.key), line.value, line.next));
        // The old bar goes first, or repeated drawing would stack bars in the holder. Clearing the
        // pointer afterwards means bar() returns null if no new bar is placed.
        if (m_bars[i] && m_bars[i]->getParent()) m_bars[i]->removeFromParentAndCleanup(true);
        m_bars[i] = nullptr;
        Node* frame = soldiers->getChildByTag(line.frameTag);
        XCustomProgressBar* bar = XCustomProgressBar::create(
            static_cast<float>(line.value), static_cast<float>(line.next), static_cast<float>(line.top),
            frame ? frame->getContentSize().width : 0, 2, nullptr);
        if (!bar || !holder) continue;
        bar->setAnchorPoint(Point(0, 0));
        if (frame) bar->setPosition(frame->getPosition());
        holder->addChild(bar);
        m_bars[i] = bar;
    }
}

void TechEffectLines::drawInterior(const AcademyItemModel* item, Node* interior) {
    if (!interior) return;
    AcademyTable* table = Singleton<AcademyTable>::instance();
    const int id = item->getId();
    const int level = item->getCurLevel();
    // Capped for the percentage only. At level 10 of 10 the caption below reads 11 while the
    // percentage is still that of level 10. That caption adds 1 in 64 bits, so the largest int
    // does not overflow.
    const int nextLevel = std::min(ReplyNumber::add(level, 1), table->getMaxLevel(kTechInterior, id));
    setText(interior, 4, panelText("shuyuanneizhengxiaoguo"));
    setText(interior, 5, panelText("intereffectDes" + std::to_string(id)));
    setText(interior, 6, panelText("shuyuanneizhengDQxiaoguo", {std::to_string(level)}));
    setText(interior, 7, percent(table->getInterTechByIDAddLevel(id, level).interEffect));
    setText(interior, 8,
            panelText("shuyuanneizhengXJxiaoguo", {std::to_string(static_cast<long long>(level) + 1)}));
    setText(interior, 9, percent(table->getInterTechByIDAddLevel(id, nextLevel).interEffect));
}

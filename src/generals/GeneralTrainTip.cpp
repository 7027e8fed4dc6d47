/*
 * Fills a small popup that explains one stat of one general. The panel is created and its layout
 * bound first; setInfo then reads the general's value, his position and his skill's hurt value
 * from the configuration, and hands them to linesOf, which picks text keys and formats numbers
 * without touching a label. setInfo puts the result into the labels in the same order and sets the
 * stat's name and icon. The formatting helpers turn a missing factor into 0, so a tip without its
 * configuration row still shows. The touch that began on the popup removes it when it ends.
 */
#include "generals/GeneralTrainTip.h"

#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "config/SkillCfg.h"
#include "core/model/GeneralModel.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TouchDispatcher.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"

#include <cstdio>

using namespace engine;

namespace {
// A null row counts as factor 0: the products in linesOf then come out as 0, and the speed effects
// shrink to their base.
float factor(Dictionary* row, const char* key) {
    return row ? row->valueForKey(key)->floatValue() : 0.0f;
}

std::string decimal(int value) {
    return std::to_string(value);
}

// A float as the language table's float placeholders show it: at most two decimals, no trailing zeros.
std::string shortFloat(float value) {
    char text[32];
    // The %g format drops trailing zeros, so 12.50 reads "12.5". It keeps six significant digits
    // and does not limit decimals itself; the two-decimal limit comes from cents, applied by the
    // callers.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// Scales up, drops the rest through an integer and scales back: 0.1833 becomes 18.33, then 18,
// then 0.18.
float cents(float value) {
    return static_cast<float>(ReplyNumber::toInt(value * 100.0f)) / 100.0f;
}
} // namespace

GeneralTrainTip* GeneralTrainTip::create() {
    return engine::create<GeneralTrainTip>(&GeneralTrainTip::initView);
}

bool GeneralTrainTip::initView() {
    if (!BaseView::init()) return false;
    // The sheet of the legion technology pictures the tip shows.
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("legionInfo.plist"));
    setTouchMode(engine::kTouchesOneByOne);
    setTouchPriority(-65535);
    setTouchEnabled(true);
    // The nodes "5", "6" and "7" become m_lines 0 to 2, the order in which linesOf returns its
    // lines. A layout that cannot be built makes the whole init fail.
    return build({"GeneralTrainTip",
                  "GeneralTrainTip.ccbi",
                  {node(m_pIcon, "2"), label(m_pName, "3", nullptr, {16, 45}), node(m_pIconBox, "4"),
                   label(m_lines[0], "5", nullptr, {14, 26}), label(m_lines[1], "6", nullptr, {14, 26}),
                   label(m_lines[2], "7", nullptr, {14, 26})}}) != nullptr;
}

void GeneralTrainTip::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}

// Claims the touch wherever it lands, because the closing is done in ccTouchEnded, which follows a
// claimed touch.
bool GeneralTrainTip::ccTouchBegan(Touch*, Event*) {
    return true;
}

void GeneralTrainTip::ccTouchEnded(Touch*, Event*) {
    // Removal may release the last reference to this object, so no member may be used after it.
    removeFromParentAndCleanup(true);
}

// The effect rises with the value but flattens towards max + base. With max 0.4, rate 0.01, value
// 50 and base 0.05 it is 0.4 × 0.5 ÷ 1.5 + 0.05 = 0.1833, cut to 0.18.
float GeneralTrainTip::speedEffect(float max, float rate, int value, float base) {
    const float v = static_cast<float>(value);
    return cents(max * rate * v / (1.0f + rate * v) + base);
}

// The stats and the positions are numbered differently: the extra line goes to position 1 for
// force, 4 for wit, 2 for leader and 3 for speed. An unknown mode returns an empty list.
std::vector<GeneralTrainTip::Line> GeneralTrainTip::linesOf(int mode, int value, int position, int hurt,
                                                            Dictionary* row) {
    std::vector<Line> lines;
    const float v = static_cast<float>(value);
    switch (mode) {
    case 1:
        lines.push_back({"forceTip1", {}});
        lines.push_back({"forceTip2", {decimal(ReplyNumber::toInt(v * factor(row, "a")))}});
        // The cast drops the fraction: a value of 600 gives 3.6 and shows 3, and a value of 166 or
        // less shows 0.
        if (position == 1) lines.push_back({"forceTip3", {decimal(static_cast<int>(v * 0.006f))}});
        break;
    case 2:
        lines.push_back({"witTip1", {}});
        // The product is taken in 64 bits because it can exceed an int: 50000 × 50000 is already
        // 2500000000. It becomes a float only for the multiplication by the factor.
        lines.push_back({"witTip2",
                         {decimal(ReplyNumber::toInt(
                             static_cast<float>(static_cast<long long>(hurt) * value) * factor(row, "s")))}});
        if (position == 4) lines.push_back({"witTip3", {decimal(static_cast<int>(v * 0.015f))}});
        break;
    case 3:
        lines.push_back({"leaderTip1", {}});
        lines.push_back({"leaderTip2",
                         {shortFloat(v), shortFloat(static_cast<float>(
                                             ReplyNumber::toInt(v * factor(row, "b") * 100.0f)))}});
        // The leader's extra line has always used the wit line's text.
        if (position == 2) lines.push_back({"witTip3", {decimal(static_cast<int>(v * 0.008f))}});
        break;
    case 4:
        lines.push_back({"speedTip1", {}});
        lines.push_back(
            {"speedTip2",
             {shortFloat(speedEffect(factor(row, "MaxC"), factor(row, "Crt"), value, 0.05f)),
              shortFloat(speedEffect(factor(row, "MaxD"), factor(row, "Dod"), value, 0.5f)),
              shortFloat(speedEffect(factor(row, "MaxCdmg"), factor(row, "Cdmg"), value, 0.03f))}});
        if (position == 3) lines.push_back({"speedTip3", {shortFloat(cents(v * 0.01f) * 100.0f)}});
        break;
    default:
        break;
    }
    return lines;
}

LabelTTF* GeneralTrainTip::getLine(int n) const {
    return n >= 1 && n <= 3 ? m_lines[static_cast<std::size_t>(n - 1)] : nullptr;
}

void GeneralTrainTip::setInfo(int mode, GeneralModel* general) {
    // The range check also protects the index mode - 1 into the values below. A rejected call
    // leaves the labels as they were.
    if (!general || mode < 1 || mode > 4) return;
    GeneralConfig* row =
        Singleton<GeneralConfigList>::instance()->getGeneralFromType(general->getGeneralType());
    // Without a configuration row, position 0 matches no stat, so the extra line is left out, and
    // hurt 0 makes the wit effect 0.
    const int position = row ? row->getWorkPos() : 0;
    const int hurt = row ? Singleton<SkillCfg>::instance()->getGeneralSkillHurt(row->getSkillAID()) : 0;
    // The order must follow the mode numbers: force, wit, leader, speed.
    const int values[] = {general->getForceValue(), general->getWitvalue(), general->getLeaderValue(),
                          general->getSpeedValue()};
    const std::vector<Line> lines =
        linesOf(mode, values[mode - 1], position, hurt,
                Singleton<GeneralConfigList>::instance()->getTrainTipDataByTag(mode));
    for (std::size_t i = 0; i < lines.size() && i < m_lines.size(); ++i) {
        if (!m_lines[i]) continue;
        std::vector<std::string> values = lines[i].values;
        std::string shown;
        // The number of values selects the call, since the values are passed as a written-out
        // list. The default branch reads three, which linesOf supplies for the speed effects; a
        // line with more would need its own case.
        switch (values.size()) {
        case 0:
            shown = text(lines[i].key);
            break;
        case 1:
            shown = text(lines[i].key, {values[0]});
            break;
        case 2:
            shown = text(lines[i].key, {values[0], values[1]});
            break;
        default:
            shown = text(lines[i].key, {values[0], values[1], values[2]});
            break;
        }
        m_lines[i]->setString(shown.c_str());
    }
    if (m_pName) m_pName->setString(text("addProperty" + std::to_string(mode)).c_str());
    if (m_pIcon) {
        showFrame(m_pIcon, "legionTech_" + std::to_string(mode) + ".png");
        fitWidth(m_pIcon, m_pIconBox);
    }
}

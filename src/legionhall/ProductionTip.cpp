/*
 * Builds a modal overlay with two caption and value pairs, the product's name and its production
 * time, and removes itself when a touch ends. The name is looked up in the award table; the time
 * is formatted from the seconds handed in.
 */
#include "legionhall/ProductionTip.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "core/base/StringUtils.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "ui/PanelLayout.h"

using namespace engine;

ProductionTip* ProductionTip::create(int awardClass, int awardType, int, int seconds) {
    return engine::create<ProductionTip>(
        [=](ProductionTip* tip) { return tip->init(awardClass, awardType, seconds); });
}

bool ProductionTip::init(int awardClass, int awardType, int seconds) {
    if (!BaseView::init()) return false;
    setPanelTouch(PanelTouchMode::Modal);
    if (!build({"ProductionTip",
                "ProductionTip.ccbi",
                {label(m_pLabels[0], "1", "statePro", {15, 26}), label(m_pLabels[1], "2", nullptr, {15, 28}),
                 label(m_pLabels[2], "3", "proTime", {15, 26}), label(m_pLabels[3], "4", nullptr, {15, 28}),
                 label(m_pLabels[4], "5", "proTipdes3", {15, 28})}}))
        return false;
    // An unknown award gives an empty name, and the panel still opens with the time.
    AwardConfig* award = goods()->getAwardConfigByClassAndType(awardClass, awardType);
    const struct {
        LabelTTF* value;
        LabelTTF* caption;
        std::string text;
    } pairs[] = {{m_pLabels[1], m_pLabels[0], award ? award->getAwardName() : std::string()},
                 {m_pLabels[3], m_pLabels[2], StringUtils::formatTime(seconds)}};
    for (const auto& p : pairs) {
        if (!p.value) continue;
        p.value->setString(p.text.c_str());
        // Set by the caption's measured width, so the value follows a longer or shorter text: a
        // caption at x 20 that is 60 wide puts it at x 80.
        if (p.caption)
            p.value->setPosition(p.caption->getPosition() + Point(p.caption->getContentSize().width, 0));
    }
    return true;
}

void ProductionTip::ccTouchEnded(Touch*, Event*) {
    removeFromParentAndCleanup(true);
}

void ProductionTip::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}

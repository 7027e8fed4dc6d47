/*
 * Shows the battle's toasts: the centre and message forms both end in showTip, which turns away an
 * empty text and has the factory run initTip with the battle's own sheet and plate.
 */
#include "battle/hud/BattleCustomTip.h"

#include "core/Global.h"
#include "engine/Create.h"
#include "resources/LanguageManager.h"
#include "ui/base/ResourcePath.h"

#include <string>

BattleCustomTip* BattleCustomTip::showTip(const char* text, const engine::Point& point, float fadeTime,
                                          int fontSize) {
    if (!text || !*text) return nullptr;
    return engine::create<BattleCustomTip>(&BattleCustomTip::initTip, text, point, fadeTime, fontSize);
}

BattleCustomTip* BattleCustomTip::showCentreTip(const std::string& text) {
    return showTip(text.c_str(), global()->getScreenCenter(), 0.2f, 0);
}

BattleCustomTip* BattleCustomTip::showMessageTip(engine::Dictionary* reply) {
    // A null reply, or a message that is not a dictionary, becomes null here. The text lookup is
    // still made, and an empty result shows no toast.
    auto* message = reply ? dynamic_cast<engine::Dictionary*>(reply->objectForKey("message")) : nullptr;
    const std::string text = texts()->getMessageByServerMsg(message, nullptr, nullptr);
    return showCentreTip(text);
}

bool BattleCustomTip::initTip(const char* text, const engine::Point& point, float fadeTime, int fontSize) {
    return initTipOn(text, point, fadeTime, fontSize, ResourcePath::getResourcePath(kSheet), kPlate, false);
}

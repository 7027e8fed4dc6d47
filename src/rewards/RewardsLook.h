// What the reward games' panels share: their label style, integer reads of reply and table entries, the
// currency setters by kind, the ten-thousand count text and the centre toast. Main thread only.
#pragma once

#include "core/PlayerInfo.h"
#include "core/base/StringUtils.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/ReplyNumber.h"
#include "ui/PanelText.h"
#include "ui/base/SystemStyle.h"

#include <string>

namespace rewards_look {

// The default face at the device size of a nominal size, in a colour id of the style sheet.
inline void style(engine::LabelTTF* label, int size, int colour) {
    SystemStyle* s = ::style();
    if (label)
        s->setDefaultFont(label, static_cast<float>(s->getFontSizeOf(size)), colour,
                          SystemStyle::kDefFontName);
}

inline void show(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text.c_str());
}

inline engine::Dictionary* dictOf(engine::Dictionary* d, const std::string& key) {
    return d ? dynamic_cast<engine::Dictionary*>(d->objectForKey(key)) : nullptr;
}

// An array's entry as an integer (a text or an integer value); 0 outside the array.
inline int intAt(engine::Array* a, int i) {
    if (!a || i < 0 || i >= static_cast<int>(a->count())) return 0;
    engine::Object* o = a->objectAtIndex(static_cast<unsigned int>(i));
    if (auto* text = dynamic_cast<engine::String*>(o)) return ReplyNumber::intOf(text);
    if (auto* number = dynamic_cast<engine::Integer*>(o)) return number->getValue();
    return 0;
}

// Sets the player's balance of a currency kind (1 gold, 2 JCoin, 3 copper, 4 Mcoin, 8 Scoin); false for
// any other kind, which changes nothing.
inline bool setCurrency(int kind, int total) {
    PlayerInfo* player = ::player();
    switch (kind) {
    case 1:
        player->setGold(total);
        return true;
    case 2:
        player->setJCoin(total);
        return true;
    case 3:
        player->setCopper(total);
        return true;
    case 4:
        player->setMcoin(total);
        return true;
    case 8:
        player->setScoin(total);
        return true;
    default:
        return false;
    }
}

// "x" and a currency count: from 10000 on in ten-thousands ("x2.5" and the text of "TenThousand").
inline std::string tenThousandText(float count) {
    if (count >= 10000) return "x" + StringUtils::floatToString(count / 10000) + panelText("TenThousand");
    return "x" + StringUtils::floatToString(count);
}

} // namespace rewards_look

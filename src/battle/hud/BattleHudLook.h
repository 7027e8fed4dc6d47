// BattleHudLook: what the battle HUD's bars share: the outlined name and green number styles, a level
// in a bitmap-font label, a camp flag by frame, a portrait by picture file and a power bar in its node.
// Every call is a no-op on a member the layout did not bind. Main thread only.
#pragma once

namespace engine {
class LabelBMFont;
class LabelTTF;
class Node;
class Sprite;
} // namespace engine
class KWProgressBarEx;

class BattleHudLook {
public:
    // The battle sheet "battle_ui.plist" the bars and buttons take their frames from.
    static void loadBattleSheet();
    // The style's size of a nominal size (the platform's offset added); points below it (the phone's
    // smaller bars) stay points.
    static float sizeOf(float nominal);
    // At the style's size of nominal, fill (255, 243, 140), outline (56, 22, 0).
    static void nameStyle(engine::LabelTTF* label, float nominal);
    // Fill (118, 253, 119), outline (0, 34, 32).
    static void greenStyle(engine::LabelTTF* label, float nominal);
    static void setLevel(engine::LabelBMFont* label, int level);
    // Name and level; the flag takes the camp's frame when camp > 0 or always, and with showFlag it is
    // also made visible.
    static void fillPlayer(engine::LabelTTF* nameLabel, engine::LabelBMFont* levelLabel, engine::Sprite* flag,
                           const char* name, int level, int camp, bool always, bool showFlag);
    // "icon_country%d.png" of camp from the sprite-frame cache.
    static void setCountry(engine::Sprite* flag, int camp);
    // The picture file, or nothing shown for an empty name or a file that does not read.
    static void setLogo(engine::Sprite* portrait, const char* file);
    // A portrait sprite made a child of holder (null holder: not added).
    static engine::Sprite* makeLogo(engine::Node* holder);
    // A power bar of the holder's size with its glows, a child of the holder; null without holder.
    static KWProgressBarEx* powerBar(engine::Node* holder, const char* bar, const char* trail,
                                     bool fromRight);
    // A bar of one picture, a child of the holder.
    static KWProgressBarEx* plainBar(engine::Node* holder, const char* bar, bool fromRight);
};

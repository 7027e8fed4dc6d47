/*
 * Gives the battle HUD its shared look: text styles, player name plates, flags, portraits and
 * power bars. The functions keep no state of their own and work on nodes the caller passes in. The
 * flag, portrait, level and bar helpers accept a null node, so a layout that lacks a part needs no
 * check at the call.
 */
#include "battle/hud/BattleHudLook.h"

#include "battle/hud/KWProgressBarEx.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/base/SystemStyle.h"

#include <string>

namespace {
constexpr float kOutline = 3;
constexpr float kShadow = 2;
} // namespace

void BattleHudLook::loadBattleSheet() {
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("battle_ui.plist"));
}

// With a platform offset of 2, a nominal 20 becomes 22; a fraction in the nominal size is kept.
float BattleHudLook::sizeOf(float nominal) {
    // The platform's offset is the style's size of nominal size 0.
    return nominal + static_cast<float>(style()->getFontSizeOf(0));
}

void BattleHudLook::nameStyle(engine::LabelTTF* label, float nominal) {
    style()->setDefaultFontEx(label, sizeOf(nominal), engine::Color3B(255, 243, 140),
                              engine::Color3B(56, 22, 0), kOutline, kShadow, SystemStyle::kDefFontName);
}

void BattleHudLook::greenStyle(engine::LabelTTF* label, float nominal) {
    style()->setDefaultFontEx(label, sizeOf(nominal), engine::Color3B(118, 253, 119),
                              engine::Color3B(0, 34, 32), kOutline, kShadow, SystemStyle::kDefFontName);
}

void BattleHudLook::setLevel(engine::LabelBMFont* label, int level) {
    if (label) label->setString(std::to_string(level).c_str());
}

// Name and level are written whatever the camp is. The flag changes only for a camp above 0,
// unless always is set, in which case camp 0 asks for icon_country0.png. With showFlag false the
// flag's visibility stays as it was.
void BattleHudLook::fillPlayer(engine::LabelTTF* nameLabel, engine::LabelBMFont* levelLabel,
                               engine::Sprite* flag, const char* name, int level, int camp, bool always,
                               bool showFlag) {
    if (nameLabel) nameLabel->setString(name ? name : "");
    setLevel(levelLabel, level);
    if (!flag || (!always && camp <= 0)) return;
    if (showFlag) flag->setVisible(true);
    setCountry(flag, camp);
}

void BattleHudLook::setCountry(engine::Sprite* flag, int camp) {
    if (!flag) return;
    const std::string name = "icon_country" + std::to_string(camp) + ".png";
    showFrame(flag, name);
}

void BattleHudLook::setLogo(engine::Sprite* portrait, const char* file) {
    if (!portrait) return;
    engine::Texture2D* picture =
        file && *file ? engine::TextureCache::sharedTextureCache()->addImage(file) : nullptr;
    // No path, an empty path and a picture that fails to load all hide the portrait, so the
    // picture of an earlier player can't remain on screen.
    if (!picture) {
        portrait->setVisible(false);
        return;
    }
    portrait->initWithTexture(picture);
    // An earlier call may have hidden the sprite, so success has to show it again.
    portrait->setVisible(true);
}

// The portrait starts empty at the middle of the holder, to be filled by setLogo. Without a holder
// it is returned with no parent, and the caller has to add it to a node.
engine::Sprite* BattleHudLook::makeLogo(engine::Node* holder) {
    engine::Sprite* portrait = engine::Sprite::create();
    if (holder) {
        const engine::Size size = holder->getContentSize();
        portrait->setPosition(engine::Point(size.width / 2, size.height / 2));
        holder->addChild(portrait);
    }
    return portrait;
}

KWProgressBarEx* BattleHudLook::powerBar(engine::Node* holder, const char* bar, const char* trail,
                                         bool fromRight) {
    if (!holder) return nullptr;
    KWProgressBarEx* power = KWProgressBarEx::create();
    // The bar takes its size from the holder and is added only once it has been set up; on failure
    // the holder is left unchanged and the caller gets null.
    if (!power->initWithStyleAndSize(bar, trail, holder->getContentSize(), fromRight)) return nullptr;
    power->setBarAni();
    holder->addChild(power);
    return power;
}

// Follows the same steps as powerBar, but without a trail picture and without the setBarAni call.
KWProgressBarEx* BattleHudLook::plainBar(engine::Node* holder, const char* bar, bool fromRight) {
    if (!holder) return nullptr;
    KWProgressBarEx* plain = KWProgressBarEx::create();
    if (!plain->initWithStyleAndSize(bar, holder->getContentSize(), fromRight)) return nullptr;
    holder->addChild(plain);
    return plain;
}

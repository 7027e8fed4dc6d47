/*
 * Lays out a bullet and a wrapped label in a node whose height follows the text, so that a caller
 * can stack such cells by their content size.
 */
#include "core/views/GeneralTipCell.h"

#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"
#include "ui/base/SystemStyle.h"

using namespace engine;

namespace {
constexpr DEFCOLOR kTextColour = 28;
constexpr const char* kTipFont = SystemStyle::kDefFontName;
} // namespace

GeneralTipCell* GeneralTipCell::create(const std::string& text, float width) {
    return engine::create<GeneralTipCell>(&GeneralTipCell::initCell, text, width);
}

bool GeneralTipCell::initCell(const std::string& text, float width) {
    if (!Node::init()) return false;
    const std::string sheet = Singleton<PathManager>::instance()->getComponentSkinFile();
    if (!SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet)) return false;
    Sprite* bullet = Sprite::createWithSpriteFrameName("promptItemBg.png");
    if (!bullet) return false;
    const Size b = bullet->getContentSize();

    SystemStyle* style = ::style();
    LabelTTF* label = LabelTTF::create("", style->getDefaultFont(), 12);
    if (!label) return false;
    style->setDefaultFont(label, static_cast<float>(style->getFontSize15()), kTextColour, kTipFont);
    // Width is fixed and a height of 0 lets the label grow with its lines: a cell 520 wide with a
    // bullet of 20 leaves 520 - 20 - 10 = 490 for the text.
    label->setDimensions(Size(width - b.width - kBulletGap, 0));
    label->setString(text.c_str());
    label->ignoreAnchorPointForPosition(false);
    label->setAnchorPoint(Point(0, 0));
    label->setPositionX(b.width + kBulletGap);

    // Read only after font, width and text are set, since each of them changes the wrapped height.
    const float labelHeight = label->getContentSize().height;
    setContentSize(Size(width, labelHeight));
    addChild(label);
    // Measured from the label's top, so the bullet stays at the first line however many follow:
    // with a label 40 high and a bullet of 16 its centre is at 29, its top 3 points below the
    // label's.
    bullet->setPosition(Point(b.width * 0.5f, labelHeight - b.height * 0.5f - 3));
    addChild(bullet);
    return true;
}

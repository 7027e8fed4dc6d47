/*
 * Stacks paragraphs into a scrolling block, frames it and centres it in a parent or in the window.
 * showTextTip first has initTip build everything, because the frame's height depends on the
 * wrapped text and the centring depends on the frame. Once attached, the tip lives until the end
 * of a touch it has claimed removes it.
 */
#include "core/views/GeneralTextTip.h"

#include "core/views/GeneralTipCell.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "resources/PathManager.h"
#include "widgets/XScale9Sprite.h"
#include "widgets/XScrollView.h"

#include <algorithm>

using namespace engine;

void GeneralTextTip::showTextTip(Array* lines, const Size& size, Node* parent) {
    GeneralTextTip* tip = engine::create<GeneralTextTip>(&GeneralTextTip::initTip, lines, size);
    if (!tip) return;
    tip->setTouchEnabled(true);
    // The position is the tip's lower left corner: a tip 600 wide in an area 960 wide starts at x
    // = 180.
    const Size own = tip->getContentSize();
    if (parent) {
        const Size area = parent->getContentSize();
        tip->setPosition(Point((area.width - own.width) * 0.5f, (area.height - own.height) * 0.5f));
        parent->addChild(tip);
        return;
    }
    Scene* scene = Director::sharedDirector()->getRunningScene();
    if (!scene) return;
    const Size win = Director::sharedDirector()->getWinSize();
    tip->setPosition(Point((win.width - own.width) * 0.5f, (win.height - own.height) * 0.5f));
    scene->addChild(tip);
}

bool GeneralTextTip::initTip(Array* lines, const Size& size) {
    if (!lines || lines->count() == 0) return false;
    // The single-touch handlers below are called only in this mode.
    setTouchMode(kTouchesOneByOne);
    setTouchPriority(kTouchPriority);
    // A width of 300 becomes 400, 900 becomes 600, and 0 also gives 600. The height has no such
    // limits.
    const float width = size.width > 0 ? std::clamp(size.width, kMinWidth, kMaxWidth) : kMaxWidth;
    const float height = size.height > 0 ? size.height : kDefaultHeight;

    const std::string sheet = Singleton<PathManager>::instance()->getComponentSkinFile();
    if (!SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet)) return false;

    XScale9Sprite* background = XScale9Sprite::createWithSpriteFrameName("transparentTipBg.png");
    if (!background) return false;
    background->ignoreAnchorPointForPosition(false);
    background->setAnchorPoint(Point(0, 0));
    addChild(background);

    const float inner = width - 2 * kMargin;
    Layer* content = Layer::create();
    float y = 0;
    // Built from the last paragraph to the first, because y grows upwards and the first must end
    // on top. The test comes before the decrement, so the unsigned index runs from count - 1 down
    // to 0 and stops there.
    for (unsigned int i = lines->count(); i-- > 0;) {
        auto* text = dynamic_cast<String*>(lines->objectAtIndex(i));
        // An entry that is not an engine string still takes its place, as an empty paragraph.
        GeneralTipCell* cell = GeneralTipCell::create(text ? text->getString() : std::string(), inner);
        if (!cell) continue;
        cell->setPosition(Point(0, y));
        content->addChild(cell);
        y += cell->getContentSize().height;
        // No gap goes above the first paragraph: three cells 20 high sit at 0, 30 and 60 and give
        // a total of 80.
        if (i != 0) y += kGap;
    }
    content->setContentSize(Size(inner, y));

    // At the default height of 400 at most 320 points show; a text of 80 shrinks the frame to 160.
    const float visible = std::min(y, height - 2 * kMargin);
    background->setPreferredSize(Size(width, visible + 2 * kMargin));
    background->setPosition(Point(0, 0));

    XScrollView* scroll = XScrollView::create();
    if (!scroll) return false;
    scroll->setViewSize(Size(inner, visible));
    scroll->setContainer(content);
    scroll->setProiority(kScrollPriority);
    scroll->setDirection(kScrollViewDirectionVertical);
    scroll->setPosition(Point(kMargin, kMargin));
    // The offset lines up the top of the text with the top of the view: a text of 500 in a view of
    // 320 is moved by -180. At offset 0 its last lines would show first.
    if (y <= visible)
        scroll->setTouchEnabled(false);
    else
        scroll->setContentOffset(Point(0, visible - y), false);
    addChild(scroll);

    // showTextTip reads this size to centre the tip.
    setContentSize(background->getPreferredSize());
    return true;
}

void GeneralTextTip::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}

bool GeneralTextTip::ccTouchBegan(Touch*, Event*) {
    return true;
}

void GeneralTextTip::ccTouchMoved(Touch*, Event*) {}

void GeneralTextTip::ccTouchEnded(Touch*, Event*) {
    // Reached only because ccTouchBegan claimed the touch; a drag on the tip closes it on release
    // as well.
    removeFromParentAndCleanup(true);
}

/*
 * Lays out a list of wrapped labels during construction, inside a vertical scroll view. initLayer
 * picks the texts by mode and hands each to addEntry, which places it at the shared cursor and
 * then raises the cursor and the running height. That height finally sets the content size,
 * decides whether touch is on and gives onEnter its starting offset.
 */
#include "recruit/sealedBookScrollDsc.h"

#include "config/SkillCfg.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/Value.h"
#include "resources/LanguageManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XScrollView.h"

using namespace engine;

namespace {
constexpr int kFontRole = 14;
constexpr int kHintColour = 42;
constexpr float kWrapMargin = 30;
constexpr float kLabelIndent = 20;
constexpr float kBulletDrop = 5;
constexpr float kGap = 2;
constexpr const char* kBullet = "1024_768/logo/coin/LightPoint.png";
} // namespace

sealedBookScrollDsc::sealedBookScrollDsc(const Size& size, int mode, Array* skills, Array* other) {
    initLayer(size, mode, skills, other);
}

void sealedBookScrollDsc::setSkillDescColor(LabelTTF* label, int quality) {
    if (!label || quality < 1 || quality > 6) return;
    SystemStyle* style = ::style();
    // Style numbers are 1000 plus the quality, so quality 4 asks for 1004.
    style->setDefaultFont(label, static_cast<float>(style->getFontSizeOf(kFontRole)), 1000 + quality,
                          SystemStyle::kDefFontName);
}

void sealedBookScrollDsc::addEntry(Node* container, const std::string& text, int quality, bool hint) {
    SystemStyle* style = ::style();
    // Height 0 lets the label grow with its wrapped lines; a view 300 wide wraps the text at 270.
    LabelTTF* label = LabelTTF::create(text.c_str(), SystemStyle::kDefFontName,
                                       static_cast<float>(style->getFontSizeOf(kFontRole)),
                                       Size(m_viewSize.width - kWrapMargin, 0), kTextAlignmentLeft);
    if (!label) return;
    if (hint)
        style->setDefaultFont(label, static_cast<float>(style->getFontSizeOf(kFontRole)), kHintColour,
                              SystemStyle::kDefFontName);
    else
        setSkillDescColor(label, quality);
    label->setAnchorPoint(Point(0, 0));
    label->ignoreAnchorPointForPosition(false);
    // Measured only after the font is set, since the font decides how tall the wrapped text is.
    const float height = label->getContentSize().height;
    label->setPosition(m_cursor + Point(kLabelIndent, 0));
    m_height = static_cast<int>(m_height + height + kGap);
    container->addChild(label);
    m_entries.push_back(label);
    if (Sprite* bullet = Sprite::create(kBullet)) {
        bullet->setAnchorPoint(Point(0, 1));
        bullet->ignoreAnchorPointForPosition(false);
        // Hung from its top-left corner 5 below the label's top, so it stays beside the first line
        // however many lines follow.
        bullet->setPosition(m_cursor + Point(0, height - kBulletDrop));
        container->addChild(bullet);
    }
    m_cursor = m_cursor + Point(0, height + kGap);
}

bool sealedBookScrollDsc::initLayer(const Size& size, int mode, Array* skills, Array*) {
    if (!BaseView::init()) return false;
    m_viewSize = size;
    m_cursor = Point();
    m_height = 0;
    m_entries.clear();
    Layer* container = Layer::create();
    LanguageManager* texts = ::texts();
    if (mode == kSkillList && skills) {
        // The cursor climbs from the bottom, so the last skill must be added first for book order
        // to read downwards.
        for (int i = static_cast<int>(skills->count()) - 1; i >= 0; --i) {
            auto* id = dynamic_cast<Integer*>(skills->objectAtIndex(static_cast<unsigned int>(i)));
            if (!id) continue;
            const int skill = id->getValue();
            addEntry(container, "［" + texts->getSkillNameByType(skill) + "］" + texts->getSkillDesc(skill),
                     Singleton<SkillCfg>::instance()->getSkillQuality(skill), false);
        }
    } else if (mode == kHintLine) {
        addEntry(container, texts->getLanguageByKey("sealedBookUpLevePromit", nullptr, nullptr), 0, true);
    }
    container->setAnchorPoint(Point(0, 0));
    container->ignoreAnchorPointForPosition(false);
    m_pScroll = XScrollView::create();
    // A missing scroll view still counts as success; the later setters and onEnter test the
    // pointer before using it.
    if (!m_pScroll) return true;
    m_pScroll->setViewSize(size);
    m_pScroll->setContainer(container);
    m_pScroll->setDirection(kScrollViewDirectionVertical);
    m_pScroll->setTouchEnabled(m_height >= size.height);
    m_pScroll->setContentSize(Size(size.width, static_cast<float>(m_height)));
    addChild(m_pScroll);
    return true;
}

void sealedBookScrollDsc::setTouchsetProiority(int priority) {
    if (m_pScroll) m_pScroll->setProiority(priority);
}

void sealedBookScrollDsc::setViewToWorldOffset(const Point& point) {
    if (m_pScroll) m_pScroll->setViewOffset(point);
}

void sealedBookScrollDsc::onEnter() {
    BaseView::onEnter();
    // A view 100 high gives -60 for content of 160 and 60 for content of 40; both put the topmost
    // entry at the view's top. Doing this on entering also undoes earlier scrolling.
    if (m_pScroll) m_pScroll->setContentOffset(Point(0, m_viewSize.height - m_height), false);
}

/*
 * Turns one award row into a nine-slice frame, a picture and a count label. initCell stores the
 * cell size and frame rectangle before it calls show, which derives the whole layout from them.
 * updataCell runs show again with another row, and children that exist are refilled rather than
 * added twice. The award lookup and the sheet load come before any child is touched, so a failure
 * there leaves a filled slot as it was.
 */
#include "widgets/GeneralAwardCell.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XScale9Sprite.h"

#include <cstdio>

namespace {
constexpr const char* kFace = SystemStyle::kDefFontName;
} // namespace

GeneralAwardCell* GeneralAwardCell::create(engine::Dictionary* row, const engine::Size& size,
                                           const engine::Rect& rect) {
    return engine::create<GeneralAwardCell>(&GeneralAwardCell::initCell, row, size, rect);
}

bool GeneralAwardCell::initCell(engine::Dictionary* row, const engine::Size& size, const engine::Rect& rect) {
    if (!Layer::init()) return false;
    m_cellSize = size;
    m_frameRect = rect;
    setContentSize(size);
    return show(row);
}

void GeneralAwardCell::updataCell(engine::Dictionary* row) {
    // The result of show is dropped here, so a row whose award is not found leaves the old
    // contents in place.
    if (m_pFrame) show(row);
}

std::string GeneralAwardCell::countText(int count) {
    if (count < 1) return "";
    char buf[64];
    // Tens of thousands are cut, not rounded: 99999 gives "x99999", 129999 gives "x12" plus the
    // unit text.
    if (count > 99999) {
        const std::string unit = texts()->getLanguageByKey("TenThousand", nullptr, nullptr);
        std::snprintf(buf, sizeof buf, "x%d%s", count / 10000, unit.c_str());
    } else {
        std::snprintf(buf, sizeof buf, "x%d", count);
    }
    return buf;
}

bool GeneralAwardCell::show(engine::Dictionary* row) {
    const int awardClass = ReplyNumber::intOf(row, "RewardType");
    const int id = ReplyNumber::intOf(row, "GoodsId");
    const int count = ReplyNumber::intOf(row, "GoodsNum", ReplyNumber::kCount);
    AwardConfig* award = goods()->getAwardConfigByClassAndType(awardClass, id);
    if (!award) return false;
    // A default rectangle means zero margins, so the frame covers the cell. Otherwise a 100 x 80
    // cell with the rectangle (10, 0, 80, 80) has margins of 10 left and right, which gives an 80
    // x 80 frame.
    const bool framed = !(m_frameRect == engine::Rect());
    const float left = framed ? m_frameRect.origin.x : 0;
    const float bottom = framed ? m_frameRect.origin.y : 0;
    const float right = framed ? m_cellSize.width - m_frameRect.origin.x - m_frameRect.size.width : 0;
    const float top = framed ? m_cellSize.height - m_frameRect.origin.y - m_frameRect.size.height : 0;
    const engine::Size frameSize(m_cellSize.width - left - right, m_cellSize.height - top - bottom);
    const char* sheet = Singleton<PathManager>::instance()->getPListFilePath("icon.plist");
    if (!sheet || !engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet))
        return false;

    const std::string frameName = award->getAwardBgFrameName();
    if (!m_pFrame) {
        m_pFrame = XScale9Sprite::createWithSpriteFrameName(frameName);
        if (!m_pFrame) m_pFrame = XScale9Sprite::create();
        if (!m_pFrame) return false;
        addChild(m_pFrame);
    } else if (engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName)) {
        // A frame name the cache does not know skips this, and the slot keeps its earlier frame
        // picture.
        m_pFrame->initWithSpriteFrameName(frameName, engine::Rect());
    }
    m_pFrame->setPreferredSize(frameSize);
    m_pFrame->setAnchorPoint(engine::Point(0, 0));
    m_pFrame->setPosition(m_frameRect.origin);

    const bool tablet = engine::Application::getTargetPlatform() == SystemStyle::kIPad;
    const float inset = tablet ? 8.0f : 10.0f;
    const engine::Size pictureSize(frameSize.width - 2 * inset, frameSize.height - 2 * inset);
    const engine::Point picturePos(m_frameRect.origin.x + inset, m_frameRect.origin.y + inset);
    // In the example above, an inset of 10 puts a 60 x 60 picture at (20, 10) and the count at
    // (80, 6).
    const engine::Point countPos(picturePos.x + pictureSize.width, picturePos.y + (tablet ? -2.0f : -4.0f));

    if (!m_pIcon) {
        m_pIcon = engine::Sprite::create();
        if (!m_pIcon) return false;
        addChild(m_pIcon);
    }
    const std::string iconPath = award->getAwardIconPath();
    if (!iconPath.empty()) m_pIcon->initWithFile(iconPath);
    const engine::Size iconSize = m_pIcon->getContentSize();
    // Each axis is scaled on its own, so a 120 x 90 image fills 60 x 60 with factors 0.5 and 0.67.
    // A size of 0 takes 1 instead of dividing by it.
    m_pIcon->setScaleX(iconSize.width > 0 ? pictureSize.width / iconSize.width : 1.0f);
    m_pIcon->setScaleY(iconSize.height > 0 ? pictureSize.height / iconSize.height : 1.0f);
    m_pIcon->setAnchorPoint(engine::Point(0, 0));
    m_pIcon->setPosition(picturePos);

    SystemStyle* style = ::style();
    if (!m_pCountLabel) {
        m_pCountLabel = engine::LabelTTF::create("", kFace, static_cast<float>(style->getFontSize14()));
        if (!m_pCountLabel) return false;
        m_pCountLabel->setHorizontalAlignment(engine::kTextAlignmentRight);
        m_pCountLabel->setVerticalAlignment(engine::kVerticalTextAlignmentBottom);
        style->setDefaultFont(m_pCountLabel, static_cast<float>(style->getFontSize14()), 41, kFace);
        // With the anchor at the lower right, longer counts extend to the left.
        m_pCountLabel->setAnchorPoint(engine::Point(1, 0));
        addChild(m_pCountLabel);
    }
    m_pCountLabel->setPosition(countPos);
    m_pCountLabel->setString(countText(count).c_str());
    return true;
}

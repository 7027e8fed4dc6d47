/*
 * Turns one child group of the buff tree into stacked labels and keeps the countdown in its title
 * current. Filling runs bottom to top: generateBuffLabs stores the two ids, counts the separator,
 * adds the record labels and puts the title above the last of them. Positions chain through
 * m_pLastLabel, while the size adds up separately in m_tBlockSize. The block keeps ids instead of
 * a pointer to its data, so refreshData looks the child group up again on each call.
 */
#include "city/BuffViewGroup.h"

#include "city/BuffViewMgr.h"
#include "core/base/StringUtils.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/TextMetrics.h"
#include "resources/LanguageManager.h"
#include "ui/base/SystemStyle.h"

#include <algorithm>

namespace {
constexpr DEFCOLOR kTitleColour = 41;
constexpr DEFCOLOR kLineColour = 26;

BuffViewMgr* manager() {
    return Singleton<BuffViewMgr>::instance();
}
} // namespace

BuffViewGroup* BuffViewGroup::create() {
    return engine::create<BuffViewGroup>([](BuffViewGroup* group) { return group->init(); });
}

bool BuffViewGroup::init() {
    if (!engine::Sprite::init()) return false;
    SystemStyle* style = ::style();
    m_pTitleLabel = engine::LabelTTF::create("", style->getDefFontName().c_str(),
                                             static_cast<float>(style->getFontSize14()));
    style->setDefaultFont(m_pTitleLabel, static_cast<float>(style->getFontSize14()), kTitleColour,
                          style->getDefFontName().c_str());
    m_pTitleLabel->setAnchorPoint(engine::Point(0, 0));
    addChild(m_pTitleLabel);
    m_pSeparator = engine::Scale9Sprite::createWithSpriteFrameName(kSeparatorFrame);
    // A missing frame is not fatal: m_pSeparator stays null, and the later uses test it and count
    // a height of 0.
    if (m_pSeparator) {
        m_pSeparator->setAnchorPoint(engine::Point(0, 0));
        m_pSeparator->setPosition(engine::Point(0, 0));
        m_pSeparator->setContentSize(engine::Size(kWidth, m_pSeparator->getContentSize().height));
        addChild(m_pSeparator);
    } else {
        engine::log("BuffViewGroup: no sprite frame %s, the block has no separator", kSeparatorFrame);
    }
    return true;
}

// Call this before generateBuffLabs: nextLinePosition reads the flag when the first line is
// placed, and lines already placed are not moved afterwards.
void BuffViewGroup::setIsLastGroup(bool last) {
    m_bIsLastGroup = last;
    m_fGroupSpacing = last ? 0 : kGroupSpacing;
    if (m_pSeparator) m_pSeparator->setVisible(!last);
}

// Looked up afresh because the manager's tick can destroy a child group while this block still
// exists; a stored pointer would dangle. Callers must handle null.
ChildBuffGroupInfoModel* BuffViewGroup::myChildGroup() const {
    return manager()->findChildGroup(m_nGroupId, m_nViaIdType);
}

void BuffViewGroup::generateBuffLabs(int groupId, int viaIdType) {
    m_nGroupId = groupId;
    m_nViaIdType = viaIdType;
    ChildBuffGroupInfoModel* child = myChildGroup();
    if (!child) return;
    dynamicInsertContentSize(m_pSeparator ? m_pSeparator->getContentSize() : engine::Size());
    for (auto& [key, record] : child->getBuffInfoModel_Map()) {
        engine::LabelTTF* label = initLabTTF(record.get());
        if (!label) continue;
        sequencePosOfLab(label);
        dynamicInsertContentSize(label->getContentSize());
    }
    dynamicInsertContentSize(finishedGenerateBuffLabs(child));
}

engine::LabelTTF* BuffViewGroup::initLabTTF(BuffInfoModel* record) {
    if (!record) return nullptr;
    SystemStyle* style = ::style();
    const float size = static_cast<float>(style->getFontSize12());
    const std::string text = manager()->getDescriptionByBuffId(record->getBuffId());
    engine::LabelTTF* label = engine::LabelTTF::create("", style->getDefFontName().c_str(), size);
    style->setDefaultFont(label, size, kLineColour, style->getDefFontName().c_str());
    label->setAnchorPoint(engine::Point(0, 0));
    // The height measured at the fixed width becomes the label's height, which sets both where the
    // next line starts and how much the block grows.
    label->setDimensions(engine::measureText(text, style->getDefaultFont(), size, engine::kTextAlignmentLeft,
                                             engine::Size(kWidth, 0)));
    label->setHorizontalAlignment(engine::kTextAlignmentLeft);
    label->setVerticalAlignment(engine::kVerticalTextAlignmentTop);
    label->setString(text.c_str());
    return label;
}

// With a separator 2 high and descriptions 14 and 28 high, the lines start at 2 and 16 and the
// title at 44. In the last group they start at 0 and 14, and the title at 42.
engine::Point BuffViewGroup::nextLinePosition() const {
    // Straight above the last line; the first one over the separator, or at the bottom of the last
    // group, whose separator is hidden.
    if (m_pLastLabel)
        return m_pLastLabel->getPosition() + engine::Point(0, m_pLastLabel->getContentSize().height);
    if (!m_bIsLastGroup && m_pSeparator) return engine::Point(0, m_pSeparator->getContentSize().height);
    return engine::Point(0, 0);
}

void BuffViewGroup::sequencePosOfLab(engine::LabelTTF* label) {
    label->setPosition(nextLinePosition());
    addChild(label);
    m_pLastLabel = label;
}

// Widths take the maximum and heights add up. Nothing resets the sum, so a block is to be filled
// once.
void BuffViewGroup::dynamicInsertContentSize(const engine::Size& size) {
    m_tBlockSize.width = std::max(m_tBlockSize.width, size.width);
    m_tBlockSize.height += size.height;
}

engine::Size BuffViewGroup::finishedGenerateBuffLabs(ChildBuffGroupInfoModel* child) {
    const auto& records = child->getBuffInfoModel_Map();
    const std::string user = records.empty() || !records.rbegin()->second
                                 ? std::string()
                                 : records.rbegin()->second->getBuffUser();
    const std::string title = manager()->getTitleByGroupId(m_nGroupId);
    m_titleText = user.empty() ? title : title + "(" + user + ")";
    m_pTitleLabel->setString(title.c_str());
    m_pTitleLabel->setPosition(nextLinePosition());
    // Measured before any countdown is appended; refreshData changes the text later, but the
    // block's size stays as counted here.
    return m_pTitleLabel->getContentSize();
}

void BuffViewGroup::refreshData() {
    ChildBuffGroupInfoModel* child = myChildGroup();
    if (!child) return;
    const auto& records = child->getBuffInfoModel_Map();
    if (records.empty() || !records.rbegin()->second) return;
    // Built from the stored prefix, not from the label's current text, or each refresh would
    // append another countdown.
    const std::string text = m_titleText + "(" + convertTime(records.rbegin()->second->getRestTime()) + ")";
    m_pTitleLabel->setString(text.c_str());
}

std::string BuffViewGroup::convertTime(int seconds) {
    const std::string day = texts()->getCCStringByKeyChar("dayLabel", nullptr, nullptr);
    const float hours = static_cast<float>(seconds) / 3600.0f;
    const float days = hours / 24.0f;
    // Exactly 86400 seconds still goes to formatTime. For 90061 seconds, days is about 1.04,
    // wholeHours is 25 and rest is 1 * 3600 + 61 = 3661, giving 1, the day text and 01:01.
    if (days > 1.0f) {
        const int wholeHours = seconds / 3600;
        const int rest = (wholeHours % 24) * 3600 + seconds % 3600;
        return std::to_string(static_cast<int>(days)) + day + StringUtils::timeToHourAddMin(rest);
    }
    return StringUtils::formatTime(seconds);
}

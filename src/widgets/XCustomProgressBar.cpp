#include "widgets/XCustomProgressBar.h"

#include "core/base/StringUtils.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "net/base/ReplyNumber.h"
#include "widgets/BarStyle.h"
#include "widgets/XScale9Sprite.h"

#include <algorithm>

namespace {
struct Pictures {
    const char* bg;
    const char* current;
    const char* full;
    const char* preview;
};
constexpr Pictures kBig{"progressBgBig.png", "progressBarCurrent.png", "progressBarBig.png",
                        "progressBarEffect.png"};
constexpr Pictures kSmall{"progressBgSmall.png", "sProgressBarCurrent.png", "progressBarSmall.png",
                          "sProgressBarEffect.png"};
} // namespace

XCustomProgressBar* XCustomProgressBar::create(float value, float nextValue, float maxValue, float width,
                                               int style, const char* labelKey) {
    return engine::create<XCustomProgressBar>(&XCustomProgressBar::initBar, value, nextValue, maxValue, width,
                                              style, labelKey);
}

bool XCustomProgressBar::initBar(float value, float nextValue, float maxValue, float width, int style,
                                 const char* labelKey) {
    if (!(maxValue > 0)) maxValue = 1;
    m_nStyle = style;
    if (!Node::init() || !BarStyle::loadComponentSheet()) return false;
    const Pictures& names = style == 1 ? kBig : kSmall;
    BarStyle::resetTextureDefaults();
    engine::SpriteFrame* bgFrame = BarStyle::frame(names.bg);
    engine::SpriteFrame* previewFrame = BarStyle::frame(names.preview);
    engine::SpriteFrame* fullFrame = BarStyle::frame(names.full);
    engine::SpriteFrame* currentFrame = BarStyle::frame(names.current);
    if (!bgFrame || !previewFrame || !fullFrame || !currentFrame) return false;

    m_pBg = BarStyle::picture(bgFrame, BarStyle::backgroundInsets(bgFrame));
    m_capInsets = BarStyle::backgroundInsets(previewFrame);
    m_pNextBar = BarStyle::picture(previewFrame, m_capInsets);
    m_pFullBar = BarStyle::picture(fullFrame, BarStyle::backgroundInsets(fullFrame));
    // Below the maximum the current layer's right end is one point wide, so it ends flat.
    const engine::Size o = currentFrame->getOriginalSize();
    const engine::Size r = currentFrame->getRect().size;
    const float insetWidth = value >= maxValue ? r.width - o.height : r.width - 0.5f * o.height - 1;
    m_capInsets = engine::Rect(0.5f * o.height, 0.3f * o.height, insetWidth, r.height - 0.6f * o.height);
    m_pCurBar = BarStyle::picture(currentFrame, m_capInsets);
    if (!m_pBg || !m_pNextBar || !m_pFullBar || !m_pCurBar) return false;

    const engine::Size bgSize = bgFrame->getOriginalSize();
    const BarGeometry g = BarStyle::geometry(bgFrame, previewFrame, width, 0, 0);
    m_pBg->setPreferredSize(engine::Size(width, bgSize.height));
    m_pBg->setPosition(engine::Point(0, 0));
    m_fBarOffsetX = g.offsetX;
    m_fBarOffsetY = g.offsetY;
    m_fBarHeight = g.height;
    m_fBarSpan = g.span;
    m_fCapWidth = g.cap;
    const engine::Point origin(m_fBarOffsetX, m_fBarOffsetY);
    m_pNextBar->setPosition(origin);
    m_pFullBar->setPreferredSize(
        engine::Size(width - 2 * m_fBarOffsetX, fullFrame->getOriginalSize().height));
    m_pFullBar->setPosition(origin);
    if (labelKey) {
        m_strLabelKey = labelKey;
        const float fontSize = BarStyle::fontSize();
        m_pLabel = BarStyle::label("", engine::Size(width - 2 * m_fBarOffsetX, 1.5f * fontSize));
        if (m_pLabel) m_pLabel->setPosition(engine::Point(width / 2, bgSize.height));
    }
    m_fMaxValue = maxValue;
    updataValue(value, nextValue, maxValue);
    m_pCurBar->setPosition(origin);
    for (engine::Node* n : {static_cast<engine::Node*>(m_pBg), static_cast<engine::Node*>(m_pNextBar),
                            static_cast<engine::Node*>(m_pCurBar), static_cast<engine::Node*>(m_pFullBar)})
        addChild(n, 0);
    if (m_pLabel) addChild(m_pLabel, 999);
    return true;
}

float XCustomProgressBar::fullWidth() const {
    return m_pBg ? m_pBg->getPreferredSize().width - 2 * m_fBarOffsetX : 0.0f;
}

float XCustomProgressBar::countWidth() {
    if (m_fCurValue <= 0) return 0;
    if (m_fCurValue >= m_fMaxValue) return fullWidth();
    if (m_fMaxValue > 0) return m_fCurValue * m_fBarSpan / m_fMaxValue + m_fCapWidth + 1;
    return 0;
}

float XCustomProgressBar::countNextWidth() {
    if (m_fNextValue <= 0) return 0;
    if (m_fNextValue > m_fMaxValue) return fullWidth();
    if (m_fMaxValue > 0) return m_fNextValue * m_fBarSpan / m_fMaxValue + 2 * m_fCapWidth;
    return 0;
}

void XCustomProgressBar::updataValue(float value, float nextValue, float maxValue) {
    if (maxValue > 0) m_fMaxValue = maxValue;
    if (nextValue > 0) m_fNextValue = nextValue;
    m_fCurValue = value;
    if (!m_pCurBar) return;
    const bool full = value >= m_fMaxValue;
    m_pFullBar->setVisible(full);
    if (value > 0) {
        const float next = countNextWidth();
        if (next > 0) m_pNextBar->setPreferredSize(engine::Size(next, m_fBarHeight));
        m_pNextBar->setVisible(next > 0);
        const float width = countWidth();
        if (width > 0) m_pCurBar->setPreferredSize(engine::Size(width, m_fBarHeight));
        m_pCurBar->setVisible(width > 0 && !full);
    } else {
        m_pCurBar->setVisible(false);
    }
    m_pNextBar->setVisible(nextValue > 0);
    if (!m_strLabelKey.empty() && m_pLabel) {
        // The gain to the next value; a next value below the value gains nothing.
        const int gain = std::max(0, ReplyNumber::toInt(nextValue - value));
        m_pLabel->setString(BarStyle::fill(m_strLabelKey, StringUtils::intToString(ReplyNumber::toInt(value)),
                                           StringUtils::intToString(gain))
                                .c_str());
    }
}

void XCustomProgressBar::setLabel(const char* text) {
    const std::string t = text ? text : "";
    if (m_pLabel) {
        m_pLabel->setString(t.c_str());
        return;
    }
    m_pLabel = BarStyle::label(t, engine::Size(0, 0));
    if (!m_pLabel || !m_pBg) return;
    const engine::Size size = m_pBg->getPreferredSize();
    m_pLabel->setPosition(engine::Point(size.width / 2, size.height));
    addChild(m_pLabel, 1000);
}

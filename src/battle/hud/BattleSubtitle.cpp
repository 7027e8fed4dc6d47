/*
 * Plays a chain of picture wipes: one PlotSprite is handed one sprite at a time, and its finish
 * callback picks the next. The number given to setSprite (0 ink, 1 upper line, 2 lower line) is
 * what plotShowFinish branches on. initWithCCB must have succeeded before startPlot, which uses
 * the PlotSprite without a test. The contents are read as the chain advances. Both the natural end
 * and a skip go through finishPlot, where m_finished lets the delegate be told once per run.
 */
#include "battle/hud/BattleSubtitle.h"

#include "core/Global.h"
#include "engine/Create.h"
#include "engine/MoveBy.h"
#include "engine/RepeatForever.h"
#include "engine/Sequence.h"
#include "engine/String.h"
#include "engine/Touch.h"
#include "resources/LanguageManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"

namespace {
constexpr float kInkSpeed = 1300;
constexpr float kLineSpeed = 350;
constexpr int kSkipSize = 20;
constexpr DEFCOLOR kSkipColour = 45;

// The picture is swapped while the sprite is left hidden, so a new line does not stand there whole
// before its wipe. With the anchor at the left edge, pictures of different widths start at the
// same x.
void repicture(engine::Sprite* sprite, const std::string& path) {
    if (!sprite) return;
    showPicture(sprite, path);
    sprite->setVisible(false);
    sprite->setAnchorPoint(engine::Point(0, 0.5f));
}
} // namespace

BattleSubtitle* BattleSubtitle::create() {
    return engine::create<BattleSubtitle>(&BattleSubtitle::init);
}

bool BattleSubtitle::initWithCCB(const char* file) {
    if (!buildLayout(this, {"BattleSubtitle",
                            file,
                            {
                                node(m_pInk, "1"),
                                node(m_pContentUp, "2"),
                                node(m_pContentDown, "3"),
                                node(m_pSkip, "4"),
                                label(m_pSkipLabel, "5"),
                                node(m_pSkipNode, "6"),
                            },
                            PanelLayout::Load::Plain,
                            PanelLayout::Attach::Add}))
        return false;
    setTouchMode(engine::kTouchesOneByOne);
    // Lower numbers are served first, so this offset puts the subtitles ahead of the panels'
    // menus.
    setTouchPriorityFrom(
        [] { return global()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel) - 655350; });
    setTouchEnabled(true);
    if (m_pSkipLabel) {
        SystemStyle* style = ::style();
        m_pSkipLabel->setFontName(SystemStyle::kDefFontName);
        m_pSkipLabel->setFontSize(static_cast<float>(style->getFontSizeOf(kSkipSize)));
        style->setColor(m_pSkipLabel, kSkipColour);
        m_pSkipLabel->setString(texts()->getLanguageByKey("skipBtnLable", nullptr, nullptr).c_str());
    }
    for (engine::Sprite* s : {m_pInk, m_pContentUp, m_pContentDown})
        if (s) s->setVisible(false);
    // Computed once, with the node's position as the rect's origin; moving the node later does not
    // move the skip area.
    if (m_pSkipNode) m_skipRect = engine::Rect(m_pSkipNode->getPosition(), m_pSkipNode->getContentSize());
    m_pPlot = PlotSprite::create();
    if (!m_pPlot) return false;
    m_pPlot->setDelegate(this);
    addChild(m_pPlot);
    return true;
}

void BattleSubtitle::startPlot() {
    m_finished = false;
    m_index = 0;
    m_pPlot->setSprite(m_pInk, 0);
    m_pPlot->start(kInkSpeed, 0.2f);
    if (m_pSkip)
        m_pSkip->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::MoveBy::create(0.5f, engine::Point(-10, 0)),
                                     engine::MoveBy::create(0.5f, engine::Point(10, 0)), nullptr)));
}

void BattleSubtitle::plotShowFinish(int type) {
    // A finish that arrives after a skip must not start another wipe.
    if (m_finished) return;
    if (type == 0 || type == 2) {
        ++m_index;
        if (m_index > static_cast<int>(m_contents.size())) {
            finishPlot();
            return;
        }
        initPlotContentByIndex(m_index);
        m_pPlot->setSprite(m_pContentUp, 1);
        m_pPlot->start(kLineSpeed, 0.5f);
        return;
    }
    m_pPlot->setSprite(m_pContentDown, 2);
    m_pPlot->start(kLineSpeed, 1.0f);
}

void BattleSubtitle::initPlotContentByIndex(int index) {
    // The index counts from 1, as m_index does, hence the - 1 below.
    if (index < 1 || index > static_cast<int>(m_contents.size())) return;
    const int n = m_contents[static_cast<std::size_t>(index - 1)];
    repicture(
        m_pContentUp,
        ResourcePath::getResourcePath(
            engine::String::createWithFormat("battle/new_index/plot_content_%d_1.png", n)->getCString()));
    repicture(
        m_pContentDown,
        ResourcePath::getResourcePath(
            engine::String::createWithFormat("battle/new_index/plot_content_%d_2.png", n)->getCString()));
}

void BattleSubtitle::finishPlot() {
    if (m_finished) return;
    // Set before the stop and the delegate call, so that a call coming back in from either returns
    // at once.
    m_finished = true;
    m_pPlot->stop();
    setTouchEnabled(false);
    // The delegate may remove this layer; the reference keeps it alive until the call is over.
    engine::RefPtr<BattleSubtitle> keep(this);
    if (m_pDelegate) m_pDelegate->overBattleSubtitle();
}

bool BattleSubtitle::touchAt(const engine::Point& point) {
    if (m_finished || !m_skipRect.containsPoint(convertToNodeSpace(point))) return false;
    finishPlot();
    return true;
}

bool BattleSubtitle::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    return touch && touchAt(touch->getLocation());
}

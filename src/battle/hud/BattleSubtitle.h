// BattleSubtitle: the story subtitles around the first battle: an ink stroke wiped in (1300 points a
// second, 0.2 s pause), then each content's two picture lines ("1024_768/battle/new_index/
// plot_content_%d_1.png" and "_2.png") wiped in at 350 points a second, the second line 0.5 s after the
// first is complete and the next content 1.0 s after the second; after the last content the delegate
// is told. A touch in the skip area ends the plot at once; other touches are not taken.
// Layout tags: 1 the ink, 2 and 3 the content lines, 4 the skip sprite, 5 the skip label, 6 the skip
// area. Main thread only.
#pragma once

#include "battle/hud/PlotSprite.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"

#include <vector>

class BattleSubtitleDelegate {
public:
    virtual ~BattleSubtitleDelegate() = default;
    virtual void overBattleSubtitle() = 0;
};

class BattleSubtitle : public engine::Layer, public PlotSpriteDelegate {
public:
    static BattleSubtitle* create();
    bool initWithCCB(const char* file);
    void setDelegate(BattleSubtitleDelegate* delegate) { m_pDelegate = delegate; }
    void removeAllPlotContent() { m_contents.clear(); }
    void addPlotContent(int n) { m_contents.push_back(n); }
    void startPlot();
    void finishPlot();
    void initPlotContentByIndex(int index);
    void plotShowFinish(int type) override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // A touch at a point of the window: true when it was in the skip area.
    bool touchAt(const engine::Point& point);

    int getContentIndex() const { return m_index; }
    const engine::Rect& getSkipRect() const { return m_skipRect; }
    bool isFinished() const { return m_finished; }

private:
    engine::Sprite* m_pInk = nullptr;
    engine::Sprite* m_pContentUp = nullptr;
    engine::Sprite* m_pContentDown = nullptr;
    engine::Sprite* m_pSkip = nullptr;
    engine::LabelTTF* m_pSkipLabel = nullptr;
    engine::Node* m_pSkipNode = nullptr;
    BattleSubtitleDelegate* m_pDelegate = nullptr;
    std::vector<int> m_contents;
    engine::Rect m_skipRect;
    PlotSprite* m_pPlot = nullptr;
    int m_index = 0;
    bool m_finished = false;
};

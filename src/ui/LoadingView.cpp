/*
 * Runs the spinner as one sprite that is moved in and out of the running scene, with a scheduler
 * timer turning its frames. Showing and closing go through showLoading and closeLoading, which
 * keep the picture, the top touch blocker and m_bIsLoading in step; the holds are counted on top
 * of that pair. The sprite reports back when its scene leaves, and m_bShow tells such a departure
 * from the spinner's own removal.
 */
#include "ui/LoadingView.h"

#include "core/Global.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "ui/PanelTouch.h"
#include "ui/base/ResourcePath.h"

#include <cstdio>

using namespace engine;

namespace {
constexpr const char* kSheet = "skin1024_768/loadingView.plist";
constexpr int kTouchPriorityOffset = 50;

void setTopBlocker(bool on) {
    global()->setTopTouch(Global::TopTouchOwner::Spinner, on);
}
} // namespace

// The spinner's picture: tells its owner when the scene it is in leaves.
class LoadingView::SpinnerSprite : public Sprite {
public:
    explicit SpinnerSprite(LoadingView* owner) : m_pOwner(owner) {}
    void forgetOwner() { m_pOwner = nullptr; }

    // Both exit hooks report. The first report closes the spinner and clears m_bShow, so sceneLeft
    // returns at once for the second.
    void onExitTransitionDidStart() override {
        Sprite::onExitTransitionDidStart();
        if (m_pOwner) m_pOwner->sceneLeft();
    }
    void onExit() override {
        Sprite::onExit();
        if (m_pOwner) m_pOwner->sceneLeft();
    }

private:
    LoadingView* m_pOwner;
};

LoadingView::LoadingView() {
    Layer::init();
    PanelTouch::follow(this, kTouchPriorityOffset);
    setContentSize(Director::sharedDirector()->getWinSize());
}

LoadingView::~LoadingView() {
    // The scheduler drops the timer of a destroyed target by itself; the director may be gone already.
    m_bShow = false;
    if (m_pSprite) {
        // The link is cut first: the removal can run the sprite's onExit, which would otherwise
        // call into an owner that is being destroyed.
        m_pSprite->forgetOwner();
        m_pSprite->removeFromParentAndCleanup(true);
    }
    removeAllChildrenWithCleanup(true);
    m_pSprite = nullptr;
    m_pFrames = nullptr;
}

bool LoadingView::showLoading() {
    if (!m_pSprite) initView();
    loadingByAnimation();
    setTopBlocker(true);
    m_bIsLoading = true;
    return true;
}

void LoadingView::closeLoading() {
    closeByAnimation();
    setTopBlocker(false);
    m_bIsLoading = false;
    // Raised when holds are lost. Two Counts taken in round 0 see round 1 after a close by hand,
    // so held() is false for both and their give() releases nothing. Coming from release(),
    // m_holds is already 0 and the round stays.
    if (m_holds > 0) ++m_holdRound;
    m_holds = 0;
}

void LoadingView::closeUnheld() {
    if (m_holds == 0) closeLoading();
}

void LoadingView::hold() {
    ++m_holds;
    const int holds = m_holds;
    showLoading();
    // Whatever showing did to the count, the value that includes this hold is put back.
    m_holds = holds;
}

void LoadingView::release() {
    if (m_holds == 0) return;
    if (--m_holds == 0) closeLoading();
}

void LoadingView::Count::take() {
    if (held()) return;
    LoadingView* spinner = Singleton<LoadingView>::instance();
    spinner->hold();
    m_taken = true;
    // Read after hold(), so it is the round in which the hold was counted.
    m_round = spinner->getHoldRound();
}

void LoadingView::Count::give() {
    // Asked before m_taken is cleared, since held() reads it.
    const bool live = held();
    m_taken = false;
    if (live) Singleton<LoadingView>::instance()->release();
}

bool LoadingView::Count::held() const {
    return m_taken && Singleton<LoadingView>::hasInstance() &&
           Singleton<LoadingView>::instance()->getHoldRound() == m_round;
}

Sprite* LoadingView::getSpinner() const {
    return m_pSprite.get();
}

void LoadingView::initView() {
    if (m_pSprite) m_pSprite->forgetOwner();
    m_pSprite = RefPtr<SpinnerSprite>::adopt(new SpinnerSprite(this));
    m_pSprite->init();
    m_winSize = Director::sharedDirector()->getWinSize();

    SpriteFrameCache* cache = SpriteFrameCache::sharedSpriteFrameCache();
    cache->addSpriteFramesWithFile(ResourcePath::resourcePath(kSheet));
    if (m_pFrames)
        m_pFrames->removeAllObjects();
    else
        m_pFrames = Array::create();
    for (int n = 1; n <= kFrameCount; ++n) {
        char name[100];
        std::snprintf(name, sizeof name, "loadingView_%d.png", n);
        // A frame the sheet lacks is left out, so the spinner never indexes past what it has.
        if (SpriteFrame* frame = cache->spriteFrameByName(name)) m_pFrames->addObject(frame);
    }
    m_pSprite->setPosition(Point(m_winSize.width / 2, m_winSize.height / 2));
    // A rebuild may find fewer frames than the index was counted for.
    if (m_frameIndex < 0 || m_frameIndex >= static_cast<int>(m_pFrames->count())) m_frameIndex = 0;
    if (m_pFrames->count() > 0)
        m_pSprite->setDisplayFrame(static_cast<SpriteFrame*>(m_pFrames->objectAtIndex(m_frameIndex)));
}

void LoadingView::loadingByAnimation() {
    if (m_pSprite && m_pSprite->getParent()) return;
    // Without a single frame there is nothing to show: an empty picture would be worse than none.
    const bool hasFrames = m_pFrames && m_pFrames->count() > 0;
    // Without frames or a running scene m_bShow stays false, yet the timer below still starts.
    if (m_pSprite && hasFrames) {
        if (Scene* scene = Director::sharedDirector()->getRunningScene()) {
            scene->addChild(m_pSprite.get());
            m_bShow = true;
        }
    }
    Director::sharedDirector()->getScheduler()->scheduleSelector(
        schedule_selector(LoadingView::refreshSprite), this, kFrameTime, false);
    // refreshSprite counts up before it draws, so -1 shows frame 0 at once instead of one tick
    // later.
    m_frameIndex = -1;
    refreshSprite();
}

void LoadingView::refreshSprite(float) {
    ++m_frameIndex;
    if (!m_pFrames) {
        m_frameIndex = 0;
        initView();
        return;
    }
    const int count = static_cast<int>(m_pFrames->count());
    // With 16 frames, 15 is followed by 16, which wraps to 0; with none the index stays at 0.
    if (m_frameIndex >= count) m_frameIndex = 0;
    if (count > 0 && m_pSprite)
        m_pSprite->setDisplayFrame(static_cast<SpriteFrame*>(m_pFrames->objectAtIndex(m_frameIndex)));
}

void LoadingView::closeByAnimation() {
    Director::sharedDirector()->getScheduler()->unscheduleSelector(
        schedule_selector(LoadingView::refreshSprite), this);
    // Cleared before the removal, which can bring the sprite's onExit back to sceneLeft; were it
    // still set, a second close would start inside this one.
    m_bShow = false;
    if (m_pSprite) m_pSprite->removeFromParentAndCleanup(false);
}

void LoadingView::sceneLeft() {
    // Our own closeByAnimation also takes the sprite out; by then it is no longer shown.
    if (!m_bShow) return;
    closeLoading();
}

bool LoadingView::ccTouchBegan(Touch*, Event*) {
    return true;
}

/*
 * Shows one general as a row whose look depends on whether the general is training. initView
 * builds the nodes once and sets their drawing order; updateInfo then fills them from the roster
 * and can be called again for another general. The time and the bar are computed from the server
 * time at the moment of that call, so they move on only when updateInfo runs again. selectBg
 * handles the selection frame and its effect independently of the general shown.
 */
#include "buildings/TrainingItem.h"

#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "core/base/StringUtils.h"
#include "core/base/TimerManager.h"
#include "core/model/GeneralModel.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/ProgressTimer.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "generals/TrGeneral.h"
#include "generals/model/GeneralListModel.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/ParticleController.h"
#include "ui/base/SystemStyle.h"

using namespace engine;

namespace {
constexpr int kTrainingState = 1;

} // namespace

// Both arguments are unnamed and ignored; initView is run with fixed values, which it ignores as
// well.
TrainingItem* TrainingItem::create(int, bool) {
    return engine::create<TrainingItem>(&TrainingItem::initView, 0, false);
}

// Defined here, where GeneralModel is a complete type, because m_pGeneral must release one and the
// header only declares the class.
TrainingItem::~TrainingItem() = default;

// For start 1000, completion 1600 and now 1150, total is 600 and left is 450, which gives 100 -
// 100 / 600 x 450 = 25. The result is not clamped: a now before the start gives less than 0, and
// one after the completion more than 100. Both differences are widened to long long so that they
// cannot overflow an int.
float TrainingItem::trainedPercent(int start, int completion, int now) {
    const long long total = static_cast<long long>(completion) - start;
    if (total <= 0) return 100;
    const long long left = static_cast<long long>(completion) - now;
    return 100.0f - (100.0f / static_cast<float>(total)) * static_cast<float>(left);
}

bool TrainingItem::initView(int, bool) {
    if (!Layer::init()) return false;
    // The layout's frames are in the icon sheet.
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("icon.plist"));
    m_pRoot = buildLayout(this, {"TrainingItem",
                                 "TrainingItem.ccbi",
                                 {
                                     node(m_pHead, "0"),
                                     label(m_pName, "1", nullptr, {16, 28}),
                                     label(m_pTime, "2", nullptr, {15, 41}),
                                     node(m_pSelectedFrame, "3"),
                                     node(m_pUnselectedFrame, "4"),
                                     node(m_pTrainingMark, "5"),
                                     node(m_pProgressHolder, "6"),
                                     label(m_pLevel, "7", nullptr, {14, 41}),
                                     node(m_pStateIcon, "8"),
                                     node(m_pHeadFrame, "9"),
                                 },
                                 PanelLayout::Load::Plain,
                                 PanelLayout::Attach::Fit});
    // If the sheet has no such frame, m_pProgress stays null and updateInfo skips the bar.
    if (Sprite* bar = Sprite::createWithSpriteFrameName("trainProgress.png")) {
        m_pProgress = ProgressTimer::create(bar);
        m_pProgress->setType(kProgressTimerTypeBar);
        m_pProgress->ignoreAnchorPointForPosition(false);
        m_pProgress->setAnchorPoint(Point(0, 0));
        m_pProgress->setPosition(Point(0, 1));
        // The midpoint at the left edge and a change rate of 1 in x and 0 in y make the bar grow
        // in width only, from left to right.
        m_pProgress->setMidpoint(Point(0, 0));
        m_pProgress->setBarChangeRate(Point(1, 0));
        m_pProgress->setPercentage(0);
        if (m_pProgressHolder) m_pProgressHolder->addChild(m_pProgress, 98);
    }
    // Higher values are drawn later among the children of one parent. The selection effect is
    // added to the root at 99, between the time at 97 and the state icon at 1000; the bar's 98
    // counts only inside its holder.
    if (m_pHead) m_pHead->setZOrder(90);
    if (m_pLevel) m_pLevel->setZOrder(91);
    if (m_pProgressHolder) m_pProgressHolder->setZOrder(95);
    if (m_pTime) m_pTime->setZOrder(97);
    if (m_pStateIcon) m_pStateIcon->setZOrder(1000);
    if (m_pSelectedFrame) m_pSelectedFrame->setVisible(false);
    // The row is accepted even when the layout gave no nodes, which is why the later methods test
    // each pointer.
    return true;
}

void TrainingItem::updateInfo(int generalId) {
    SpriteFrameCache* frames = SpriteFrameCache::sharedSpriteFrameCache();
    frames->addSpriteFramesWithFile(Singleton<PathManager>::instance()->getPListFilePath("icon.plist"));
    GeneralModel* general = Singleton<GeneralListModel>::instance()->getGeneralInfo(generalId);
    if (!general) return;
    // The reference keeps the general alive while the row shows it.
    m_pGeneral = general;
    const int type = general->getGeneralType();
    GeneralConfig* row = Singleton<GeneralConfigList>::instance()->getGeneralFromType(type);
    // A type without a configuration row is drawn with quality 0.
    const int quality = row ? row->getQuality() : 0;
    SystemStyle* style = ::style();
    if (m_pName) {
        m_pName->setString(texts()->getGeneralNameByType(type).c_str());
        style->setColor(m_pName, style->getQualityDefColor(quality));
    }
    if (m_pHead) {
        const std::string file = Singleton<PathManager>::instance()->getGeneralLogoFile(type, false);
        if (!file.empty() && m_pHead->initWithFile(file) && m_pHeadFrame) {
            // The scale is frame width over texture width: an 80 wide frame and a 160 wide picture
            // give 0.5. A missing texture counts as width 0 and is left unscaled, which avoids a
            // division by zero.
            const float width = m_pHead->getTexture() ? m_pHead->getTexture()->getContentSize().width : 0;
            if (width > 0) m_pHead->setScale(m_pHeadFrame->getContentSize().width / width);
        }
    }
    if (m_pStateIcon) {
        const char* mark = TrGeneral::markFrameOf(general->getGeneralState());
        // An empty mark name skips the lookup, and without a picture the icon is hidden, so the
        // mark of an earlier general does not remain.
        SpriteFrame* picture = *mark ? frames->spriteFrameByName(mark) : nullptr;
        if (picture) m_pStateIcon->setDisplayFrame(picture);
        m_pStateIcon->setVisible(picture != nullptr);
    }
    // Each frame is passed a square with the side of the other one. The unselected frame goes
    // first, and its width is read for the second call only after that; a missing frame counts as
    // 0.
    const float selectedSide = m_pSelectedFrame ? m_pSelectedFrame->getContentSize().width : 0;
    reframe(m_pUnselectedFrame, PathManager::getPropQualityUnselected(quality),
            Size(selectedSide, selectedSide));
    const float unselectedSide = m_pUnselectedFrame ? m_pUnselectedFrame->getContentSize().width : 0;
    reframe(m_pSelectedFrame, PathManager::getPropQualityselected(quality),
            Size(unselectedSide, unselectedSide));

    const bool training = general->getTrainingState() == kTrainingState;
    const int now = Singleton<TimerManager>::instance()->getServerTime();
    if (m_pTime)
        m_pTime->setString(
            training ? StringUtils::formatTime(ReplyNumber::subtract(general->getCompleteTime(), now)).c_str()
                     : "");
    // The level and the time replace each other: a training general shows the time and an empty
    // level, another one the level and an empty time.
    if (m_pLevel) m_pLevel->setString(training ? "" : std::to_string(general->getGeneralLevel()).c_str());
    if (m_pTrainingMark) m_pTrainingMark->setVisible(training);
    if (m_pProgress)
        m_pProgress->setPercentage(
            training ? trainedPercent(general->getStartTime(), general->getCompleteTime(), now) : 0);
}

void TrainingItem::selectBg(bool selected) {
    if (m_pSelectedFrame) m_pSelectedFrame->setVisible(selected);
    // The old effect goes before a new one is made, so repeated calls with true do not stack
    // effects. The pointer is weak because the parent node owns the effect, and it may be gone
    // already.
    Sprite* old = m_pSelectEffect.get();
    if (old && old->getParent()) old->removeFromParentAndCleanup(true);
    m_pSelectEffect = nullptr;
    if (!selected || !m_pRoot) return;
    Sprite* effect = Singleton<ParticleController>::instance()->createCellSelectedEffect();
    if (!effect) return;
    if (m_pSelectedFrame) effect->setPosition(m_pSelectedFrame->getPosition() - Point(0, 0.5f));
    const int platform = Application::getTargetPlatform();
    if (platform == SystemStyle::kAndroid || platform == SystemStyle::kIPhone)
        effect->setScale(1.1656f);
    else if (platform == SystemStyle::kIPad)
        effect->setScale(0.94f);
    m_pRoot->addChild(effect, 99);
    m_pSelectEffect = effect;
}

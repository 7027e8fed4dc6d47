#include "battle/hud/BattleResultBox.h"

#include "core/MusicController.h"
#include "core/PlayerInfo.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "guide/ClipLayer.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "resources/LanguageManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"

#include <algorithm>
#include <cstdlib>
#include <sys/time.h>

namespace {
constexpr int kStripTag = 4;
constexpr int kTipTag = 20;
constexpr int kTipSize = 20;
constexpr DEFCOLOR kTipColour = 1013;
constexpr int kOpenSound = 22;
constexpr int kGuideTag = 101;
constexpr int kGuideMaskTag = 999;
constexpr int kGuidePointerTag = 111;
constexpr int kTaskHandTag = 201;
// Up to this level the guide masks the way back; up to the next a task hand points at it.
constexpr int kGuideLevel = 5;
constexpr int kTaskHandLevel = 10;
} // namespace

BattleResultBox* BattleResultBox::create() {
    return engine::create<BattleResultBox>(&BattleResultBox::init);
}

bool BattleResultBox::init() {
    if (!BaseView::init()) return false;
    setPanelTouch(PanelTouchMode::Modal);
    return true;
}

RewardModel* BattleResultBox::rewardAt(int i) const {
    return m_pRewards && i >= 0 && static_cast<unsigned>(i) < m_pRewards->count()
               ? dynamic_cast<RewardModel*>(m_pRewards->objectAtIndex(static_cast<unsigned>(i)))
               : nullptr;
}

void BattleResultBox::initView(engine::Array* rewards, XCustomButton* gotoCity, XCustomButton* next,
                               engine::Node* root, int battleType) {
    m_pRewards = rewards ? rewards : engine::Array::create();
    m_pGotoCity = gotoCity;
    m_pContinue = next;
    m_pRoot = root;
    m_battleType = battleType;
    on("BOX_OPEN_EVENT", callfuncO_selector(BattleResultBox::toBoxOpen));
    m_boxNum = static_cast<int>(m_pRewards->count());
    m_allowed = 0;
    for (int i = 0; i < m_boxNum; ++i)
        if (RewardModel* r = rewardAt(i); r && r->getWillGet() == 1) ++m_allowed;
    if (m_battleType == 1 && m_pRoot) {
        m_pTip = m_pRoot->getChildByTag(kTipTag);
        if (auto* tip = dynamic_cast<engine::LabelTTF*>(m_pTip)) {
            SystemStyle* style = Singleton<SystemStyle>::instance();
            tip->setFontName(SystemStyle::kDefFontName);
            tip->setFontSize(static_cast<float>(style->getFontSizeOf(kTipSize)));
            style->setColor(tip, kTipColour);
            tip->setString(Singleton<LanguageManager>::instance()
                               ->getLanguageByKey("kaibaoxiangtip", nullptr, nullptr)
                               .c_str());
            tip->setVisible(true);
        }
    }
    engine::Node* strip = m_pRoot ? m_pRoot->getChildByTag(kStripTag) : nullptr;
    if (m_pRoot) setContentSize(m_pRoot->getContentSize());
    if (strip) {
        const engine::Size win = engine::Director::sharedDirector()->getWinSize();
        const engine::Size size = strip->getContentSize();
        strip->setPositionX((win.width - size.width) / 2);
        // Three boxes in view; fewer are centred.
        const float cellWidth = size.width / 3;
        const float shift = m_boxNum < 4 ? (size.width - cellWidth * static_cast<float>(m_boxNum)) / 2 : 0;
        for (int i = 0; i < m_boxNum; ++i) {
            GeneralBattleBonusCell* cell = GeneralBattleBonusCell::create();
            if (!cell) continue;
            cell->setPosition(engine::Point(shift + cellWidth * static_cast<float>(i), 0));
            strip->addChild(cell);
            m_cells.push_back(cell);
        }
    }
    scheduleOnce(schedule_selector(BattleResultBox::autoOpenBox), kAutoOpenSeconds);
}

void BattleResultBox::TableListCellWithSelected(int index) {
    if (static_cast<int>(m_opened.size()) >= m_allowed) return;
    if (std::find(m_opened.begin(), m_opened.end(), index) != m_opened.end()) return;
    if (index < 0 || static_cast<std::size_t>(index) >= m_cells.size()) return;
    GeneralBattleBonusCell* card = m_cells[static_cast<std::size_t>(index)];
    Singleton<MusicController>::instance()->playEffect(kOpenSound);
    for (int i = 0; i < m_boxNum; ++i) {
        RewardModel* r = rewardAt(i);
        if (!r || r->getWillGet() != 1 || r->getHasOpen()) continue;
        card->toTouchCell(r);
        r->setHasOpen(true);
        m_opened.push_back(index);
        break;
    }
    if (Singleton<LanguageManager>::instance()->isNewIndex("hand4", "hand5"))
        if (engine::Node* guide = getChildByTag(kGuideTag)) guide->removeFromParentAndCleanup(true);
}

int BattleResultBox::getRandIndex(int a) const {
    if (a >= m_boxNum || a < 0) a = 0;
    if (static_cast<int>(m_opened.size()) >= m_boxNum) return a;
    for (int tries = 0; tries <= m_boxNum; ++tries) {
        if (std::find(m_opened.begin(), m_opened.end(), a) == m_opened.end()) return a;
        a = a + 1 >= m_boxNum ? 0 : a + 1;
    }
    return a;
}

void BattleResultBox::autoOpenBox(float) {
    if (m_boxNum > 0) {
        const int first = static_cast<int>(lrand48() % m_boxNum);
        engine::log("rand()%%m_boxNum1  == %d", first);
        TableListCellWithSelected(getRandIndex(first));
        timeval now{};
        gettimeofday(&now, nullptr);
        srand48(static_cast<long>(now.tv_sec) * 1000 + now.tv_usec / 1000);
        const int second = static_cast<int>(lrand48() % m_boxNum);
        engine::log("rand()%%m_boxNum 2 == %d", second);
        TableListCellWithSelected(getRandIndex(second));
    }
    // Nothing won: nothing turns, so the time decides.
    if (m_allowed == 0) toBoxOpen(nullptr);
}

void BattleResultBox::toBoxOpen(engine::Object*) {
    if (m_allowed >= 1 && static_cast<int>(m_opened.size()) < m_allowed) return;
    int next = 0;
    for (GeneralBattleBonusCell* card : m_cells) {
        if (card->isOpen()) continue;
        while (next < m_boxNum && (!rewardAt(next) || rewardAt(next)->getHasOpen()))
            ++next;
        if (next >= m_boxNum) break;
        rewardAt(next)->setHasOpen(true);
        card->toTouchCell(rewardAt(next));
    }
    showButtons();
}

void BattleResultBox::showButtons() {
    m_buttonsShown = true;
    if (m_pTip) m_pTip->setVisible(false);
    for (XCustomButton* b : {m_pGotoCity, m_pContinue})
        if (b) {
            b->setVisible(true);
            b->setEnabled(true);
        }
    NewindexTask();
}

void BattleResultBox::removeGuideMarks(engine::Node* root, const engine::Node* keep1,
                                       const engine::Node* keep2) {
    if (!root) return;
    std::vector<engine::Node*> marks;
    for (engine::Object* o : *root->getChildren()) {
        auto* n = static_cast<engine::Node*>(o);
        const int tag = n->getTag();
        if ((tag == kGuideMaskTag || tag == kGuidePointerTag || tag == kTaskHandTag) && n != keep1 &&
            n != keep2)
            marks.push_back(n);
    }
    for (engine::Node* n : marks)
        n->removeFromParentAndCleanup(true);
}

void BattleResultBox::NewindexTask() {
    const int level = Singleton<PlayerInfo>::instance()->getLevel();
    if (level > kTaskHandLevel || m_guideShown || !m_pRoot) return;
    const int mark = level > kGuideLevel ? kTaskHandTag : kGuideMaskTag;
    for (engine::Object* o : *m_pRoot->getChildren()) {
        auto* n = static_cast<engine::Node*>(o);
        if (n->getTag() == mark && n != m_pGotoCity && n != m_pContinue) return;
    }
    m_guideShown = true;
    removeGuideMarks(m_pRoot, m_pGotoCity, m_pContinue);
    if (!m_pGotoCity || !m_pGotoCity->getParent()) return;
    const engine::Point at = m_pGotoCity->getParent()->convertToWorldSpace(m_pGotoCity->getPosition());
    if (level > kGuideLevel) {
        Singleton<TaskIndexController>::instance()->setButtonPos(at, 0, 1, m_pRoot);
        return;
    }
    ClipLayer::create(at, m_pGotoCity->getContentSize(), m_pRoot);
    Singleton<NewIndexController>::instance()->setNewIndexPos1(at, nullptr, m_pRoot, 1, 30, 0, 0);
    if (m_pContinue) m_pContinue->setEnabled(false);
}

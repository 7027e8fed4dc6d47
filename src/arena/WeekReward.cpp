/*
 * Shows the rewards of one grade at a time out of a list fetched for all grades together. A reply
 * fills m_all, the selected grade's records are filtered into m_shown, and the grid is rebuilt and
 * draws its cells from m_shown. Tapping a grade repeats just the filtering and rebuilding, without
 * a new request. Whatever changes m_shown must therefore be followed by a rebuild, or cells and
 * data no longer match.
 */
#include "arena/WeekReward.h"

#include "arena/ArenaPanel.h"
#include "arena/ArenaRewardGrid.h"
#include "arena/ArenaViewIds.h"
#include "arena/PeriodReward.h"
#include "arena/model/ArenaShopModel.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "widgets/XCustomButton.h"

namespace {
using GradeHandler = void (WeekReward::*)();
// A button's selector carries no argument, so each grade has its own method. The order matters:
// entry k goes to button k, so entry 3 must lead to choose(3).
const GradeHandler kHandlers[WeekReward::kGrades] = {&WeekReward::WeekDan0, &WeekReward::WeekDan1,
                                                     &WeekReward::WeekDan2, &WeekReward::WeekDan3,
                                                     &WeekReward::WeekDan4};
} // namespace

WeekReward* WeekReward::create(int dan) {
    return engine::create<WeekReward>(&WeekReward::initView, dan);
}

bool WeekReward::initView(int dan) {
    if (!BaseView::init()) return false;
    m_dan = dan;
    engine::Node* root = build({"WeekReward",
                                "WeekReward.ccbi",
                                {node(m_pArea, "1"), label(m_pTitle, "2/1", nullptr, {15, 45}),
                                 label(m_pNote, "4", "ArenaRewardPublish", {15, 41}), nodes(m_pPlaces, "", 5),
                                 nodes(m_pMarkers, "", 10)}});
    if (!root) return false;
    // Set before the loop below, since buttonselectCallBack adds its buttons to m_pRoot and would
    // otherwise leave them without a parent.
    m_pRoot = root;
    // The sheet has to be loaded before the markers and buttons ask for its frames by name.
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("arena.plist"));
    for (int k = 0; k < kGrades; ++k) {
        if (m_pMarkers[k]) {
            m_pMarkers[k]->initWithSpriteFrameName("danSelect.png");
            if (m_pPlaces[k]) m_pMarkers[k]->setPosition(m_pPlaces[k]->getPosition());
        }
        buttonselectCallBack(m_pButtons[k], m_pPlaces[k], static_cast<engine::SEL_CallFunc>(kHandlers[k]), k);
    }
    // Shows marker 0 alone, in step with the initial m_selected of 0; until here no marker has
    // been hidden.
    updateTitleName(0);
    return true;
}

// The button is passed by reference so that the member slot itself is filled; it becomes null when
// creation fails.
XCustomButton* WeekReward::buttonselectCallBack(XCustomButton*& button, engine::Node* place,
                                                engine::SEL_CallFunc selector, int grade) {
    const std::string frame = "dan" + std::to_string(grade) + ".png";
    button = XCustomButton::create(this, selector, frame, frame, frame, "arena.plist", -25);
    if (!button) return nullptr;
    // The anchor counts for the position only once it is no longer ignored; both calls together
    // put the button's centre on the place.
    button->ignoreAnchorPointForPosition(false);
    button->setAnchorPoint(engine::Point(0.5f, 0.5f));
    if (place) button->setPosition(place->getPosition());
    if (m_pRoot) m_pRoot->addChild(button);
    return button;
}

engine::Sprite* WeekReward::getMarker(int grade) const {
    return grade >= 0 && grade < kGrades ? m_pMarkers[grade] : nullptr;
}

void WeekReward::updateTitleName(int grade) {
    if (m_pTitle) m_pTitle->setString((kindText("Dan", grade) + text("Reward")).c_str());
    for (int k = 0; k < kGrades; ++k)
        if (m_pMarkers[k]) m_pMarkers[k]->setVisible(k == grade);
}

void WeekReward::refresh(engine::Object*) {
    ++m_refreshes;
    request(PeriodReward::kRewardsType, nullptr, callfuncO_selector(WeekReward::getAwardList));
}

void WeekReward::getAwardList(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    // A reply without a body keeps the previous rewards on screen. A body without the
    // "PeriodReward" array empties them, because m_all is cleared first.
    if (!body) return;
    m_all.clear();
    if (auto* grades = dynamic_cast<engine::Array*>(body->objectForKey("PeriodReward")))
        for (engine::Object* o : *grades) {
            auto* entry = dynamic_cast<engine::Dictionary*>(o);
            if (!entry) continue;
            const int grade = ReplyNumber::intOf(entry, "PvpGrade");
            for (auto& record :
                 ArenaRewardGrid::read(dynamic_cast<engine::Array*>(entry->objectForKey("RewardList")))) {
                // The grade stands on the entry, not on its rewards, so it is stamped on each
                // record after reading. An entry of grade 2 with three rewards gives three records
                // with PGrade 2.
                record->setPGrade(grade);
                m_all.push_back(record);
            }
        }
    // Filters by the current selection rather than grade 0, so a refresh leaves the user on the
    // chosen grade.
    onResetShopDic(m_selected);
}

// The selection is remembered even when no reply has come yet: the grid is then empty, and the
// reply fills it for this grade.
void WeekReward::choose(int grade) {
    updateTitleName(grade);
    m_selected = grade;
    onResetShopDic(grade);
}

void WeekReward::onResetShopDic(int grade) {
    // Both lists share the same counted records, so clearing this one loses nothing that m_all
    // still holds.
    m_shown.clear();
    for (const auto& record : m_all)
        if (record->getPGrade() == grade) m_shown.push_back(record);
    updateAwardTabelView();
}

void WeekReward::updateAwardTabelView() {
    // The grid returned may be another object than the one passed in, so fetch it again after a
    // change instead of keeping the pointer.
    m_pGrid = ArenaRewardGrid::rebuild(m_pGrid, this, this, this, m_pArea, m_shown);
}

void WeekReward::tableListCellWithShowed(engine::TableViewCell* cell, int row, bool) {
    ArenaRewardGrid::showCell(cell, row, m_shown);
}

void WeekReward::BacktoArena() {
    ArenaPanel::backFrom(ViewIds::kWeekReward);
}

/*
 * Fills one row of the gift list: setInfo goes from an index to the gift, then to its contents
 * row, and builds the title from both, while setSelected alone sets the highlight and the title
 * colour. The list calls both whenever a row is shown, because the same view can come back for
 * another index.
 */
#include "activities/ActivityRewardTypeCell_New.h"

#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/SystemStyle.h"

ActivityRewardTypeCell_New* ActivityRewardTypeCell_New::create(int unused) {
    return engine::create<ActivityRewardTypeCell_New>(&ActivityRewardTypeCell_New::initView, unused);
}

bool ActivityRewardTypeCell_New::initView(int) {
    if (!CellView::init()) return false;
    m_pRoot = build({"ActivityRewardTypeCell_New",
                     "ActivityRewardTypeCell_New.ccbi",
                     {node(m_pHighlight, "2"), label(m_pTitle, "3", nullptr, {16, 28})}});
    return m_pRoot != nullptr;
}

// Same lookup as ActivityRewardInfo_New::contentsOf, but without a log line when nothing is found.
engine::Dictionary* ActivityRewardTypeCell_New::FindData(int activityId, int rewardId,
                                                         const ActivityRewardTables& tables) {
    auto table = tables.find(activityId);
    if (table == tables.end() || !table->second) return nullptr;
    return dynamic_cast<engine::Dictionary*>(table->second->objectForKey(std::to_string(rewardId)));
}

// The escaped bytes are the full-width brackets in UTF-8, so activity 4 with Score "60" gives the
// activity's text and then the score in brackets. For activities 3 and 4 the brackets are written
// even when contents is null, with no number inside.
std::string ActivityRewardTypeCell_New::titleOf(int activityId, engine::Dictionary* contents) {
    const std::string activity = panelText("ActivityReward_New" + std::to_string(activityId));
    switch (activityId) {
    case 0:
        return contents ? contents->valueForKey("Title")->getCString() : "";
    case 3:
        return activity + "\xEF\xBC\x88" +
               (contents ? contents->valueForKey("PlayerLevel")->getCString() : "") + panelText("GradeTTF") +
               "\xEF\xBC\x89";
    case 4:
        return activity + "\xEF\xBC\x88" + (contents ? contents->valueForKey("Score")->getCString() : "") +
               "\xEF\xBC\x89";
    default:
        return activity;
    }
}

void ActivityRewardTypeCell_New::setInfo(int index, engine::Array* gifts,
                                         const ActivityRewardTables& tables) {
    // On a bad index or an entry that is not a dictionary, the title already there stays.
    if (!gifts || index < 0 || static_cast<unsigned>(index) >= gifts->count()) return;
    auto* gift = dynamic_cast<engine::Dictionary*>(gifts->objectAtIndex(static_cast<unsigned>(index)));
    if (!gift) return;
    m_activityId = ReplyNumber::intOf(gift, "ActivityId");
    engine::Dictionary* contents = FindData(m_activityId, ReplyNumber::intOf(gift, "RewardId"), tables);
    if (m_pTitle) m_pTitle->setString(titleOf(m_activityId, contents).c_str());
}

void ActivityRewardTypeCell_New::setSelected(bool selected) {
    if (m_pHighlight) m_pHighlight->setVisible(selected);
    if (m_pTitle) style()->setColor(m_pTitle, selected ? 1030 : 1029);
}

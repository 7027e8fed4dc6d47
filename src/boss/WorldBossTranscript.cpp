/*
 * Turns a boss event's result into a page: the message goes into a fresh model, and updataView
 * copies the model's result to the labels, the award strip and the table's row count. The ranking
 * rows are not copied; the table fetches them from the model by index, so m_pModel has to stay
 * alive as long as the table shows them. Labels are reached by their layout names through
 * getLabel, which ties the caption tables to m_labels.
 */
#include "boss/WorldBossTranscript.h"

#include "battle/model/HurtRewardInfo.h"
#include "boss/CorpsBossKilledCell.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/AreaList.h"
#include "widgets/GeneralAwardLayer.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

#include <utility>
#include <vector>

namespace {
constexpr int kRowsShown = 5;
constexpr int kAwardSlots = 3;
constexpr const char* kFont = "FZZhunYuan-M02S";

// Caption members and their language keys.
const struct {
    const char* member;
    const char* key;
} kCaptions[] = {{"labelStaticName", "legionjuntunmingzi"},  {"labelStaticHurt", "LabelHurt"},
                 {"labelStaticReward", "LabelGainReward"},   {"labelStaticMyRanking", "LabelMyRanking"},
                 {"labelStaticTotalHurt", "LabelTotalHurt"}, {"labelStaticTitleRanking", "LabelRanking"},
                 {"labelStaticTitleName", "legionIconName"}, {"labelStaticTitleLevel", "gradeHead"},
                 {"labelStaticTitleHurt", "TotalHurt"}};
const char* const kValues[] = {"labelName", "labelLV", "labelHurt", "labelMyRanking", "labelTotalHurt"};
} // namespace

WorldBossTranscript* WorldBossTranscript::create() {
    return engine::create<WorldBossTranscript>(&WorldBossTranscript::initView);
}

// Compares the text of the names, not their pointers. Null means either an unknown name or a label
// that is not bound, so callers must test for it.
engine::LabelTTF* WorldBossTranscript::getLabel(const std::string& member) const {
    for (const Bound& b : m_labels)
        if (member == b.name) return b.label;
    return nullptr;
}

bool WorldBossTranscript::initView() {
    if (!BaseView::init()) return false;
    m_backPressed = false;
    std::vector<PanelRow> rows = {named(node(m_pBackPlace, "nodeReferBtnBack")),
                                  named(node(m_pListArea, "nodeReferList")),
                                  named(node(m_pRewardArea, "nodeReferReward1"))};
    // Taken by reference so that the label bound is the one inside m_labels; a copy would be gone
    // before build runs.
    for (Bound& b : m_labels)
        rows.push_back(named(node(b.label, b.name)));
    if (!build(
            {"WorldBossTranscript", "WorldBossTranscript.ccbi", std::move(rows), PanelLayout::Load::Owned}))
        return false;
    if ((m_pBack =
             XButton::create(text("backCity"), this, callfunc_selector(WorldBossTranscript::onBtnBackToCity),
                             0, 110, 49, 3, 0))) {
        const engine::Size size = m_pBack->getContentSize();
        // Moved back by half its size: a button of 100 by 40 stands at (-50, -20) within its
        // place.
        m_pBack->setPosition(engine::Point(-size.width / 2, -size.height / 2));
        if (m_pBackPlace) m_pBackPlace->addChild(m_pBack);
        // The scene is read once, while the page is built; a later change of scene does not bring
        // the button back.
        if (player()->getCurrScene() == kSceneCity) m_pBack->setVisible(false);
    }
    SystemStyle* style = ::style();
    for (const auto& caption : kCaptions)
        if (engine::LabelTTF* label = getLabel(caption.member)) {
            // The reward caption alone takes the larger size and its own colour; the other
            // captions share one look.
            const bool reward = std::string(caption.member) == "labelStaticReward";
            style->setDefaultFont(label, static_cast<float>(style->getFontSizeOf(reward ? 18 : 16)),
                                  reward ? 45 : 26, kFont);
            label->setString(text(caption.key).c_str());
        }
    for (const char* value : kValues)
        style->setDefaultFont(getLabel(value), static_cast<float>(style->getFontSizeOf(16)), 28, kFont);
    // No model exists yet at this point, so tableListCellWithShowed has to cope with being asked
    // before any message has come.
    if ((m_pTable =
             makeAreaList(m_pListArea, getContentSize(), this, {.scrolls = true, .rowsInView = kRowsShown})))
        addChild(m_pTable);
    return true;
}

void WorldBossTranscript::toRequstServerInfo(engine::Object*) {
    request(kTranscriptRequest, nullptr, callfuncO_selector(WorldBossTranscript::onRequstServerInfo));
}

void WorldBossTranscript::onRequstServerInfo(engine::Object* reply) {
    // The reply is handed on whole; anything that is not a dictionary is dropped and the page
    // stays.
    if (auto* dict = dynamic_cast<engine::Dictionary*>(reply)) showTranscriptByData(dict);
}

void WorldBossTranscript::showTranscriptByData(engine::Dictionary* data) {
    // A new model for each message, so nothing of an earlier event mixes in. adopt takes over the
    // reference that new brings, without adding another.
    m_pModel = engine::RefPtr<CorpsModel>::adopt(new CorpsModel());
    PlayerInfo* player = ::player();
    // The player is made known before the data is handled, so the model has the id and name while
    // it reads the message.
    m_pModel->setLoggedInPlayer(player->getID(), player->getNickName());
    m_pModel->handelCorpsFighOverDatas(data);
    updataView();
}

void WorldBossTranscript::updataView() {
    BossFinishInfo* finish = m_pModel ? m_pModel->getBossFinishInfo() : nullptr;
    // Without a result nothing is redrawn, and the labels keep their former texts.
    if (!finish) return;
    setFinalHurtName(finish->getLastFuckNickName(), finish->getLastFuckUserLevel());
    setFinalHurt(finish->getLastFuckHurt());
    setRanking(finish->getHurtMineMyRank());
    setTotalHurt(finish->getHurtMineMyHurt());
    // Rewards are rewritten as dictionaries of strings for the award strip. A missing list still
    // gives an empty array, which is passed on so that an earlier event's awards don't stay.
    engine::Array* rows = engine::Array::create();
    if (engine::Array* rewards = finish->getLastFuckRewardList())
        for (engine::Object* o : *rewards)
            if (auto* reward = dynamic_cast<HurtRewardInfo*>(o)) {
                engine::Dictionary* row = engine::Dictionary::create();
                row->setObject(engine::String::create(std::to_string(reward->getRewardType())), "RewardType");
                row->setObject(engine::String::create(std::to_string(reward->getGoodsNum())), "GoodsNum");
                row->setObject(engine::String::create(std::to_string(reward->getGoodsId())), "GoodsId");
                rows->addObject(row);
            }
    // The strip is made on the first result and only refilled after that; if making it fails, the
    // next result tries again.
    if (m_pAwards) {
        m_pAwards->updataInfo(rows);
    } else if (m_pRewardArea) {
        const engine::Point at =
            panels()->getTargetRelativeViewOffset(getContentSize()) + m_pRewardArea->getPosition();
        const engine::Size size = m_pRewardArea->getContentSize();
        if ((m_pAwards = GeneralAwardLayer::create(engine::Rect(at.x, at.y, size.width, size.height), rows,
                                                   kAwardSlots)))
            m_pRewardArea->addChild(m_pAwards);
    }
    if (m_pTable) {
        engine::Array* ranking = finish->getHurtRankList();
        // The count has to be set before the reload, and a missing ranking counts as 0 rows.
        m_pTable->setRowNumber(ranking ? static_cast<int>(ranking->count()) : 0);
        m_pTable->reloadData();
    }
}

void WorldBossTranscript::setFinalHurtName(const std::string& name, int level) {
    engine::LabelTTF* nameLabel = getLabel("labelName");
    engine::LabelTTF* levelLabel = getLabel("labelLV");
    if (nameLabel) nameLabel->setString(name.c_str());
    if (!levelLabel) return;
    // Needs the new name already set, as its width decides the place: a name at x 100 and 80 wide
    // puts the level at 180.
    if (nameLabel) levelLabel->setPositionX(nameLabel->boundingBox().size.width + nameLabel->getPositionX());
    // Level 12 reads " LV.12", the space keeping it off the name. The temporary string lives until
    // setString returns, so its pointer holds for the call.
    levelLabel->setString(level > 0 ? (" LV." + std::to_string(level)).c_str() : "");
}

void WorldBossTranscript::setFinalHurt(long long hurt) {
    if (engine::LabelTTF* label = getLabel("labelHurt"))
        label->setString(hurt > 0 ? std::to_string(hurt).c_str() : "");
}

// A rank of 0 stands for no rank; other values are written as they are.
void WorldBossTranscript::setRanking(int rank) {
    if (engine::LabelTTF* label = getLabel("labelMyRanking"))
        label->setString(rank == 0 ? "--" : std::to_string(rank).c_str());
}

// Unlike the final hurt, a total of 0 is written out as "0".
void WorldBossTranscript::setTotalHurt(long long hurt) {
    if (engine::LabelTTF* label = getLabel("labelTotalHurt")) label->setString(std::to_string(hurt).c_str());
}

void WorldBossTranscript::onBtnBackToCity() {
    if (m_backPressed) return;
    // Set before the event goes out, so a second press, or a handler that leads back here, sends
    // nothing more.
    m_backPressed = true;
    GameEventListener::shareGameEventListener()->dispatcherEvent("CHANGE_SCENE_EX", nullptr);
}

void WorldBossTranscript::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    BossFinishInfo* finish = m_pModel ? m_pModel->getBossFinishInfo() : nullptr;
    engine::Array* ranking = finish ? finish->getHurtRankList() : nullptr;
    if (!ranking || index < 0 || static_cast<unsigned int>(index) >= ranking->count()) return;
    // The cast is unchecked and relies on the model's ranking holding nothing but HurtRankingInfo.
    auto* row = static_cast<HurtRankingInfo*>(ranking->objectAtIndex(static_cast<unsigned int>(index)));
    if (CorpsBossKilledCell* shown = cellRowTagged<CorpsBossKilledCell>(cell, kCellTag))
        shown->setInfo(index + 1, row->m_nickName, row->m_userLevel, row->m_hurt);
}

/*
 * Shows the latest hits one to a row, each with its damage line and its reward line. refreshInfo
 * stores the model and reloads the table, which asks tableListCellWithShowed for each row. That
 * method builds the row's page once with createDetailInfo, finds it again by tag later, and has
 * setDetailInfo write the texts. The feed is read from the end, so the order on screen is the
 * reverse of the list's.
 */
#include "boss/CorpsHurtListDetail.h"

#include "battle/model/CorpsModel.h"
#include "battle/model/HurtRewardInfo.h"
#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Touch.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/SystemStyle.h"
#include "widgets/ZZ_TableView.h"

#include <algorithm>

namespace {
constexpr const char* kFont = "FZZhunYuan-M02S";
} // namespace

CorpsHurtListDetail* CorpsHurtListDetail::create() {
    return engine::create<CorpsHurtListDetail>(&CorpsHurtListDetail::init);
}

bool CorpsHurtListDetail::init() {
    if (!engine::Layer::init()) return false;
    if (!buildLayout(this, {"CorpsHurtListDetail",
                            "corps_hurt_list_detail.ccbi",
                            {named(node(m_pListArea, "nodeReferList"))},
                            PanelLayout::Load::Owned}))
        return false;
    const engine::Size window = engine::Director::sharedDirector()->getWinSize();
    // Centred across the window, with its origin 1% of the height above the bottom: a width of 400
    // in a 1024 by 768 window gives (312, 7.68). The position has to be set before the table is
    // created, because the table is given a point computed from it.
    setPosition(engine::Point((window.width - getContentSize().width) / 2, window.height / 100));
    if (m_pListArea) {
        const engine::Size size = m_pListArea->getContentSize();
        if ((m_pTable = ZZ_TableView::createTable(
                 engine::Rect(m_pListArea->getPosition(), size), getPosition() + m_pListArea->getPosition(),
                 engine::kScrollViewDirectionVertical, engine::kTableViewFillTopDown))) {
            m_pTable->setDelegate(this);
            m_pTable->setIsScroll(true);
            // A row is as high as the whole list area, so one hit fills the view and scrolling
            // leads to the older ones.
            m_pTable->setRowHight(size.height);
            m_pTable->setRowNumber(0);
            m_pTable->reloadData();
            addChild(m_pTable);
        }
    }
    return true;
}

// The model is stored before the reload because the rows read it. A null model clears the pointer
// and leaves the table's rows as they are.
void CorpsHurtListDetail::refreshInfo(CorpsModel* model) {
    m_pModel = model;
    if (!model || !m_pTable) return;
    m_pTable->setRowNumber(static_cast<int>(
        std::min<unsigned int>(model->getHurtDetailList()->count(), CorpsModel::kFeedLength)));
    m_pTable->reloadData();
}

// The touch is converted to the list area's own space, so the test runs from 0 to its size. The
// edges count as inside.
bool CorpsHurtListDetail::isTouchInList(engine::Touch* touch) const {
    if (!touch || !m_pListArea) return false;
    const engine::Point at = m_pListArea->convertTouchToNodeSpace(touch);
    const engine::Size size = m_pListArea->boundingBox().size;
    return at.x >= 0 && at.y >= 0 && at.x <= size.width && at.y <= size.height;
}

// Builds an empty page with two centred lines, a quarter of the row height above and below the
// page's origin. The caller puts that origin at half the row height: in a row of 60 the lines end
// up at 45 and 15. The tags are how setDetailInfo finds the lines again, so both methods have to
// use the same ones.
engine::Node* CorpsHurtListDetail::createDetailInfo() {
    engine::Node* page = engine::Node::create();
    const int rowHeight = m_pTable ? m_pTable->getRowHeight() : 0;
    const float x = m_pTable ? m_pTable->getContentSize().width / 2 : 0;
    SystemStyle* style = ::style();
    const struct {
        int tag, colour, y;
    } lines[] = {{kHitLineTag, 26, rowHeight / 4}, {kRewardLineTag, 45, -rowHeight / 4}};
    for (const auto& line : lines) {
        engine::LabelTTF* label =
            engine::LabelTTF::create("", kFont, static_cast<float>(style->getFontSizeOf(16)));
        if (!label) continue;
        style->setDefaultFont(label, static_cast<float>(style->getFontSizeOf(16)), line.colour, kFont);
        label->setAnchorPoint(engine::Point(0.5f, 0.5f));
        label->setPosition(engine::Point(x, static_cast<float>(line.y)));
        page->addChild(label, 0, line.tag);
    }
    return page;
}

void CorpsHurtListDetail::setDetailInfo(engine::Node* page, const std::string& name, long long hurt,
                                        const std::string& rewards) {
    if (!page) return;
    if (auto* hit = dynamic_cast<engine::LabelTTF*>(page->getChildByTag(kHitLineTag)))
        hit->setString(panelText("CorpsHurtDetail", {name, std::to_string(hurt)}).c_str());
    if (auto* line = dynamic_cast<engine::LabelTTF*>(page->getChildByTag(kRewardLineTag)))
        line->setString(rewards.c_str());
}

// Joins the rewards with commas. A reward without an award entry has an empty name but keeps its
// number, and a number below 1 is left out: "Copper" 500, an unknown one 2 and "Soul" 0 give
// "CopperX500,X2,Soul". A null list gives an empty line.
std::string CorpsHurtListDetail::rewardLine(engine::Array* rewards) {
    std::string line;
    if (!rewards) return line;
    GoodsConfig* goods = ::goods();
    for (engine::Object* o : *rewards) {
        auto* reward = dynamic_cast<HurtRewardInfo*>(o);
        if (!reward) continue;
        AwardConfig* award =
            goods->getAwardConfigByClassAndType(reward->getRewardType(), reward->getGoodsId());
        if (!line.empty()) line += ",";
        line += award ? award->getAwardName() : std::string();
        if (reward->getGoodsNum() >= 1) line += "X" + std::to_string(reward->getGoodsNum());
    }
    return line;
}

void CorpsHurtListDetail::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    CorpsModel* model = m_pModel.get();
    engine::Array* feed = model ? model->getHurtDetailList() : nullptr;
    // The feed can change between the reload and this call, so the index is checked against its
    // present length. This also keeps the subtraction below from going under zero: with 5 hits,
    // row 0 reads entry 4 and row 4 reads entry 0.
    if (!cell || !feed || index < 0 || static_cast<unsigned int>(index) >= feed->count()) return;
    engine::Node* page = cell->getChildByTag(kPageTag);
    // A cell that has already been shown keeps its page, and only the texts are written again.
    if (!page) {
        page = createDetailInfo();
        page->setPosition(
            engine::Point(0, static_cast<float>((m_pTable ? m_pTable->getRowHeight() : 0) / 2)));
        cell->addChild(page, 0, kPageTag);
    }
    // Row 0 is the newest hit.
    auto* entry = static_cast<HurtDetailInfo*>(
        feed->objectAtIndex(feed->count() - 1 - static_cast<unsigned int>(index)));
    setDetailInfo(page, entry->getNickName(), entry->getHurt(), rewardLine(entry->getRewardList()));
}

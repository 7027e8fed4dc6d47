/*
 * Shows the top of the model's hurt ranking in a fixed table, with the player's own total beside
 * it. refreshInfo stores the model, sets the row count and reloads; the table then asks
 * tableListCellWithShowed for each row, which reads the entry from that same model. The model is
 * held by a weak pointer, so a row asked for after the model is gone is left alone.
 */
#include "boss/CorpsHurtList.h"

#include "battle/model/CorpsModel.h"
#include "boss/CorpsHurtListCell.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/SystemStyle.h"
#include "widgets/AreaList.h"
#include "widgets/XScale9Sprite.h"
#include "widgets/ZZ_TableView.h"

#include <algorithm>

namespace {
// Stretches a frame over the whole of place. The box is anchored at its lower left corner, so it
// starts at place's origin and covers its content size. If the frame can't be made into a box,
// place stays without a background.
void background(engine::Node* place, const char* frame) {
    if (!place) return;
    if (XScale9Sprite* box = XScale9Sprite::createWithSpriteFrameName(frame)) {
        box->setPreferredSize(place->getContentSize());
        box->setAnchorPoint(engine::Point(0, 0));
        place->addChild(box);
    }
}
} // namespace

CorpsHurtList* CorpsHurtList::create() {
    return engine::create<CorpsHurtList>(&CorpsHurtList::init);
}

bool CorpsHurtList::init() {
    if (!engine::Layer::init()) return false;
    // The backgrounds' frames come with the battle's own sheet.
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("battle_ui.plist"));
    if (!buildLayout(this,
                     {"CorpsHurtList",
                      "corps_hurt_list.ccbi",
                      {named(node(m_pListArea, "nodeReferList")), named(node(m_pHeaders[0], "labelRanking")),
                       named(node(m_pHeaders[1], "labelName")), named(node(m_pHeaders[2], "labelHurt")),
                       named(node(m_pMyHurt, "labelMyHurt")), named(node(m_pTop, "m_pNodeTop")),
                       named(node(m_pListBox, "m_pNodeListBox"))},
                      PanelLayout::Load::Owned}))
        return false;
    // Runs after buildLayout, which binds the list area and comes before the content size is read.
    // This layer is passed in to serve the rows. When no table results, refreshInfo still updates
    // the player's total.
    if ((m_pTable =
             makeAreaList(m_pListArea, getContentSize(), this, {.scrolls = false, .rowsInView = kRows})))
        addChild(m_pTable);
    SystemStyle* style = ::style();
    for (engine::LabelTTF* header : m_pHeaders)
        style->setDefaultFontEx(header, static_cast<float>(style->getFontSizeOf(16)),
                                engine::Color3B(129, 255, 252), engine::Color3B(2, 34, 32), 3, 2,
                                "FZZhunYuan-M02S");
    style->setDefaultFontEx(m_pMyHurt, static_cast<float>(style->getFontSizeOf(16)),
                            engine::Color3B(255, 243, 140), engine::Color3B(56, 22, 0), 3, 2,
                            "FZZhunYuan-M02S");
    // The keys stand in the order in which m_pHeaders was bound above: rank, name, hurt. Changing
    // one order means changing the other.
    const char* keys[] = {"Ranking", "youjianmingchen", "Hurt"};
    for (int i = 0; i < 3; ++i)
        if (m_pHeaders[i]) m_pHeaders[i]->setString(panelText(keys[i]).c_str());
    background(m_pTop, "battle_listTop.png");
    background(m_pListBox, "battle_tipbox.png");
    return true;
}

// The model has to be stored before reloadData, since the rows are read through m_pModel. A null
// model only clears the pointer; the rows and the total already shown stay. A ranking of 14 gives
// 10 rows, one of 3 gives 3.
void CorpsHurtList::refreshInfo(CorpsModel* model) {
    m_pModel = model;
    if (!model) return;
    if (m_pTable) {
        m_pTable->setRowNumber(
            static_cast<int>(std::min<unsigned int>(model->getHurtRankingList()->count(), kRows)));
        m_pTable->reloadData();
    }
    if (m_pMyHurt)
        m_pMyHurt->setString(panelText("CorpsMyHurt", {std::to_string(model->getMyTotalHurt())}).c_str());
}

void CorpsHurtList::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    CorpsModel* model = m_pModel.get();
    engine::Array* ranking = model ? model->getHurtRankingList() : nullptr;
    // The ranking may have become shorter since the row count was set, so the index is checked
    // again. The negative test comes first because the cast would turn -1 into a huge number.
    if (!ranking || index < 0 || static_cast<unsigned int>(index) >= ranking->count()) return;
    auto* row = static_cast<HurtRankingInfo*>(ranking->objectAtIndex(static_cast<unsigned int>(index)));
    // The rank is the position in the list, not a value of the entry: row 0 shows 1.
    if (CorpsHurtListCell* shown = cellRowTagged<CorpsHurtListCell>(cell, kCellTag))
        shown->setInfo(index + 1, row->m_nickName, row->m_hurt);
}

// The assist page's view: its layout, the five column pictures, the detail area and its buttons, the
// column touch and the change of assisting general.
#include "barracks/AssistChange.h"
#include "barracks/AssistFight.h"
#include "barracks/AssistFightCell.h"
#include "barracks/model/AssistInfo.h"
#include "config/AssistConfig.h"
#include "config/AssistTersecfg.h"
#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "config/SellPropEquipcfg.h"
#include "core/base/StringUtils.h"
#include "core/views/GeneralTextTip.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/Touch.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "generals/model/GeneralListModel.h"
#include "net/base/NetReply.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"
#include "ui/Tip.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"

using namespace engine;

namespace {
// The name labels of tags 8 to 12 belong to the columns 101, 105, 104, 103 and 102.
constexpr int kNameColumns[] = {101, 105, 104, 103, 102};
// Runs parallel to kNameColumns: entry i is the text key for the label of tag 8 + i. Tag 9 is i =
// 1, so it carries column 105 and "assist_5". Change both arrays together, or a label shows one
// column's name and takes another's colour.
constexpr const char* kNameKeys[] = {"assist_1", "assist_5", "assist_4", "assist_3", "assist_2"};
} // namespace

// Works in a fixed order: base view, touch, the table of rows, the sprite sheet, the layout, then
// the buttons and cells that need the built nodes. Returns false when the base view or the layout
// cannot be built.
bool AssistFight::initView() {
    if (!BaseView::init()) return false;
    PanelTouch::follow(this, 0, true);
    setTouchEnabled(true);
    const LabelLook body{15, 26};
    std::vector<PanelRow> rows = {
        node(m_pHelpPlace, "1"),
        label(m_pRules, "7", "ruleDes", body),
        node(m_pDetail, "13"),
        label(m_pTitle, "13/1", nullptr, {15, 45}),
        label(m_pSummary, "13/2", "upAllprop", body),
        label(m_pBonusName1, "13/3", nullptr, body),
        label(m_pBonusName2, "13/4", nullptr, body),
        label(m_pBonusValue1, "13/6", nullptr, body),
        label(m_pBonusValue2, "13/7", nullptr, body),
        node(m_pItemIcon, "13/8"),
        node(m_pIconSize, "13/9"),
        label(m_pOnce, "13/10", nullptr, body),
        label(m_pHeld, "13/11", nullptr, body),
        node(m_pBuyPlace, "13/12"),
        // The change-general and re-roll buttons stand in the detail container, their corners on their
        // places.
        textButton(m_pChangeBtn, "13/13", callfunc_selector(AssistFight::changeGeneral), "changegeneral",
                   {0, 50, 37, 3, 0}, {ButtonPlace::Parent::PlaceParent, ButtonPlace::Align::Corner}),
        textButton(m_pRerollBtn, "13/14", callfunc_selector(AssistFight::Sophistic), "xilian",
                   {0, 50, 37, 3, 0}, {ButtonPlace::Parent::PlaceParent, ButtonPlace::Align::Corner}),
        node(m_pItemFrame, "13/15"),
    };
    // Containers and names share the index i but not the column. Container i (tags 2 to 6) belongs
    // to the column id kFirstColumn + i, while name label i belongs to kNameColumns[i]. Look a
    // name up through getColumnName, never by the cell index.
    for (int i = 0; i < kColumns; ++i) {
        rows.push_back(node(m_pLayers[static_cast<std::size_t>(i)], std::to_string(2 + i)));
        rows.push_back(
            label(m_pNames[static_cast<std::size_t>(i)], std::to_string(8 + i), kNameKeys[i], {15, 41}));
    }
    // Frames asked for by name are found only in the shared cache, so the sheet is loaded before
    // the layout is built and before any picture is set from a frame name.
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("icon.plist"));
    m_pRoot = build({"AssistFight", "assistfight.ccbi", rows});
    if (!m_pRoot) {
        // The framed page size of the formation window.
        setContentSize(Size(800, 480));
        return false;
    }
    // Remembers the frame's size from the layout while it is still untouched. updateAssistMess
    // puts another picture into this sprite, which changes its content size, and then restores
    // this one.
    if (m_pItemFrame) m_itemFrameSize = m_pItemFrame->getContentSize();
    if (m_pHelpPlace)
        if (XCustomButton* help =
                XCustomButton::create(this, callfunc_selector(AssistFight::helpMess), "helpunselect.png",
                                      "helpunselect.png", "", "component.plist", -25)) {
            help->setPosition(m_pHelpPlace->getPosition());
            m_pRoot->addChild(help);
        }
    // The place lies inside the detail container (13/12), so the button is added to that container
    // and can take the place's position without conversion. It also shows and hides with the
    // container.
    if (m_pDetail && m_pBuyPlace) {
        m_pBuyBtn =
            XCustomButton::create(this, callfunc_selector(AssistFight::gotoSuperMarket), "addIcon.png",
                                  "addIconSelect.png", "addIconEnabled.png", "icon.plist", -25);
        if (m_pBuyBtn) {
            m_pBuyBtn->setPosition(m_pBuyPlace->getPosition());
            if (Application::getTargetPlatform() == SystemStyle::kIPad) {
                m_pBuyBtn->setScale(0.8f);
                m_pBuyBtn->setDefaultScale(0.8f);
            }
            m_pDetail->addChild(m_pBuyBtn);
        }
    }
    const float scale = Director::sharedDirector()->getContentScaleFactor();
    for (int i = 0; i < kColumns; ++i) {
        Node* layer = m_pLayers[static_cast<std::size_t>(i)];
        AssistFightCell* cell = AssistFightCell::create(i);
        // A column without a container or cell is skipped and its slot stays null. That is why the
        // users of m_pCells and getacell test the pointer first.
        if (!layer || !cell) continue;
        setacell(i, cell);
        layer->addChild(cell, 0, kCellTagBase + i);
        // The shift is 40 divided by the content scale factor: factor 2 lowers the container by
        // 20, factor 1 by 40. A factor of zero or less counts as 1, so the division is always
        // defined.
        layer->setPositionY(layer->getPositionY() - 40 / (scale > 0 ? scale : 1));
        // Each column starts closed; openCell opens it later from its record, with the real
        // quality and general type.
        cell->setIsOpened(false, 1, 0);
    }
    return true;
}

// Takes a zero-based index, not a column id. Callers may pass id - kFirstColumn unchecked, because
// an index out of range gives null just as an empty slot does.
AssistFightCell* AssistFight::getacell(int index) const {
    return index >= 0 && index < kColumns ? m_pCells[static_cast<std::size_t>(index)].get() : nullptr;
}

void AssistFight::setacell(int index, AssistFightCell* cell) {
    if (index >= 0 && index < kColumns) m_pCells[static_cast<std::size_t>(index)] = cell;
}

Node* AssistFight::getg_layer(int index) const {
    return index >= 0 && index < kColumns ? m_pLayers[static_cast<std::size_t>(index)].get() : nullptr;
}

void AssistFight::setg_layer(int index, Node* layer) {
    if (index >= 0 && index < kColumns) m_pLayers[static_cast<std::size_t>(index)] = layer;
}

// Searches kNameColumns because the labels do not follow the ids: 103 is found at i = 3, the label
// of tag 11. An id that is not listed gives null.
LabelTTF* AssistFight::getColumnName(int id) const {
    for (int i = 0; i < kColumns; ++i)
        if (kNameColumns[i] == id) return m_pNames[static_cast<std::size_t>(i)];
    return nullptr;
}

void AssistFight::getColorValue(LabelTTF* label, int quality) {
    AssistFightCell::getColorValue(label, quality);
}

// The record must not be null, since its id is read at once. An id outside the columns is ignored.
void AssistFight::openCell(AssistInfo* record, int generalType) {
    if (AssistFightCell* cell = getacell(record->getCfgAssistId() - kFirstColumn))
        cell->setIsOpened(true, getMaxQalityByAssistInfo(record), generalType);
}

void AssistFight::removeAllEffect() {
    for (AssistFightCell* cell : m_pCells)
        if (cell) cell->removeEffects();
}

// The effects are cleared on all cells first, so at most one column is marked. An id without a
// cell leaves none marked.
void AssistFight::selectCell(int id) {
    removeAllEffect();
    if (AssistFightCell* cell = getacell(id - kFirstColumn)) cell->SelectedEffect();
}

void AssistFight::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}

// Finds the first cell whose closed picture contains the touch and passes its index, not its id,
// to selectColumn. Returning false leaves the touch unclaimed.
bool AssistFight::ccTouchBegan(Touch* touch, Event*) {
    if (!touch) return false;
    for (int i = 0; i < kColumns; ++i) {
        AssistFightCell* cell = m_pCells[static_cast<std::size_t>(i)];
        Sprite* closed = cell ? cell->getClosed() : nullptr;
        if (!closed || !closed->getParent()) continue;
        // A bounding box is given in the coordinates of the node's parent, so the touch is
        // converted to the parent's space and not to the picture's own. Hence the test for a
        // parent above.
        if (!closed->boundingBox().containsPoint(closed->getParent()->convertTouchToNodeSpace(touch)))
            continue;
        return selectColumn(i);
    }
    return false;
}

// Refreshes the names and colours of the columns that have a record. The text key is the id minus
// 100, so column 103 reads "assist_3". The title takes the colour of the selected column.
void AssistFight::updateAssistLabel() {
    for (DictElement* e : *m_pColumns) {
        auto* record = dynamic_cast<AssistInfo*>(e->getObject());
        if (!record) continue;
        const int quality = getMaxQalityByAssistInfo(record);
        if (LabelTTF* name = getColumnName(record->getCfgAssistId())) {
            getColorValue(name, quality);
            name->setString(text("assist_" + std::to_string(record->getCfgAssistId() - 100)).c_str());
        }
        if (record->getCfgAssistId() == m_selectedId) getColorValue(m_pTitle, quality);
    }
}

// Fills the detail area for one column. Without a record it looks one up by id, and if there is
// none it leaves the area as it was.
void AssistFight::updateAssistMess(int id, AssistInfo* record) {
    if (!record) record = getAssistInfobyType(id);
    if (!record) return;
    if (m_pTitle) m_pTitle->setString(texts()->getAssistNameByType(id - 100).c_str());
    const bool open = record->getStatus() != 0;
    // The four bonus labels are switched together by the status first; for an open column
    // updatePorpValue may then hide a pair again when its bonus has no row.
    for (LabelTTF* l : {m_pBonusName1, m_pBonusName2, m_pBonusValue1, m_pBonusValue2})
        if (l) l->setVisible(open);
    if (open) {
        updatePorpValue(record->getTerseId1(), m_pBonusName1, m_pBonusValue1, record->getAddValue1());
        updatePorpValue(record->getTerseId2(), m_pBonusName2, m_pBonusValue2, record->getAddValue2());
        // A column that is open but has no general assigned is opened here with general type 0.
        if (!record->getGeneralid()) openCell(record, 0);
    }
    if (m_pHeld) m_pHeld->setString(text("nowhave", {std::to_string(record->getUserHaveNum())}).c_str());
    SellPropEquipcfg* shop = goods()->getPropEquipcfgByGoodId(kItemGoodsId);
    if (m_pOnce)
        m_pOnce->setString(text("tiexuelinnum", {std::to_string(shop ? shop->getOnceNum() : 0)}).c_str());
    // The same sprite is loaded again with the new item's picture, so its width must be read after
    // the load.
    if (m_pItemIcon && record->getNeedItemId() > 0 &&
        m_pItemIcon->initWithFile(
            Singleton<PathManager>::instance()->getGoodsFilePath(record->getNeedItemId()))) {
        const float width = m_pItemIcon->getContentSize().width;
        if (m_pIconSize && width > 0) {
            // Fits the picture to the width of the size node: a place 60 wide and a picture 120
            // wide give 0.5. The content size does not include the scale, so repeated calls do not
            // shrink the picture further.
            const float scale = m_pIconSize->getContentSize().width / width;
            if (m_pItemIcon->getScale() != scale) m_pItemIcon->setScale(scale);
        }
    }
    AwardConfig* award = record->getNeedItemId() > 0
                             ? goods()->getAwardConfigByClassAndType(2, record->getNeedItemId())
                             : nullptr;
    if (m_pItemFrame && award && !award->getAwardBgFrameName().empty() &&
        m_pItemFrame->initWithSpriteFrameName(award->getAwardBgFrameName()))
        m_pItemFrame->setContentSize(m_itemFrameSize);
}

// Two different blanks: a terse id of 0 or without a row hides both labels, while a row whose
// property is outside 1 to 4 keeps them visible with empty text. Both labels take the colour of
// the row's quality.
void AssistFight::updatePorpValue(int terseId, LabelTTF* name, LabelTTF* value, int addValue) {
    if (!name || !value) return;
    AssistTersecfg* row =
        terseId ? Singleton<AssistConfig>::instance()->getAssistTerseCfgByType(terseId) : nullptr;
    if (!row) {
        name->setVisible(false);
        value->setVisible(false);
        return;
    }
    name->setVisible(true);
    value->setVisible(true);
    getColorValue(name, row->getQuality());
    getColorValue(value, row->getQuality());
    const int property = row->getPropertyId();
    if (property < 1 || property > 4) {
        name->setString("");
        value->setString("");
        return;
    }
    name->setString(text("addProperty" + std::to_string(property)).c_str());
    // The text gets two values: the added amount from the record and the percentage from the table
    // row.
    value->setString(text("propadd2", {StringUtils::floatToString(static_cast<float>(addValue)),
                                       percentText(row->getAddPercent())})
                         .c_str());
}

void AssistFight::helpMess() {
    Array* lines = Array::create();
    for (int i = 1; i <= 4; ++i)
        lines->addObject(String::create(text("assistinfomess" + std::to_string(i))));
    GeneralTextTip::showTextTip(lines, Size(0, 400), this);
}

void AssistFight::gotoSuperMarket() {
    // The key holds server and user, so the flag of one account does not count for another on the
    // same device. An unset flag reads 0 and the button does nothing.
    const std::string key = texts()->getServerIdAndUserId() + "isCompleted";
    if (!UserDefault::sharedUserDefault()->getIntegerForKey(key.c_str(), 0)) return;
    SellPropEquipcfg* shop = goods()->getPropEquipcfgByGoodId(kItemGoodsId);
    const int cost = purchaseCost(m_selectedId);
    // A negative cost means that no purchase is offered, so the prompt stays closed, as it does
    // without a shop row or any columns.
    if (!shop || cost < 0 || !m_pColumns->count()) return;
    // The OK buys at the price of this column: a list that comes while the prompt is up may select another.
    m_purchaseId = m_selectedId;
    m_lastTip = "buytiexueling";
    Tip::showTip(text("buytiexueling", {std::to_string(cost), std::to_string(shop->getOnceNum())}), this,
                 callfunc_selector(AssistFight::sureMessBox), nullptr, nullptr, false);
}

// Checks from general to particular: an idle general must exist, then the column must have a
// bonus, then there must be columns at all. Only then is the roster requested, and
// GetOwnUserGeneralMessByEmbattle goes on from the reply.
void AssistFight::changeGeneral() {
    RefPtr<Array> idle = Singleton<GeneralListModel>::instance()->getGeneralInfoByUntState();
    if (!idle || !idle->count()) {
        m_lastTip = "noGeneralAssist";
        toast("noGeneralAssist");
        return;
    }
    AssistInfo* record = getAssistInfobyType(m_selectedId);
    // Both terse ids at 0 mean the column has no bonus yet; one that is set is enough to go on.
    if (record && !record->getTerseId1() && !record->getTerseId2()) {
        m_lastTip = "noLevelOpenAssist";
        toast("noLevelOpenAssist");
        return;
    }
    if (!m_pColumns->count()) return;
    // The column travels: another selected while the roster is out does not get the choice.
    request(kRosterType, Dictionary::create(),
            callfuncO_selector(AssistFight::GetOwnUserGeneralMessByEmbattle),
            {.button = nullptr, .data = Integer::create(m_selectedId)});
}

void AssistFight::GetOwnUserGeneralMessByEmbattle(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    // The roster is stored before the checks below, so the general list is brought up to date even
    // when the choice is not opened.
    if (auto* generals = body ? dynamic_cast<Array*>(body->objectForKey("Generals")) : nullptr)
        Singleton<GeneralListModel>::instance()->updateGeneralListInfo(generals);
    // The column's record as it stands now (a re-roll may have replaced it).
    AssistInfo* record = getAssistInfobyType(NetReply::dataInt(reply));
    // Answered while the window shows its other tab: the choice would open over that tab.
    if (!record || !isRunning()) return;
    // Closing the window destroys this page: nothing of it is touched afterwards.
    AssistChange::showPanel(m_mode, record);
}

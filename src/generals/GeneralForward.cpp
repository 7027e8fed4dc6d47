#include "generals/GeneralForward.h"

#include "config/AwardConfig.h"
#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "config/GoodsConfig.h"
#include "core/views/UpgradeEffectSing.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "generals/FightPower.h"
#include "generals/GeneralStrip.h"
#include "generals/GuideHand.h"
#include "generals/TrGeneral.h"
#include "generals/model/GeneralListModel.h"
#include "guide/TaskIndexController.h"
#include "net/base/NetReply.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"

using namespace engine;

namespace {
void setText(LabelTTF* label, const std::string& text) {
    if (label) label->setString(text.c_str());
}
} // namespace

GeneralForward::~GeneralForward() {
    FightPower::refresh();
}

GeneralForward* GeneralForward::create() {
    return engine::create<GeneralForward>(&GeneralForward::initView);
}

bool GeneralForward::initView() {
    if (!BaseView::init()) return false;
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getIconsFile());
    std::vector<PanelRow> rows = {
        node(m_pBadge, "1"),
        label(m_pName, "2", nullptr, {16, 28}),
        label(m_pLevel, "4", nullptr, {16, 28}),
        node(m_pWhole, "6"),
        node(m_pStar, "7"),
        node(m_pStripArea, "8"),
        label(m_pConnect, "9/3", "jinjieTo", {16, 28}),
        node(m_pNextBadge, "9/4"),
        node(m_pMaterial, "16"),
        label(m_pMaterialName, "16/17", nullptr, {15, 28}),
        label(m_pNeeded, "16/18", nullptr, {15, 41}),
        label(m_pOwned, "16/21", nullptr, {16, 41}),
        node(m_pMaxNote, "23"),
        button(m_pButton, "22", callfunc_selector(GeneralForward::advancBtn), ButtonSkins::kConfirm),
    };
    LabelTTF* names[5] = {};
    for (std::size_t i = 0; i < 5; ++i) {
        const std::string row = std::to_string(10 + i);
        static const char* const kKeys[] = {"advanceforce1", "advanceforce2", "advanceforce3",
                                            "advanceforce4", "advanceforce5"};
        rows.push_back(label(names[i], row + "/1", kKeys[i], {16, 26}));
        rows.push_back(label(m_values[i], row + "/2", nullptr, {16, 26}));
        rows.push_back(label(m_increases[i], row + "/3", nullptr, {16, 41}));
    }
    if (!build({"GeneralForward", "advance.ccbi", rows})) return false;
    if (auto* note = dynamic_cast<LabelTTF*>(m_pMaxNote)) note->setString(text("haveMaxAdvance").c_str());
    if (m_pMaxNote) m_pMaxNote->setVisible(false);
    if (m_pStripArea) {
        const Point offset = panels()->getTargetRelativeViewOffset(getContentSize());
        const Point place = m_pStripArea->getPosition();
        const Size size = m_pStripArea->getContentSize();
        m_pStrip =
            GeneralStrip::create(Rect(place.x, place.y, size.width, size.height),
                                 Point(offset.x + place.x, offset.y + place.y), 3, TrGeneral::kPortrait);
        if (m_pStrip) {
            m_pStrip->setSelectCallback(this, callfuncO_selector(GeneralForward::onChosen));
            addChild(m_pStrip);
        }
    }
    return true;
}

Array* GeneralForward::getCandidates() const {
    return m_pStrip ? m_pStrip->getGenerals() : nullptr;
}

GeneralModel* GeneralForward::selected() const {
    return m_pStrip ? m_pStrip->getSelected() : nullptr;
}

void GeneralForward::refresh(Object*) {
    // The guide's pointer comes after the reply, accepted or not.
    request(kDataType, nullptr, callfuncO_selector(GeneralForward::getGeneralInfoCallBack),
            {.refused = callfuncO_selector(GeneralForward::onGeneralInfoRefused), .spinner = true});
}

void GeneralForward::onGeneralInfoRefused(Object*) {
    pointAdvanceBtn();
}

void GeneralForward::getGeneralInfoCallBack(Object* reply) {
    if (Dictionary* body = NetReply::body(reply)) {
        auto* infos = dynamic_cast<Array*>(body->objectForKey("GeneralInfos"));
        GeneralListModel* roster = Singleton<GeneralListModel>::instance();
        roster->setAdvanceGeneralInfo(infos, 1);
        roster->updateGeneralListInfo(infos);
        if (m_pStrip) m_pStrip->setGenerals(roster->getAdvanceGeneralByStare());
        updateprop(m_pStrip ? m_pStrip->getSelectedIndex() : 0);
    }
    pointAdvanceBtn();
}

void GeneralForward::pointAdvanceBtn() {
    if (GuideHand::mark("markflag") != 101 || GuideHand::mark("t_tag") != 1 || GuideHand::mark("tabtag") != 3)
        return;
    if (m_pButton && m_pButton->getEnabled()) GuideHand::aboveButton(m_pButton, 0, 5);
    tasks()->updateTaskData1();
}

void GeneralForward::onChosen(Object*) {
    updateprop(m_pStrip->getSelectedIndex());
}

void GeneralForward::updateprop(int index) {
    if (m_pStrip) m_pStrip->setSelectedIndex(index);
    GeneralModel* g = selected();
    const bool any = g != nullptr;
    if (m_pButton) {
        m_pButton->setVisible(any);
        m_pButton->setEnabled(any);
    }
    if (!g) return;
    const int type = g->getGeneralType();
    const int advance = g->getAdvanceNum();
    GeneralConfig* row = Singleton<GeneralConfigList>::instance()->getGeneralFromType(type);
    const std::string whole = Singleton<PathManager>::instance()->getGeneralWholeImageName(type);
    if (m_pWhole && !whole.empty()) m_pWhole->initWithFile(whole);
    showFrame(m_pStar, "star_" + std::to_string(row ? row->getQuality() : 0) + ".png");
    setText(m_pName, texts()->getGeneralNameByType(type));
    if (m_pName) style()->setColor(m_pName, 1000 + (row ? row->getQuality() : 0));
    setText(m_pLevel, "L" + std::to_string(g->getGeneralLevel()));
    if (m_pBadge) {
        m_pBadge->setVisible(advance > 0);
        if (advance > 0) showFrame(m_pBadge, Singleton<PathManager>::instance()->getAdvanceIcon(advance));
    }
    const bool full = advance >= kMaxAdvance;
    if (m_pNextBadge) {
        m_pNextBadge->setVisible(!full);
        if (!full) showFrame(m_pNextBadge, Singleton<PathManager>::instance()->getAdvanceIcon(advance + 1));
    }
    setText(m_pConnect, text(full ? "havehighAdvance" : "jinjieTo"));
    setText(m_pOwned, std::to_string(g->getHGCardNum()));
    if (m_pNeeded) m_pNeeded->setVisible(!full);
    if (m_pMaterial) m_pMaterial->setVisible(!full);
    if (m_pMaxNote) m_pMaxNote->setVisible(full);
    if (m_pButton) {
        m_pButton->setVisible(!full);
        m_pButton->setEnabled(!full);
    }
    if (!full) {
        if (AwardConfig* award =
                goods()->getAwardConfigByClassAndType(g->getNextCostType(), g->getNextGoodsId()))
            setText(m_pMaterialName, award->getAwardName());
        setText(m_pNeeded, "x" + std::to_string(g->getNextGCardNum()));
    }
    const int values[] = {g->getForceValue(), g->getWitvalue(), g->getLeaderValue(), g->getSpeedValue(),
                          g->getLevelUp()};
    const int levelRise = g->getNextLevelUp() - g->getLevelUp();
    for (std::size_t i = 0; i < 5; ++i) {
        setText(m_values[i], std::to_string(values[i]));
        const int rise = i < 4 ? g->getNextPropertyAdd() : levelRise;
        setText(m_increases[i], text("addLable", {std::to_string(rise)}));
        if (m_increases[i]) m_increases[i]->setVisible(rise > 0);
    }
}

void GeneralForward::advancBtn() {
    GeneralModel* g = selected();
    if (!g) return;
    if (g->getAdvanceNum() >= kMaxAdvance) {
        toast("maxAdvanceLevel");
        return;
    }
    if (static_cast<long long>(g->getHGCardNum()) - g->getNextGCardNum() < 0) {
        texts()->showNoEnoughTip(g->getNextGoodsId());
        return;
    }
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(g->getGeneralId()), "GeneralId");
    request(kAdvanceType, params, callfuncO_selector(GeneralForward::GeneralAdvanceCallBack),
            {.refused = callfuncO_selector(GeneralForward::onAdvanceRefused), .spinner = true});
}

void GeneralForward::refreshAllGoodsNum(int goodsId, int count) {
    if (Array* candidates = getCandidates())
        for (Object* item : *candidates) {
            auto* g = static_cast<GeneralModel*>(item);
            if (g->getNextGoodsId() == goodsId) g->setHGCardNum(count);
        }
}

void GeneralForward::onAdvanceRefused(Object*) {
    tasks()->removeAndUpdate();
}

void GeneralForward::GeneralAdvanceCallBack(Object* reply) {
    tasks()->removeAndUpdate();
    Dictionary* body = NetReply::body(reply);
    if (!body) return;
    GeneralModel* g = selected();
    if (!g) return;
    refreshAllGoodsNum(g->getNextGoodsId(), g->getHGCardNum() - g->getNextGCardNum());
    const int rise = g->getNextPropertyAdd();
    g->setForceValue(g->getForceValue() + rise);
    g->setWitvalue(g->getWitvalue() + rise);
    g->setLeaderValue(g->getLeaderValue() + rise);
    g->setSpeedValue(g->getSpeedValue() + rise);
    const auto read = [body](const char* key) { return body->valueForKey(key)->intValue(); };
    g->setNextPropertyAdd(read("NextPropertyAdd"));
    g->setNextGCardNum(read("NextGoodsNum"));
    g->setHGCardNum(read("HGoodsNum"));
    g->setLevelUp(read("LevelUp"));
    g->setAdvanceNum(read("AdvanceNum"));
    g->setNextLevelUp(read("NextLevelUp"));
    g->setNextCostType(read("NextCostType"));
    g->setGeneralLevel(read("GeneralLevel"));
    g->setNextGoodsId(read("NextGoodsId"));
    updateprop(m_pStrip->getSelectedIndex());
    if (TrGeneral* cell = m_pStrip->cellAt(m_pStrip->getSelectedIndex()))
        cell->updateLelvel(g->getGeneralLevel());
    if (GeneralModel* held = Singleton<GeneralListModel>::instance()->getGeneralFromID(g->getGeneralId())) {
        held->setForceValue(g->getForceValue());
        held->setWitvalue(g->getWitvalue());
        held->setLeaderValue(g->getLeaderValue());
        held->setSpeedValue(g->getSpeedValue());
        held->setAdvanceNum(g->getAdvanceNum());
        held->setGeneralLevel(g->getGeneralLevel());
    }
    Singleton<UpgradeEffectSing>::instance()->setUpgradeEffectType(11);
}

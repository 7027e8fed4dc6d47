#include "inventory/EquipDecoption.h"

#include "config/EquipConfig.h"
#include "config/GoodsConfig.h"
#include "config/TreasureData.h"
#include "config/base/TableRow.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "generals/model/GeneralListModel.h"
#include "inventory/model/EquipListModel.h"
#include "inventory/model/EquipModel.h"
#include "inventory/model/EquipReplyReader.h"
#include "net/base/NetReply.h"
#include "ui/PanelLayout.h"

#include <algorithm>

EquipDecoption* EquipDecoption::create() {
    return engine::create<EquipDecoption>(&EquipDecoption::initView);
}

bool EquipDecoption::initView() {
    if (!BaseView::init()) return false;
    const LabelLook title{16, 26};
    if (!build({"EquipDecoption",
                "EquipDecomposition.ccbi",
                {
                    label(m_pEmpty, "14", nullptr, title),
                    label(m_pTitles[0], "2", "EquipDecptionRewardTile", title),
                    label(m_pTitles[1], "3", "EquipDecptionTile", title),
                    label(m_pTitles[2], "4", "EquipSelect", {14, 28}),
                    button(m_pDecomposeBtn, "5", callfunc_selector(EquipDecoption::DecoptSelect),
                           ButtonSkins::kConfirm),
                }}))
        return false;
    sendMsgTreasure();
    return true;
}

void EquipDecoption::sendMsgTreasure() {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(10), "GoodsType");
    send(kBagType, this, callfuncO_selector(EquipDecoption::getMsgTreasure), params, nullptr);
}

void EquipDecoption::getMsgTreasure(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    if (!body) return;
    m_pTreasures = dynamic_cast<engine::Dictionary*>(body->objectForKey("GS"));
}

int EquipDecoption::qualityOf(const Candidate& c) {
    GoodsConfig* goods = Singleton<GoodsConfig>::instance();
    if (c.kind == 1) {
        EquipConfig* row = goods->getEquipCfgByType(static_cast<unsigned>(c.type));
        return row ? row->getQuality() : 0;
    }
    if (c.kind == 10) {
        TreasureData* gem = goods->getEquipGemCfgBytype(c.type);
        return gem ? gem->getGemQuality() : 0;
    }
    return 0;
}

std::vector<EquipDecoption::Candidate> EquipDecoption::unwornResolvable() {
    std::vector<Candidate> out;
    GeneralListModel* roster = Singleton<GeneralListModel>::instance();
    for (const engine::DictElement* e : *Singleton<EquipListModel>::instance()->getAllEquipInfo()) {
        auto* piece = static_cast<EquipModel*>(e->getObject());
        EquipConfig* row = Singleton<GoodsConfig>::instance()->getEquipCfgByType(
            static_cast<unsigned>(piece->getEquipType()));
        if (!row || row->getCanResolve() == 0) continue;
        if (roster->getGeneralInfo(static_cast<int>(piece->getGeneralId()))) continue;
        out.push_back({1, static_cast<int>(piece->getEquipId()), row->getEquipType()});
    }
    return out;
}

void EquipDecoption::SaveEquipType() {
    m_candidates = unwornResolvable();
    if (m_pTreasures)
        for (const engine::DictElement* e : *m_pTreasures) {
            TableRow entry(e->getObject());
            m_candidates.push_back(
                {entry.integer("GoodsType"), entry.integer("GoodsId"), entry.integer("EquipType")});
        }
    refreshLeft();
}

int EquipDecoption::candidateRows(int n, bool* scrolls) {
    const int rows = n == 0 ? 0 : n / 4 + 1;
    if (scrolls) *scrolls = rows > 3;
    return rows > 3 || n == 0 ? rows : 4;
}

int EquipDecoption::selectionRows(int n, bool* scrolls) {
    const int rows = n / 4 + 1;
    if (scrolls) *scrolls = rows > 2;
    return rows > 2 ? rows : 2;
}

void EquipDecoption::refreshLeft() {
    if (!m_pEmpty) return;
    m_pEmpty->setVisible(m_candidates.empty());
    m_pEmpty->setString(std::string(m_candidates.empty() ? text("EquipNoDecoption") : std::string()).c_str());
}

void EquipDecoption::onPanelFresh(engine::Object*) {
    m_selectAll = true;
    clickSelectHandler();
}

void EquipDecoption::clickSelectHandler() {
    m_selection.clear();
    m_preview.clear();
    m_selectAll = !m_selectAll;
    SaveEquipType();
    if (m_selectAll) {
        for (const Candidate& c : m_candidates)
            if ((c.kind == 1 || c.kind == 10) && qualityOf(c) == 4) m_selection.push_back(c);
        ShowCanReward();
    }
}

void EquipDecoption::selectCandidate(int index) {
    if (index < 0 || index >= static_cast<int>(m_candidates.size())) return;
    const Candidate& c = m_candidates[static_cast<size_t>(index)];
    const bool held =
        std::any_of(m_selection.begin(), m_selection.end(), [&](const Candidate& s) { return s.id == c.id; });
    if (held) return;
    m_selection.push_back(c);
    ShowCanReward();
}

void EquipDecoption::cancelSelect(int index) {
    if (index < 0 || index >= static_cast<int>(m_selection.size())) return;
    m_selection.erase(m_selection.begin() + index);
    m_preview.clear();
    ShowCanReward();
}

void EquipDecoption::ShowCanReward() {
    GoodsConfig* goods = Singleton<GoodsConfig>::instance();
    for (const Candidate& c : m_selection) {
        engine::Array* split = nullptr;
        if (c.kind == 1) {
            split = goods->getEquipReward(Singleton<EquipListModel>::instance()->getEquipTypeById(c.id));
        } else {
            TreasureData* gem = goods->getEquipGemCfgBytype(c.type);
            split = goods->getTreasureReward(gem ? gem->getEquipType() : 0);
        }
        if (!split) continue;
        for (engine::Object* item : *split) {
            auto* t = dynamic_cast<engine::String*>(item);
            const int id = t ? TableRow::toInt(t->getString()) : 0;
            if (id != 0 && std::find(m_preview.begin(), m_preview.end(), id) == m_preview.end())
                m_preview.push_back(id);
        }
    }
}

void EquipDecoption::DecoptSelect() {
    if (m_selection.empty()) return;
    engine::Array* ids = engine::Array::create();
    for (const Candidate& c : m_selection)
        ids->addObject(engine::Integer::create(c.id));
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(ids, "OFS");
    m_sent = m_selection;
    request(kDecomposeType, params, callfuncO_selector(EquipDecoption::DecoptReward),
            {.button = m_pDecomposeBtn});
}

void EquipDecoption::DecoptReward(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    m_rewards.clear();
    if (auto* gs = body ? dynamic_cast<engine::Array*>(body->objectForKey("GS")) : nullptr)
        for (engine::Object* item : *gs) {
            TableRow r(item);
            if (r) m_rewards.emplace_back(r.integer("GoodsId"), r.integer("GoodsNum"));
        }
    std::vector<EquipReplyReader::Sent> sent;
    for (const Candidate& c : m_sent)
        sent.push_back({c.kind, c.id});
    EquipReplyReader::readDecompose(body, sent);
    if (m_pTreasures)
        for (const Candidate& c : m_sent) {
            if (c.kind != 10) continue;
            std::vector<std::string> gone;
            for (const engine::DictElement* e : *m_pTreasures)
                if (TableRow(e->getObject()).integer("GoodsId") == c.id) gone.push_back(e->getStrKey());
            for (const std::string& key : gone)
                m_pTreasures->removeObjectForKey(key);
        }
    m_sent.clear();
    m_selection.clear();
    m_preview.clear();
    SaveEquipType();
}

void EquipDecoption::ClosePanel() {
    removeChildByTag(kRewardTag, true);
}

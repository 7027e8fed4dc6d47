// Fixture for the equipment and smithy panels over loopback: the panel fixture, a top layer that Global
// holds, VIP 1 paying 90 % of gold prices, and pieces owned on both sides (the client's records and bag,
// the game peer's state) from one list.
// Header only: it reads VELMO_ASSETS, which only the test program defines.
#pragma once

#include "HeldRequests.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/model/BackPackModel.h"
#include "core/model/BackPackModelList.h"
#include "core/model/EquipListModel.h"
#include "core/model/EquipModel.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "net/base/CJsonReader.h"
#include "support/PanelNetTest.h"
#include "ui/BaseView.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

class EquipNetTest : public HeldRequests<PanelNetTest> {
protected:
    using Piece = EquipPeerState::Piece;
    using Entry = BagPeerState::Entry;

    void SetUp() override {
        HeldRequests<PanelNetTest>::SetUp();
        top = engine::Layer::create();
        engine::Director::sharedDirector()->getRunningScene()->addChild(top);
        global()->setTopLayer(top);
        engine::Dictionary* discounts = engine::Dictionary::create();
        discounts->setObject(engine::String::create("0.9"), "1");
        global()->setGoldDiscount(discounts);
        player()->setVipLevel(1);
        player()->setGold(1000);
        player()->setCopper(5000);
        game.equip().setPurse(1000, 5000);
    }
    static EquipListModel* equips() { return Singleton<EquipListModel>::instance(); }

    // Pieces on both sides; the unworn ones in both bags, with the props given (goods id, count).
    void own(std::vector<Piece> pieces, std::vector<std::pair<int, int>> props = {},
             std::vector<Entry> more = {}) {
        std::vector<Entry> entries;
        int n = 0;
        for (const Piece& p : pieces) {
            std::string json = "{\"EquipId\":" + std::to_string(p.id) +
                               ",\"EquipType\":" + std::to_string(p.type) +
                               ",\"StrengthenLevel\":" + std::to_string(p.level) +
                               ",\"GeneralId\":" + std::to_string(p.general) +
                               ",\"EnhanceForce\":" + std::to_string(p.force);
            for (int k = 0; k < 3; ++k)
                json += ",\"Property" + std::to_string(k + 1) + "\":" + std::to_string(p.props[k]);
            equips()->insertEquipModel(EquipModel::create(
                dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObjectHaveInt((json + "}").c_str()))));
            if (p.general == 0) {
                ++n;
                entries.push_back({n, n, 1, p.id, 1, p.type});
            }
        }
        for (auto [id, count] : props) {
            ++n;
            entries.push_back({n, n, 2, id, count, 0});
        }
        for (Entry e : more) {
            ++n;
            e.bagId = e.position = n;
            entries.push_back(e);
        }
        game.equip().setPieces(pieces);
        game.bag().set(20, 0, entries);
        std::string gs;
        for (const Entry& e : entries)
            gs += (gs.empty() ? "" : ",") + std::string("\"g") + std::to_string(e.bagId) +
                  "\":{\"BagId\":" + std::to_string(e.bagId) + ",\"Position\":" + std::to_string(e.position) +
                  ",\"GoodsType\":" + std::to_string(e.kind) + ",\"GoodsId\":" + std::to_string(e.goodsId) +
                  ",\"GoodsNum\":" + std::to_string(e.num) + ",\"EquipType\":" + std::to_string(e.equipType) +
                  "}";
        bag()->setBackPackListInfo(dynamic_cast<engine::Dictionary*>(
            CJsonReader::CJsonToObjectHaveInt(("{\"Size\":20,\"GS\":{" + gs + "}}").c_str())));
    }
    static Piece piece(int id, int type, int general = 0, std::array<int, 3> props = {0, 0, 0},
                       int level = 0) {
        Piece p;
        p.id = id;
        p.type = type;
        p.general = general;
        p.level = level;
        for (int k = 0; k < 3; ++k)
            p.props[k] = props[static_cast<size_t>(k)];
        return p;
    }
    static bool inBag(int id, int kind) { return bag()->getModelByGoodsId(id, kind) != nullptr; }
    // A test's own account of who wears what (piece or treasure -> general, 0 in the bag) after an
    // accepted take-off of id, or put-on of id on general, which takes off what he wears in the same
    // place (sameSlot of the two ids).
    static void dress(std::map<int, int>& wearer, int id, int general, bool takeOff,
                      const std::function<bool(int, int)>& sameSlot) {
        if (takeOff) {
            wearer[id] = 0;
            return;
        }
        for (auto& [other, on] : wearer)
            if (on == general && sameSlot(other, id)) on = 0;
        wearer[id] = general;
    }
    static bool peerBagHas(const GamePeer& g, int id, int kind) {
        for (const Entry& e : const_cast<GamePeer&>(g).bag().entries())
            if (e.goodsId == id && e.kind == kind) return true;
        return false;
    }
    // Waits until count requests of type reached the peer and the panel has none under way.
    bool waitRequest(BaseView* panel, long long type, std::size_t count) {
        return pumpUntil([&] { return game.countOf(type) >= count && !panel->isRequestPending(); });
    }

    engine::Layer* top = nullptr;
};

// HonorStoreController: an honour store page (kind 5: the drill ground's quartermaster).
//
// So far an empty page of its kind with the coin refresh (a tab callback), counted; its goods join this
// same class. Made with new (one reference, the caller's). Main thread only.
#pragma once

#include "engine/Layer.h"

enum eHonorStoreType { kHonorStoreDrillGround = 5 };

class HonorStoreController : public engine::Layer {
public:
    HonorStoreController(eHonorStoreType kind, bool flag) : m_kind(kind), m_flag(flag) { init(); }
    void refreshCoinValue(engine::Object* sender = nullptr) { ++m_coinRefreshes; }
    eHonorStoreType getKind() const { return m_kind; }
    bool getFlag() const { return m_flag; }
    int getCoinRefreshes() const { return m_coinRefreshes; }

private:
    eHonorStoreType m_kind;
    bool m_flag;
    int m_coinRefreshes = 0;
};

// AltarAward: one slot of an altar's ring ("altaraward.ccbi" for the heaven altar, "groundaward.ccbi"
// for the earth altar): its award picture ("altar_N.png" / "ground_N.png" of "altar.plist", N = index
// + 1) and its backgrounds: normal, unlit and lit. Main thread only.
#pragma once

#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "ui/NodeProperty.h"

class AltarAward : public engine::Layer {
public:
    static constexpr const char* kSheet = "altar.plist";

    static AltarAward* create(int index, int kind);
    static bool loadSheet();

    // Lit shows the lit background alone, unlit the unlit one; the normal one hides either way.
    void updateLightbg(bool lit);
    // True: as updateLightbg(false); false changes nothing.
    void seletedLightbg(bool flag);
    bool isLit() const;
    int getIndex() const { return m_index; }
    // The layout's root, a child of the slot.
    engine::Node* getRoot() const { return m_pRoot; }
    // The backgrounds (normal, unlit, lit) and the award picture, each held by the slot.
    VELMO_NODE_PROPERTY(engine::Sprite, Normalbg, m_pNormalbg)
    VELMO_NODE_PROPERTY(engine::Sprite, r_unseletedbg, m_pUnlit)
    VELMO_NODE_PROPERTY(engine::Sprite, r_Seletedbg, m_pLit)
    VELMO_NODE_PROPERTY(engine::Sprite, AwardSprite, m_pAward)

private:
    bool initView(int index, int kind);

    int m_index = 0;
    engine::Node* m_pRoot = nullptr;
    engine::RefPtr<engine::Sprite> m_pNormalbg;
    engine::RefPtr<engine::Sprite> m_pUnlit;
    engine::RefPtr<engine::Sprite> m_pLit;
    engine::RefPtr<engine::Sprite> m_pAward;
};

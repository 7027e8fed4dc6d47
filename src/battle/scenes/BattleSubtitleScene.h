// BattleSubtitleScene: the story subtitles before (stage 1: contents 1 to 4, "battle/battle_subtitle_1.ccbi")
// and after (stage 2: contents 5 to 7, "battle/battle_subtitle_2.ccbi", or "_2_1" on an iPhone-class
// target 960 wide) the first battle. Stage 1 prepares the first battle at once and fades to it (0.5 s)
// when the subtitles end; stage 2 sets up the login controller and asks for the city
// ("CHANGE_SCENE_EX").
// Main thread only.
#pragma once

#include "battle/hud/BattleSubtitle.h"
#include "engine/Scene.h"

class BattleNewIndexScene;

class BattleSubtitleScene : public engine::Scene, public BattleSubtitleDelegate {
public:
    static constexpr float kFade = 0.5f;

    static BattleSubtitleScene* create();
    bool initWithSubtitle1();
    bool initWithSubtitle2();
    void overBattleSubtitle() override;
    // The closing layout for a target and window width.
    static const char* closingLayoutFor(int targetPlatform, float windowWidth);

    int getStage() const { return m_stage; }
    BattleSubtitle* getSubtitle() const { return m_pSubtitle; }

private:
    bool initWith(const char* layout, std::initializer_list<int> contents, int stage);

    BattleSubtitle* m_pSubtitle = nullptr;
    int m_stage = 0;
    engine::RefPtr<BattleNewIndexScene> m_pBattle;
};

// BattleResManage: loads the sprite sheets a battle needs before its scene shows, one sheet per call.
//
// The queue built from a battle set-up (the 23 fixed sheets, then each army's soldier sheet, general
// sheet and, with a skill, its effect sheet), one sheet per loading step, and the three releases after a
// battle: the effect sheets (and each skill's sheet) with their textures; the armies' soldier and general
// sheets, then every texture no longer used; the kept frames.
// Bounds: at most kMaxArmies army entries are queued; a general model id that is not a plain name
// ([A-Za-z0-9_]{1,32}) gives no sheet (logged), so server text never makes a path of its own.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Object.h"

#include <string>
#include <vector>

class BattleSceneModel;

class BattleResManage : public engine::Object {
public:
    static constexpr std::size_t kMaxArmies = 64;

    BattleResManage();
    ~BattleResManage() override;

    // A name from the server that may enter a path: [A-Za-z0-9_]{1,32}.
    static bool isPlainName(const std::string& name);
    // The general figure sheet of a model id; empty when the id is not a plain name.
    static std::string generalSheetOf(const std::string& modelId);

    // Rebuilds the queue from setup["body"]["armyInfo"] and starts at its beginning. Loads nothing.
    void preloadBattleResource(engine::Dictionary* setup);
    // Loads the next queued sheet and returns false; true once the queue is used up (and after).
    bool loadBattleResource();

    // After the result: the queue is dropped and the effect sheets of the fixed list (the first 18), the
    // start and skill-effect sheets and each skilled army's skill sheet leave the frame and texture
    // caches; the result background, the skin sheet and the three special-skill sheets stay. The models
    // are the battle controller's unless given.
    void releaseBattleResource();
    void releaseBattleResource(const BattleSceneModel* battle);
    // When the result shows: every army's soldier and general sheet, then every unused texture.
    void releaseArmyResource();
    void releaseArmyResource(const BattleSceneModel* battle);
    // The kept frames go; a second call finds nothing.
    void releaseAll();
    engine::Array* getKeepArray() const { return m_pKeepArray.get(); }
    // The texture file of a sheet: ".plist" becomes ".pvr.ccz".
    static std::string textureOf(const std::string& sheet);

    // Loaders no battle road calls. A skill's effect sheet (by its special effect's cartoon) with its
    // first frame kept; nothing for an id below 1.
    void loadSkillEff(int skillId);
    // The five hand-effect sheets, then nine sheets each with one frame kept.
    void loadAdvanceRes();
    // Loads the battle sheet and keeps the named frame; false when the frame is not in it.
    bool loadResByName(const std::string& sheet, const std::string& frame);
    // An asynchronous texture load counted as pending until onLoadImageFinish; loadBattleResource
    // answers true only when none is pending.
    void addImageAsync(const std::string& file);
    void onLoadImageFinish(engine::Object* texture);
    int getAsyncCount() const { return m_nAsyncCount; }

    const std::vector<std::string>& getResQueue() const { return m_vecResQueue; }
    int getLoadIndex() const { return m_nLoadIndex; }

private:
    void queueArmy(engine::Dictionary* army);
    bool keepFrame(const std::string& frame);

    engine::RefPtr<engine::Array> m_pKeepArray;
    std::vector<std::string> m_vecResQueue;
    int m_nLoadIndex = 0;
    int m_nAsyncCount = 0;
};

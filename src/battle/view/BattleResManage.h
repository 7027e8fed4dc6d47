// BattleResManage: loads the sprite sheets a battle needs before its scene shows, one sheet per call.
//
// So far the least the scene switch needs: the queue built from a battle set-up (the fixed effect
// sheets, then each army's soldier sheet, general sheet and, with a skill, its effect sheet) and the
// loading step. The releases after a battle join this same class.
// Bounds: at most kMaxArmies army entries are queued; a general model id that is not a plain name
// ([A-Za-z0-9_]{1,32}) gives no sheet (logged), so server text never makes a path of its own.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "engine/Object.h"

#include <string>
#include <vector>

class BattleResManage : public engine::Object {
public:
    static constexpr std::size_t kMaxArmies = 64;

    BattleResManage() = default;

    // A name from the server that may enter a path: [A-Za-z0-9_]{1,32}.
    static bool isPlainName(const std::string& name);
    // The general figure sheet of a model id; empty when the id is not a plain name.
    static std::string generalSheetOf(const std::string& modelId);

    // Rebuilds the queue from setup["body"]["armyInfo"] and starts at its beginning. Loads nothing.
    void preloadBattleResource(engine::Dictionary* setup);
    // Loads the next queued sheet and returns false; true once the queue is used up (and after).
    bool loadBattleResource();

    // After the result: the queue is dropped (the sheets stay cached until the scene releases them).
    void releaseBattleResource();

    const std::vector<std::string>& getResQueue() const { return m_vecResQueue; }
    int getLoadIndex() const { return m_nLoadIndex; }

private:
    void queueArmy(engine::Dictionary* army);

    std::vector<std::string> m_vecResQueue;
    int m_nLoadIndex = 0;
    int m_nAsyncCount = 0;
};

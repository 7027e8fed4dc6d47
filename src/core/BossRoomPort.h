// BossRoomPort: the boss room's screen over a boss battle (the legion boss, the world boss and the
// fortress garrison scenes), which the boss feature above the battles draws: a battle scene makes one
// through the port and drives it as a BossRoom over the room's CorpsModel.
//
// Answered by CorpsRoomPort (boss/), installed by installGameHooks. The default (no boss feature): no
// room is made (null), and the scenes go on without one. Main thread only.
#pragma once

class CorpsModel;
namespace engine {
class Dictionary;
class Node;
} // namespace engine

// What a boss battle scene asks of its room screen.
class BossRoom {
public:
    // The screen's node, which the scene holds as a child.
    virtual engine::Node* roomNode() = 0;
    // Filled from the model when made; refreshed from it (the countdown restarted, firstEntry on entering).
    virtual void initWithCropModel(CorpsModel* model) = 0;
    virtual void refreshByCropModel(CorpsModel* model, bool firstEntry) = 0;
    // The room views open with the challenge countdown at challengeSeconds; closed for a challenge; every
    // view closed at the end.
    virtual void openRoomViews(int challengeSeconds, bool) = 0;
    virtual void closeRoomViews() = 0;
    virtual void closeAll() = 0;
    // Whether the player waits in the room (no challenge running).
    virtual bool isInRoom() const = 0;
    // The hurt ranking shown or hidden; brought up to the model after a hit.
    virtual void showHurtList(bool shown) = 0;
    virtual void updateHurt(CorpsModel* model) = 0;
    // The boss bar's HP; the room clock's seconds; the world boss's inspire.
    virtual void setBossUiHp(long long hp, CorpsModel* model) = 0;
    virtual void updateBattleTime(float seconds) = 0;
    virtual void updateInspire(CorpsModel* model) = 0;
    // The reward of the player's own fight; the event's end (kind 0 the legion boss, 1 the world boss).
    virtual void showHurtReward(CorpsModel* model) = 0;
    virtual void showBossFinishView(engine::Dictionary* summary, int kind) = 0;
    // The countdown from 0 after a revive.
    virtual void startNow(CorpsModel* model) = 0;
    // The chat entrance's dot blinks (1) or stops (0).
    virtual void setCharPoint(int on) = 0;

protected:
    ~BossRoom() = default;
};

class BossRoomPort {
public:
    class Default;

    // A new room screen; null when there is none.
    virtual BossRoom* createRoom() = 0;

protected:
    ~BossRoomPort() = default;
};

class BossRoomPort::Default : public BossRoomPort {
public:
    BossRoom* createRoom() override { return nullptr; }
};

// The answerer stays owned by the caller and must outlive its use; null puts the default back.
void installBossRoomPort(BossRoomPort* port);
BossRoomPort& bossRoomPort();
bool bossRoomPortInstalled();

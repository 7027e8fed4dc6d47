// tagCHARDBINFO: the player's core values, one plain record held by value inside PlayerInfo.
#pragma once

#include <cstdint>

// Holds the player's numbers as plain fields without checks, so whoever writes them must keep them
// in range. A fresh record is all zeros except the level, which starts at 1.
struct tagCHARDBINFO {
    int32_t id = 0;
    int32_t level = 1;
    int32_t vipLevel = 0;
    int32_t gold = 0;
    int32_t copper = 0;
    int32_t mcoin = 0;
    int32_t honor = 0;
    int32_t serverId = 0;
    int32_t jcoin = 0;
    int32_t userExp = 0;
    int16_t workerTotal = 0;
    int16_t freeWorker = 0;
    int32_t packCopperLimit = 0;
    int32_t packJCoinLimit = 0;
    int32_t generalFactor = 0;
    int32_t userCamp = 0;
    // These four fields hold 0 to 65535; a larger number wraps, so 65536 would be stored as 0.
    uint16_t buyLandSum = 0;
    uint16_t armyAdviserId = 0;
    uint16_t guideProcessId = 0;
    uint16_t guideState = 0;
    int32_t headId = 0;
    int32_t protectEndTime = 0; // server seconds
    int32_t maxWorkerNum = 0;
    int32_t fightLevel = 0;
    // Unsigned, unlike protectEndTime: compared directly, a negative protectEndTime would convert
    // to a huge value and count as later.
    uint32_t holdEndTime = 0; // server seconds
    int32_t isSlave = 0;
    float giveRatio = 0;
    uint32_t missionFinish = 0;
    uint32_t missionWait = 0;
    uint32_t rewardDailyNum = 0;
    int32_t pcoin = 0;
    int32_t scoin = 0;
    int32_t diamond = 0;
};

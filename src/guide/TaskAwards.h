// TaskAwards: what a mission's awards are worth, how they read and how they are credited - one place for
// the task panel, the daily panel and the city hub's claim with the panel closed.
// - Award rows (TaskListCfg::getHowAwardbyMID): kind 0 experience, 1 JCoin, 2 copper, 3 gold, 4 and 5 the
//   first and second goods (the row holds the reward class; id and count are in the mission row).
// - creditMissionAwards: each kind through its own road: the currencies and experience on the player,
//   goods of class 1 (equipment) are not made here (they come from the server: "EIds" or a new bag, the
//   result says which), any other class through Global::attaptAttachment.
// - limitNotes: 1 when the JCoin awards would pass the player's JCoin limit, 2 for copper, 3 for both;
//   the sums are taken in 64 bits.
// Main thread only.
#pragma once

#include <string>

class TaskCfg;
namespace engine {
class Array;
class Object;
} // namespace engine

namespace TaskAwards {
// Credits the awards of mission mid; true when it holds equipment, which the caller asks the server for.
bool creditMissionAwards(int mid);
// Credits only the two goods awards of mission mid (the daily tasks' and chests' rewards); the same
// result.
bool creditMissionGoods(int mid);
// The goods of award kind 4 or 5 of mission row: class, id and count (all 0 without the row).
struct Goods {
    int awardClass = 0;
    int id = 0;
    int count = 0;
};
Goods goodsOf(const TaskCfg* row, int kind, int awardClass);
int limitNotes(int mid);
// The amount as the award cell writes it: "myriadLabel" with the whole myriads from 100000 up, else
// "multiplyLable" with the amount.
std::string amountText(int amount);
// "legionGet" followed by each award's part.
std::string summary(int mid);
// One award row's part of the summary: its name, "+", its amount and a blank ("" for an empty or unknown
// row).
std::string summaryPart(int mid, engine::Object* row);
// The award's name and its icon's full path for one row ("" for an empty or unknown one); amount: what it
// shows.
struct Shown {
    std::string name;
    std::string icon;
    int amount = 0;
};
Shown shownOf(int mid, int kind, int multiple);
// A task-section text of the mission: "MIssionName_" or "MissionDesc_" followed by mid.
std::string missionText(const char* prefix, int mid);
} // namespace TaskAwards

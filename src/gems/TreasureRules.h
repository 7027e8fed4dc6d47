// TreasureRules: the rules the gem window's four panels (my gems, synthesis, refining, the gem bag) share,
// without any node: the grade word of a star count, the two stable orders, the property lists, the merge
// and refining previews, the cost tables and the gem bag's choice rules.
//
// Rules:
// - Stars 1-2 "normal1" (colour index 2), 3-4 "normal2" (3), 5-6 "normal3" (4), 7-9 "normal4" (5);
//   anything else no word (colour index 2).
// - Orders are stable: generals by quality then level, gems by grade then stars, higher first; records
//   equal in both keys keep their order. A count above the records' count is cut to it; below 1 gives
//   an empty array.
// - A merge preview takes the gem with more stars as its base (the first on a tie); each of the base's
//   property ids finds the other's first id of the same hundreds and keeps the larger; the list is
//   padded with 0 to the base's length. Its values are the gem table's row of the base type + 1. A
//   refining preview's base is always the main gem and keeps the main gem's values. Both previews take
//   GemId = the greater id + 1 and are marked as previews.
// - Costs: the first entry of the named table whose grade key is the grade and whose kind is the given
//   currency kind (8 Scoin for refining, 3 copper for a sale); none gives 0.
// Main thread only.
#pragma once

#include <vector>

namespace engine {
class Array;
class Dictionary;
} // namespace engine
class NewTreasureModel;

struct GradeWord {
    const char* key = nullptr; // null: no word
    int colour = 2;
};

class TreasureRules {
public:
    static constexpr int kMaxGrade = 10;
    static constexpr int kScoinKind = 8;
    static constexpr int kCopperKind = 3;
    // Gem bag modes.
    static constexpr int kModePutOn = 0;
    static constexpr int kModeFirst = 1;
    static constexpr int kModeSecond = 2;
    static constexpr int kModeMain = 3;
    static constexpr int kModeMaterial = 4;

    static GradeWord gradeWordOf(int stars);

    // New auto-released arrays of the records in order.
    static engine::Array* sortByQualityAndLevel(engine::Array* records, int count);
    static engine::Array* sortByJieAndQuality(engine::Array* records, int count);

    // The preview's property ids: for each id of base, max(id, other's first id of the same hundreds),
    // padded with 0 to base's length.
    static std::vector<int> matchedIds(const std::vector<int>& base, const std::vector<int>& other);
    // Which of the two is the merge's base: the second only with more stars.
    static const NewTreasureModel* mergeBase(const NewTreasureModel* first, const NewTreasureModel* second);
    // Auto-released preview records (marked as previews); null when either gem is missing.
    static NewTreasureModel* mergePreview(const NewTreasureModel* first, const NewTreasureModel* second);
    static NewTreasureModel* refinePreview(const NewTreasureModel* main, const NewTreasureModel* material);

    // The amount of the table's entry for the grade and currency kind; 0 without one.
    static int costOf(const engine::Dictionary* table, int grade, int kind);
    // The refining cost (Scoin) and the sale price (copper) of a grade, from the stored server tables.
    static int refineCost(int grade);
    static int salePrice(int grade);

    // Whether record may go to the bag's mode against other (the record under the other key); the
    // refusal's toast key through refusal (null when accepted).
    static bool materialMeets(const NewTreasureModel* record, int mode, const NewTreasureModel* other,
                              const char** refusal);
    // Whether a main gem of grade a accepts a material of grade b.
    static bool refineBandMeets(int mainGrade, int materialGrade);
};

// LuckListReturn: the way back to the lucky-records list (view 108) from a card it opened. The list stores
// its building and altar type ("LNBuildId", "LNType") in the user settings; the list and the cards read
// them back.
// Main thread only.
#pragma once

class LuckListReturn {
public:
    // The stored building and altar type; false when the settings hold no altar type (1 or 2) or a
    // building id below 0.
    static bool read(int& buildingId, int& altarType);
    // Keeps the list's building and altar type for the cards it opens (not flushed).
    static void store(int buildingId, int altarType);
};

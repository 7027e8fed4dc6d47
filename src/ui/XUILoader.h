// XUILoader: the dialog kit's layout and picture-sheet loading.
//
// - ReadCCBFile reads a layout through the shared loader library: with the given parent size, else the
//   owner's content size, else (no owner either) without owner at the window's size.
// - TryAddSpriteFramesWithFile(directory, sheet) adds the sheet of the art scale: directory + "<s>x/"
//   (s = scale factor x 100), then the reserve directories in turn; true once one was added. Misses are
//   tried with the file utilities' popup notice off (GuardDisablePopupNotify).
// - getReservePaths(directory): directory + "<level>x/" for the reserve levels 75, 100, 150, 200, 400,
//   ordered once (the first call) by |level - scale factor| (the factor as it stands, not in percent, so
//   the levels stay ascending), then the directory itself.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Geometry.h"

#include <array>
#include <string>

namespace engine {
class Node;
class Object;
} // namespace engine

class XUILoader {
public:
    class GuardDisablePopupNotify {
    public:
        GuardDisablePopupNotify();
        ~GuardDisablePopupNotify();
        GuardDisablePopupNotify(const GuardDisablePopupNotify&) = delete;
        GuardDisablePopupNotify& operator=(const GuardDisablePopupNotify&) = delete;

    private:
        bool m_bSaved;
    };

    // parentSize null: none given.
    static engine::Node* ReadCCBFile(const std::string& file, engine::Object* owner,
                                     const engine::Size* parentSize);
    static bool TryAddSpriteFramesWithFile(const char* directory, const char* sheet);
    static engine::Array* getReservePaths(const std::string& directory);

    // Back to the first order (tests).
    static void resetReserveLevels();

private:
    static std::array<int, 5> s_reserveLevels;
    static bool s_reserveOrdered;
};

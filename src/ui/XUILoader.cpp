/*
 * Reads layouts and adds sprite sheets, choosing the sheet directory by the screen's scale factor.
 * TryAddSpriteFramesWithFile() tries the exact scale first and then walks the list from
 * getReservePaths(). That list depends on static levels which are sorted once and reused by later
 * calls.
 */
#include "ui/XUILoader.h"

#include "engine/FileUtils.h"
#include "engine/LayoutReader.h"
#include "engine/Node.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "ui/LayoutRootGuard.h"
#include "ui/base/ScaleFactor.h"

#include <cmath>
#include <cstdio>

std::array<int, 5> XUILoader::s_reserveLevels = {75, 100, 150, 200, 400};
bool XUILoader::s_reserveOrdered = false;

// Saves the current setting instead of assuming it was on, so nested guards each restore what they
// found.
XUILoader::GuardDisablePopupNotify::GuardDisablePopupNotify()
    : m_bSaved(engine::FileUtils::sharedFileUtils()->isPopupNotify()) {
    engine::FileUtils::sharedFileUtils()->setPopupNotify(false);
}

XUILoader::GuardDisablePopupNotify::~GuardDisablePopupNotify() {
    engine::FileUtils::sharedFileUtils()->setPopupNotify(m_bSaved);
}

engine::Node* XUILoader::ReadCCBFile(const std::string& file, engine::Object* owner,
                                     const engine::Size* parentSize) {
    engine::RefPtr<engine::LayoutReader> reader(engine::LayoutReader::create());
    LayoutRootGuard guard(reader.get(), "");
    if (parentSize) return reader->readNodeGraphFromFile(file, owner, *parentSize);
    // An owner that is not a Node fails the cast and is treated like no owner: the last read
    // passes null.
    if (auto* node = dynamic_cast<engine::Node*>(owner))
        return reader->readNodeGraphFromFile(file, owner, node->getContentSize());
    return reader->readNodeGraphFromFile(file, nullptr);
}

namespace {

std::string scaled(const std::string& directory, int level) {
    char part[32];
    std::snprintf(part, sizeof part, "%dx/", level);
    return directory + part;
}

bool addSheet(const std::string& path) {
    XUILoader::GuardDisablePopupNotify quiet;
    return engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(path);
}

} // namespace

void XUILoader::resetReserveLevels() {
    s_reserveLevels = {75, 100, 150, 200, 400};
    s_reserveOrdered = false;
}

engine::Array* XUILoader::getReservePaths(const std::string& directory) {
    if (!s_reserveOrdered) {
        // Levels are percentages and the factor is not: the order compares them as they stand.
        const float scale = ScaleFactor::getScaleFactor();
        // Exchange sort, nearest level first. With a factor of 1.5 the distances are 73.5, 98.5,
        // 148.5, 198.5 and 398.5, so nothing is swapped.
        for (std::size_t i = 0; i < s_reserveLevels.size(); ++i)
            for (std::size_t j = i + 1; j < s_reserveLevels.size(); ++j)
                if (std::fabs(static_cast<float>(s_reserveLevels[j]) - scale) <
                    std::fabs(static_cast<float>(s_reserveLevels[i]) - scale))
                    std::swap(s_reserveLevels[i], s_reserveLevels[j]);
        s_reserveOrdered = true;
    }
    engine::Array* paths = engine::Array::create();
    for (int level : s_reserveLevels)
        paths->addObject(engine::String::create(scaled(directory, level)));
    // The plain directory goes last, as the fallback for sheets that have no scaled copy.
    paths->addObject(engine::String::create(directory));
    return paths;
}

bool XUILoader::TryAddSpriteFramesWithFile(const char* directory, const char* sheet) {
    if (!directory || !sheet) return false;
    const std::string dir = directory;
    // The cast drops the fraction: a factor of 1.5 looks in "150x/", while 1.257 looks in "125x/".
    const int own = static_cast<int>(ScaleFactor::getScaleFactor() * 100);
    if (addSheet(scaled(dir, own) + sheet)) return true;
    engine::Array* reserve = getReservePaths(dir);
    for (unsigned int i = 0; i < reserve->count(); ++i)
        if (addSheet(static_cast<engine::String*>(reserve->objectAtIndex(i))->getCString() +
                     std::string(sheet)))
            return true;
    return false;
}

// WeakList: objects an owner hears of without keeping them alive (the rows a panel made, which the list
// view may drop at any time). add() forgets the ones that have gone; live() hands out strong references to
// those still alive, in the order they were added, so that calling into them may drop any of them (or add
// to the list) safely. Main thread only.
#pragma once

#include "engine/Object.h"

#include <algorithm>
#include <vector>

namespace engine {

template <typename T> class WeakList {
public:
    void add(T* object) {
        std::erase_if(m_items, [](const WeakPtr<T>& item) { return item.expired(); });
        if (object) m_items.emplace_back(object);
    }
    std::vector<RefPtr<T>> live() const {
        std::vector<RefPtr<T>> alive;
        for (const WeakPtr<T>& item : m_items)
            if (T* object = item.get()) alive.emplace_back(object);
        return alive;
    }

private:
    std::vector<WeakPtr<T>> m_items;
};

} // namespace engine

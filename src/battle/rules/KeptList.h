// KeptList: a copy of a list to walk while the walk may change the original, in storage kept from the
// last walk, so that a walk made every frame allocates nothing. The storage is taken out for the walk
// and handed back at its end (a walk begun meanwhile takes storage of its own); the copy's elements
// are released at the end, first to last, as a local copy's would be.
// Main thread only.
#pragma once

#include <utility>
#include <vector>

template <typename T> class KeptList {
public:
    template <typename Range>
    KeptList(std::vector<T>& storage, const Range& from) : m_storage(storage), m_list(std::move(storage)) {
        m_list.clear();
        m_list.assign(from.begin(), from.end());
    }
    ~KeptList() {
        m_list.clear();
        if (m_list.capacity() > m_storage.capacity()) m_storage.swap(m_list);
    }
    KeptList(const KeptList&) = delete;
    KeptList& operator=(const KeptList&) = delete;

    typename std::vector<T>::const_iterator begin() const { return m_list.begin(); }
    typename std::vector<T>::const_iterator end() const { return m_list.end(); }

private:
    std::vector<T>& m_storage;
    std::vector<T> m_list;
};

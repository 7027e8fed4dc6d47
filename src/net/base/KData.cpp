/*
 * Keeps received or outgoing bytes in one heap block, packed from offset 0, so appending writes at
 * the length and removing shifts the remainder down. An append may move the block, so a pointer
 * taken from GetDatas must be fetched again afterwards.
 */
#include "net/base/KData.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

KData::KData(int capacity) : m_capacity(capacity > 0 ? capacity : 1) {
    m_pBytes = static_cast<unsigned char*>(std::calloc(static_cast<std::size_t>(m_capacity), 1));
    if (!m_pBytes) m_capacity = 0; // every append then fails and the length stays 0
}

KData::~KData() {
    std::free(m_pBytes);
}

int KData::appendData(const void* source, int count) {
    if (count <= 0 || !source) return m_length;
    // Sizes here come from frames already checked against their limits; the 64-bit sum keeps a
    // broken caller from wrapping the length.
    const int64_t needed = static_cast<int64_t>(m_length) + count;
    // Growth starts one byte early: with capacity 32, a total of 31 already doubles it to 64. A
    // total of 100 passes the doubled size and gets 101 instead.
    if (needed >= m_capacity - 1) {
        int64_t capacity = static_cast<int64_t>(m_capacity) * 2;
        if (needed >= capacity) capacity = needed + 1;
        if (capacity > INT32_MAX) return m_length;
        auto* grown = static_cast<unsigned char*>(std::realloc(m_pBytes, static_cast<std::size_t>(capacity)));
        // On failure realloc leaves the old block valid, so the stored bytes survive; callers
        // notice by the unchanged length.
        if (!grown) return m_length;
        std::memset(grown + m_length, 0, static_cast<std::size_t>(capacity - m_length));
        m_pBytes = grown;
        m_capacity = static_cast<int>(capacity);
    }
    std::memcpy(m_pBytes + m_length, source, static_cast<std::size_t>(count));
    m_length = static_cast<int>(needed);
    return m_length;
}

int KData::GetBytes(void* destination, int offset, int count) const {
    if (count <= 0 || offset < 0 || m_length == 0 || !destination) return 0;
    if (static_cast<int64_t>(offset) + count > m_length) return 0;
    std::memcpy(destination, m_pBytes + offset, static_cast<std::size_t>(count));
    return count;
}

void KData::RemoveBytes(int count) {
    if (count < 1 || count > m_length) return;
    // Source and destination can overlap here, which memcpy does not allow.
    std::memmove(m_pBytes, m_pBytes + count, static_cast<std::size_t>(m_length - count));
    m_length -= count;
}

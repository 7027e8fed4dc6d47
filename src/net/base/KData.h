// A growable byte buffer: the receive buffer of the TCP clients and the frame assembly of a send.
//
// After every append the length is below the capacity, so one byte after the stored ones is always
// there (and zero after growth). The buffer grows by doubling and never shrinks; removing bytes
// moves the rest to the front. Not thread-safe: the clients guard it with their mutex.
#pragma once

class KData {
public:
    explicit KData(int capacity = 32);
    ~KData();
    KData(const KData&) = delete;
    KData& operator=(const KData&) = delete;

    // Copies count bytes after the stored ones; returns the new length.
    int appendData(const void* source, int count);
    // Copies count bytes starting at offset into destination; 0 (and nothing copied) when the range is
    // not inside the stored bytes or count is not positive.
    int GetBytes(void* destination, int offset, int count) const;
    // Drops the first count bytes when 1 <= count <= length; any other count changes nothing.
    void RemoveBytes(int count);
    void clear() { m_length = 0; }

    const unsigned char* GetDatas() const { return m_pBytes; }
    unsigned char* GetDatas() { return m_pBytes; }
    int GetLength() const { return m_length; }
    int GetCapacity() const { return m_capacity; }

private:
    unsigned char* m_pBytes = nullptr;
    int m_length = 0;
    int m_capacity = 0;
};

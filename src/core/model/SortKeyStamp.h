// SortKeyStamp: counts the writes of what the bag's sorted views are keyed by: an entry's kind, goods id
// and type, an owned equipment's or war book's strengthen level, a war book's id and type, and which
// equipment is owned under which id. A view that finds the count where its last read of the keys left
// it (and the bag, the war books and the table rows the same objects) stands without reading them
// again. Apart from it, the writes of an entry's Strengthening, which the views write and other
// orderings overwrite. Every writer of those fields counts: the fields are private to their records.
// Main thread only.
#pragma once

class SortKeyStamp {
public:
    static unsigned long long keys() { return s_keys; }
    static void keyWritten() { ++s_keys; }
    static unsigned long long strengthening() { return s_strengthening; }
    static void strengtheningWritten() { ++s_strengthening; }

private:
    static inline unsigned long long s_keys = 0;
    static inline unsigned long long s_strengthening = 0;
};

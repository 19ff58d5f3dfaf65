#pragma once

namespace engine {

// How the C heap treats the big, short-lived blocks of a game: decoded pictures and sounds, and textures
// a software GL keeps in plain memory.
class HeapPolicy {
public:
    // Blocks of at least kOwnPagesBytes get pages of their own, which go back to the system when freed.
    // Left to itself glibc raises that threshold after the first big block is freed, and later pictures
    // then land in the heap, where what is freed between live blocks stays resident: memory that grows
    // level after level. Call once, before the first picture loads.
    static void giveBigBlocksTheirOwnPages();
    // Gives the system back the free pages between live heap blocks. A scene change frees a whole scene's
    // small objects at once, and what the next scene allocates lands elsewhere: without this, those pages
    // stay resident and the heap creeps up level after level.
    static void returnFreePages();

    static constexpr int kOwnPagesBytes = 256 * 1024;
};

}  // namespace engine

#pragma once

// The sprite sheets a mode needs before its scene is built, added to the frame cache.
class ModeSheets {
public:
    // The easy and normal pieces ("sheets A").
    static void loadEasy();
};

#pragma once

#include <string>

// The desktop's sharing: the text goes to the clipboard, and a short note on screen (in the director's
// notification node) confirms it.
class ClipboardShare {
public:
    static constexpr const char* kNoteName = "shareNote";

    // Puts `text` on the clipboard and shows the note; false (logged, no note) when SDL's clipboard is
    // not available (video not started).
    static bool share(const std::string& text);
};

/*
 * Holds the words painted on the difficulty signs, one entry per language with its font. WingSign
 * draws one title picture from each entry, picking the word by difficulty from 0 to 3, and names
 * the picture and the skin after the code, so the codes must differ.
 */
#include "selection/SignTitles.h"

namespace assetgen {

// The list is built once and shared by reference. It must not be empty, and its first entry
// supplies the title of the skeleton's default skin.
const std::vector<SignTitles>& signTitles() {
    // Each script's own Noto face, so Han characters take the Chinese, Japanese or Korean forms.
    static const std::vector<SignTitles> titles = {
        {"en", "Noto Sans", {"Easy", "Normal", "Hard", "Hardest"}},
        {"fr", "Noto Sans", {"Facile", "Normal", "Difficile", "Très difficile"}},
        {"de", "Noto Sans", {"Leicht", "Normal", "Schwer", "Sehr schwer"}},
        {"it", "Noto Sans", {"Facile", "Normale", "Difficile", "Difficilissimo"}},
        {"pt", "Noto Sans", {"Fácil", "Normal", "Difícil", "Muito difícil"}},
        {"es", "Noto Sans", {"Fácil", "Normal", "Difícil", "Muy difícil"}},
        {"nl", "Noto Sans", {"Makkelijk", "Normaal", "Moeilijk", "Heel moeilijk"}},
        {"ru", "Noto Sans", {"Легко", "Нормально", "Сложно", "Очень сложно"}},
        {"tr", "Noto Sans", {"Kolay", "Normal", "Zor", "Çok zor"}},
        {"jp", "Noto Sans CJK JP", {"かんたん", "ふつう", "むずかしい", "とてもむずかしい"}},
        {"ko", "Noto Sans CJK KR", {"쉬움", "보통", "어려움", "아주 어려움"}},
        {"cn", "Noto Sans CJK SC", {"简单", "普通", "困难", "非常困难"}},
        {"vi", "Noto Sans", {"Dễ", "Bình thường", "Khó", "Rất khó"}},
        {"id", "Noto Sans", {"Mudah", "Normal", "Sulit", "Sangat sulit"}},
        {"th", "Noto Sans Thai", {"ง่าย", "ปกติ", "ยาก", "ยากที่สุด"}},
    };
    return titles;
}

}  // namespace assetgen

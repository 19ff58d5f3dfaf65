/*
 * Copies text to the clipboard through SDL and, only once that has worked, hangs a small drawn
 * note on the notification layer. The note carries its own actions, so nothing here keeps track of
 * it or has to take it down.
 */
#include "host/ClipboardShare.h"

#include <SDL.h>

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/BuildSettings.h"
#include "engine/scene/LayerColor.h"
#include "host/NotificationLayer.h"

using engine::Color4B;
using engine::LayerColor;

namespace {

constexpr const char* kNoteSecondsKey = "host.shareNoteSeconds";
constexpr float kDefaultNoteSeconds = 2.f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kNoteWidth = 260.f;
constexpr float kNoteHeight = 70.f;
const Color4B kNoteFill{92, 64, 140, 230};
const Color4B kSheet{255, 255, 255, 255};
const Color4B kSheetBehind{214, 200, 240, 255};

// Two overlapping sheets on a pill: the picture of "copied" needs no words in any language.
LayerColor* makeNote() {
    LayerColor* note = LayerColor::create(kNoteFill, kNoteWidth, kNoteHeight);
    note->setName(ClipboardShare::kNoteName);
    // The fade runs on the pill alone; without the cascade both sheets would stay opaque while it
    // fades.
    note->setCascadeOpacityEnabled(true);
    LayerColor* behind = LayerColor::create(kSheetBehind, 30.f, 38.f);
    behind->setPosition(kNoteWidth / 2.f - 22.f, 12.f);
    note->addChild(behind);
    LayerColor* sheet = LayerColor::create(kSheet, 30.f, 38.f);
    // The sheets span x 108 to 152 and y 12 to 58, so the pair sits centred on the 260 x 70 pill.
    sheet->setPosition(kNoteWidth / 2.f - 8.f, 20.f);
    note->addChild(sheet);
    return note;
}

void showNote() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    LayerColor* note = makeNote();
    note->setPosition((visible.width - kNoteWidth) / 2.f, visible.height * 0.12f);
    const float seconds =
        engine::BuildSettings::getInstance()->getFloat(kNoteSecondsKey, kDefaultNoteSeconds);
    // With the default the note is gone after 2.3 seconds: 2 waiting and 0.3 fading.
    note->runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                             engine::FadeOut::create(kFadeSeconds),
                                             engine::RemoveSelf::create()));
    NotificationLayer::get()->addChild(note, NotificationLayer::kShareNoteZOrder);
}

}  // namespace

bool ClipboardShare::share(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        engine::log("share: no clipboard without the video system");
        return false;
    }
    // SDL returns nonzero on failure, and the early return keeps the note from confirming a copy
    // that did not happen.
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        engine::log("share: clipboard refused the text (%s)", SDL_GetError());
        return false;
    }
    showNote();
    return true;
}

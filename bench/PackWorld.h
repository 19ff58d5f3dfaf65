#pragma once

#include <cstdlib>

#include "engine/app/DirectorServices.h"
#include "engine/app/FileLoaders.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HeapPolicy.h"

// The real asset pack behind the file utilities and a 1334 × 750 screen, with a fresh writable folder:
// what every benchmark on the pack starts from.
inline void usePackWorld() {
    engine::HeapPolicy::giveBigBlocksTheirOwnPages();  // as the game's Application does
    char pattern[] = "/tmp/princess-bench-XXXXXX";
    engine::FileUtils::getInstance()->setResourceRoot(PRINCESS_RESOURCES_DIR);
    engine::FileUtils::getInstance()->setWritablePath(mkdtemp(pattern));
    engine::FileLoaders::connect();
    engine::DirectorServices::connect();
    engine::Director::getInstance()->setFrameSize(engine::Size(1334.f, 750.f));
    engine::Director::getInstance()->setDesignResolutionSize(1334.f, 750.f,
                                                             engine::ResolutionPolicy::FixedWidth);
}

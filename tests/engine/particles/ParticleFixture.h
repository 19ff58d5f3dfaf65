#pragma once

#include <string>

#include "engine/base/Value.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/RenderFixture.h"
#include "engine/scene/Scene.h"

// Particle files written as real property lists into the test's folder, beside an 8 × 8 white sprite,
// and a running scene to put the effects in.
class ParticleFixture : public RenderFixture {
protected:
    // One still particle that lives long: it stays on the emitter and shows where the emitter put it.
    static engine::ValueMap stillSpark() {
        engine::ValueMap map;
        const auto set = [&map](const char* key, float value) { map[key] = engine::Value(value); };
        set("maxParticles", 1);
        set("particleLifespan", 100);
        set("duration", -1);
        set("startParticleSize", 20);
        set("finishParticleSize", 20);
        for (const char* channel : {"Red", "Green", "Blue", "Alpha"}) {
            set((std::string("startColor") + channel).c_str(), 1);
            set((std::string("finishColor") + channel).c_str(), 1);
        }
        set("blendFuncSource", 770);
        set("blendFuncDestination", 771);
        map["textureFileName"] = engine::Value("spark.png");
        return map;
    }

    // Writes `map` as "<name>" in the test's folder (with the sprite beside it); returns its full path.
    std::string writeEffect(const std::string& name, const engine::ValueMap& map) {
        writePng("spark.png", 8, 8, [](int, int) { return kWhite; });
        const std::string path = writableDir() + name;
        EXPECT_TRUE(engine::FileUtils::getInstance()->writeValueMapToFile(map, path));
        return path;
    }

    // The effect of `map`, made from its file.
    engine::ParticleSystemQuad* effect(const engine::ValueMap& map,
                                       const std::string& name = "effect.plist") {
        engine::ParticleSystemQuad* system = engine::ParticleSystemQuad::create(writeEffect(name, map));
        EXPECT_NE(system, nullptr);
        return system;
    }

    // The effect of `map` emitting its particles a hundred a second, so the first frame fills it.
    engine::ParticleSystemQuad* spark(const engine::ValueMap& map = stillSpark()) {
        engine::ParticleSystemQuad* system = effect(map);
        system->setEmissionRate(100);
        return system;
    }

    void SetUp() override {
        RenderFixture::SetUp();
        stage_ = runScene(engine::Scene::create());
    }

    // The running scene.
    [[nodiscard]] engine::Scene* stage() const { return stage_; }

    // The spark of `map` on stage at `position`, after one frame.
    engine::ParticleSystemQuad* onStage(const engine::ValueMap& map, const engine::Vec2& position) {
        engine::ParticleSystemQuad* system = spark(map);
        system->setPosition(position);
        stage()->addChild(system);
        frames(1);
        return system;
    }

private:
    engine::Scene* stage_ = nullptr;
};

#pragma once

#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Vertex.h"

namespace engine {

// The particle system the game makes: each particle a square of its size showing the whole texture,
// turned by its spin and tinted by its colour; all of a system's particles go to the renderer as one
// batch (one texture, one blend mode, the node's global z).
class ParticleSystemQuad : public ParticleSystem {
public:
    // An empty system (no particles until given a total and a rate, no texture).
    [[nodiscard]] static ParticleSystemQuad* create();
    // The effect of the particle file `file` (the file utilities find it; its texture is looked up
    // beside it first). A missing or broken file is logged and gives null; a missing texture is logged
    // and gives a system that runs but draws nothing.
    [[nodiscard]] static ParticleSystemQuad* create(const std::string& file);
    // An effect from settings made in code; the texture name is looked up on the search paths.
    [[nodiscard]] static ParticleSystemQuad* createWithSettings(const ParticleSettings& settings);

    // Lets scene layouts hold particle systems (class "ParticleSystem", made from the node's particle
    // file; an empty system stands in when the file is missing or broken, so the layout keeps its shape).
    // Called once at start; until then the layout reader puts plain nodes in their place.
    static void registerLayoutMaker();

    // Queues the particles as one batch; nothing without a texture, particles or opacity.
    void draw(Renderer& renderer, const AffineTransform& worldTransform) override;

protected:
    ParticleSystemQuad() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&...);

private:
    void appendQuad(const Particle& particle, const Vec2& centre, const AffineTransform& worldTransform);

    // Reused from frame to frame.
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine

/*
 * Makes particle system nodes and turns their live particles into triangles. On each draw the base
 * class supplies the particles and the transform that places them in this node's space; appendQuad
 * then adds four vertices and six indices per particle to the shared buffers, and the whole lot
 * goes to the renderer in one call. The corner, texture coordinate and index tables depend on the
 * same corner order and must change together.
 */
#include "engine/particles/ParticleSystemQuad.h"

#include <algorithm>
#include <cmath>

#include "engine/formats/CsbNodeData.h"
#include "engine/layout/CsbNodeFactory.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Two triangles that share the diagonal from bottom-left to top-right.
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
// Bottom-left, bottom-right, top-right, top-left; texture v runs down.
constexpr Vec2 kCorners[4] = {{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}};
constexpr Vec2 kTexCoords[4] = {{0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}, {0.f, 0.f}};

uint8_t channel(float value, uint8_t tint) {
    // The particle's share of the node's tint, rounded: 0.5 of 255 gives 128. The clamp matters
    // because advance lets channels drift past 0..1, which would not fit a byte.
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.f, 1.f) * tint));
}

}  // namespace

ParticleSystemQuad* ParticleSystemQuad::create() {
    return createAutoreleased<ParticleSystemQuad>();
}

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& file) {
    return createAutoreleased<ParticleSystemQuad>(file);
}

ParticleSystemQuad* ParticleSystemQuad::createWithSettings(const ParticleSettings& settings) {
    // With no source file there is no folder to look in, so the texture name is tried as it
    // stands.
    return createAutoreleased<ParticleSystemQuad>(settings, std::string());
}

void ParticleSystemQuad::registerLayoutMaker() {
    CsbNodeFactory::getInstance()->registerClass("ParticleSystem", [](const CsbNodeData& data) -> Node* {
        ParticleSystemQuad* system = create(data.particleFile);
        return system ? system : create();
    });
}

void ParticleSystemQuad::draw(Renderer& renderer, const AffineTransform& worldTransform) {
    if (!getTexture() || getParticles().empty() || displayedOpacity_ == 0)
        return;
    const AffineTransform toNode = placeToNode(worldTransform);
    vertices_.clear();
    indices_.clear();
    for (const Particle& particle : getParticles()) {
        // A particle shrunk to nothing is still alive and may grow again, so it is skipped, not
        // dropped.
        if (particle.size > 0.f)
            appendQuad(particle, toNode.apply(particle.origin + particle.offset), worldTransform);
    }
    if (vertices_.empty())
        return;
    renderer.addTriangles(getTexture(), getBlendMode(), globalZOrder_, vertices_.data(),
                          static_cast<int>(vertices_.size()), indices_.data(),
                          static_cast<int>(indices_.size()));
}

void ParticleSystemQuad::appendQuad(const Particle& particle, const Vec2& centre,
                                    const AffineTransform& worldTransform) {
    const float half = particle.size / 2.f;
    // Spins are clockwise, the maths counter-clockwise.
    const float radians = -degreesToRadians(particle.rotation);
    // Scaled by half the size here, so corners of plus or minus 1 land on the edges: size 10
    // without spin puts them 5 units from the centre on each axis.
    const float cosine = std::cos(radians) * half;
    const float sine = std::sin(radians) * half;
    const Color4B colour{
        channel(particle.colour.r, displayedColor_.r), channel(particle.colour.g, displayedColor_.g),
        channel(particle.colour.b, displayedColor_.b), channel(particle.colour.a, displayedOpacity_)};
    const int first = static_cast<int>(vertices_.size());
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2& c = kCorners[corner];
        const Vec2 local(centre.x + c.x * cosine - c.y * sine, centre.y + c.x * sine + c.y * cosine);
        // The square is built in node space first, so the node's own turn and scale shape it for
        // every position type.
        vertices_.push_back(Vertex{worldTransform.apply(local), colour, kTexCoords[corner]});
    }
    for (int index : kQuadIndices)
        indices_.push_back(first + index);
}

}  // namespace engine

/*
 * Writes property maps to disk as particle files, loads them back as particle systems and checks
 * what came out of the numbers, names and picture data. The first test sets its keys from a table;
 * the others that load an effect start from the fixture's still spark and change only the keys
 * they are about. The fixture puts an 8 × 8 spark.png beside the effect, so a texture is found
 * unless the map names another picture. Tests of bad input check two things together: the value or
 * null that results, and the line that was logged.
 */
#include "engine/particles/ParticleFile.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <fstream>
#include <functional>
#include <optional>

#include "engine/particles/ParticleFixture.h"

using namespace engine;

namespace {

// Ties a key to the number written under it and to the getter that has to give the same number
// back after loading.
struct KeyCase {
    const char* key;
    float value;
    std::function<float(const ParticleSystem&)> read;
};

// Reads raw bytes: binary mode stops line-end translation, and istreambuf_iterator, unlike
// istream_iterator, does not skip white space. A file that cannot be opened gives an empty string.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Packs the bytes in one deflate call, encodes the result and breaks the text after 40 characters.
// The packed data must be at least 28 bytes long, which encode to 40 characters; with shorter text
// substr(40) would throw.
std::string gzipBase64(const std::string& bytes) {
    z_stream stream{};
    // A window of 15 bits is zlib's largest; the added 16 asks for a gzip header and trailer
    // instead of zlib's own.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // deflateBound depends on the settings of the stream, so it is asked after deflateInit2. A
    // buffer of at least that size lets a single call with Z_FINISH complete.
    std::string packed(deflateBound(&stream, bytes.size()) + 32, '\0');
    // next_in may be declared without const, hence the cast; deflate only reads from it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    // Cuts the unused tail, which would otherwise be encoded as zero bytes after the gzip trailer.
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    // Four characters for every three bytes begun, plus the zero that EVP_EncodeBlock appends. For
    // 100 bytes that is 136 + 1 = 137, and 100 * 4 / 3 + 4 gives just 137.
    std::string text(packed.size() * 4 / 3 + 4, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                       reinterpret_cast<const unsigned char*>(packed.data()),
                                       static_cast<int>(packed.size()));
    // The returned length leaves out the closing zero, so this drops it from the string.
    text.resize(static_cast<std::size_t>(length));
    // Designer files break the text into lines.
    return text.substr(0, 40) + "\n    " + text.substr(40);
}

}  // namespace

using ParticleFileTest = ParticleFixture;

TEST_F(ParticleFileTest, EveryKeyOfTheFileLandsInTheSystem) {
    // Keys that belong together hold different numbers, such as angle 80 and angleVariance 15, so
    // swapping a value with its variance fails. Some numbers do recur further apart: 80 is also
    // gravityy.
    const KeyCase cases[] = {
        {"maxParticles", 250, [](const ParticleSystem& s) { return float(s.getTotalParticles()); }},
        {"duration", 1.5f, [](const ParticleSystem& s) { return s.getDuration(); }},
        {"particleLifespan", 2.5f, [](const ParticleSystem& s) { return s.getLife(); }},
        {"particleLifespanVariance", 0.25f, [](const ParticleSystem& s) { return s.getLifeVar(); }},
        {"angle", 80, [](const ParticleSystem& s) { return s.getAngle(); }},
        {"angleVariance", 15, [](const ParticleSystem& s) { return s.getAngleVar(); }},
        {"speed", 120, [](const ParticleSystem& s) { return s.getSpeed(); }},
        {"speedVariance", 30, [](const ParticleSystem& s) { return s.getSpeedVar(); }},
        {"gravityx", -20, [](const ParticleSystem& s) { return s.getGravity().x; }},
        {"gravityy", 80, [](const ParticleSystem& s) { return s.getGravity().y; }},
        {"sourcePositionVariancex", 33, [](const ParticleSystem& s) { return s.getPosVar().x; }},
        {"sourcePositionVariancey", 44, [](const ParticleSystem& s) { return s.getPosVar().y; }},
        {"radialAcceleration", 5, [](const ParticleSystem& s) { return s.getRadialAccel(); }},
        {"radialAccelVariance", 6, [](const ParticleSystem& s) { return s.getRadialAccelVar(); }},
        {"tangentialAcceleration", 7, [](const ParticleSystem& s) { return s.getTangentialAccel(); }},
        {"tangentialAccelVariance", 8, [](const ParticleSystem& s) { return s.getTangentialAccelVar(); }},
        {"startParticleSize", 20, [](const ParticleSystem& s) { return s.getStartSize(); }},
        {"startParticleSizeVariance", 10, [](const ParticleSystem& s) { return s.getStartSizeVar(); }},
        {"finishParticleSize", 12, [](const ParticleSystem& s) { return s.getEndSize(); }},
        {"finishParticleSizeVariance", 15, [](const ParticleSystem& s) { return s.getEndSizeVar(); }},
        {"startColorRed", 0.1f, [](const ParticleSystem& s) { return s.getStartColor().r; }},
        {"startColorGreen", 0.2f, [](const ParticleSystem& s) { return s.getStartColor().g; }},
        {"startColorBlue", 0.3f, [](const ParticleSystem& s) { return s.getStartColor().b; }},
        {"startColorAlpha", 0.4f, [](const ParticleSystem& s) { return s.getStartColor().a; }},
        {"startColorVarianceRed", 0.05f, [](const ParticleSystem& s) { return s.getStartColorVar().r; }},
        {"startColorVarianceAlpha", 0.06f, [](const ParticleSystem& s) { return s.getStartColorVar().a; }},
        {"finishColorRed", 0.7f, [](const ParticleSystem& s) { return s.getEndColor().r; }},
        {"finishColorBlue", 0.8f, [](const ParticleSystem& s) { return s.getEndColor().b; }},
        {"finishColorVarianceGreen", 0.09f, [](const ParticleSystem& s) { return s.getEndColorVar().g; }},
        {"rotationStart", 11, [](const ParticleSystem& s) { return s.getStartSpin(); }},
        {"rotationStartVariance", 12, [](const ParticleSystem& s) { return s.getStartSpinVar(); }},
        {"rotationEnd", 13, [](const ParticleSystem& s) { return s.getEndSpin(); }},
        {"rotationEndVariance", 200, [](const ParticleSystem& s) { return s.getEndSpinVar(); }},
        {"maxRadius", 90, [](const ParticleSystem& s) { return s.getStartRadius(); }},
        {"maxRadiusVariance", 9, [](const ParticleSystem& s) { return s.getStartRadiusVar(); }},
        {"minRadius", 4, [](const ParticleSystem& s) { return s.getEndRadius(); }},
        {"minRadiusVariance", 3, [](const ParticleSystem& s) { return s.getEndRadiusVar(); }},
        {"rotatePerSecond", 40, [](const ParticleSystem& s) { return s.getRotatePerSecond(); }},
        {"rotatePerSecondVariance", 2, [](const ParticleSystem& s) { return s.getRotatePerSecondVar(); }},
    };
    ValueMap map;
    for (const KeyCase& c : cases)
        map[c.key] = Value(c.value);
    // Set apart from the table because it is text, while the table's values are floats.
    map["textureFileName"] = Value("spark.png");
    ParticleSystemQuad* system = effect(map);
    // Must stop the test here, since the getters below dereference the system.
    ASSERT_NE(system, nullptr);
    for (const KeyCase& c : cases)
        EXPECT_FLOAT_EQ(c.read(*system), c.value) << c.key;
    // No key holds the rate; it follows from two of them: 250 / 2.5 = 100.
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 100.f) << "maxParticles / particleLifespan";
    // The map has neither emitterType nor positionType, so this line and the next check the
    // defaults.
    EXPECT_EQ(system->getEmitterMode(), ParticleSystem::Mode::Gravity);
    EXPECT_EQ(system->getPositionType(), ParticleSystem::PositionType::Free);
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_EQ(system->getTexture()->getContentSize(), Size(8, 8)) << "found beside the file";
}

// Both numbers differ from what a file without these keys gives, Gravity and Free, so a loader
// that skipped them would fail.
TEST_F(ParticleFileTest, ModesAndPositionTypesComeFromTheirNumbers) {
    ValueMap map = stillSpark();
    map["emitterType"] = Value(1);
    map["positionType"] = Value(2);
    ParticleSystemQuad* system = effect(map);
    EXPECT_EQ(system->getEmitterMode(), ParticleSystem::Mode::Radius);
    EXPECT_EQ(system->getPositionType(), ParticleSystem::PositionType::Grouped);
}

// Asks the mapping directly, without a file. Source 1 appears under both results, so the source
// alone cannot decide; the additive rows share the destination 1.
TEST_F(ParticleFileTest, BlendFactorsTellAdditiveFromNormal) {
    struct {
        int source, destination;
        BlendMode expected;
    } const cases[] = {
        {770, 1, BlendMode::Additive},  // GL_SRC_ALPHA, GL_ONE
        {1, 1, BlendMode::Additive},    // GL_ONE, GL_ONE
        {770, 771, BlendMode::Normal},  // GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA
        {1, 771, BlendMode::Normal},    // premultiplied
        {0, 0, BlendMode::Normal},      // keys missing
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParticleFile::blendModeOf(c.source, c.destination), c.expected)
            << c.source << "/" << c.destination;
}

TEST_F(ParticleFileTest, AMissingOrBrokenFileLogsAndGivesNull) {
    struct {
        const char* name;
        std::optional<std::string> content;  // nothing: no file at all
        const char* logLine;
    } const cases[] = {
        {"missing.plist", std::nullopt, "particle: cannot read"},
        {"text.plist", std::string("sparkles!"), "particle: cannot read"},
        {"array.plist", std::string("<plist version=\"1.0\"><array><real>1</real></array></plist>"),
         "particle: cannot read"},
        {"sheet.plist", std::string("<plist version=\"1.0\"><dict><key>frames</key><dict/></dict></plist>"),
         "is not a particle file (no maxParticles)"},
    };
    // Rows without content write nothing and just pass a path where no file exists.
    for (const auto& c : cases) {
        const std::string path = writableDir() + c.name;
        if (c.content)
            writeFile(c.name, *c.content);
        // Three rows expect the same log line, so finding it once would prove nothing for the
        // later ones. Counting before and after demands exactly one new line per row.
        const int before = countLogged(c.logLine);
        EXPECT_EQ(ParticleSystemQuad::create(path), nullptr) << c.name;
        EXPECT_EQ(countLogged(c.logLine), before + 1) << c.name;
    }
}

TEST_F(ParticleFileTest, AHostileParticleCountIsCut) {
    ValueMap map = stillSpark();
    // Far beyond a 32-bit int, whose largest value is about 2.1e9, so the cut has to happen before
    // any conversion to int.
    map["maxParticles"] = Value(1e12);
    ParticleSystemQuad* system = effect(map);
    EXPECT_EQ(system->getTotalParticles(), ParticleFile::kMaxParticles);
    EXPECT_TRUE(logged("particles; 20000 it is"));
}

// Converting a floating-point number to a type that cannot hold it is undefined in C++. 1e30 fits
// a float but no int, and 1e300 does not even fit a float, whose limit is about 3.4e38. Such
// numbers must end as the default mode or as zero.
TEST_F(ParticleFileTest, NumbersBeyondTheirTypesReadAsSafeValues) {
    ValueMap map = stillSpark();
    map["blendFuncSource"] = Value(1e30);
    map["blendFuncDestination"] = Value(-1e30);
    map["positionType"] = Value(1e30);
    map["emitterType"] = Value(1e300);
    map["speed"] = Value(1e300);
    map["particleLifespan"] = Value(-1e300);
    ParticleSystemQuad* system = effect(map);
    EXPECT_EQ(system->getBlendMode(), BlendMode::Normal);
    EXPECT_EQ(system->getPositionType(), ParticleSystem::PositionType::Free);
    EXPECT_EQ(system->getEmitterMode(), ParticleSystem::Mode::Gravity);
    EXPECT_EQ(system->getSpeed(), 0.f);
    EXPECT_EQ(system->getLife(), 0.f);
}

TEST_F(ParticleFileTest, AMissingTextureLogsAndTheEffectDrawsNothing) {
    ValueMap map = stillSpark();
    map["textureFileName"] = Value("nowhere.png");
    // onStage also runs one frame, which is what gives the particle counted below.
    ParticleSystemQuad* system = onStage(map, Vec2(50, 50));
    EXPECT_EQ(system->getTexture(), nullptr);
    EXPECT_TRUE(logged("has no texture 'nowhere.png'"));
    EXPECT_EQ(system->getParticleCount(), 1u) << "it still runs";
    drawFrame(stage());
    // The effect is the only child of the stage, so zero draw calls means that it drew nothing.
    EXPECT_EQ(renderer_->getLastFrameStats().drawCalls, 0);
}

TEST_F(ParticleFileTest, TheAuthorsAbsolutePathIsReadAsANameBesideTheFile) {
    ValueMap map = stillSpark();
    map["textureFileName"] = Value("/Users/someone/Desktop/spark.png");
    ParticleSystemQuad* system = effect(map);
    ASSERT_NE(system->getTexture(), nullptr);
    // Just the last part of the path survives, joined to the folder of the effect file.
    EXPECT_EQ(system->getTexture()->getPath(), writableDir() + "spark.png");
}

TEST_F(ParticleFileTest, APictureInsideTheFileStandsInForAMissingOne) {
    // Written only to get real PNG bytes; the map never names this file. Its 5 × 3 size tells it
    // from the 8 × 8 sprite in the check below.
    const std::string png = writePng("inside.png", 5, 3, [](int, int) { return kRed; });
    ValueMap map = stillSpark();
    map["textureFileName"] = Value("gone.png");
    map["textureImageData"] = Value(gzipBase64(readAll(writableDir() + png)));
    ParticleSystemQuad* system = effect(map);
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_EQ(system->getTexture()->getContentSize(), Size(5, 3));
    EXPECT_FALSE(logged("has no texture"));
}

// The rows follow the order of decoding: base64, then decompression, then the image. Each row
// expects a different log line, so a plain search is enough here and no counting is needed.
TEST_F(ParticleFileTest, BrokenPictureDataLogsWhichLayerBroke) {
    struct {
        const char* data;
        const char* logLine;
    } const cases[] = {
        {"***not base64***", "broken textureImageData (base64)"},
        {"H4sIAAAAAAAA", "broken textureImageData (compression)"},  // a gzip header and nothing more
        {"aGVsbG8gcGljdHVyZQ==", "broken textureImageData (image)"},
    };
    for (const auto& c : cases) {
        ValueMap map = stillSpark();
        // Names a picture that does not exist, so the embedded data gets its turn.
        map["textureFileName"] = Value("gone.png");
        map["textureImageData"] = Value(c.data);
        ParticleSystemQuad* system = effect(map);
        // Broken picture data costs the effect its texture, not its existence.
        ASSERT_NE(system, nullptr) << c.data;
        EXPECT_EQ(system->getTexture(), nullptr) << c.data;
        EXPECT_TRUE(logged(c.logLine)) << c.data;
    }
}

/*
 * Checks how Value, a variant of null, scalars, text, lists and maps, converts, copies and
 * compares. The accessors never fail on a type that does not fit: the rows and the map below show
 * them falling back to 0, false, empty text or an empty container. Copies are independent of their
 * source, and equality looks at the type before the contents can count.
 */
#include "engine/base/Value.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using Type = engine::Value::Type;

TEST(Value, ScalarsConvertLikeAPropertyListReader) {
    struct Case {
        const char* label;
        Value value;
        Type type;
        bool asBool;
        int asInt;
        double asDouble;
        std::string asString;
    };
    // Doubles beyond the int range are clamped, so 1e12 reads as INT_MAX, and fractions are cut
    // toward zero, so -2.75 reads as -2. Text gives its leading number: "12px" is 12, and
    // "princess" is 0. As a bool, text is true for "TRUE", "yes" and the non-zero numbers here,
    // but false for other words.
    const std::vector<Case> cases = {
        {"null", Value(), Type::Null, false, 0, 0.0, ""},
        {"true", Value(true), Type::Bool, true, 1, 1.0, "true"},
        {"false", Value(false), Type::Bool, false, 0, 0.0, "false"},
        {"int", Value(-12), Type::Int, true, -12, -12.0, "-12"},
        {"zero", Value(0), Type::Int, false, 0, 0.0, "0"},
        {"float", Value(0.7f), Type::Float, true, 0, static_cast<double>(0.7f), "0.7"},
        {"double", Value(-2.75), Type::Double, true, -2, -2.75, "-2.75"},
        {"huge double", Value(1e12), Type::Double, true, INT_MAX, 1e12, "1e+12"},
        {"tiny double", Value(-1e12), Type::Double, true, INT_MIN, -1e12, "-1e+12"},
        {"number text", Value("12"), Type::String, true, 12, 12.0, "12"},
        {"padded number", Value(" +3.5"), Type::String, true, 3, 3.5, " +3.5"},
        {"leading number", Value("12px"), Type::String, true, 12, 12.0, "12px"},
        {"zero text", Value("0"), Type::String, false, 0, 0.0, "0"},
        {"true text", Value("TRUE"), Type::String, true, 0, 0.0, "TRUE"},
        {"yes text", Value("yes"), Type::String, true, 0, 0.0, "yes"},
        {"word", Value("princess"), Type::String, false, 0, 0.0, "princess"},
        {"nan text", Value("nan"), Type::String, false, 0, 0.0, "nan"},
        {"null text", Value(static_cast<const char*>(nullptr)), Type::String, false, 0, 0.0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.value.getType(), c.type);
        EXPECT_EQ(c.value.isNull(), c.type == Type::Null);
        EXPECT_EQ(c.value.asBool(), c.asBool);
        EXPECT_EQ(c.value.asInt(), c.asInt);
        // NaN equals nothing, not even itself, so the row with the text "nan" leaves its double
        // unchecked; its bool, int and text are still compared.
        if (c.asString != "nan") {
            EXPECT_DOUBLE_EQ(c.value.asDouble(), c.asDouble);
        }
        EXPECT_EQ(c.value.asString(), c.asString);
        EXPECT_TRUE(c.value.asValueMap().empty());
        EXPECT_TRUE(c.value.asValueVector().empty());
    }
    EXPECT_EQ(Value(0.7f).asFloat(), 0.7f);
    EXPECT_EQ(Value(0.1).asString(), "0.1");
}

TEST(Value, ContainersCopyDeeplyAndDoNotConvert) {
    Value inner(ValueVector{Value(1), Value("two")});
    ValueMap map{{"list", inner}, {"flag", Value(true)}};
    const Value original(map);
    Value copy = original;
    map["flag"] = Value(false);  // the value took its own copy

    EXPECT_EQ(copy, original);
    EXPECT_EQ(original.asValueMap().at("flag"), Value(true));
    EXPECT_EQ(original.asValueMap().at("list").asValueVector().at(1).asString(), "two");
    EXPECT_EQ(original.getType(), Type::Map);
    // A map does not turn into a scalar or a list: the other accessors answer with their empty
    // defaults, not with an entry count.
    EXPECT_EQ(original.asString(), "");
    EXPECT_EQ(original.asInt(), 0);
    EXPECT_TRUE(original.asValueVector().empty());

    Value moved = std::move(copy);
    EXPECT_EQ(moved, original);
    EXPECT_TRUE(copy.isNull());  // NOLINT: a moved-from value is documented to be null
}

TEST(Value, EqualityWantsTheSameType) {
    EXPECT_EQ(Value(1), Value(1));
    EXPECT_NE(Value(1), Value(1.0));
    EXPECT_NE(Value(1), Value("1"));
    // Both containers are empty, so the type alone makes them differ.
    EXPECT_NE(Value(ValueMap{}), Value(ValueVector{}));
    EXPECT_EQ(Value(), Value());
}

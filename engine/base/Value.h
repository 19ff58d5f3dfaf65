#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Value;
using ValueMap = std::unordered_map<std::string, Value>;
using ValueVector = std::vector<Value>;

// One value of a property list or the settings store. Scalars convert to each other the way a lenient
// property-list reader needs (a "12" string reads as 12, a number reads as its text); containers do not
// convert. Copies are deep; a moved-from value is null.
class Value {
public:
    enum class Type { Null, Bool, Int, Float, Double, String, Map, Vector };

    Value() = default;
    explicit Value(bool value);
    explicit Value(int value);
    explicit Value(float value);
    explicit Value(double value);
    explicit Value(const char* value);  // null reads as ""
    explicit Value(std::string value);
    explicit Value(ValueMap value);
    explicit Value(ValueVector value);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    [[nodiscard]] Type getType() const { return type_; }
    [[nodiscard]] bool isNull() const { return type_ == Type::Null; }

    // True for a true bool, a non-zero number, or a string "true"/"yes" (any case) or a non-zero number
    // text; false for everything else.
    [[nodiscard]] bool asBool() const;
    // Numbers are truncated toward zero and clamped to the int range; a string is read as a number
    // (leading text like "12px" reads as 12); anything unreadable is 0.
    [[nodiscard]] int asInt() const;
    [[nodiscard]] float asFloat() const;
    [[nodiscard]] double asDouble() const;
    // Bools as "true"/"false", numbers as their shortest exact text; null and containers as "".
    [[nodiscard]] std::string asString() const;
    // The held map or vector; an empty one (valid for the program's lifetime) for any other type.
    [[nodiscard]] const ValueMap& asValueMap() const;
    [[nodiscard]] const ValueVector& asValueVector() const;

    // Same type and same contents (1 and 1.0 differ).
    bool operator==(const Value& other) const;

private:
    [[nodiscard]] double numberOrZero() const;

    union Scalar {
        bool boolean;
        int integer;
        float single;
        double real;
    };

    Type type_ = Type::Null;
    Scalar scalar_{};
    std::string string_;
    std::unique_ptr<ValueMap> map_;
    std::unique_ptr<ValueVector> vector_;
};

}  // namespace engine

/*
 * Stores one tagged value and converts it when it is read. type_ says which of scalar_, string_,
 * map_ or vector_ holds the content, and the constructors set tag and content together, so readers
 * check the tag before touching the union. The numeric readers meet in numberOrZero, which widens
 * to double and parses strings; asBool, asInt and asFloat then narrow its result. The map and
 * vector pointers are set only for their own type, which the container readers and equality rely
 * on.
 */
#include "engine/base/Value.h"

#include <strings.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {

namespace {

// Locale-independent on purpose: a French desktop must still read "0.7" from a property list.
double parseNumber(const std::string& text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars skips no whitespace and accepts no leading plus, so both are stepped over first.
    while (begin != end && (*begin == ' ' || *begin == '\t' || *begin == '\n' || *begin == '\r'))
        ++begin;
    if (begin != end && *begin == '+')
        ++begin;
    double number = 0.0;
    const auto result = std::from_chars(begin, end, number);
    // Text after the number is ignored. No number at all, or one out of range such as 1e999, gives
    // 0.
    return result.ec == std::errc() ? number : 0.0;
}

template <class Number>
std::string shortestText(Number number) {
    // The shortest form of a double takes at most 24 characters, so the buffer cannot run out and
    // the error code needs no check.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), number);
    return std::string(buffer, result.ptr);
}

}  // namespace

Value::Value(bool value) : type_(Type::Bool) {
    scalar_.boolean = value;
}

Value::Value(int value) : type_(Type::Int) {
    scalar_.integer = value;
}

Value::Value(float value) : type_(Type::Float) {
    scalar_.single = value;
}

Value::Value(double value) : type_(Type::Double) {
    scalar_.real = value;
}

Value::Value(const char* value) : Value(std::string(value ? value : "")) {}

Value::Value(std::string value) : type_(Type::String), string_(std::move(value)) {}

Value::Value(ValueMap value) : type_(Type::Map), map_(std::make_unique<ValueMap>(std::move(value))) {}

Value::Value(ValueVector value)
    : type_(Type::Vector), vector_(std::make_unique<ValueVector>(std::move(value))) {}

Value::Value(const Value& other)
    : type_(other.type_),
      scalar_(other.scalar_),
      string_(other.string_),
      map_(other.map_ ? std::make_unique<ValueMap>(*other.map_) : nullptr),
      vector_(other.vector_ ? std::make_unique<ValueVector>(*other.vector_) : nullptr) {}

// The source's tag must become Null: its pointers are empty after the move, and equality would
// dereference them under a Map or Vector tag.
Value::Value(Value&& other) noexcept
    : type_(std::exchange(other.type_, Type::Null)),
      scalar_(other.scalar_),
      string_(std::move(other.string_)),
      map_(std::move(other.map_)),
      vector_(std::move(other.vector_)) {}

// The argument is already a separate copy or a moved-out value when the swaps start, so assigning
// a value to itself or to one of its own elements works. The old content dies with the parameter.
Value& Value::operator=(Value other) noexcept {
    std::swap(type_, other.type_);
    std::swap(scalar_, other.scalar_);
    std::swap(string_, other.string_);
    std::swap(map_, other.map_);
    std::swap(vector_, other.vector_);
    return *this;
}

Value::~Value() = default;

double Value::numberOrZero() const {
    switch (type_) {
        case Type::Bool:
            return scalar_.boolean ? 1.0 : 0.0;
        case Type::Int:
            return scalar_.integer;
        case Type::Float:
            return scalar_.single;
        case Type::Double:
            return scalar_.real;
        case Type::String:
            return parseNumber(string_);
        default:
            return 0.0;
    }
}

bool Value::asBool() const {
    if (type_ == Type::String &&
        (strcasecmp(string_.c_str(), "true") == 0 || strcasecmp(string_.c_str(), "yes") == 0))
        return true;
    const double number = numberOrZero();
    return number != 0.0 && !std::isnan(number);
}

int Value::asInt() const {
    if (type_ == Type::Int)
        return scalar_.integer;
    const double number = numberOrZero();
    if (std::isnan(number))
        return 0;
    // A double holds both int limits exactly. Clamping comes before the cast because casting an
    // out-of-range double is undefined: "3e9" gives 2147483647 and "-2.7" gives -2.
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::trunc(number), lowest, highest));
}

float Value::asFloat() const {
    return static_cast<float>(type_ == Type::Float ? scalar_.single : numberOrZero());
}

double Value::asDouble() const {
    return numberOrZero();
}

std::string Value::asString() const {
    switch (type_) {
        case Type::Bool:
            return scalar_.boolean ? "true" : "false";
        case Type::Int:
            return std::to_string(scalar_.integer);
        case Type::Float:
            // Formatted as a float, not through numberOrZero: 0.1f gives "0.1", whereas widened to
            // double it would give "0.10000000149011612".
            return shortestText(scalar_.single);
        case Type::Double:
            return shortestText(scalar_.real);
        case Type::String:
            return string_;
        default:
            return "";
    }
}

const ValueMap& Value::asValueMap() const {
    // For a held map the reference points into this value, so it ends when the value is reassigned
    // or destroyed.
    static const ValueMap empty;
    return map_ ? *map_ : empty;
}

const ValueVector& Value::asValueVector() const {
    static const ValueVector empty;
    return vector_ ? *vector_ : empty;
}

bool Value::operator==(const Value& other) const {
    if (type_ != other.type_)
        return false;
    switch (type_) {
        case Type::Null:
            return true;
        case Type::Bool:
            return scalar_.boolean == other.scalar_.boolean;
        case Type::Int:
            return scalar_.integer == other.scalar_.integer;
        case Type::Float:
            return scalar_.single == other.scalar_.single;
        case Type::Double:
            return scalar_.real == other.scalar_.real;
        case Type::String:
            return string_ == other.string_;
        case Type::Map:
            return *map_ == *other.map_;
        case Type::Vector:
            return *vector_ == *other.vector_;
    }
    return false;
}

}  // namespace engine

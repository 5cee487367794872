/*
 * Implements the host's value, a matrix kept as one vector of elements and a number of rows, and
 * the qv functions that wrap it for libraries. An array holding a single object with an underlying
 * array is read through to that array: size, rows, comparison and toInt32 go by the underlying
 * one, while the class name stays the object's. The typed readers rely on elements and scalar,
 * which raise an error rather than convert, so an int32 can't be read as a double.
 */
#include <platform/pyxl/array.hpp>

#include <platform/foundation/unicode.hpp>
#include <platform/pyxl/class.hpp>
#include <platform/pyxl/error.hpp>
#include <platform/pyxl/object.hpp>

#include <ostream>

using pyxl::Array;
using pyxl::ArrayPtr;
using pyxl::COSInterfacePtr;

namespace {

struct BuiltinClass {
    qvClassID id;
    std::string_view name;
};

/// By the index of the alternative in `Array::Elements`.
constexpr BuiltinClass builtinClasses[] = {
    {qvClassID::real, "double"},      {qvClassID::int32, "int32"},
    {qvClassID::logical, "logical"},  {qvClassID::character, "char"},
    {qvClassID::string, "string"},    {qvClassID::cell, "cell"},
    {qvClassID::structure, "struct"}, {qvClassID::object, "object"},
};
// Catches a class added on one side only. It compares counts, not order, so the table has to be
// kept in the order of the alternatives by hand.
static_assert(std::size(builtinClasses) == std::variant_size_v<Array::Elements::Base>);

// get_if gives null for each alternative but the one held, so the sum is the size of that one
// vector.
template <class... Vectors>
std::size_t countOf(std::variant<Vectors...> const& elements) noexcept {
    auto const sizeOf = [](auto const* held) { return held ? held->size() : 0; };
    return (sizeOf(std::get_if<Vectors>(&elements)) + ...);
}

Array charRow(std::u16string_view text) { return {std::vector(text.begin(), text.end()), 1}; }

}  // namespace

Array::qvArray_tag() noexcept = default;
Array::qvArray_tag(double value) : Array(row({value})) {}
Array::qvArray_tag(std::int32_t value) : Array(int32s({value})) {}
Array::qvArray_tag(char const* text) : Array(charRow(zq::i18n::utf8_to_ustring(text))) {}
Array::qvArray_tag(std::string const& text) : Array(charRow(zq::i18n::utf8_to_ustring(text))) {}

Array::qvArray_tag(Elements elements, std::size_t rows, pyxl::Name objectClass) noexcept
    : elements_(std::move(elements)), rows_(rows), objectClass_(objectClass) {}

Array Array::row(std::vector<double> values) { return {std::move(values), 1}; }
Array Array::int32s(std::vector<std::int32_t> values) { return {std::move(values), 1}; }
Array Array::strings(std::vector<std::u16string> texts) { return {std::move(texts), 1}; }
Array Array::cell(std::vector<Array> entries) { return {std::move(entries), 1}; }

Array Array::structure(pyxl::Record fields) {
    return {std::vector<pyxl::Record>{std::move(fields)}, 1};
}

// The object must not be null. Its class is read before the move, which leaves the pointer empty.
Array Array::object(COSInterfacePtr object) {
    auto const objectClass = object->className();
    return {std::vector{std::move(object)}, 1, objectClass};
}

qvClassID Array::classId() const noexcept { return builtinClasses[elements_.index()].id; }

std::string_view Array::className() const noexcept {
    return objectClass_.empty() ? builtinClasses[elements_.index()].name : objectClass_.text();
}

std::size_t Array::size() const noexcept { return countOf(underlying().elements_); }

Array const& Array::underlying() const noexcept {
    auto const* object = soleObject();
    return object && object->underlying() ? *object->underlying() : *this;
}

Array Array::at(std::size_t index) const {
    if (index >= size())
        qvErrMsgId(pyxl::errors::key_IndexOutOfRange(std::to_string(index), describe()));

    // An enumeration's array is one object around its values, so the element is taken from the
    // values and wrapped again in the same class.
    if (auto const& values = underlying(); &values != this) {
        auto const value = values.at(index);
        return std::move(*omCreateBuiltinBasedArrayFromUnderlyingArray(objectClass_, &value));
    }
    // Goes through object() so that the element gets its own class name rather than that of the
    // array.
    if (classId() == qvClassID::object) return object(elements<COSInterfacePtr>()[index]);
    return std::visit(
        [index]<class T>(std::vector<T> const& held) {
            // The parentheses matter: for doubles, braces would make two elements, 1 and the
            // value, instead of one copy.
            return Array(std::vector<T>(1, held[index]), 1);
        },
        elements_);
}

template <class T>
T Array::scalar() const {
    // A wrong class is refused here, before the count is checked.
    auto const& held = elements<T>();
    if (held.size() != 1) refuseAs("one element");
    return held.front();
}

double Array::toDouble() const { return scalar<double>(); }
bool Array::toBool() const { return scalar<bool>(); }
std::int32_t Array::toInt32() const { return underlying().scalar<std::int32_t>(); }

bool Array::isText() const noexcept {
    // At most one row, so an empty char array passes, with 0 rows or 1, and reads as an empty
    // text.
    return (classId() == qvClassID::character && rows() <= 1) ||
           (classId() == qvClassID::string && size() == 1);
}

std::string Array::toText() const {
    if (!isText()) refuseAs("a text");
    if (classId() == qvClassID::string) return zq::i18n::ustring_to_utf8(scalar<std::u16string>());
    auto const& characters = elements<char16_t>();
    return zq::i18n::ustring_to_utf8({characters.data(), characters.size()});
}

bool Array::isBound() const noexcept {
    auto const* object = soleObject();
    return object && object->isBound();
}

std::string Array::describe() const {
    // Emptiness is settled first, because an empty array may have 0 rows to divide by. Six doubles
    // in 2 rows give "a 2x3 double".
    auto shape = empty() ? std::string("an empty")
                         : "a " + std::to_string(rows()) + 'x' + std::to_string(size() / rows());
    return shape.append(" ").append(className());
}

bool Array::operator==(Array const& other) const {
    // Two empty arrays of one class are equal whatever their rows.
    return className() == other.className() && (empty() || rows() == other.rows()) &&
           underlying().elements_ == other.underlying().elements_;
}

std::ostream& operator<<(std::ostream& out, Array const& array) { return out << array.describe(); }

pyxl::COSInterface const* Array::soleObject() const noexcept {
    auto const* objects = std::get_if<std::vector<COSInterfacePtr>>(&elements_);
    return objects && objects->size() == 1 ? objects->front().get() : nullptr;
}

void Array::refuseAs(std::string_view expected) const {
    qvErrMsgId(pyxl::errors::key_UnexpectedArray(expected, describe()));
}

ArrayPtr qvCreateNumericMatrix(std::size_t rows, std::size_t columns, qvClassID id) {
    if (id == qvClassID::int32)
        return std::make_unique<Array>(std::vector<std::int32_t>(rows * columns), rows);
    return std::make_unique<Array>(std::vector<double>(rows * columns), rows);
}

ArrayPtr qvCreateNumericScalar(std::int32_t value) { return std::make_unique<Array>(value); }

ArrayPtr qvCreateString(std::string_view text) {
    return qvCreateString_UTF16(zq::i18n::utf8_to_ustring(text));
}

ArrayPtr qvCreateString_UTF16(std::u16string_view text) {
    return std::make_unique<Array>(charRow(text));
}

void qvDestroyArray(qvArray* array) noexcept { delete array; }

bool qvIsEmpty(qvArray const* array) noexcept { return array->empty(); }

bool qvIsClass(qvArray const* array, std::string_view className) noexcept {
    return array->className() == className;
}

bool qvIsA(qvArray const* array, std::string_view className) {
    // The exact match comes first, so an array of that very class needs no lookup. Otherwise
    // omIsPYXL guards getClass, which raises an error for a class it can't find.
    return qvIsClass(array, className) ||
           (omIsPYXL(array) && pyxl::COSClass::getClass(array->className()).isA(className));
}

// The array, which is the form of every value in the host, and the `qv` functions through which
// libraries make and test arrays.
#pragma once

#include <platform/foundation/variant.hpp>
#include <platform/pyxl/name.hpp>

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

struct qvArray_tag;

namespace pyxl {

class COSInterface;
using COSInterfacePtr = std::shared_ptr<COSInterface>;

using Array = qvArray_tag;
using ArrayPtr = std::unique_ptr<Array>;

/// One element of a structure array: its fields by name, in the order in which they were given.
using Record = std::vector<std::pair<std::string, Array>>;

}  // namespace pyxl

enum class qvClassID {
    cell = 1,
    structure = 2,
    logical = 3,
    character = 4,
    string = 5,
    real = 6,
    object = 7,
    int32 = 12,
};

/// A matrix whose elements are of one class. It is a value, except that copies of an array of
/// objects share the objects. Reading it as what it is not raises "UnexpectedArray".
struct qvArray_tag {
    /// One alternative for each class, in the order double, int32, logical, char, string, cell,
    /// struct, and objects.
    using Elements =
        foundation::Variant<std::vector<double>, std::vector<std::int32_t>, std::vector<bool>,
                            std::vector<char16_t>, std::vector<std::u16string>,
                            std::vector<qvArray_tag>, std::vector<pyxl::Record>,
                            std::vector<pyxl::COSInterfacePtr>>;

    /// The empty double array, which stands for "nothing" wherever an object is asked for.
    qvArray_tag() noexcept;
    qvArray_tag(double value);
    qvArray_tag(std::int32_t value);
    qvArray_tag(std::same_as<bool> auto value) : qvArray_tag(std::vector<bool>{value}, 1) {}
    /// A char row, from UTF-8.
    qvArray_tag(char const* text);
    qvArray_tag(std::string const& text);
    /// It would be read as a text. "Nothing" is `{}`.
    qvArray_tag(std::nullptr_t) = delete;
    /// `rows` must divide the number of elements. Only an array of objects has an `objectClass`.
    qvArray_tag(Elements elements, std::size_t rows, pyxl::Name objectClass = {}) noexcept;

    static qvArray_tag row(std::vector<double> values);
    static qvArray_tag int32s(std::vector<std::int32_t> values);
    static qvArray_tag strings(std::vector<std::u16string> texts);
    static qvArray_tag cell(std::vector<qvArray_tag> entries);
    static qvArray_tag structure(pyxl::Record fields);
    static qvArray_tag object(pyxl::COSInterfacePtr object);

    qvClassID classId() const noexcept;
    /// "double", "int32", "logical", "char", "string", "cell", "struct", or the objects' class.
    std::string_view className() const noexcept;

    std::size_t rows() const noexcept { return underlying().rows_; }
    std::size_t size() const noexcept;
    bool empty() const noexcept { return size() == 0; }

    /// The built-in array that holds the values of an enumeration's array; any other array itself.
    qvArray_tag const& underlying() const noexcept;

    template <class T>
    std::vector<T> const& elements() const {
        if (auto const* held = std::get_if<std::vector<T>>(&elements_)) return *held;
        refuseAs(qvArray_tag(std::vector<T>{}, 0).className());
    }
    template <class T>
    std::span<T> mutableElements() {
        return const_cast<std::vector<T>&>(elements<T>());
    }

    /// The element at `index`, counted from 0, as an array of its own. An object comes under its
    /// own class. Raises "IndexOutOfRange".
    qvArray_tag at(std::size_t index) const;

    double toDouble() const;
    bool toBool() const;
    /// Also the value of an enumeration's member.
    std::int32_t toInt32() const;
    /// Whether this is one text: a char row or a single string.
    bool isText() const noexcept;
    std::string toText() const;
    /// Whether this is one object that is bound to a native object.
    bool isBound() const noexcept;

    /// The shape and class in words, such as "a 1x4 double".
    std::string describe() const;

    /// Objects of a handle class are compared by identity, everything else by class and value.
    bool operator==(qvArray_tag const& other) const;
    /// Writes `describe()`.
    friend std::ostream& operator<<(std::ostream& out, qvArray_tag const& array);

private:
    pyxl::COSInterface const* soleObject() const noexcept;
    template <class T>
    T scalar() const;
    [[noreturn]] void refuseAs(std::string_view expected) const;

    Elements elements_;
    std::size_t rows_ = 0;
    pyxl::Name objectClass_;
};

using qvArray = qvArray_tag;

/// A real matrix of zeros: of int32 when `id` says so, else of doubles.
pyxl::ArrayPtr qvCreateNumericMatrix(std::size_t rows, std::size_t columns, qvClassID id);
pyxl::ArrayPtr qvCreateNumericScalar(std::int32_t value);
/// A char row, from UTF-8.
pyxl::ArrayPtr qvCreateString(std::string_view text);
pyxl::ArrayPtr qvCreateString_UTF16(std::u16string_view text);

/// Destroys an array that was released from its `ArrayPtr`. Null is ignored.
void qvDestroyArray(qvArray* array) noexcept;

bool qvIsEmpty(qvArray const* array) noexcept;
/// Whether the array is of exactly this class.
bool qvIsClass(qvArray const* array, std::string_view className) noexcept;
/// Whether the array is of this class, or of one whose objects may stand in for it.
bool qvIsA(qvArray const* array, std::string_view className);

namespace matrix {

/// Takes over an array that was released from its `ArrayPtr`.
inline pyxl::ArrayPtr from_telvar(qvArray* array) noexcept { return pyxl::ArrayPtr(array); }

}  // namespace matrix

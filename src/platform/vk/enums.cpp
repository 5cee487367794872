#include <platform/vk/enums.hpp>

#include <platform/foundation/unicode.hpp>
#include <platform/pyxl/object.hpp>

#include <algorithm>

namespace qz::zero::vk {

pyxl::ArrayPtr enumsToHost(std::string_view className, std::span<std::int32_t const> values) {
    auto const name = pyxl::COSClass::getClass(className).getName();
    if (values.empty()) return omCreatePYXLEmpty(name);

    auto const matrix = qvCreateNumericMatrix(1, values.size(), qvClassID::int32);
    std::copy(values.begin(), values.end(), matrix->mutableElements<std::int32_t>().begin());
    return omCreateBuiltinBasedArrayFromUnderlyingArray(name, matrix.get());
}

std::span<std::int32_t const> enumsFromHost(std::string_view className, qvArray const* array) {
    if (numberOfElements(array) == 0 || !omIsPYXL(array) || !qvIsClass(array, className)) return {};
    return omGetUnderlyingArray(array)->elements<std::int32_t>();
}

bool isTextual(qvArray const* array) {
    return array->classId() == qvClassID::character || array->classId() == qvClassID::cell ||
           qvIsA(array, "string");
}

pyxl::ArrayPtr FromAnyAsStringTypeConverter::convert(qvArray const* value) const {
    if (!isTextual(value)) return nullptr;

    std::vector<std::int32_t> values;
    if (value->classId() == qvClassID::character) {
        if (!value->isText()) return nullptr;
        values.push_back(valueOf(value->toText()));
    } else {
        for (std::size_t i = 0; i < value->size(); ++i) {
            auto const name = value->classId() == qvClassID::cell
                                  ? value->elements<pyxl::Array>()[i]
                                  : value->at(i);
            if (!name.isText()) return nullptr;
            values.push_back(valueOf(name.toText()));
        }
    }
    return enumsToHost(className_.text(), values);
}

std::int32_t FromAnyAsStringTypeConverter::valueOf(std::string const& name) const {
    std::string known;
    for (auto const& literal : type_->getLiteralsInOrder()) {
        auto const literalName = zq::i18n::ustring_to_utf8(literal->getName());
        if (literalName == name) return literal->getValue();
        known.append(known.empty() ? "" : ", ").append(literalName);
    }
    qvErrMsgId(pyxl::errors::key_UnknownLiteral(className_.text(), name, known));
}

}  // namespace qz::zero::vk

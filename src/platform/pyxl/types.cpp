#include <platform/pyxl/types.hpp>

#include <platform/pyxl/error.hpp>
#include <platform/pyxl/object.hpp>

#include <map>

namespace pyxl {
namespace {

using internal::makeInterned;

class Int32ToDouble final : public COSTypeConversion {
public:
    ArrayPtr convert(Array const* value) const override {
        auto const& integers = value->elements<std::int32_t>();
        return std::make_unique<Array>(std::vector<double>(integers.begin(), integers.end()),
                                       value->rows());
    }
};

class StringToChar final : public COSTypeConversion {
public:
    ArrayPtr convert(Array const* value) const override {
        return value->isText() ? qvCreateString(value->toText()) : nullptr;
    }
};

/// A removed conversion leaves a null entry, so that its successor needs no memory.
using Conversions = std::map<std::pair<Name, Name>, std::unique_ptr<COSTypeConversion>>;

Conversions& conversions() {
    static auto& all = *[] {
        auto table = std::make_unique<Conversions>();
        table->emplace(std::pair(makeInterned("int32"), makeInterned(types::doubleScalar)),
                       std::make_unique<Int32ToDouble>());
        return table.release();
    }();
    return all;
}

}  // namespace

bool types::holdsItself(std::string_view type) noexcept {
    return type == doubleScalar || type == logicalScalar || type == int32Scalar;
}

std::string_view types::withoutScalar(std::string_view type) noexcept {
    if (type.ends_with(scalarSuffix)) type.remove_suffix(scalarSuffix.size());
    return type;
}

bool types::fits(Array const& value, std::string_view type) {
    if (type == any) return true;

    if (auto const blank = type.find(' '); blank != std::string_view::npos) {
        auto const shape = type.ends_with(scalarSuffix) ? "1x1" : type.substr(blank + 1);
        return value.rows() == 1 && shape == "1x" + std::to_string(value.size()) &&
               qvIsA(&value, type.substr(0, blank));
    }
    if (omIsPYXL(&value)) return value.size() <= 1 && qvIsA(&value, type);
    return qvIsClass(&value, type) || (value.empty() && value.classId() == qvClassID::real);
}

void COSTypeRepository::addConversion(Name from, Name to,
                                      std::unique_ptr<COSTypeConversion> conversion) {
    auto& place = conversions()[{from, to}];
    if (place) {
        qvErrMsgId(
            errors::key_DuplicateName(std::string(from.text()).append(" to ").append(to.text())));
    }
    place = std::move(conversion);
}

std::unique_ptr<COSTypeConversion> COSTypeRepository::removeConversion(Name from, Name to) {
    auto const found = conversions().find({from, to});
    return found != conversions().end() ? std::move(found->second) : nullptr;
}

COSTypeConversion const* COSTypeRepository::getConversion(Name from, Name to) {
    auto const found = conversions().find({from, to});
    return found != conversions().end() ? found->second.get() : nullptr;
}

void factory::detail::initStringDataTypes() {
    auto const from = makeInterned("string");
    auto const to = makeInterned(types::text);
    if (!COSTypeRepository::getConversion(from, to))
        COSTypeRepository::addConversion(from, to, std::make_unique<StringToChar>());
}

}  // namespace pyxl

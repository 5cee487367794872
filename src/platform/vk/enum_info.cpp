#include <platform/vk/enum_info.hpp>

#include <platform/foundation/unicode.hpp>
#include <platform/pyxl/dispatch.hpp>
#include <platform/pyxl/object.hpp>

namespace qz::zero::vk {

EnumConstructor::EnumConstructor(pyxl::COSClassDefinition const& definition,
                                 std::string_view baseTypeName)
    : signature_(pyxl::COSMethodSignature::createMethodSignature()),
      definition_(definition),
      baseTypeName_(baseTypeName) {
    signature_->addInput(internName(pyxl::types::any));
    signature_->addOutput(definition.getClassType());
}

void EnumConstructor::invoke(pyxl::Call& call) const {
    auto const base = internName(baseTypeName_);
    auto const* constructor =
        pyxl::cosiToMethod(pyxl::COSClass::getClass(base).getMembers(base).nextElement());
    auto const object = omGetArrayElement(call.outputs[0].toArray(), 0);
    definition_.callSuperclassConstructor(
        *object, {base, constructor, {call.client, 1, call.outputs, call.inputs.first(1)}});
}

EnumValueInfo::EnumValueInfo(meta::EnumLiteral const& literal,
                             pyxl::COSClassDefinition const& definition,
                             pyxl::COSClient const& client)
    : name_(zq::i18n::ustring_to_utf8(literal->getName())),
      definition_(definition),
      client_(client),
      value_(literal->getValue()) {}

qvArray const* EnumValueInfo::getHostValue() const {
    if (!hostValue_) {
        auto const value = qvCreateNumericScalar(value_);
        hostValue_ =
            omConstructObjectWithClient(definition_.getClassType(), {value.get(), 1}, client_);
    }
    return hostValue_.get();
}

void installTextConversions(meta::Enum const& type) {
    using pyxl::COSTypeRepository;
    namespace types = pyxl::types;

    auto const& hostClass = pyxl::COSClass::getClass(hostNameOf(type));
    hostClass.getMembers();  // no conversion leads to a class that cannot be defined

    auto const from = internName(types::any);
    for (auto const suffix : {std::string_view(), types::propertySuffix, types::scalarSuffix}) {
        auto const to = internName(std::string(hostNameOf(type)).append(suffix));
        auto converter = std::make_unique<FromAnyAsStringTypeConverter>(hostClass, type);
        COSTypeRepository::removeConversion(from, to);
        COSTypeRepository::addConversion(from, to, std::move(converter));
    }
}

}  // namespace qz::zero::vk

// The parts of an enumeration's host class: a value class on "int32" with one member for each
// literal.
#pragma once

#include <platform/pyxl/factory/class_info.hpp>
#include <platform/vk/enums.hpp>

namespace qz::zero::vk {

/// Hands construction to the class that the enumeration is based on.
class EnumConstructor final : public pyxl::COSMethodInfo {
public:
    EnumConstructor(pyxl::COSClassDefinition const& definition, std::string_view baseTypeName);

    char const* getName() const override { return definition_.getClassName(); }
    pyxl::COSMethodSignature const& getMethodSignature() const override { return *signature_; }
    void invoke(pyxl::Call& call) const override;
    bool isFirstArgDispatch() const override { return false; }

private:
    pyxl::COSMethodSignaturePtr signature_;
    pyxl::COSClassDefinition const& definition_;
    std::string baseTypeName_;
};

/// One literal. Its host object is made at the first request, and kept.
class EnumValueInfo final : public pyxl::COSEnumInfo {
public:
    EnumValueInfo(meta::EnumLiteral const& literal, pyxl::COSClassDefinition const& definition,
                  pyxl::COSClient const& client);

    char const* getName() const override { return name_.c_str(); }
    qvArray const* getHostValue() const override;

private:
    std::string name_;
    pyxl::COSClassDefinition const& definition_;
    pyxl::COSClient const& client_;
    mutable pyxl::ArrayPtr hostValue_;
    std::int32_t value_;
};

// Neither depends on the enumeration, so all enumerations share the two classes.
template <class E>
using Ctor = EnumConstructor;
template <class E>
using QZ0EnumValueInfo = EnumValueInfo;

template <IsEnum E>
class QZ0EnumInfo : public pyxl::factory::NonHandleClassInfo<E, E> {
    using Type = pyxl::factory::HostType<E>;

public:
    QZ0EnumInfo()
        : QZ0EnumInfo::NonHandleClassInfo(pyxl::DottedName(Type::name()).own, Type::name()) {}

    /// Declares the superclass and the constructor.
    void defineMembers(pyxl::COSClassDefinition& definition, pyxl::COSClient const&) override {
        if (baseTypeName_.empty())
            baseTypeName_ = pyxl::types::withoutScalar(pyxl::types::int32Scalar);
        definition.setSuperclass(internName(baseTypeName_), pyxl::valueInheritance);
        definition.addMethod(std::make_unique<Ctor<E>>(definition, baseTypeName_));
    }
    bool isEnumeration() const override { return true; }

private:
    std::string baseTypeName_;
};

/// Lets the name of a literal stand for a value of the registered class of `type`: as an input, as
/// the value of a property and as a scalar. Replaces the conversions of an earlier registration.
void installTextConversions(meta::Enum const& type);

}  // namespace qz::zero::vk

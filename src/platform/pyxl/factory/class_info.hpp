// Ready-made bases for the descriptions of handle classes and of value classes.
#pragma once

#include <platform/pyxl/class.hpp>

namespace pyxl::factory {

class PyxlFactoryClassInfo : public COSClassInfo {
public:
    PyxlFactoryClassInfo(std::string_view name, std::string_view description)
        : name_(name), description_(description) {}

    char const* getName() const override { return name_.c_str(); }
    char const* getDescription() const override { return description_.c_str(); }
    char const* getDetailedDescription() const override { return getDescription(); }

private:
    std::string name_;
    std::string description_;
};

/// A class whose objects stand for native objects of the type `Wrapped`.
template <class Wrapped, bool Sealed>
class HandleClassInfo : public PyxlFactoryClassInfo {
public:
    using PyxlFactoryClassInfo::PyxlFactoryClassInfo;

    bool isHandleClass() const override { return true; }
    bool isSealed() const override { return Sealed; }
};

/// A class whose objects hold a `Wrapped` by value, in the form of a `Stored`.
template <class Wrapped, class Stored>
class NonHandleClassInfo : public PyxlFactoryClassInfo {
public:
    using PyxlFactoryClassInfo::PyxlFactoryClassInfo;

    bool isConstructedOnLoad() const override { return false; }
};

}  // namespace pyxl::factory

/*
 * Makes the nameless root package with its one class, int32, the base that gives an enumeration's
 * objects their values. makeRootPackage creates the package and has the package's own info fill
 * it. Int32Constructor later converts its input and sets it as the new object's underlying array.
 */
#include <platform/pyxl/builtin.hpp>

#include <platform/pyxl/factory/class_info.hpp>
#include <platform/pyxl/factory/method.hpp>
#include <platform/pyxl/object.hpp>

#include <cmath>
#include <limits>

namespace pyxl {
namespace {

bool isInt32(double value) {
    using Limits = std::numeric_limits<std::int32_t>;
    // NaN fails the comparisons and the infinities fail the range, so only values that convert
    // exactly get through: 3.0 passes, 2.5 doesn't.
    return value >= Limits::min() && value <= Limits::max() && value == std::trunc(value);
}

// All or nothing: one unfit element, or a class other than int32 and double, gives no result. The
// number of rows is kept.
std::optional<Array> toInt32s(Array const& values) {
    if (values.classId() == qvClassID::int32) return values;
    if (values.classId() != qvClassID::real) return std::nullopt;

    std::vector<std::int32_t> integers;
    for (double const value : values.elements<double>()) {
        if (!isInt32(value)) return std::nullopt;
        integers.push_back(static_cast<std::int32_t>(value));
    }
    return Array(std::move(integers), values.rows());
}

/// Gives the object under construction its values.
class Int32Constructor final : public factory::PyxlMethod {
public:
    Int32Constructor() : PyxlMethod("int32", {}, "") {
        setSignature(factory::impl::Invoker::createSignature("values", "int32", {"any"}));
    }

    void invoke(Call& call) const override {
        auto const object = omGetArrayElement(call.outputs[0].toArray(), 0);
        auto const& input = *call.inputs[0].toArray();
        auto values = toInt32s(input);
        if (!values) {
            qvErrMsgId(errors::key_WrongInputType(object->className().text(), "input 1",
                                                  "32-bit integers", input.describe()));
        }
        // Reached only with a result, since the refusal above doesn't return.
        object->setUnderlying(std::move(*values));
    }
};

/// Abstract, because plain int32 arrays are not objects.
class Int32Info final : public factory::PyxlFactoryClassInfo {
public:
    Int32Info() : PyxlFactoryClassInfo("int32", "int32") {}

    void defineMembers(COSClassDefinition& definition, COSClient const&) override {
        definition.addMethod(std::make_unique<Int32Constructor>());
    }
    bool isAbstract() const override { return true; }
};

class RootInfo final : public COSPackageInfo {
public:
    char const* getName() const override { return ""; }
    void initializePackage(COSPackage* package) override {
        package->addClass(std::make_unique<Int32Info>(), Definition::atOnce);
    }
};

}  // namespace

std::unique_ptr<COSPackage> makeRootPackage() {
    auto info = std::make_unique<RootInfo>();
    // Taken before the move, which empties the pointer but leaves the object where it is, so it
    // can still fill the package.
    auto& initializer = *info;
    auto root = std::make_unique<COSPackage>(Name(), std::move(info));
    initializer.initializePackage(root.get());
    return root;
}

}  // namespace pyxl

// Shorthands for tests that drive the model through the host.
#pragma once

#include <platform/pyxl/factory/binding_registry.hpp>
#include <platform/pyxl/host.hpp>

#include <support/raises.hpp>

namespace hosted {

using namespace pyxl::host;
using pyxl::Array;
using support::Raises;

inline constexpr char const* someUuid = "0f8fad5b-d9cb-469f-a165-70867728950e";

inline std::string named(std::string_view className) {
    return std::string("Tindrel.model.").append(className);
}

inline Array direction(std::string_view literal) {
    return enumerationMember("Tindrel.model.Direction", literal);
}

/// One model, and the check that no binding outlives the test's objects.
class Fixture : public testing::Test {
protected:
    explicit Fixture(void (*initialize)()) {
        initialize();
        model = construct("qz.zero.Model");
    }
    ~Fixture() override {
        model = {};
        EXPECT_EQ(pyxl::factory::basic::BindingRegistry::size(), 0U);
    }

    Array create(std::string_view className, pyxl::Record fields = {}) const {
        return construct(named(className), {model, Array::structure(std::move(fields))});
    }
    int elementCount() const { return get(model, "ElementCount").toInt32(); }

    Array model;
};

}  // namespace hosted

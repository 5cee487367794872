// Every stored value of every class, found by walking the metamodel, written and read through the
// host, whose properties call the classes' named getters and setters. So a property added later is
// checked without a line here, and a named member that does nothing, the wrong thing, or its thing
// outside a transaction, fails.
#include <platform/vk/marshaler_registry.hpp>
#include <support/metamodel_walk.hpp>
#include <tindrel/binding/linked.hpp>

#include <unordered_set>

namespace hosted {
namespace {

using HostStoredValues = Linked;
using qz::zero::ModelElement;
using qz::zero::meta::Type;
using zq::i18n::ustring_to_utf8;

/// Null for a type that the host has no form for, whose properties it does not show.
std::shared_ptr<qz::zero::vk::ValueMarshaler const> marshalerOf(Type const& type) {
    auto const& marshalers = qz::zero::vk::MetaMarshalerRegistry::getInstance();
    return support::raisedBy([&] { marshalers.getPropertyMarshaler(type); })
               ? nullptr
               : marshalers.getPropertyMarshaler(type);
}

TEST_F(HostStoredValues, AreWrittenAndReadThroughTheNamedMembers) {
    std::unordered_set<qz::zero::meta::Property> walked;
    for (auto const& type : support::concreteClasses()) {
        auto const className = ustring_to_utf8(type->getName());
        for (auto const& property : support::storedValuesOf(type)) {
            auto const name = ustring_to_utf8(property->getName());
            SCOPED_TRACE(className + '.' + name);
            auto const marshaler = marshalerOf(property->getType());
            if (!marshaler) continue;
            auto const samples = support::samplesOf(property->getType());
            if (samples.empty()) ADD_FAILURE() << "Give its type samples in samplesOf.";
            auto const object = create(className);
            auto const element = native<ModelElement>(object);

            for (auto const& sample : samples) {
                auto const given = *marshaler->toQvArray(sample);
                set(object, name, given);
                EXPECT_EQ(element->getPropertyValue(property), sample) << "set through the host";
                {
                    auto const transaction = element->getModel()->beginTransaction(false);
                    set(object, name,
                        *marshaler->toQvArray(sample == samples[0] ? samples[1] : samples[0]));
                }
                EXPECT_EQ(element->getPropertyValue(property), sample)
                    << "set through the host in a transaction that is abandoned";
                auto const built = create(className, {{name, given}});
                EXPECT_EQ(native<ModelElement>(built)->getPropertyValue(property), sample)
                    << "given to the host's constructor";
            }
            for (auto const& sample : samples) {
                element->setPropertyValue(property, sample);
                auto const read = get(object, name);
                EXPECT_EQ(marshaler->fromQvArray(&read), sample) << "read through the host";
            }
            walked.insert(property);
        }
    }
    // The walk reaches values of each kind of type, inherited ones too.
    auto const& meta = Tindrel::metamodel();
    for (auto const& property : {meta.obstructionRect, meta.blockSideDirection,
                                 meta.connectorIsMoveable, meta.channelOriginalSize}) {
        EXPECT_TRUE(walked.contains(property)) << ustring_to_utf8(property->getQualifiedName());
    }
}

}  // namespace
}  // namespace hosted

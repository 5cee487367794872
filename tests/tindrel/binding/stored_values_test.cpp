// Every stored value of every class, found by walking the metamodel, written and read through the
// host, whose properties call the classes' named getters and setters. So a property added later is
// checked without a line here, and a named member that does nothing, the wrong thing, or its thing
// outside a transaction, fails.
#include <platform/plexary/metapackage.hpp>
#include <platform/vk/marshaler_registry.hpp>
#include <support/metamodel_walk.hpp>
#include <tindrel/binding/linked.hpp>

#include <unordered_set>

namespace hosted {
namespace {

using HostStoredValues = Linked;
using qz::zero::ModelElement;
using qz::zero::Value;
using qz::zero::meta::Type;
using zq::i18n::ustring_to_utf8;

/// Null for a type that the host has no form for, whose properties it does not show.
std::shared_ptr<qz::zero::vk::ValueMarshaler const> marshalerOf(Type const& type) {
    auto const& marshalers = qz::zero::vk::MetaMarshalerRegistry::getInstance();
    return support::raisedBy([&] { marshalers.getPropertyMarshaler(type); })
               ? nullptr
               : marshalers.getPropertyMarshaler(type);
}

/// At least two values of the type, no two alike, so that one of them differs from any value.
std::vector<Value> samplesOf(Type const& type) {
    using qz::zero::meta::StandardTypes;
    using Rect = diagram::RectTemplate<double>;
    if (type == StandardTypes::realMeta) {
        return {Value::create(type, 1.5), Value::create(type, -0.25)};
    }
    if (type == StandardTypes::booleanMeta) {
        return {Value::create(type, true), Value::create(type, false)};
    }
    if (type == MetaPackagePlexary::getInstance()->rect) {
        return {Value::create(type, Rect{1, 2, 3, 4}), Value::create(type, Rect{-1, 0, 0.5, 6})};
    }
    if (auto const enumeration = qz::zero::meta::Enum::narrow(type)) {
        auto const* serializer =
            qz::zero::meta::PropertySerializerRegistry::getInstance().getPropertySerializer(type);
        std::vector<Value> literals;
        for (auto const& literal : enumeration->getLiteralsInOrder()) {
            literals.push_back(serializer->parseValue(literal->getName(), type));
        }
        return literals;
    }
    ADD_FAILURE() << "Give " << ustring_to_utf8(type->getQualifiedName()) << " samples here.";
    return {};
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
            auto const samples = samplesOf(property->getType());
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

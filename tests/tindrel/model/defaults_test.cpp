// The default of each stored value is written twice, in the metamodel's text and in the field's
// initialiser: an element starts from the field, and a builder's getter answers the metamodel's.
// This walks the metamodel so that no property, present or added later, can let the two drift
// apart. The elements are made on memory filled with a pattern, once of zeros and once of ones, so
// that a field without an initialiser reads something other than its default every time, whatever
// the default: the program replaces the global allocator.

#include "scene.hpp"

#include <support/metamodel_walk.hpp>
#include <support/patterned_memory.hpp>

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace {

using namespace Tindrel::model;
using namespace scene;
using namespace qz::zero::meta;

/// The default that reflection reports: the property's text read by its type's serializer, or as
/// a C++ literal for a standard type, which has none here. No text stands for the type's zero,
/// except for an enumeration, which always has one.
Value declaredDefault(Property const& property) {
    auto const& type = property->getType();
    auto const& text = property->getDefaultValue();
    if (Enum::narrow(type)) {
        EXPECT_TRUE(text) << "an enumeration's default is named by its text";
    }
    if (auto const* serializer =
            PropertySerializerRegistry::getInstance().getPropertySerializer(type)) {
        return text ? serializer->parseValue(*text, type) : serializer->createDefaultValue(type);
    }
    if (type == StandardTypes::booleanMeta) {
        auto const isTrue = text && *text == u"true";
        EXPECT_TRUE(!text || isTrue || *text == u"false");
        return Value::create(type, isTrue);
    }
    if (type == StandardTypes::realMeta) {
        return Value::create(type, text ? std::stod(zq::i18n::ustring_to_utf8(*text)) : 0.0);
    }
    EXPECT_FALSE(text) << "a default text that nothing reads";
    EXPECT_EQ(type, MetaRegistry::getInstance().getType(u"diagram.geometry.Rect"));
    return Value::create(type, diagram::RectTemplate<double>());
}

template <class... X>
std::unordered_map<Class, ModelElement> createdWithoutBuilders(Model const& model) {
    return {{X::metaClass(), X::create(model, {})}...};
}

class Defaults : public support::ModelTest {};

TEST_F(Defaults, ANewElementAndOneBuiltFromNothingReadWhatTheMetamodelDeclares) {
    std::unordered_set<Property> checked;
    // Each byte of 0x01 makes a number of about 7.8e-304, a truth value true and an enumerator past
    // the last.
    for (int const pattern : {0x00, 0x01}) {
        SCOPED_TRACE(testing::Message() << "on memory filled with " << pattern);
        std::unordered_map<Class, ModelElement> created;
        std::unordered_map<Class, ModelElement> built;
        {
            support::memory::Patterned const filled(pattern);
            created =
                createdWithoutBuilders<Obstruction, Block, BlockSide, Connector, Line, Diagram,
                                       Bundle, ConnectorGroup, Channel, Problem>(model);
            for (auto const& type : support::concreteClasses())
                built.emplace(type, type->instantiateBuilder(model)->create({}));
        }
        for (auto const& type : support::concreteClasses()) {
            SCOPED_TRACE(nameOf(type));
            ASSERT_TRUE(created.contains(type));
            for (auto const& property : support::storedValuesOf(type)) {
                SCOPED_TRACE(nameOf(property));
                auto const declared = declaredDefault(property);
                for (auto const& element : {created.at(type), built.at(type)}) {
                    EXPECT_EQ(element->getPropertyValue(property), declared);
                }
                checked.insert(property);
            }
        }
    }
    // The walk reaches the two that declare a text.
    EXPECT_TRUE(checked.contains(meta.connectorIsMoveable));
    EXPECT_TRUE(checked.contains(meta.blockSideDirection));
}

}  // namespace

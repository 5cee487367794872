#include <platform/vk/structures.hpp>

#include <platform/foundation/unicode.hpp>
#include <platform/pyxl/dispatch.hpp>
#include <platform/pyxl/factory/self.hpp>
#include <platform/qz0/meta/typed_element.hpp>
#include <platform/vk/elements.hpp>
#include <platform/vk/marshaler_registry.hpp>

namespace qz::zero::vk::detail {
namespace {

using pyxl::Array;
using Builder = ModelElement::Builder;

pyxl::Record const* recordAt(Array const* structures, std::size_t index) {
    if (!isStructure(structures) || index >= structures->size()) return nullptr;
    return &structures->elements<pyxl::Record>()[index];
}

/// The entries of a collection, one array each. A text is one entry, however long.
std::vector<Array> entriesOf(Array const& value) {
    if (value.classId() == qvClassID::cell) return value.elements<Array>();
    if (value.isText()) return {value};

    std::vector<Array> entries;
    for (std::size_t i = 0; i < value.size(); ++i) entries.push_back(value.at(i));
    return entries;
}

/// Gives a builder the value of one property, or one entry of it.
void give(Builder& builder, std::string const& field, meta::Property const& property,
          Array const& value) {
    auto const fitted = [&](std::string_view type) {
        return pyxl::convertForProperty(hostNameOf(builder.getMetaClass()), field, internName(type),
                                        value);
    };

    auto const elementClass = meta::Class::narrow(property->getType());
    if (property->isContainment()) {
        auto const structure = fitted("struct scalar");
        auto child = createBuilderFromStructFirst(&structure, 0, builder.getModel(), elementClass);
        builder.setOrAdd(property, child);
    } else if (elementClass) {
        auto const object = fitted(hostNameOf(elementClass));
        auto const element = fromHostArray<ModelElement>(&object);
        // "No element" is a value for a reference, but a collection would drop it without a word.
        if (property->isMany() || !element.isEmpty())
            pyxl::factory::impl::validateSelfPointer(&element);
        builder.setOrAdd(property, Value::createElementValue(property, element));
    } else {
        auto const marshaler =
            MetaMarshalerRegistry::getInstance().getPropertyMarshaler(property->getType());
        auto const content = fitted(marshaler->getClassName());
        builder.setOrAdd(property, marshaler->fromQvArray(&content));
    }
}

}  // namespace

std::unique_ptr<Builder> createBuilderFromStructFirst(qvArray const* structures, std::size_t index,
                                                      Model const& model,
                                                      meta::Class const& metaClass) {
    auto const* record = recordAt(structures, index);
    if (!record) return nullptr;

    auto builder = metaClass->instantiateBuilder(model);
    for (auto const& [field, value] : *record) {
        auto const property = metaClass->findProperty(zq::i18n::utf8_to_ustring(field));
        if (!property)
            qvErrMsgId(pyxl::errors::key_UnknownMember(hostNameOf(metaClass), "property", field));

        for (auto const& entry : property->isMany() ? entriesOf(value) : std::vector{value})
            give(*builder, field, property, entry);
    }
    return builder;
}

std::unique_ptr<Builder> createBuilderFromStruct(qvArray const* structures, std::size_t index,
                                                 Model const& model, meta::Class const& metaClass) {
    auto const* record = recordAt(structures, index);
    if (!record || record->empty()) return nullptr;
    return createBuilderFromStructFirst(structures, index, model, metaClass);
}

jxboost::optional<jxboost::uuids::uuid> extractUuid(qvArray const* array) {
    if (!array->isText()) return {};
    return tryParseUuid(array->toText());
}

}  // namespace qz::zero::vk::detail

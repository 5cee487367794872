// A fixture with one element of each concrete class, linked through every relation.
#pragma once

#include <support/model_test.hpp>

#include <algorithm>

namespace Tindrel::model::scene {

using qz::zero::Model;
using qz::zero::ModelElement;
using qz::zero::ReferenceCollection;
using qz::zero::Value;
using qz::zero::meta::Class;
using qz::zero::meta::Property;
using Tag = ModelElement::Impl::Tag;

// Gives the qualified name as UTF-8, which lets a test that walks the metamodel name the failing
// property in a SCOPED_TRACE.
inline std::string nameOf(qz::zero::meta::NamedElement const& named) {
    return zq::i18n::ustring_to_utf8(named->getQualifiedName());
}

template <class T>
Value valueOf(Property const& property, T const& content) {
    return Value::create(property->getType(), content);
}

/// The live collection, with its proxies left as they are.
inline ReferenceCollection& collectionOf(ModelElement const& element, Property const& property) {
    // Reading with NO_PROXY_RESOLVE keeps the look from turning a proxy into its element. What
    // comes back is a reference into the element, so clearing or adding through it changes the
    // element itself.
    return element->getPropertyValue(property, Tag::NO_PROXY_RESOLVE)
        .getValue<ReferenceCollection&>();
}

/// All that one element stores.
struct State {
    explicit State(ModelElement const& element)
        : isValid(element), container(element->container()) {
        // Property indices start at 1, and the empty property returned past the last one ends the
        // loop.
        for (std::size_t i = 1; auto const property = element->getPropertyByIndex(i); ++i) {
            if (!property->isMany()) {
                values.push_back(element->getPropertyValue(property, Tag::NO_PROXY_RESOLVE));
                continue;
            }
            auto& entries =
                collections.emplace_back(collectionOf(element, property).getAllValuesAndProxies());
            // An ordered collection is compared in its own order. The others are sorted by uuid
            // first, so a set that lists b, a after being put back still equals one that listed a,
            // b.
            if (property->isOrdered()) continue;
            std::sort(entries.begin(), entries.end(),
                      [](auto const& a, auto const& b) { return a->getUuid() < b->getUuid(); });
        }
    }
    bool operator==(State const&) const = default;

    bool isValid;
    ModelElement container;
    std::vector<Value> values;
    // One entry per many-valued property in index order, empty ones included, so that two states
    // of one element line up.
    std::vector<std::vector<ModelElement>> collections;
};

class SceneTest : public support::ModelTest {
protected:
    SceneTest() {
        diagram->getBlocksMutable().add(block);
        diagram->getLinesMutable().add(line);
        block->setRect({10, 20, 100, 50});
        side->setBlock(block);
        connector->setBlockSide(side);
        connector->setLine(line);
        group->setBundle(bundle);
        group->getConnectorsMutable().add(connector);
        problem->getElementsToStraightenMutable().add(side);
        problem->getLinesMutable().add(line);
        problem->getBundlesMutable().add(bundle);
        problem->getSortedBundlesMutable().add(bundle);
        problem->getObstructionsMutable().add(block);
        // This makes two obstructions, the block being the other. A set of two is never found to
        // have reverted, which is why the walk over all properties in the storage tests excepts
        // problemObstructions.
        problem->getObstructionsMutable().add(obstruction);
    }

    // The order is fixed, since two results of state() are compared position by position.
    std::vector<ModelElement> elements() const {
        return {diagram, obstruction, block, side,    connector,
                line,    bundle,      group, channel, problem};
    }

    std::vector<State> state() const {
        auto const all = elements();
        return {all.begin(), all.end()};
    }

    /// An unresolved proxy in this model.
    template <class X>
    X proxy() const {
        // `home` is local, so its model and the element in it go when this returns. The caller is
        // left with a proxy that has nothing to resolve to.
        auto const home = Model::create({}, constellation);
        auto const lost = X::create(home, {});
        return X::assume(model->getProxy(X::metaClass(), lost->_getPersistentProxyId()));
    }

    Diagram diagram = make<Diagram>();
    Obstruction obstruction = make<Obstruction>();
    Block block = make<Block>();
    BlockSide side = make<BlockSide>();
    Connector connector = make<Connector>();
    Line line = make<Line>();
    Bundle bundle = make<Bundle>();
    ConnectorGroup group = make<ConnectorGroup>();
    Channel channel = make<Channel>();
    Problem problem = make<Problem>();
};

}  // namespace Tindrel::model::scene

// The fixture that the tests of collections share.
#pragma once

#include <support/model_test.hpp>

#include <functional>

namespace support {

class CollectionTest : public ModelTest {
protected:
    /// Lets a test build a collection that passes for a field of an element: no class of the model
    /// has a sequence with an opposite end, or one that contains.
    struct AnyClass : qz::zero::ModelElement::Impl {
        using Impl::fieldOf;
    };

    using Events = Recorder::Events;
    using ModelElement = qz::zero::ModelElement;

    /// A proxy that stands for `element`, named as from another model unless it is `local`.
    template <class X>
    X proxyFor(X const& element, bool local = false) const {
        return X::narrow(
            model->getProxy(element->getMetaClass(), element->getPersistentProxyId(!local)));
    }

    /// A proxy that resolves once an element is created with its uuid.
    template <class X>
    X proxyForAbsent() const {
        return proxyFor(X::create(qz::zero::Model::create({}, constellation), {}));
    }

    template <class X>
    X makeDestroyed() const {
        auto element = make<X>();
        element->destroy();
        return element;
    }

    /// Whether `change` raises `key` without having announced anything.
    template <class Change>
    testing::AssertionResult refuses(std::string const& key, Change const& change) const {
        std::optional<resource_core::BaseMsgID> message;
        auto const events = announcedBy([&] { message = raisedBy(change); });
        if (message && message->key() == key && events.empty()) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "raises " << (message ? message->key() : "nothing")
                                           << " after " << testing::PrintToString(events);
    }

    /// What `count` changes of the collection of a property announce, if they touch nothing else.
    static Events changesOf(std::string const& property, int count = 1) {
        Events events;
        while (count-- > 0)
            events.insert(events.end(), {"begin", "changing " + property, "commit"});
        return events;
    }

    /// Abandons each pair of `changes`, the one after the other, and then checks that `restored`
    /// holds: one change's undo step must survive what the next does to the containers.
    template <std::size_t N, class Check>
    void abandonEachPair(std::function<void()> const (&changes)[N], Check const& restored) const {
        for (auto const& first : changes) {
            for (auto const& second : changes) {
                SCOPED_TRACE(testing::Message()
                             << &first - changes << " then " << &second - changes);
                abandon([&] {
                    first();
                    second();
                });
                restored();
                if (HasFatalFailure()) return;
            }
        }
    }

    /// Reads without resolving.
    static std::vector<ModelElement> stored(qz::zero::ReferenceCollection const& collection) {
        return collection.getAllValuesAndProxies();
    }

    qz::zero::Model unrelatedModel = qz::zero::Model::create();
    qz::zero::Model siblingModel = qz::zero::Model::create({}, constellation);
};

}  // namespace support

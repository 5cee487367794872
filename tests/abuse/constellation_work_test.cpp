// Seeded random work across the models of one constellation: references between them, models
// dropped and made again, elements that return with their uuid, proxies in every collection and
// single end, copies and the `basic` members, nested transactions. After every step the library's
// own state is checked for what a sound model keeps true; a refused step and an abandoned
// transaction are checked for leaving every model as they found it.
//
// The `basic` members and `copyContents` may leave one end of a relation alone. A collection that
// one of them has changed is "loose" from then on: the rules that tie its entries and the elements
// that name its owner to each other are not asked of it, while every other collection and end is
// held to them in full.

#include "random_work.hpp"

#include <platform/foundation/exception.hpp>
#include <platform/foundation/unicode.hpp>
#include <support/metamodel_walk.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <typeinfo>
#include <unordered_map>

namespace {

using namespace Tindrel::model;
using namespace qz::zero;
using namespace random_work;
using Tag = ModelElement::Impl::Tag;
using Connectors = ElementSequence<Connector>;

constexpr std::size_t slots = 3;  // the first model stays; the others are dropped and made again

std::string nameOf(meta::Property const& property) {
    return zq::i18n::ustring_to_utf8(property->getOwningType()->getName() + u"." +
                                     property->getName());
}

/// The properties of a class that hold elements: the collections, and the single ends.
struct Ends {
    std::vector<meta::Property> collections, singles;
};

Ends endsOf(meta::Class type) {
    Ends ends;
    for (; type; type = type->getSuperclass()) {
        for (auto const& property : type->getOwnProperties()) {
            if (property->isDerived() || !meta::Class::narrow(property->getType())) continue;
            (property->isMany() ? ends.collections : ends.singles).push_back(property);
        }
    }
    return ends;
}

ModelElement singleValue(ModelElement const& element, meta::Property const& end, Tag tag) {
    return element->getPropertyValue(end, tag).getValue<ModelElement>();
}

/// One collection that no property of the model gives: the kinds that only factories make.
struct Extra {
    std::string name;
    std::unique_ptr<AbstractOwnedCollection> made;
    bool logged;  // without an owner, changes are not logged and abandoning keeps them

    ReferenceCollection& collection() const { return dynamic_cast<ReferenceCollection&>(*made); }
};

class ConstellationWork {
public:
    explicit ConstellationWork(unsigned seed) : random_(seed) {
        models_[0] = Model::create({}, constellation_);
        // Their owners are kept out of the random work, so that they stay.
        auto const group = ConnectorGroup::create(models_[0], {});
        auto const line = Line::create(models_[0], {});
        extras_.push_back({"owned unique sequence",
                           std::make_unique<Connectors>(
                               group.get(), true, Tindrel::metamodel().connectorGroupConnectors,
                               meta::Property()),
                           true});
        extras_.push_back(
            {"unique sequence without owner",
             std::make_unique<Connectors>(
                 nullptr, true, Tindrel::metamodel().connectorGroupConnectors, meta::Property()),
             false});
        extras_.push_back({"owned set from the factory",
                           Tindrel::metamodel().connector->getCollectionFactory()(
                               line, Tindrel::metamodel().lineConnectors),
                           true});
        for (auto const& type : classes_) ends_[type] = endsOf(type);
    }

    /// Each step is a change, a read, a refused change, or a whole nested transaction.
    void run(std::size_t steps, int depth = 0) {
        while (steps-- > 0 && !testing::Test::HasFailure()) {
            ++step_;
            auto const before = snapshot();
            auto const looseBefore = loose_;
            std::optional<std::string> refusal;
            try {
                act(depth);
            } catch (foundation::core::except::IMsgIDException const& exception) {
                refusal = exception.GetBaseMsgIDObj().key();
            } catch (std::exception const& exception) {
                fail("raised without a message: " + std::string(exception.what()));
            }
            if (refusal) {
                loose_ = looseBefore;
                note("  refused: " + *refusal);
                expectSame(before, snapshot(), "the refused step (" + *refusal + ")", true);
            }
            check();
        }
    }

private:
    struct Live {
        std::size_t slot;
        Id id;
        ModelElement element;
    };
    using Snapshot = std::map<std::string, std::string>;
    using LooseKey = std::pair<void const*, void const*>;  // an element and a property

    std::size_t below(std::size_t limit) { return limit == 0 ? 0 : random_() % limit; }
    bool chance(std::size_t percent) { return below(100) < percent; }
    template <class Range>
    auto const& any(Range const& range) {
        return range[below(range.size())];
    }

    // Naming what the messages speak of.

    std::optional<std::size_t> slotOf(ModelElement const& element) const {
        for (std::size_t slot = 0; slot < slots; ++slot) {
            if (models_[slot] && element->peekModel() == models_[slot].get()) return slot;
        }
        return std::nullopt;
    }

    std::string keyOf(ModelElement const& element) const {
        if (element.isEmpty()) return "none";
        std::ostringstream key;
        key << zq::i18n::ustring_to_utf8(element->getMetaClass()->getName()) << '#'
            << idOf(element);
        if (element->isProxy()) {
            key << " (proxy)";
        } else if (auto const slot = slotOf(element)) {
            key << " in model " << *slot;
        } else {
            key << (element->peekModel() == unrelated_.get() ? " in the unrelated model"
                                                             : " of no model");
        }
        if (!element->isProxy() && !element) key << " (destroyed)";
        return key.str();
    }

    void note(std::string line) {
        journal_.push_back(std::move(line));
        if (journal_.size() > 60) journal_.pop_front();
    }

    void fail(std::string const& what) {
        std::ostringstream message;
        message << "step " << step_ << ": " << what << "\nlast steps:";
        for (auto const& line : journal_) message << "\n  " << line;
        ADD_FAILURE() << message.str();
    }

    // What there is.

    std::vector<Live> live() const {
        std::vector<Live> found;
        for (std::size_t slot = 0; slot < slots; ++slot) {
            if (!models_[slot]) continue;
            for (auto const& [id, type] : known_) {
                if (auto element = models_[slot]->findElement(uuidOf(id))) {
                    found.push_back({slot, id, std::move(element)});
                }
            }
        }
        return found;
    }

    std::vector<std::size_t> liveSlots() const {
        std::vector<std::size_t> found;
        for (std::size_t slot = 0; slot < slots; ++slot) {
            if (models_[slot]) found.push_back(slot);
        }
        return found;
    }

    std::optional<Live> pickLive(meta::Type const& type) {
        std::vector<Live> fitting;
        for (auto& each : live()) {
            if (each.element->getMetaClass()->conformsTo(type)) fitting.push_back(std::move(each));
        }
        if (fitting.empty()) return std::nullopt;
        return fitting[below(fitting.size())];
    }

    ModelElement proxyOf(meta::Type const& type) {
        std::vector<Id> fitting;
        for (auto const& [id, metaClass] : known_) {
            if (metaClass->conformsTo(type)) fitting.push_back(id);
        }
        if (fitting.empty()) return {};
        auto const id = any(fitting);
        auto const proxy = models_[any(liveSlots())]->getProxy(known_.at(id), proxyIds_.at(id));
        if (std::ranges::find(proxies_, proxy) == proxies_.end()) proxies_.push_back(proxy);
        return proxy;
    }

    ModelElement strangerOf(meta::Type const& type) {
        std::vector<meta::Class> fitting;
        for (auto const& each : classes_) {
            if (each->conformsTo(type)) fitting.push_back(each);
        }
        auto const stranger = any(fitting)->instantiateBuilder(unrelated_)->create({});
        strangers_.push_back(stranger);
        return stranger;
    }

    /// Something to offer where an element of `type` goes: mostly one that fits.
    ModelElement offer(meta::Type const& type) {
        auto const roll = below(100);
        if (roll < 62) {
            if (auto const found = pickLive(type)) return found->element;
        }
        if (roll < 88) return proxyOf(type);
        if (roll < 95) return strangerOf(type);
        return {};
    }

    bool isLoose(ModelElement const& owner, meta::Property const& property) const {
        return loose_.contains({owner.get(), property.get()});
    }
    /// The handle keeps the object, so that no other element can take its address.
    void loosen(ModelElement const& owner, meta::Property const& property) {
        loose_.try_emplace({owner.get(), property.get()}, owner);
    }

    // The steps.

    void act(int depth) {
        auto const roll = below(100);
        if (roll < 7 && depth < 3) return transact(depth);
        if (roll < 19) return create(0);
        if (roll < 27) return revive();
        if (roll < 32) return destroy();
        if (roll < 36) return depth == 0 ? dropOrMakeModel() : create(0);
        if (roll < 50) return setSingleEnd();
        if (roll < 72) return changeCollection();
        if (roll < 85) return changeBasically();
        if (roll < 96) return read();
        return changeProxy();
    }

    void transact(int depth) {
        auto const before = snapshot();
        auto const looseBefore = loose_;
        auto const slot = any(liveSlots());
        bool const commit = chance(50);
        note("begin a transaction on model " + std::to_string(slot) + " at depth " +
             std::to_string(depth + 1));
        {
            auto transaction = models_[slot]->beginTransaction(chance(50));
            run(below(12), depth + 1);
            if (commit) transaction.commit();
            note(commit ? "commit" : "abandon");
        }
        if (commit || testing::Test::HasFailure()) return;
        loose_ = looseBefore;
        expectSame(before, snapshot(), "abandoning the transaction");
    }

    void create(Id id) {
        auto const slot = any(liveSlots());
        auto const& type = id ? known_.at(id) : any(classes_);
        if (!id) id = ++lastId_;
        note("create " + zq::i18n::ustring_to_utf8(type->getName()) + "#" + std::to_string(id) +
             " in model " + std::to_string(slot));
        auto const element = type->instantiateBuilder(models_[slot])->create(uuidOf(id));
        known_.emplace(id, type);
        proxyIds_.emplace(id, element->getPersistentProxyId(true));
    }

    /// An element that is gone, or lives in another model, comes back with its uuid; now and then
    /// while a model is frozen, which must stay as it is.
    void revive() {
        if (known_.empty()) return create(0);
        auto const id = std::next(known_.begin(), std::ptrdiff_t(below(known_.size())))->first;
        auto const frozen = any(liveSlots());
        if (!chance(25)) return create(id);
        auto const before = snapshot(frozen);
        {
            note("freeze model " + std::to_string(frozen));
            Model::Freezer const freezer(models_[frozen]);
            try {
                create(id);
            } catch (foundation::core::except::IMsgIDException const& exception) {
                note("  refused: " + exception.GetBaseMsgIDObj().key());
            }
            expectSame(before, snapshot(frozen), "a frozen model");
        }
        note("thaw model " + std::to_string(frozen));
    }

    void destroy() {
        if (chance(15) && !proxies_.empty()) {
            auto const proxy = any(proxies_);
            note("destroy " + keyOf(proxy));
            return proxy->destroy();
        }
        auto const found = pickLive(ModelElement::metaClass());
        if (!found) return;
        note("destroy " + keyOf(found->element));
        found->element->destroy();
    }

    void dropOrMakeModel() {
        auto const slot = 1 + below(slots - 1);
        if (models_[slot]) {
            note("drop model " + std::to_string(slot));
            models_[slot] = {};
        } else {
            note("make model " + std::to_string(slot));
            models_[slot] = Model::create({}, constellation_);
        }
    }

    void setSingleEnd() {
        auto const found = pickLive(ModelElement::metaClass());
        if (!found) return;
        auto const& singles = ends_.at(found->element->getMetaClass()).singles;
        if (singles.empty()) return;
        auto const& end = any(singles);
        auto const value = offer(end->getType());
        note(keyOf(found->element) + " set " + nameOf(end) + " to " + keyOf(value));
        found->element->setPropertyValue(end, Value::createElementValue(end, value));
    }

    struct Target {
        std::optional<Live> owner;  // none for an extra
        meta::Property property;
        ReferenceCollection* collection;
        std::string name;
    };

    /// Fetched without resolving, so that a refused change shows what the change itself did.
    std::optional<Target> pickCollection(Tag tag = Tag::IN_MEMORY_ONLY) {
        if (chance(20)) {
            auto const& extra = any(extras_);
            auto& collection = extra.collection();
            return Target{std::nullopt, collection.getCollectionProperty(), &collection,
                          extra.name};
        }
        auto const found = pickLive(ModelElement::metaClass());
        if (!found) return std::nullopt;
        auto const& collections = ends_.at(found->element->getMetaClass()).collections;
        if (collections.empty()) return std::nullopt;
        auto const& property = any(collections);
        return Target{found, property, &collectionOf(found->element, property, tag),
                      keyOf(found->element) + " " + nameOf(property)};
    }

    /// An entry of the collection, or something else that fits it.
    ModelElement entryOrOffer(Target const& target) {
        auto const entries = target.collection->getAllValuesAndProxies();
        if (!entries.empty() && chance(60)) return any(entries);
        return offer(target.collection->getCollectionType());
    }

    void changeCollection() {
        auto const target = pickCollection();
        if (!target) return;
        auto& generic = *target->collection->getGenericInterface();
        auto const size = generic.genericSize();
        auto const type = target->collection->getCollectionType();
        auto const say = [&](std::string const& what) { note(target->name + " " + what); };
        auto const roll = below(generic.isSequenceInterface() ? 100 : 60);
        if (roll < 30) {
            auto const element = offer(type);
            say("add " + keyOf(element));
            generic.genericAdd(element);
        } else if (roll < 48) {
            auto const element = entryOrOffer(*target);
            say("remove " + keyOf(element));
            generic.genericRemove(element);
        } else if (roll < 55) {
            say("clear");
            generic.genericClear();
        } else if (roll < 60) {
            auto const entries = target->collection->getAllValuesAndProxies();
            std::vector<std::size_t> proxies;
            for (std::size_t index = 0; index < entries.size(); ++index) {
                if (entries[index]->isProxy()) proxies.push_back(index);
            }
            if (proxies.empty()) return;
            auto const index = any(proxies);
            auto const back = returned(entries[index]);
            auto const element = !back.empty() && chance(70) ? any(back) : offer(type);
            say("replaceProxy " + keyOf(entries[index]) + " at " + std::to_string(index) + " by " +
                keyOf(element));
            target->collection->replaceProxy(element, index);
        } else {
            auto& sequence = static_cast<GenericSequenceInterface&>(generic);
            auto const index = below(size + 2);  // past the end now and then, to be refused
            auto const element = offer(type);
            if (roll < 70) {
                say("insert " + keyOf(element) + " at " + std::to_string(index));
                sequence.genericInsert(element, index);
            } else if (roll < 80) {
                say("ensure " + keyOf(element) + " at " + std::to_string(index));
                sequence.genericEnsureAt(element, index);
            } else if (roll < 90) {
                say("replace at " + std::to_string(index) + " by " + keyOf(element));
                sequence.genericReplace(element, index);
            } else {
                say("remove at " + std::to_string(index));
                sequence.genericRemoveAt(index);
            }
        }
    }

    /// Collections of the same concrete class as `target`'s, in every model and among the extras;
    /// for a unique sequence, only those that are unique too, since a copy keeps what it copies.
    std::vector<ReferenceCollection const*> sourcesFor(Target const& target) {
        std::vector<ReferenceCollection const*> found;
        bool const unique = isUniqueSequence(*target.collection);
        auto const fits = [&](ReferenceCollection const& each) {
            if (typeid(each) == typeid(*target.collection) && (!unique || isUniqueSequence(each)))
                found.push_back(&each);
        };
        for (auto const& each : extras_) fits(each.collection());
        for (auto const& each : live()) {
            for (auto const& property : ends_.at(each.element->getMetaClass()).collections) {
                fits(collectionOf(each.element, property, Tag::IN_MEMORY_ONLY));
            }
        }
        return found;
    }

    std::string describe(ReferenceCollection const& collection) const {
        for (auto const& extra : extras_) {
            if (&extra.collection() == &collection) return extra.name;
        }
        auto const* owner = collection.getOwner();
        return keyOf(owner ? owner->This() : ModelElement()) + " " +
               nameOf(collection.getCollectionProperty());
    }

    void changeBasically() {
        auto const target = pickCollection();
        if (!target) return;
        auto& collection = *target->collection;
        auto const type = collection.getCollectionType();
        auto const say = [&](std::string const& what) { note(target->name + " " + what); };
        auto const roll = below(100);
        if (roll < 20) {
            // A set takes a proxy by `basicAddWithProxy` only.
            auto element = offer(type);
            if (!element.isEmpty() && element->isProxy() &&
                !collection.getGenericInterface()->isSequenceInterface())
                element = entryOrOffer(*target);
            if (!element.isEmpty() && element->isProxy()) return;
            say("basicAdd " + keyOf(element));
            if (element) collection.basicAdd(element);
        } else if (roll < 35) {
            auto const element = offer(type);
            say("basicAddWithProxy " + keyOf(element));
            if (element) collection.basicAddWithProxy(element);
        } else if (roll < 47) {
            auto const element = entryOrOffer(*target);
            say("basicRemove " + keyOf(element));
            if (element) collection.basicRemove(element);
        } else if (roll < 55) {
            say("basicClear");
            collection.getGenericInterface()->genericBasicClear();
        } else if (roll < 90) {
            auto const sources = sourcesFor(*target);
            auto const& source = *any(sources);
            bool const copy = roll < 75;
            say(std::string(copy ? "copyContents from " : "basicCopyValues from ") +
                describe(source));
            copy ? collection.copyContents(source) : collection.basicCopyValues(source);
        } else {
            auto const element = offer(type);
            say("basicContainsProxyTo " + keyOf(element));
            if (element) collection.basicContainsProxyTo(element);
        }
        if (target->owner) loosen(target->owner->element, target->property);
    }

    /// The reads that resolve proxies.
    void read() {
        if (chance(30)) {
            auto const found = pickLive(ModelElement::metaClass());
            if (!found) return;
            auto const& singles = ends_.at(found->element->getMetaClass()).singles;
            if (singles.empty()) return;
            auto const& end = any(singles);
            note(keyOf(found->element) + " read " + nameOf(end));
            singleValue(found->element, end, Tag::PUBLIC_ACCESS);
            return;
        }
        auto const target = pickCollection();
        if (!target) return;
        auto& collection = *target->collection;
        auto const say = [&](std::string const& what) { note(target->name + " " + what); };
        auto const roll = below(100);
        if (roll < 30) {
            say("getAllValues");
            collection.getAllValues();
        } else if (roll < 50) {
            say("resolveAll");
            collection.resolveAll();
        } else if (roll < 60) {
            say("resolveLocal");
            collection.resolveLocal();
        } else if (roll < 80 || !collection.getGenericInterface()->isSequenceInterface()) {
            say("walk");
            for (std::size_t index = 0; index < collection.getAllValuesAndProxies().size();
                 ++index) {
                if (auto* sequence =
                        dynamic_cast<GenericSequenceInterface*>(collection.getGenericInterface())) {
                    sequence->genericAt(index);
                }
            }
            if (target->owner) target->owner->element->getPropertyValue(target->property);
        } else {
            auto& sequence =
                static_cast<GenericSequenceInterface&>(*collection.getGenericInterface());
            auto const index = below(sequence.genericSize() + 1);
            say("at " + std::to_string(index));
            sequence.genericAt(index);
        }
    }

    /// A proxy refuses every change, also through reflection.
    void changeProxy() {
        std::erase_if(proxies_, [](auto const& proxy) { return !proxy; });
        if (proxies_.empty()) return void(proxyOf(ModelElement::metaClass()));
        auto const proxy = any(proxies_);
        auto const& ends = ends_.at(proxy->getMetaClass());
        if (!ends.singles.empty() && chance(40)) {
            auto const& end = any(ends.singles);
            auto const value = offer(end->getType());
            note(keyOf(proxy) + " set " + nameOf(end) + " to " + keyOf(value));
            return proxy->setPropertyValue(end, Value::createElementValue(end, value));
        }
        if (ends.collections.empty()) return;
        auto const& property = any(ends.collections);
        auto const element = offer(property->getType());
        note(keyOf(proxy) + " " + nameOf(property) + " add " + keyOf(element));
        collectionOf(proxy, property).genericAdd(element);
    }

    // The checks.

    std::string listing(ReferenceCollection const& collection) const {
        std::vector<std::string> keys;
        for (auto const& entry : collection.getAllValuesAndProxies()) keys.push_back(keyOf(entry));
        if (!collection.getGenericInterface()->isSequenceInterface()) std::ranges::sort(keys);
        std::string joined;
        for (auto const& key : keys) joined += key + "; ";
        return joined;
    }

    /// What the models hold, read without resolving anything: all of them, or one.
    Snapshot snapshot(std::optional<std::size_t> only = std::nullopt) const {
        Snapshot taken;
        for (auto const& [slot, id, element] : live()) {
            if (only && slot != *only) continue;
            auto const key = keyOf(element);
            taken[key] = "there";
            if (auto const& container = element->container()) {
                taken[key + ", container"] =
                    keyOf(container) + " " + nameOf(element->containmentFeature());
            }
            auto const& ends = ends_.at(element->getMetaClass());
            for (auto const& end : ends.singles) {
                taken[key + ", " + nameOf(end)] =
                    keyOf(singleValue(element, end, Tag::IN_MEMORY_ONLY));
            }
            for (auto const& property : ends.collections) {
                taken[key + ", " + nameOf(property)] =
                    listing(collectionOf(element, property, Tag::IN_MEMORY_ONLY));
            }
        }
        if (only) return taken;
        for (auto const& extra : extras_) {
            if (extra.logged) taken[extra.name] = listing(extra.collection());
        }
        // Those that a step makes are not its change; those that one destroys are.
        for (auto const& stranger : strangers_) {
            if (!stranger) taken[keyOf(stranger)] = "destroyed";
        }
        return taken;
    }

    /// A refused step may still have read, and a read puts a proxy's element in its place or
    /// forgets a dead element of another model at a single end. Neither is a change, so with
    /// `asRead` a value is compared by the elements that it names, whatever their state.
    static bool isSameRead(std::string const& was, std::string const& is) {
        static std::regex const state(R"( \(proxy\)| in model \d+)");
        return std::regex_replace(was, state, "") == std::regex_replace(is, state, "") ||
               (is == "none" && was.ends_with(" of no model (destroyed)"));
    }

    void expectSame(Snapshot const& before, Snapshot const& after, std::string const& what,
                    bool asRead = false) {
        std::ostringstream differences;
        std::size_t count = 0;
        auto const differ = [&](std::string const& key, std::string const* was,
                                std::string const* is) {
            if (++count > 8) return;
            differences << "\n  " << key << ": was " << (was ? *was : "(absent)") << ", is "
                        << (is ? *is : "(absent)");
        };
        for (auto const& [key, value] : before) {
            auto const at = after.find(key);
            if (at == after.end() ||
                (at->second != value && !(asRead && isSameRead(value, at->second))))
                differ(key, &value, at == after.end() ? nullptr : &at->second);
        }
        for (auto const& [key, value] : after) {
            if (!before.contains(key)) differ(key, nullptr, &value);
        }
        if (count > 0) fail(what + " changed the models:" + differences.str());
    }

    static bool isUniqueSequence(ReferenceCollection const& collection) {
        auto const* sequence = dynamic_cast<Connectors const*>(&collection);
        return sequence && sequence->isUnique();
    }

    /// The stored elements of another element's end that are neither proxies nor empty.
    static bool lists(ReferenceCollection const& collection, ModelElement const& element) {
        return std::ranges::any_of(collection.getAllValuesAndProxies(),
                                   [&](auto const& entry) { return entry.get() == element.get(); });
    }

    /// An element of that uuid and class in a model of the constellation.
    std::vector<ModelElement> returned(ModelElement const& proxy) const {
        std::vector<ModelElement> found;
        for (std::size_t slot = 0; slot < slots; ++slot) {
            if (!models_[slot]) continue;
            auto element = models_[slot]->findElement(proxy->getUuid());
            if (element && element->getMetaClass() == proxy->getMetaClass())
                found.push_back(std::move(element));
        }
        return found;
    }

    /// A set, or a sequence made unique.
    void checkUnique(ReferenceCollection const& collection, std::string const& name) {
        bool const isSet = !collection.getGenericInterface()->isSequenceInterface();
        if (!isSet && !isUniqueSequence(collection)) return;
        std::set<ElementImpl const*> seen;
        for (auto const& entry : collection.getAllValuesAndProxies()) {
            // A unique sequence may hold one proxy twice: it cannot tell what two proxies are.
            if (entry.isEmpty() || (!isSet && entry->isProxy())) continue;
            if (!seen.insert(entry.get()).second) fail(name + " holds " + keyOf(entry) + " twice");
        }
    }

    void checkCollection(Live const& owner, meta::Property const& property) {
        auto const& collection = collectionOf(owner.element, property, Tag::IN_MEMORY_ONLY);
        auto const name = keyOf(owner.element) + " " + nameOf(property);
        checkUnique(collection, name);
        if (isLoose(owner.element, property)) return;
        auto const& farEnd = property->getOpposite();
        for (auto const& entry : collection.getAllValuesAndProxies()) {
            if (entry.isEmpty() || entry->isProxy()) continue;
            if (!entry) {
                if (isExclusive(property)) fail(name + " lists the destroyed " + keyOf(entry));
                continue;
            }
            if (property->isContainment() && !entry->isContainedBy(owner.element.get(), property)) {
                fail(name + " lists " + keyOf(entry) + ", whose container is " +
                     keyOf(entry->container()));
            }
            if (!farEnd) continue;
            auto const far = singleValue(entry, farEnd, Tag::IN_MEMORY_ONLY);
            bool const standsForOwner = !far.isEmpty() && far->isProxy() &&
                                        far->getUuid() == owner.element->getUuid() &&
                                        far->getMetaClass() == owner.element->getMetaClass();
            if (far.get() != owner.element.get() && !standsForOwner) {
                fail(name + " lists " + keyOf(entry) + ", whose " + nameOf(farEnd) + " is " +
                     keyOf(far));
            }
        }
    }

    void checkSingleEnd(Live const& owner, meta::Property const& end) {
        auto const name = keyOf(owner.element) + " " + nameOf(end);
        auto value = singleValue(owner.element, end, Tag::IN_MEMORY_ONLY);
        auto const& farEnd = end->getOpposite();
        if (value.isEmpty() || !farEnd) return;
        if (value->isProxy()) {
            auto const back = returned(value);
            if (back.empty()) return;
            // A proxy may wait for a read to resolve; once read, both ends agree.
            value = singleValue(owner.element, end, Tag::PUBLIC_ACCESS);
            if (value.isEmpty()) return;
            bool const looseBack = std::ranges::any_of(
                back, [&](auto const& element) { return isLoose(element, farEnd); });
            if (value->isProxy() && !looseBack) {
                return fail(
                    name + " reads a proxy for " + keyOf(back.front()) + ", which is back, and " +
                    nameOf(farEnd) + " there " +
                    (lists(collectionOf(back.front(), farEnd, Tag::IN_MEMORY_ONLY), owner.element)
                         ? "lists it"
                         : "does not list it"));
            }
            if (value->isProxy()) return;
        }
        if (!value) {
            if (!isLoose(value, farEnd)) fail(name + " is the destroyed " + keyOf(value));
            return;
        }
        if (!isLoose(value, farEnd) &&
            !lists(collectionOf(value, farEnd, Tag::IN_MEMORY_ONLY), owner.element)) {
            fail(name + " is " + keyOf(value) + ", whose " + nameOf(farEnd) + " does not list it");
        }
        if (farEnd->isContainment() && owner.element->container().get() != value.get()) {
            fail(name + " is " + keyOf(value) + ", but its container is " +
                 keyOf(owner.element->container()));
        }
    }

    void checkContainer(Live const& owner) {
        auto const& container = owner.element->container();
        if (container.isEmpty()) return;
        auto const name = keyOf(owner.element);
        auto const& feature = owner.element->containmentFeature();
        if (container->isProxy() || (container && slotOf(container) != owner.slot)) {
            return fail(name + " has the container " + keyOf(container));
        }
        // A container that a copy emptied behind an element's back is not one to check it by.
        if (isLoose(container, feature)) return;
        if (!container) return fail(name + " has the destroyed container " + keyOf(container));
        if (!lists(collectionOf(container, feature, Tag::IN_MEMORY_ONLY), owner.element)) {
            fail(name + "'s container " + keyOf(container) + " does not list it in " +
                 nameOf(feature));
        }
        if (auto const& end = feature->getOpposite()) {
            auto const value = singleValue(owner.element, end, Tag::IN_MEMORY_ONLY);
            if (value.get() != container.get()) {
                fail(name + "'s container is " + keyOf(container) + ", but its " + nameOf(end) +
                     " is " + keyOf(value));
            }
        }
    }

    void checkProxy(ModelElement const& proxy) {
        auto const& ends = ends_.at(proxy->getMetaClass());
        for (auto const& end : ends.singles) {
            if (auto const value = singleValue(proxy, end, Tag::IN_MEMORY_ONLY); !value.isEmpty())
                fail("the proxy " + keyOf(proxy) + " has " + nameOf(end) + " " + keyOf(value));
        }
        for (auto const& property : ends.collections) {
            for (auto const& entry :
                 collectionOf(proxy, property, Tag::IN_MEMORY_ONLY).getAllValuesAndProxies())
                fail("the proxy " + keyOf(proxy) + " lists " + keyOf(entry) + " in " +
                     nameOf(property));
        }
    }

    /// Reading a sound model raises nothing.
    void check() {
        if (testing::Test::HasFailure()) return;
        try {
            checkAll();
        } catch (std::exception const& exception) {
            fail("reading the models raised: " + std::string(exception.what()));
        }
    }

    void checkAll() {
        for (auto const& owner : live()) {
            auto const& ends = ends_.at(owner.element->getMetaClass());
            for (auto const& property : ends.collections) checkCollection(owner, property);
            for (auto const& end : ends.singles) checkSingleEnd(owner, end);
            checkContainer(owner);
            // The proxies that the model holds are held to the rules of proxies too.
            for (auto const& end : ends.singles) {
                auto const value = singleValue(owner.element, end, Tag::IN_MEMORY_ONLY);
                if (!value.isEmpty() && value->isProxy() &&
                    std::ranges::find(proxies_, value) == proxies_.end())
                    proxies_.push_back(value);
            }
        }
        std::erase_if(proxies_, [](auto const& proxy) { return !proxy; });
        for (auto const& proxy : proxies_) checkProxy(proxy);
        for (auto const& extra : extras_) checkUnique(extra.collection(), extra.name);
    }

    std::vector<meta::Class> const classes_ = support::concreteClasses();
    std::unordered_map<meta::Class, Ends> ends_;
    std::mt19937 random_;
    ModelConstellation const constellation_ = ModelConstellation::create();
    std::array<Model, slots> models_;
    Model const unrelated_ = Model::create();
    std::vector<Extra> extras_;
    std::map<Id, meta::Class> known_;  // every element made, by number, and its class
    std::map<Id, ProxyId> proxyIds_;
    std::vector<ModelElement> proxies_, strangers_;
    std::map<LooseKey, ModelElement> loose_;
    Id lastId_ = 0;
    std::size_t step_ = 0;
    std::deque<std::string> journal_;
};

class Constellation : public testing::TestWithParam<unsigned> {};

TEST_P(Constellation, RandomWorkAcrossModelsKeepsBothEndsAndEveryChangeAllOrNothing) {
    SCOPED_TRACE(testing::Message() << "seed " << GetParam());
    ConstellationWork(GetParam()).run(random_work::steps(150));
}

INSTANTIATE_TEST_SUITE_P(Abuse, Constellation, testing::Range(0U, random_work::seeds(10)));

}  // namespace

// Seeded random work on a model, checked after every step against a plain copy of what it should
// hold. Elements are known by number and fetched anew each time, so that no handle of the test
// keeps alive what the library has wrongly let go.

#include "random_work.hpp"

#include <platform/foundation/unicode.hpp>
#include <support/metamodel_walk.hpp>
#include <support/raises.hpp>
#include <tindrel/model.hpp>

#include <algorithm>
#include <map>
#include <random>
#include <unordered_map>
#include <unordered_set>

namespace {

using namespace Tindrel::model;
using namespace qz::zero;
using support::Raises;
using Tindrel::Meta;

using random_work::collectionOf;
using random_work::Id;
using random_work::idOf;
using random_work::isExclusive;
using random_work::uuidOf;
using Ids = std::vector<Id>;
using frame::PropertyId;
using frame::propertyOf;

// The position in this list stands for the relation in `Expected` and in failure traces. Adding or
// moving an entry also changes what a given seed does, since relations are drawn by position.
constexpr PropertyId relations[] = {
    &Meta::diagramBlocks,
    &Meta::diagramLines,
    &Meta::blockBlockSides,
    &Meta::blockSideConnectors,
    &Meta::lineConnectors,
    &Meta::bundleConnectorGroups,
    &Meta::problemSortedBundles,
    &Meta::connectorGroupConnectors,
    &Meta::problemElementsToStraighten,
};

/// Every stored value that is a number, a truth value or an enumeration, each read and written
/// here as a double: an enumeration's is the position of its literal.
std::vector<meta::Property> numericProperties() {
    // `seen` drops a property met again through another class. The result is a vector in the order
    // of first meeting, because properties are later drawn by position and a seed should repeat
    // its run; the order of a hash set would not promise that.
    std::unordered_set<meta::Property> seen;
    std::vector<meta::Property> found;
    for (auto const& type : support::concreteClasses()) {
        for (auto const& property : support::storedValuesOf(type)) {
            auto const& valueType = property->getType();
            bool const isNumeric = valueType == meta::StandardTypes::realMeta ||
                                   valueType == meta::StandardTypes::booleanMeta ||
                                   meta::Enum::narrow(valueType);
            if (isNumeric && seen.insert(property).second) found.push_back(property);
        }
    }
    return found;
}

double numberIn(ModelElement const& element, meta::Property const& property) {
    auto const value = element->getPropertyValue(property);
    if (meta::Enum::narrow(property->getType())) {
        // The third literal reads as 2. A value that is not among the samples reads as their
        // count, a number that `setNumber` never draws.
        auto const literals = support::samplesOf(property->getType());
        return double(std::ranges::find(literals, value) - literals.begin());
    }
    return property->getType() == meta::StandardTypes::booleanMeta ? value.getValue<bool>()
                                                                   : value.getValue<double>();
}

void writeNumber(ModelElement const& element, meta::Property const& property, double number) {
    auto const& type = property->getType();
    if (meta::Enum::narrow(type)) {
        element->setPropertyValue(property, support::samplesOf(type).at(std::size_t(number)));
        return;
    }
    element->setPropertyValue(property, type == meta::StandardTypes::booleanMeta
                                            ? Value::create(type, number != 0)
                                            : Value::create(type, number));
}

/// What the model should hold. Only the collections are kept; the far ends follow from them.
struct Expected {
    struct Element {
        meta::Class metaClass;
        std::unordered_map<meta::Property, double> numbers = {};
        // Ordered relations keep their entries in sequence, duplicates included; the others keep
        // them sorted by number without duplicates, so that `compare` can match both as plain
        // lists.
        std::map<std::size_t, Ids> entries = {};  // by position in `relations`
    };

    void leave(std::size_t relation, Id entry) {
        for (auto& [id, element] : elements) std::erase(element.entries[relation], entry);
    }

    // For an unordered relation the index is ignored: the entry is first taken out, from every
    // owner if the relation is exclusive, and then put at its sorted place. With {2, 5}, inserting
    // 3 gives {2, 3, 5}, and inserting 5 again changes nothing. An ordered relation takes
    // duplicates and needs an index no greater than the size.
    void insert(std::size_t relation, Id owner, Id entry, std::size_t index) {
        auto const& property = propertyOf(relations[relation]);
        auto& entries = elements.at(owner).entries[relation];
        if (property->isOrdered()) {
            entries.insert(entries.begin() + std::ptrdiff_t(index), entry);
            return;
        }
        isExclusive(property) ? leave(relation, entry) : void(std::erase(entries, entry));
        entries.insert(std::ranges::lower_bound(entries, entry), entry);
    }

    void destroy(Id id) {
        // Taken out of the map before anything else, so that neither `leave` nor the recursion
        // touches the lists being walked here. The id must be a known one.
        auto element = std::move(elements.extract(id).mapped());
        for (std::size_t relation = 0; relation < std::size(relations); ++relation) {
            auto const& property = propertyOf(relations[relation]);
            // In a relation that is not exclusive, the number stays in the lists of other
            // elements: the model keeps a proxy there, which `compare` expects to test false.
            if (isExclusive(property)) leave(relation, id);
            if (!property->isContainment()) continue;
            for (auto const child : element.entries[relation]) destroy(child);
        }
    }

    std::map<Id, Element> elements;
};

class RandomWork {
public:
    explicit RandomWork(unsigned seed) : random_(seed) {}

    /// Each step is a change, a refused change, or a whole nested transaction.
    void run(std::size_t steps, int depth = 0) {
        // A failed assertion in `compare` only returns from `compare`, so the loop itself has to
        // look for failures.
        while (steps-- > 0 && !testing::Test::HasFailure()) {
            auto const roll = below(100);
            // Of 100 rolls, 8 open a transaction, 18 create, 6 destroy, 8 set a number and 60
            // change a relation. At depth 4 the first 8 fall through to `create`, which limits the
            // nesting to four transactions.
            if (roll < 8 && depth < 4) {
                transact(depth);
            } else if (roll < 26) {
                create();
            } else if (roll < 32) {
                destroy();
            } else if (roll < 40) {
                setNumber();
            } else {
                changeRelation();
            }
            compare();
        }
    }

private:
    std::size_t below(std::size_t limit) { return random_() % limit; }

    // Number 0 finds nothing, as numbering starts at 1; `changeRelation` relies on this for the
    // empty handle that clears a far end.
    ModelElement find(Id id) const { return model_->findElement(uuidOf(id)); }

    // Walks the elements by ascending number, so that the same roll picks the same element
    // whenever a seed is repeated. Gives 0 when none fits.
    Id pick(meta::Type const& type) {
        Ids fitting;
        for (auto const& [id, element] : expected_.elements) {
            if (element.metaClass->conformsTo(type)) fitting.push_back(id);
        }
        return fitting.empty() ? 0 : fitting[below(fitting.size())];
    }

    void transact(int depth) {
        auto const before = expected_;
        auto transaction = model_->beginTransaction(below(2) == 0);
        run(below(16), depth + 1);
        if (below(2) == 0) {
            transaction.commit({});
        } else {
            // Without a commit, the transaction rolls back when it goes out of scope on return,
            // before the caller compares. `lastId_` is not put back, so numbers from an undone
            // transaction are not used again.
            expected_ = before;
        }
    }

    void create() {
        auto const& metaClass = classes_[below(classes_.size())];
        auto const builder = metaClass->instantiateBuilder(model_);
        if (auto const taken = pick(ModelElement::metaClass()); taken && below(10) == 0) {
            EXPECT_THAT([&] { builder->create(uuidOf(taken)); }, Raises("DuplicateUuid"));
            return;
        }
        auto const element = builder->create(uuidOf(++lastId_));
        auto& expected = expected_.elements[lastId_] = {metaClass};
        // Taken as it reads: that a new element reads its defaults is checked elsewhere.
        for (auto const& property : numbers_) {
            if (metaClass->conformsTo(property->getOwningType())) {
                expected.numbers[property] = numberIn(element, property);
            }
        }
    }

    void destroy() {
        auto const id = pick(ModelElement::metaClass());
        if (!id) return;
        auto const element = find(id);
        element->destroy();
        expected_.destroy(id);
        EXPECT_THAT([&] { element->destroy(); }, Raises("ElementNoLongerValid"));
    }

    void setNumber() {
        auto const& property = numbers_[below(numbers_.size())];
        auto const id = pick(property->getOwningType());
        if (!id) return;
        auto const& type = property->getType();
        // Numbers stay small and whole, 0 to 3 for reals, so that they can be compared exactly as
        // doubles.
        auto const choices = type == meta::StandardTypes::booleanMeta ? 2
                             : meta::Enum::narrow(type) ? support::samplesOf(type).size()
                                                        : 4;
        auto const number = double(below(choices));
        expected_.elements[id].numbers[property] = number;
        writeNumber(find(id), property, number);
    }

    void changeRelation() {
        auto const relation = below(std::size(relations));
        auto const& property = propertyOf(relations[relation]);
        auto const& farEnd = property->getOpposite();
        auto const owner = pick(property->getOwningType()), entry = pick(property->getType());
        if (!owner || !entry) return;

        auto& entries = expected_.elements[owner].entries[relation];
        auto& collection = *collectionOf(find(owner), property).getGenericInterface();
        auto const roll = below(12);
        // Works from the far end: roll 0 clears it, 1 and 2 set it to the owner. A relation
        // without a far end falls through, so there rolls 0 to 4 change the order or, if it is
        // unordered, 0 to 7 add.
        if (roll < 3 && farEnd) {
            auto const holder = roll == 0 ? 0 : owner;
            find(entry)->setPropertyValue(farEnd, Value::createElementValue(farEnd, find(holder)));
            holder ? expected_.insert(relation, owner, entry, 0) : expected_.leave(relation, entry);
        } else if (roll < 5 && property->isOrdered()) {
            changeOrder(static_cast<GenericSequenceInterface&>(collection), entries, entry);
        } else if (roll < 8) {
            collection.genericAdd(find(entry));
            expected_.insert(relation, owner, entry, entries.size());
        } else if (roll < 10) {
            collection.genericRemove(find(entry));
            if (auto const at = std::ranges::find(entries, entry); at != entries.end())
                entries.erase(at);
        } else if (roll < 11) {
            // Clearing a containment only unlinks its entries: they stay in the model without a
            // container, so no element is dropped from `expected_`.
            collection.genericClear();
            entries.clear();
        } else {
            auto const stranger = find(entry)->getMetaClass()->instantiateBuilder(Model::create());
            EXPECT_THAT([&] { collection.genericAdd(stranger->create({})); },
                        Raises("CannotCreateCrossModelAssociation"));
        }
    }

    void changeOrder(GenericSequenceInterface& sequence, Ids& entries, Id entry) {
        // One past the last entry is a valid place to insert, but not to remove or replace. With
        // three entries the index runs from 0 to 3, and 3 leads to the refused removal whenever no
        // insertion is rolled.
        auto const index = below(entries.size() + 1);
        auto const at = entries.begin() + std::ptrdiff_t(index);
        if (auto const roll = below(4); roll < 2) {
            roll == 0 ? sequence.genericInsert(find(entry), index)
                      : sequence.genericEnsureAt(find(entry), index);
            entries.insert(at, entry);
        } else if (at == entries.end()) {
            EXPECT_THAT([&] { sequence.genericRemoveAt(index); }, Raises("InvalidValue"));
        } else if (roll == 2) {
            sequence.genericReplace(find(entry), index);
            *at = entry;
        } else {
            sequence.genericRemoveAt(index);
            entries.erase(at);
        }
    }

    void compare() {
        // Equal counts, together with finding each expected element below, show that the model
        // holds no others.
        ASSERT_EQ(model_->getElementCount(), expected_.elements.size());
        for (auto& [id, expected] : expected_.elements) {
            auto const element = find(id);
            ASSERT_TRUE(element) << "element " << id;
            for (auto const& [property, number] : expected.numbers) {
                ASSERT_EQ(numberIn(element, property), number)
                    << "element " << id << ", " << zq::i18n::ustring_to_utf8(property->getName());
            }
        }
        for (std::size_t relation = 0; relation < std::size(relations); ++relation)
            compare(relation);
    }

    void compare(std::size_t relation) {
        auto const& property = propertyOf(relations[relation]);
        SCOPED_TRACE(testing::Message() << "relation " << relation);
        // Who holds which entry, gathered from the collections as they are read. The second loop
        // asks the entries themselves for their container and far end; one without a holder gives
        // 0 here, which is also the number of an empty handle.
        std::map<Id, Id> holders;
        for (auto& [id, expected] : expected_.elements) {
            if (expected.metaClass != property->getOwningType()) continue;
            Ids actual;
            for (auto const& entry : collectionOf(find(id), property).getAllValuesAndProxies()) {
                actual.push_back(idOf(entry));
                holders[idOf(entry)] = id;
                // An entry whose element was destroyed may remain as a proxy, which tests false
                // but still gives its number.
                ASSERT_EQ(bool(entry), expected_.elements.contains(idOf(entry)));
            }
            if (!property->isOrdered()) std::ranges::sort(actual);
            ASSERT_EQ(actual, expected.entries[relation]) << "element " << id;
        }
        for (auto const& [id, expected] : expected_.elements) {
            if (expected.metaClass != property->getType()) continue;
            if (property->isContainment()) {
                ASSERT_EQ(idOf(find(id)->container()), holders[id]) << "element " << id;
            }
            if (auto const& farEnd = property->getOpposite()) {
                ASSERT_EQ(idOf(find(id)->getPropertyValue(farEnd).getValue<ModelElement>()),
                          holders[id])
                    << "element " << id;
            }
        }
    }

    std::vector<meta::Class> const classes_ = support::concreteClasses();
    std::vector<meta::Property> const numbers_ = numericProperties();
    std::mt19937 random_;
    Model model_ = Model::create();
    Expected expected_;
    Id lastId_ = 0;
};

class Seeded : public testing::TestWithParam<unsigned> {};

TEST_P(Seeded, RandomWorkKeepsBothEndsInStepAndRollsBackExactly) {
    SCOPED_TRACE(testing::Message() << "seed " << GetParam());
    RandomWork(GetParam()).run(random_work::steps(400));
}

// With the fallback of 16, seeds 0 to 15 run, each as a test of its own, so that a failing seed
// can be repeated alone.
INSTANTIATE_TEST_SUITE_P(Abuse, Seeded, testing::Range(0U, random_work::seeds(16)));

}  // namespace
